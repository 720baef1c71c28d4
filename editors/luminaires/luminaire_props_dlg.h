// Dialog 142: the position, three rotations, rotation order and model of placed
// luminaires, for one luminaire, several at once or the points of the linked drawing.
// It only shows and checks the values; the caller writes them (ApplyLuminaireProps).
#pragma once

#include "editors/luminaires/luminaire_props.h"
#include "model/room.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"
#include "roomview/color_edit.h"

class CLuminairePropsDlg : public CDialog {
public:
    explicit CLuminairePropsDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    LuminairePropsMode Mode() const;
    LuminairePropsValues Values() const;

    CPlainColorEdit m_rotZEdit, m_rotYEdit, m_rotXEdit;
    double m_x = 0.0, m_y = 0.0, m_z = 0.0;
    double m_rotX = 0.0, m_rotY = 0.0, m_rotZ = 0.0;
    int m_ignoreRotations = 1;
    int m_rotationOrder = 0;  // 0-5; after OK -1 = leave unchanged
    int m_modelIndex = 0;     // 0-based; after OK -1 = leave unchanged
    int m_multiple = 0;
    const CRoom* m_room = nullptr;
    CFont m_font;
    int m_fromDxf = 0;
    CComboBox m_orderCombo, m_modelCombo;

private:
    // Several luminaires (not DXF points): both lists start with an entry that keeps.
    bool HasKeepEntries() const { return m_multiple == 1 && m_fromDxf == 0; }
    void SetTexts();
    void FillLists();
};
