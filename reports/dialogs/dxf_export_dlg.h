// Exports the placed luminaires of chosen models, from every room, to a DXF file.
#pragma once

#include <vector>

#include "model/room.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"
#include "reports/dialogs/dxf_export_record.h"

class CZKR;

class CDxfExportDlg : public CDialog {
public:
    explicit CDxfExportDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnSelChange();

    CFont m_font;
    CEdit m_nameEdit;
    CListBox m_modelList;
    CString m_exportName;
    // The project's rooms and DXF engine, set by the caller; not owned.
    const std::vector<CRoom>* m_rooms = nullptr;
    CZKR* m_engine = nullptr;

private:
    // The selected model lines, in list order.
    std::vector<ChosenModel> ChosenModels() const;
};
