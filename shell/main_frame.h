// The main window: menu bar, the dockable toolbar with tool tips in the current
// language, and the question on closing with unsaved changes.
#pragma once

#include "platform/app.h"
#include "platform/toolbar.h"

class CMainFrame : public CFrameWnd {
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(void* createStruct) override;
    void OnClose() override;
    BOOL OnToolTipText(UINT id, CString& text) override;

    // 1 and the tip of a toolbar command; 0 (text untouched) for any other id.
    static int GetToolTipText(UINT id, CString& text);

    CToolBar m_wndToolBar;
};
