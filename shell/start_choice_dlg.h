// The start choice: a new project (IDCANCEL) or open one (IDOK).
#pragma once

#include "platform/dialog.h"
#include "platform/listctrl.h"

class CStartChoiceDlg : public CDialog {
public:
    CStartChoiceDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    CListCtrl m_list;
    CImageList m_images;

private:
    void OnChoose();
};
