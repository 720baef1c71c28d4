/*
 * Builds the main window with its docked toolbar, looks up tool tips in the view's command tables
 * and guards closing while the view has unsaved changes.
 */
#include "shell/main_frame.h"

#include "lib/KPWDLL.h"
#include "platform/msgbox.h"
#include "resources/resource_ids.h"
#include "shell/view.h"

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    // Set after the base call so that this style replaces whatever the base class chose.
    cs.style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    return TRUE;
}

int CMainFrame::OnCreate(void* createStruct)
{
    if (CFrameWnd::OnCreate(createStruct) == -1) return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    // Both the bar and the frame must allow docking before the bar can be docked.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

BOOL CMainFrame::OnToolTipText(UINT id, CString& text)
{
    return GetToolTipText(id, text);
}

int CMainFrame::GetToolTipText(UINT id, CString& text)
{
    for (ViewCommandTable table : CPalvendoVXView::CommandTables())
        for (const ViewCommand& c : table) {
            // Commands without a tip are passed over, and the first match wins. Two texts are
            // joined as "first, second".
            if (c.buttonId != id || c.tipText == 0) continue;
            text = KPWT(c.tipText);
            if (c.tipTextMore != 0) text += ", " + KPWT(c.tipTextMore);
            return 1;
        }
    return 0;
}

void CMainFrame::OnClose()
{
    // Answering No closes without saving; without a view of this type no question is asked.
    auto* view = dynamic_cast<CPalvendoVXView*>(GetActiveView());
    // Yes with a save that did not happen keeps the window and the changes.
    if (view && view->m_modified == 1 && AfxMessageBox(KPWT(360), MB_YESNO) == IDYES && view->SaveProjectAs() == 0)
        return;
    CFrameWnd::OnClose();
}
