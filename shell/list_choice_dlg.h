// One choice from a list; only OK with a chosen entry or Escape closes it.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CListChoiceDlg : public CDialog {
public:
    enum Mode { kWallKind = 0, kLanguage = 2 };

    CListChoiceDlg() : CDialog(IDD_LIST_CHOICE) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    int m_chosen = -1;
    CFont m_font;
    CListBox m_list;
    int m_mode = kWallKind;
};
