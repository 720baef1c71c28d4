// The report contents: which rooms are printed (each room's print flag) and the
// fourteen report switches.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "reports/print/report_pagination.h"

class CRoom;

class CPrintContentsDlg : public CDialog {
public:
    explicit CPrintContentsDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    // Set before DoModal; on OK the rooms' print flags have been written and
    // m_options holds the user's choice.
    std::vector<CRoom>* m_rooms = nullptr;
    int m_options[kReportOptions] = {};

    CFont m_font;
    CListBox m_roomList;
};
