// The room's luminaire models and the placed luminaires of each model as numbers, on
// working copies: positions, angles and rotation orders typed into a grid, deletions,
// a model replaced from the catalogue or its properties changed. OK writes both
// arrays back to the room after a question; Cancel leaves the room untouched.
#pragma once

#include <vector>

#include "lighting/dialogs/editable_grid.h"
#include "model/room.h"
#include "platform/dialog.h"
#include "platform/listbox.h"
#include "platform/tooltip.h"

class CLuminaireListDlg : public CDialog {
public:
    CLuminaireListDlg();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    void OnModelSelChange();
    void OnModelProperties();
    void OnReplaceFromCatalogue();
    void OnDeleteModel();
    void OnDeletePlacement();

    // Set by the opener.
    CRoom* m_room = nullptr;
    CString m_programFolder;
    int m_language = 0;

    CFont m_font;
    CToolTipCtrl m_tips;
    std::vector<LuminairePlacement> m_placements;
    std::vector<LuminaireModel> m_models;
    int m_currentModel = 0;
    CListBox m_modelList;
    CEditableGrid m_grid;

    // 1 when every cell of model m's rows holds a valid value (invalid cells turn red).
    int ValidateGrid(int m);
    // Reads the grid back into model m's placements when it is valid; else text 74.
    int SaveGrid(int m);

private:
    void FillModelList();
    void FillPlacementGrid();
    void SetUpButtons();
    // Indexes into the working placements of model m's placements, in array order.
    std::vector<size_t> PlacementsOf(int m) const;
    int SelectedModel() const;
};

// 1 when every character is a digit or ".", or a "-" in the first place; "" gives 1.
int IsNumberText(const char* text);
// The rotation order a name gives (0-5), or -1 for a text that names none.
int RotationOrderOfName(const char* name);
