// The engine's layer dialog: the drawing's layers, those chosen selected, beside a
// preview of what the chosen layers show. OK gives the engine the choice.
#pragma once

#include <vector>

#include "model/dxf_geometry.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "zkr/dialogs/dxf_dialog_ids.h"

class CZKR;

class CDxfLayersDlg : public CDialog {
public:
    explicit CDxfLayersDlg(CZKR& engine);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPaint() override;
    void DoDataExchange(CDataExchange* dx) override;

    // The drawing as the chosen layers show it, in metres.
    const DxfGeometry& Preview() const { return m_preview; }

    CListBox m_layers;
    CStatic m_previewFrame;

private:
    void OnLayersChanged();
    std::vector<BYTE> ChosenFlags() const;
    void BuildPreview(const std::vector<BYTE>& flags);

    CZKR& m_engine;
    DxfGeometry m_preview;
};
