#include "shell/main_frame.h"

#include "lib/KPWDLL.h"
#include "platform/msgbox.h"
#include "shell/view.h"

namespace {

// Toolbar command and the language text of its tip.
const int kToolTips[][2] = {
    {32784, 227}, {32785, 283}, {32786, 28},  {32787, 298}, {32788, 300}, {32789, 93},  {32793, 5},
    {32794, 303}, {32799, 302}, {32802, 299}, {32803, 305}, {32819, 278}, {32820, 297}, {32821, 260},
    {32823, 301}, {32825, 63},  {32831, 386}, {57600, 293}, {57601, 294}, {57603, 295}, {57607, 296},
    {57664, 304},
};

}  // namespace

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    cs.style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    return TRUE;
}

int CMainFrame::OnCreate(void* createStruct)
{
    if (CFrameWnd::OnCreate(createStruct) == -1) return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(128))
        return -1;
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
    if (id == 32822) {
        text = KPWT(291) + ", " + KPWT(292);
        return 1;
    }
    for (const auto& tip : kToolTips) {
        if (UINT(tip[0]) == id) {
            text = KPWT(tip[1]);
            return 1;
        }
    }
    return 0;
}

void CMainFrame::OnClose()
{
    auto* view = dynamic_cast<CPalvendoVXView*>(GetActiveView());
    // Yes with a save that did not happen keeps the window and the changes.
    if (view && view->m_modified == 1 && AfxMessageBox(KPWT(360), MB_YESNO) == IDYES && view->SaveProjectAs() == 0)
        return;
    CFrameWnd::OnClose();
}
