/*
 * Gives edit controls their own colours, passes Enter on to the parent window and reads numbers
 * from typed text. SetColors keeps the colours and a brush that CtlColor hands out at painting.
 * CColorEdit posts the same Enter message on the key and on losing focus, so the parent learns of
 * a finished entry either way. The range check relies on LeadingDecimal, which is lenient;
 * ReadTypedNumber adds stricter tests.
 */
#include "roomview/color_edit.h"

#include "platform/dc.h"

#include <cctype>
#include <cmath>
#include <string>

void CPlainColorEdit::SetColors(COLORREF text, COLORREF background)
{
    m_textColor = text;
    m_backgroundColor = background;
    m_backgroundBrush = std::make_unique<CBrush>(background);
    RefreshColors();
    Invalidate(TRUE);
}

HBRUSH CPlainColorEdit::CtlColor(CDC* dc, UINT ctlColor)
{
    (void)ctlColor;
    // Before SetColors has run there is no brush, and null leaves the default colours.
    if (!m_backgroundBrush) return nullptr;
    dc->SetTextColor(m_textColor);
    dc->SetBkColor(m_backgroundColor);
    return reinterpret_cast<HBRUSH>(m_backgroundBrush->GetSafeHandle());
}

void CColorEdit::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    if (ch == VK_RETURN && GetParent()) GetParent()->PostMessage(WM_KEYDOWN, VK_RETURN, 0);
    CPlainColorEdit::OnKeyDown(ch, repeat, flags);
}

void CColorEdit::OnKillFocus(CWnd* newWnd)
{
    CWnd* parent = GetParent();
    // Posting lets the focus change finish first. Nothing is posted when the parent itself takes
    // the focus.
    if (parent && newWnd != parent) parent->PostMessage(WM_KEYDOWN, VK_RETURN, 0);
    CPlainColorEdit::OnKillFocus(newWnd);
}

UINT CColorEdit::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
}

BOOL CColorEdit::PreTranslateMessage(MSG* msg)
{
    bool key = msg->message == WM_KEYDOWN || msg->message == WM_KEYUP;
    // The range covers End, Home and the four arrows; they go straight to the edit, and TRUE stops
    // further handling.
    if (key && msg->wParam >= VK_END && msg->wParam <= VK_DOWN) {
        SendMessage(msg->message, msg->wParam, msg->lParam);
        return TRUE;
    }
    return CPlainColorEdit::PreTranslateMessage(msg);
}

double LeadingDecimal(const char* text)
{
    const char* s = text ? text : "";
    while (*s == ' ' || *s == '\t' || *s == '\r' || *s == '\n') ++s;
    std::string number;
    if (*s == '+' || *s == '-') number += *s++;
    size_t digits = 0;
    for (; std::isdigit(static_cast<unsigned char>(*s)); ++s, ++digits) number += *s;
    if (*s == '.') {
        number += *s++;
        for (; std::isdigit(static_cast<unsigned char>(*s)); ++s, ++digits) number += *s;
    }
    // Text without digits, such as "-." or "abc", counts as 0.
    if (digits == 0) return 0.0;
    // An exponent is kept only if it has digits: "3e" gives 3, "3e2x" gives 300.
    if (*s == 'e' || *s == 'E') {
        const char* e = s + 1;
        std::string exponent = "e";
        if (*e == '+' || *e == '-') exponent += *e++;
        if (std::isdigit(static_cast<unsigned char>(*e))) {
            for (; std::isdigit(static_cast<unsigned char>(*e)); ++e) exponent += *e;
            number += exponent;
        }
    }
    return pv::ParseDouble(number.c_str());
}

bool ReadTypedNumber(const char* text, double& value)
{
    const char* s = text ? text : "";
    while (*s == ' ' || *s == '\t' || *s == '\r' || *s == '\n') ++s;
    if (*s == '+' || *s == '-') ++s;
    // Without this test "0x10" and "inf" would both read as 0.
    CString head = CString(s).Left(3);
    head.MakeLower();
    if (head == "inf" || head == "nan" || head.Left(2) == "0x") return false;
    value = LeadingDecimal(text);
    return std::isfinite(value);
}

// The upper bound comes first, and both bounds are included.
int IsEditValueInRange(CWnd* edit, double high, double low)
{
    CString text;
    edit->GetWindowText(text);
    double v = LeadingDecimal(text);
    return low <= v && v <= high ? 1 : 0;
}
