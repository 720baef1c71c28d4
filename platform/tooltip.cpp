/*
 * Stores each tip on the tool's own widget, so Qt decides when and where to show it, and the
 * control needs no window or list of tools of its own.
 */
#include "platform/tooltip.h"

#include <QWidget>

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    (void)style;
    m_hWnd = parent ? parent->m_hWnd : nullptr;
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, const char* text)
{
    if (!wnd || !wnd->Widget())
        return FALSE;
    wnd->Widget()->setToolTip(CString(text).ToUnicode());
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(const char* text, CWnd* wnd)
{
    // Setting a tip replaces the previous one, so updating equals adding.
    AddTool(wnd, text);
}

void CToolTipCtrl::SetDelayTime(UINT delayMs)
{
    (void)delayMs;
}

void CToolTipCtrl::SetDelayTime(DWORD which, int delayMs)
{
    (void)which;
    (void)delayMs;
}

void CToolTipCtrl::Activate(BOOL activate)
{
    (void)activate;
}
