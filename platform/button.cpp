/*
 * Maps the Windows button kinds onto Qt widgets: check boxes, radios, push buttons and group
 * boxes, chosen from the style bits in Create. A click first settles the check marks of a radio
 * group and then tells the parent, so a handler sees the final state. The style also decides later
 * behaviour, through IsRadio and IsPushButton.
 */
#include "platform/button.h"

#include "platform/control_helpers.h"
#include "platform/resource.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace {

// The radios of the group a radio belongs to: from the last WS_GROUP control before it
// (or the first control) up to the next WS_GROUP control.
std::vector<CButton*> RadioGroup(CButton* radio)
{
    CWnd* parent = radio->GetParent();
    std::vector<CWnd*> kids;
    for (CWnd* c = parent ? parent->GetWindow(GW_CHILD) : nullptr; c; c = c->GetWindow(GW_HWNDNEXT))
        kids.push_back(c);
    auto it = std::find(kids.begin(), kids.end(), static_cast<CWnd*>(radio));
    // A radio without a parent, or not among its children, forms a group of its own.
    if (it == kids.end())
        return {radio};
    auto begin = it;
    // For A (WS_GROUP), B, C, D (WS_GROUP) and radio C, this steps back to A, and the loop below
    // stops before D: the group is A, B, C. Controls in between that are not radios are skipped
    // without ending it.
    while (begin != kids.begin() && !((*begin)->GetStyle() & WS_GROUP))
        --begin;
    std::vector<CButton*> group;
    for (auto i = begin; i != kids.end(); ++i) {
        if (i != begin && ((*i)->GetStyle() & WS_GROUP))
            break;
        if (auto* b = dynamic_cast<CButton*>(*i); b && b->IsRadio())
            group.push_back(b);
    }
    return group;
}

}  // namespace

BOOL CButton::Create(const char* caption, DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    QWidget* pw = parent->Widget();
    DWORD type = style & BS_TYPEMASK;
    QAbstractButton* b = nullptr;
    bool pushLike = style & BS_PUSHLIKE;
    if (type == BS_GROUPBOX) {
        auto* g = new QGroupBox(pw);
        // The box lies over the area of the controls it frames, so it lets the mouse through and
        // goes behind its siblings. It is no QAbstractButton, hence the early return without a
        // click connection.
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        InitControl(g, style, r, parent, id);
        g->lower();
        SetWindowText(caption);
        return TRUE;
    }
    if (type == BS_AUTOCHECKBOX && !pushLike)
        b = new QCheckBox(pw);
    else if (type == BS_AUTORADIOBUTTON && !pushLike)
        b = new QRadioButton(pw);
    else
        b = new QPushButton(pw);
    // Qt would make all radios of one parent exclusive, ignoring WS_GROUP. The click handler below
    // does it per group instead.
    b->setAutoExclusive(false);
    if (auto* p = qobject_cast<QPushButton*>(b)) {
        p->setAutoDefault(false);
        p->setDefault(type == BS_DEFPUSHBUTTON);
        p->setCheckable(type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON);
    }
    InitControl(b, style, r, parent, id);
    SetWindowText(caption);
    // Qt has already toggled the button here, so a click on a checked radio has just unchecked it;
    // SetCheck puts the mark back.
    QObject::connect(b, &QAbstractButton::clicked, b, [b]() {
        auto* self = dynamic_cast<CButton*>(CWnd::FromWidget(b));
        if (self && self->IsRadio()) {
            for (CButton* other : RadioGroup(self))
                if (other != self)
                    other->SetCheck(BST_UNCHECKED);
            self->SetCheck(BST_CHECKED);
        }
        pv::NotifyParent(b, BN_CLICKED);
    });
    return TRUE;
}

int CButton::GetCheck() const
{
    auto* b = qobject_cast<QAbstractButton*>(Widget());
    return b && b->isCheckable() && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    if (auto* b = qobject_cast<QAbstractButton*>(Widget())) {
        // Setting the mark from code sends no Qt signals. Any value other than BST_CHECKED
        // unchecks.
        QSignalBlocker block(b);
        if (b->isCheckable())
            b->setChecked(check == BST_CHECKED);
    }
}

HICON CButton::SetIcon(HICON icon)
{
    // The earlier icon is handed back and not freed. The handle is kept as a widget property,
    // where GetIcon finds it.
    HICON old = GetIcon();
    if (icon == old)
        return old;
    if (auto* b = qobject_cast<QAbstractButton*>(Widget())) {
        b->setProperty(pv::kControlIcon, QVariant::fromValue<void*>(icon));
        QImage img = pv::IconImageOf(icon);
        b->setIcon(pv::IconOf(icon));
        // Without this Qt would scale a large image down to the style's icon size.
        if (!img.isNull())
            b->setIconSize(img.size());
        if (GetStyle() & BS_ICON)
            b->setText(QString());
    }
    return old;
}

HICON CButton::GetIcon() const
{
    return Widget() ? static_cast<HICON>(Widget()->property(pv::kControlIcon).value<void*>()) : nullptr;
}

bool CButton::IsPushButton() const
{
    DWORD t = GetStyle() & BS_TYPEMASK;
    return (t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON) && !(GetStyle() & BS_PUSHLIKE);
}

bool CButton::IsRadio() const
{
    return (GetStyle() & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

void CButton::OnLButtonDblClk(UINT flags, CPoint p)
{
    CWnd::OnLButtonDblClk(flags, p);
    if (IsRadio() && IsWindowEnabled())
        pv::NotifyParent(Widget(), BN_DOUBLECLICKED);
}

LRESULT CButton::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case BM_GETCHECK: return GetCheck();
    case BM_SETCHECK: SetCheck(int(w)); return 0;
    case BM_SETIMAGE:
        if (w == IMAGE_ICON)
            return LRESULT(SetIcon(reinterpret_cast<HICON>(l)));
        return 0;
    default: return CWnd::WindowProc(message, w, l);
    }
}
