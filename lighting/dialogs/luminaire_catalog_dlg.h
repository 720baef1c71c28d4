// The luminaire catalogue: families and models of the catalogue table, the chosen
// model's properties, description, photo and polar diagram, and the copy of the model
// into a room (a new model) or over one model of a model array (a replacement).
#pragma once

#include <vector>

#include "roomview/color_edit.h"
#include "lighting/table_file.h"
#include "model/room.h"
#include "platform/combobox.h"
#include "platform/dialog.h"
#include "platform/grid.h"

class CLuminaireCatalogDlg : public CDialog {
public:
    CLuminaireCatalogDlg();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    void DoDataExchange(CDataExchange* dx) override;

    void OnFamilyChanged();
    void OnModelChanged();
    void OnAccept();
    void OnCloseCatalogue();

    // Set by the opener.
    int m_language = 0;
    CRoom* m_room = nullptr;
    CString m_programFolder;
    // -1 adds a new model to the room; otherwise the model at this index of the
    // target array (the room's models when none) is overwritten.
    int m_editIndex = -1;
    std::vector<LuminaireModel>* m_targetModels = nullptr;

    CRect m_photoRect;
    CFont m_font;
    CTableFile m_table;
    int m_polarSide = 0;
    int m_polarLeft = 0;
    int m_polarTop = 0;
    CEdit m_description;
    CComboBox m_models;
    CComboBox m_families;
    CMSFlexGrid m_grid;

private:
    void FillFamilies();
    void FillModels();
    void ShowCurrentModel();
    void ShowProperties();
    void DrawPhotoAndDiagram();
    CString DataPath(const char* folder, const CString& file) const;
    LuminaireModel ModelFromProperties(const class CLuminaireSelectDlg& props) const;
    void StoreModel(const LuminaireModel& model);
};

// The catalogue file of a language number (0 Spanish, 1 English), or "" for another number.
CString CatalogueFileName(int language);
// 1 when the file holds the catalogue photos' marker at each of its three offsets.
int CheckPhotoFile(const char* path);
