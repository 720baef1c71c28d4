// Dialog 149: the position, size, angle and colour of one placed object over its
// turnable preview (mode 1), or only the angle of several objects (mode 0).
#pragma once

#include "editors/objects/object_preview_dlg.h"
#include "resources/resource_ids.h"

class CObjectPropertiesDlg : public CObjectPreviewDlg {
public:
    explicit CObjectPropertiesDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    void OnChooseColor();
    void OnRefreshPreview();

    // 1: one object (m_object, every field, the preview); 0: several, the angle only.
    int m_hasPreview = 0;
    double m_posX = 0.0, m_posY = 0.0, m_posZ = 0.0;

private:
    void SetTexts();
    void ShowObject();
    void ShowSeveral();
};

// A position as the dialog shows it: rounded to two decimals.
double RoundedToCentimetres(double v);
