/*
 * Moves values between a dialog's variables and its controls, in the direction set by
 * m_bSaveAndValidate: true reads the controls, false fills them. The value exchanges first ask
 * CDataExchange for the control, which also records it as the last one prepared, and do nothing
 * when it is missing. Number text that cannot be parsed shows a message and goes to Fail, which
 * puts the focus back on the recorded control and throws, so the exchanges after it do not run.
 */
#include "platform/ddx.h"

#include "platform/controls.h"
#include "platform/msgbox.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>

namespace {

const char* SkipBlanks(const char* s)
{
    while (*s == ' ' || *s == '\t' || *s == '\r' || *s == '\n')
        ++s;
    return s;
}

void FailWith(CDataExchange* dx, const char* message)
{
    AfxMessageBox(pv::PlatformText(message), MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

}  // namespace

namespace pv {

// Returns false and leaves value as it was when text has no digits, has anything but blanks after
// them, or is out of range for int.
bool ParseExchangeInt(const char* text, int& value)
{
    const char* s = SkipBlanks(text);
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';
    if (*s < '0' || *s > '9')
        return false;
    long long v = 0;
    while (*s >= '0' && *s <= '9') {
        v = v * 10 + (*s++ - '0');
        // The bound is one past INT_MAX so that the magnitude of INT_MIN gets through:
        // "-2147483648" is accepted, while "2147483648" passes here and fails the check after the
        // sign is applied. Stopping inside the loop also keeps a long row of digits from
        // overflowing v.
        if (v > (long long)INT_MAX + 1)
            return false;
    }
    if (*SkipBlanks(s) != '\0')
        return false;
    v = negative ? -v : v;
    if (v > INT_MAX)
        return false;
    value = int(v);
    return true;
}

bool ParseExchangeDouble(const char* text, double& value)
{
    const char* s = SkipBlanks(text);
    // Taken before the sign is skipped, so a signed zero such as "-0" fails the zero test below,
    // as ".0" does.
    char first = *s;
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';
    // Only decimal notation: no infinities, NaNs or hexadecimal numbers.
    if (!((*s >= '0' && *s <= '9') || (*s == '.' && s[1] >= '0' && s[1] <= '9')))
        return false;
    double v = 0;
    // from_chars takes no leading plus sign, which is why the sign is handled by hand; it ignores
    // the locale, so the decimal separator is a point, and it reports numbers out of range through
    // ec.
    auto r = std::from_chars(s, s + std::strlen(s), v, std::chars_format::general);
    if (r.ec != std::errc() || *SkipBlanks(r.ptr) != '\0')
        return false;
    // A zero counts as read only when the text starts with the digit 0.
    if (v == 0 && first != '0')
        return false;
    value = negative ? -v : v;
    return true;
}

}  // namespace pv

CWnd* CDataExchange::PrepareCtrl(int id)
{
    m_last = m_pDlgWnd->GetDlgItem(id);
    m_lastIsEdit = false;
    return m_last;
}

CWnd* CDataExchange::PrepareEditCtrl(int id)
{
    PrepareCtrl(id);
    m_lastIsEdit = true;
    return m_last;
}

void CDataExchange::Fail()
{
    if (m_last && m_bSaveAndValidate) {
        m_last->SetFocus();
        if (auto* e = dynamic_cast<CEdit*>(m_last); e && m_lastIsEdit)
            e->SetSel(0, -1);
    }
    throw pv::DataExchangeFailure();
}

void DDX_Control(CDataExchange* dx, int id, CWnd& ctl)
{
    // A window that is already attached is left alone, so running the exchange again does not bind
    // it twice.
    if (ctl.m_hWnd)
        return;
    if (CWnd* existing = dx->m_pDlgWnd->GetDlgItem(id))
        existing->Subclass(&ctl);
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    CWnd* c = dx->PrepareEditCtrl(id);
    if (!c)
        return;
    if (dx->m_bSaveAndValidate)
        c->GetWindowText(value);
    else
        c->SetWindowText(value);
}

namespace {

// Reads the control's text with parse (showing message when it is no number) or writes
// the value with show.
template <typename T, typename Parse, typename Show>
void ExchangeNumber(CDataExchange* dx, int id, T& value, Parse parse, Show show, const char* message)
{
    CWnd* c = dx->PrepareEditCtrl(id);
    if (!c)
        return;
    CString t;
    if (dx->m_bSaveAndValidate) {
        c->GetWindowText(t);
        if (!parse(t, value))
            FailWith(dx, message);
    } else {
        show(t, value);
        c->SetWindowText(t);
    }
}

void ExchangeReal(CDataExchange* dx, int id, double& value, int digits)
{
    ExchangeNumber(
        dx, id, value, pv::ParseExchangeDouble, [digits](CString& t, double v) { t.Format("%.*g", digits, v); },
        "Please enter a number.");
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    ExchangeNumber(
        dx, id, value, pv::ParseExchangeInt, [](CString& t, int v) { t.Format("%d", v); },
        "Please enter an integer.");
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    ExchangeReal(dx, id, value, 15);
}

void DDX_Text(CDataExchange* dx, int id, float& value)
{
    // The exchange works on a double copy. When showing, the conversion back gives the same float;
    // when reading fails, the exception skips the assignment.
    double d = value;
    ExchangeReal(dx, id, d, 6);
    value = float(d);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    CWnd* c = dx->PrepareCtrl(id);
    if (!c)
        return;
    if (dx->m_bSaveAndValidate)
        value = int(c->SendMessage(BM_GETCHECK));
    else
        c->SendMessage(BM_SETCHECK, WPARAM(value));
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    CWnd* first = dx->PrepareCtrl(id);
    if (!first)
        return;
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (CWnd* c = first; c; c = c->GetWindow(GW_HWNDNEXT), ++index) {
        auto* b = dynamic_cast<CButton*>(c);
        // The group ends at the first window that is not a radio button or that starts a new
        // group; the first button may carry WS_GROUP itself. Showing value 1 in a group of three
        // clears index 0, checks 1 and clears 2, and -1 clears them all.
        if (!b || !b->IsRadio() || (c != first && (c->GetStyle() & WS_GROUP)))
            break;
        if (dx->m_bSaveAndValidate) {
            if (b->GetCheck() == BST_CHECKED)
                value = index;
        } else {
            b->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

namespace {

// The selected line of a combo or list box.
template <typename Box>
void ExchangeCurSel(CDataExchange* dx, int id, int& index)
{
    // The cast gives null both for a missing control and for one of another class, and the
    // exchange is then skipped.
    auto* c = dynamic_cast<Box*>(dx->PrepareCtrl(id));
    if (!c)
        return;
    if (dx->m_bSaveAndValidate)
        index = c->GetCurSel();
    else
        c->SetCurSel(index);
}

}  // namespace

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeCurSel<CComboBox>(dx, id, index);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    auto* c = dynamic_cast<CComboBox*>(dx->PrepareCtrl(id));
    if (!c)
        return;
    if (dx->m_bSaveAndValidate) {
        c->GetWindowText(value);
        return;
    }
    int i = c->FindStringExact(-1, value);
    if (i >= 0)
        c->SetCurSel(i);
    else
        c->SetWindowText(value);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeCurSel<CListBox>(dx, id, index);
}
