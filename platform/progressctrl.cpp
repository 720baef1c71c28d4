/*
 * Implements a progress bar on top of QProgressBar. Range, position and step live in
 * ProgressWidget's own fields, and Show passes them to Qt after the range or position changes. The
 * methods and the PBM_ messages in WindowProc work on the same fields; when the window has no
 * ProgressWidget, they change nothing and report zeros.
 */
#include "platform/progressctrl.h"

#include <QProgressBar>

#include <algorithm>

namespace {

class ProgressWidget : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    int lower = 0, upper = 100, pos = 0, step = 10;
    void Show()
    {
        // Qt draws a range of 0 to 0 as a busy animation, so an empty or reversed range is shown
        // as an empty bar from 0 to 1. The fields keep the caller's values.
        if (upper > lower) {
            setRange(lower, upper);
            setValue(pos);
        } else {
            setRange(0, 1);
            setValue(0);
        }
    }
};

}  // namespace

static ProgressWidget* ProgressOf(const CWnd* w)
{
    return dynamic_cast<ProgressWidget*>(w->Widget());
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    auto* p = new ProgressWidget(parent->Widget());
    p->setTextVisible(false);
    InitControl(p, style, r, parent, id);
    p->Show();
    return TRUE;
}

void CProgressCtrl::SetRange(short lower, short upper)
{
    SetRange32(lower, upper);
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    if (ProgressWidget* p = ProgressOf(this)) {
        p->lower = lower;
        p->upper = upper;
        // std::clamp needs the smaller bound first, so min and max put a reversed range such as
        // 100 to 0 in order.
        p->pos = std::clamp(p->pos, std::min(lower, upper), std::max(lower, upper));
        p->Show();
    }
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    ProgressWidget* p = ProgressOf(this);
    lower = p ? p->lower : 0;
    upper = p ? p->upper : 0;
}

int CProgressCtrl::SetPos(int pos)
{
    ProgressWidget* p = ProgressOf(this);
    if (!p)
        return 0;
    int old = p->pos;
    p->pos = std::clamp(pos, std::min(p->lower, p->upper), std::max(p->lower, p->upper));
    p->Show();
    return old;
}

int CProgressCtrl::GetPos() const
{
    ProgressWidget* p = ProgressOf(this);
    return p ? p->pos : 0;
}

int CProgressCtrl::OffsetPos(int delta)
{
    return SetPos(GetPos() + delta);
}

int CProgressCtrl::SetStep(int step)
{
    ProgressWidget* p = ProgressOf(this);
    if (!p)
        return 0;
    int old = p->step;
    p->step = step;
    return old;
}

int CProgressCtrl::StepIt()
{
    ProgressWidget* p = ProgressOf(this);
    if (!p)
        return 0;
    int old = p->pos;
    int next = p->pos + p->step;
    // With range 0 to 100 and step 10, 90 goes to 100 and stays there until the next step, which
    // makes 110 and wraps to 0. A negative step stops at the lower end.
    p->pos = next > p->upper ? p->lower : std::max(next, p->lower);
    p->Show();
    return old;
}

LRESULT CProgressCtrl::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case PBM_SETRANGE: {
        int lo, hi;
        // Read before SetRange overwrites it, since the reply is the old range.
        GetRange(lo, hi);
        // The casts to short keep negative limits: a word of 0xFFF6 becomes -10.
        SetRange(short(LOWORD(uintptr_t(l))), short(HIWORD(uintptr_t(l))));
        return MAKELPARAM(lo, hi);
    }
    case PBM_SETRANGE32: SetRange32(int(w), int(l)); return 0;
    case PBM_SETPOS: return SetPos(int(w));
    case PBM_DELTAPOS: return OffsetPos(int(w));
    case PBM_SETSTEP: return SetStep(int(w));
    case PBM_STEPIT: return StepIt();
    case PBM_GETPOS: return GetPos();
    default: return CWnd::WindowProc(message, w, l);
    }
}
