/*
 * Edits copies of a room's models and placements, which OnInitDialog takes and OnOK writes back. A
 * placement belongs to the model whose index is its modelNumber minus 1, so deleting a model has
 * to renumber the placements of later ones. The grid shows one model at a time, its rows in the
 * order PlacementsOf returns them, and m_currentModel remembers which. SaveGrid must run before
 * the grid is filled for another model, or the typed values are lost.
 */
#include "lighting/dialogs/luminaire_list_dlg.h"

#include <cstring>

#include "lib/KPWDLL.h"
#include "roomview/color_edit.h"
#include "lighting/dialogs/luminaire_catalog_dlg.h"
#include "lighting/dialogs/luminaire_select_dlg.h"
#include "platform/controls.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kCols = 8;
constexpr int kOrderCol = 7;
// Blank rows added below the placements; validation and saving do not reach them.
constexpr int kSpareRows = 15;
constexpr COLORREF kValid = RGB(255, 255, 255);
constexpr COLORREF kInvalid = RGB(255, 0, 0);

// The shown value of a placement's column 1 to 6.
double PlacementValue(const LuminairePlacement& p, int col)
{
    const Point3D& v = col <= 3 ? p.position : p.angles;
    // Columns 1 to 3 are the position's x, y and z, columns 4 to 6 the angles': column 5 gives (5
    // - 1) % 3 = 1, the angle about y.
    const int axis = (col - 1) % 3;
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Must map columns exactly as PlacementValue does, or saving an unchanged grid would move values
// to other axes.
void SetPlacementValue(LuminairePlacement& p, int col, double value)
{
    Point3D& v = col <= 3 ? p.position : p.angles;
    const int axis = (col - 1) % 3;
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

bool CellValid(int col, const CString& text)
{
    if (col == kOrderCol) return RotationOrderOfName(text) >= 0;
    double value = 0.0;
    // The first test looks at single characters and lets "-" or "1.2.3" pass, so the text must
    // also be readable as a number. It does refuse "1e3" and "+5".
    if (!IsNumberText(text) || !ReadTypedNumber(text, value)) return false;
    // Positions have no range here, while angles must lie strictly inside a full turn: "359.9" is
    // valid, "360" is not.
    return col <= 3 || (value > -360.0 && value < 360.0);
}

}  // namespace

int IsNumberText(const char* text)
{
    for (const char* c = text ? text : ""; *c; ++c) {
        const bool digit = (*c >= '0' && *c <= '9') || *c == '.';
        // The pointer comparison is true for the first character alone, so "-5" passes and "5-"
        // does not. A null text is walked as an empty one and gives 1.
        if (!digit && !(*c == '-' && c == text)) return 0;
    }
    return 1;
}

// The comparison is exact, in case and blanks too; a null name is compared as an empty text.
// CellValid refuses a result of -1, which keeps it from being stored by SaveGrid.
int RotationOrderOfName(const char* name)
{
    for (int i = 0; i < 6; ++i)
        if (std::strcmp(name ? name : "", kRotationOrderNames[i]) == 0) return i;
    return -1;
}

CLuminaireListDlg::CLuminaireListDlg() : CDialog(IDD_LUMINAIRE_LIST)
{
    OnNotifyCode(IDC_LUMLIST_MODELS, LBN_SELCHANGE, [this] { OnModelSelChange(); });
    OnCommandId(IDC_LUMLIST_MODEL_PROPERTIES, [this] { OnModelProperties(); });
    OnCommandId(IDC_LUMLIST_REPLACE_MODEL, [this] { OnReplaceFromCatalogue(); });
    OnCommandId(IDC_LUMLIST_DELETE_MODEL, [this] { OnDeleteModel(); });
    OnCommandId(IDC_LUMLIST_DELETE_PLACEMENT, [this] { OnDeletePlacement(); });
    OnCommandId(IDC_LUMLIST_CANCEL, [this] { OnCancel(); });
}

BOOL CLuminaireListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
    }
    const CString headings[kCols] = {KPWT(284), "X(m)", "Y(m)", "Z(m)", "RX (\xba)", "RY (\xba)", "RZ (\xba)", KPWT(116)};
    for (int c = 0; c < kCols; ++c) m_grid.SetTextMatrix(0, c, headings[c]);
    m_grid.SetBackColor(kValid);
    // The copies must exist before FillModelList and FillPlacementGrid, which read them and not
    // the room.
    m_placements = m_room->m_placements;
    m_models = m_room->m_models;
    FillModelList();
    int widths[kCols] = {10, 12, 12, 12, 12, 12, 12, 17};
    KPWRedimGrid(&m_grid, widths, kCols, 15);
    SetUpButtons();
    SetDlgItemText(IDC_LUMLIST_MODELS_GROUP, KPWT(258) + ":");
    SetDlgItemText(IDC_LUMLIST_PLACEMENTS_GROUP, KPWT(327) + ":");
    m_currentModel = 0;
    m_modelList.SetCurSel(0);
    if (!m_models.empty()) FillPlacementGrid();
    SetWindowText(KPWT(260));
    return TRUE;
}

void CLuminaireListDlg::SetUpButtons()
{
    m_tips.Create(this);
    const struct {
        UINT id;
        UINT icon;
        int tip;
    } buttons[] = {
        {IDC_LUMLIST_DELETE_PLACEMENT, IDI_DELETE, 58}, {IDC_LUMLIST_DELETE_MODEL, IDI_DELETE, 58},
        {IDOK, IDI_OK, 0},                               {IDC_LUMLIST_CANCEL, IDI_CANCEL, 0},
        {IDC_LUMLIST_MODEL_PROPERTIES, IDI_PROPERTIES, 3}, {IDC_LUMLIST_REPLACE_MODEL, IDI_CATALOGUE, 369},
    };
    for (const auto& b : buttons) {
        auto* button = static_cast<CButton*>(GetDlgItem(b.id));
        button->SetIcon(LoadIconResource(b.icon));
        // A text number of 0 means that the button gets no tooltip.
        if (b.tip) m_tips.AddTool(button, KPWT(b.tip));
    }
}

std::vector<size_t> CLuminaireListDlg::PlacementsOf(int m) const
{
    std::vector<size_t> found;
    for (size_t i = 0; i < m_placements.size(); ++i)
        if (m_placements[i].modelNumber == m + 1) found.push_back(i);
    return found;
}

// The list is filled in the order of m_models, so a list position is also a model index. No
// selection gives -1.
int CLuminaireListDlg::SelectedModel() const
{
    const int s = m_modelList.GetCurSel();
    return s >= 0 && s < int(m_models.size()) ? s : -1;
}

void CLuminaireListDlg::FillModelList()
{
    m_modelList.ResetContent();
    for (const LuminaireModel& model : m_models)
        m_modelList.AddString(model.MODELO + " " + pv::FormatDouble(model.placedCount, 0));
    if (!m_models.empty()) m_modelList.SetCurSel(0);
}

void CLuminaireListDlg::FillPlacementGrid()
{
    // Going down to the heading row first discards the former model's rows, so that their texts
    // and red cells do not stay behind.
    m_grid.SetRows(1);
    // Sized by the placements of all models together, which leaves enough rows for whichever model
    // is shown.
    m_grid.SetRows(long(m_placements.size()) + kSpareRows);
    const int s = SelectedModel();
    if (s < 0) return;
    int number = 1;
    for (size_t i : PlacementsOf(s)) {
        const LuminairePlacement& p = m_placements[i];
        m_grid.SetTextMatrix(number, 0, pv::FormatDouble(number, 0));
        // SaveGrid reads these texts back, so what is shown here, with two decimals, is what a
        // save stores.
        for (int c = 1; c <= 6; ++c) m_grid.SetTextMatrix(number, c, pv::FormatDouble(PlacementValue(p, c), 2));
        // An order outside 0 to 5 is shown under the first name, and the next save then stores it
        // as 0.
        const int order = p.rotationOrder >= 0 && p.rotationOrder < 6 ? p.rotationOrder : 0;
        m_grid.SetTextMatrix(number, kOrderCol, kRotationOrderNames[order]);
        ++number;
    }
}

int CLuminaireListDlg::ValidateGrid(int m)
{
    int result = 1;
    // The rows actually shown for the model, whatever its stored count says.
    const int rows = int(PlacementsOf(m).size());
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c < kCols; ++c) {
            // The cell colour applies to the current cell, so row and column are set first. The
            // loop goes on after an invalid cell so that all of them turn red in one pass and
            // corrected ones turn white again.
            m_grid.SetRow(r);
            m_grid.SetCol(c);
            const bool valid = CellValid(c, m_grid.GetText());
            m_grid.SetCellBackColor(valid ? kValid : kInvalid);
            if (!valid) result = 0;
        }
    }
    return result;
}

// The argument must be the model whose rows the grid holds, since row r is written to the r-th
// placement of that model. A negative index has nothing to save and counts as success.
int CLuminaireListDlg::SaveGrid(int m)
{
    if (m < 0) return 1;
    // The text in an open editor is not yet in the grid and would otherwise be missed by the check
    // and the save.
    if (m_grid.EditorVisible()) m_grid.CommitEditor();
    // Everything is checked before the first write, so a refused grid leaves the placements as
    // they were.
    if (ValidateGrid(m) != 1) {
        AfxMessageBox(KPWT(74), MB_OK);
        return 0;
    }
    int r = 1;
    for (size_t i : PlacementsOf(m)) {
        LuminairePlacement& p = m_placements[i];
        for (int c = 1; c <= 6; ++c) SetPlacementValue(p, c, LeadingDecimal(m_grid.GetTextMatrix(r, c)));
        p.rotationOrder = RotationOrderOfName(m_grid.GetTextMatrix(r, kOrderCol));
        ++r;
    }
    return 1;
}

void CLuminaireListDlg::OnModelSelChange()
{
    const int a = m_modelList.GetCurSel();
    if (a < 0 || a == m_currentModel) return;
    // The list already shows the new selection, but the grid still holds the rows of
    // m_currentModel, so these are saved under the old index. FillPlacementGrid then follows the
    // selection.
    if (SaveGrid(m_currentModel) == 1) {
        m_currentModel = a;
        FillPlacementGrid();
    } else {
        // Puts the selection back on the model still in the grid; SetCurSel sends no selection
        // message, so this handler is not entered again.
        m_modelList.SetCurSel(m_currentModel);
    }
}

void CLuminaireListDlg::OnDeletePlacement()
{
    const int s = SelectedModel();
    if (s < 0) return;
    const std::vector<size_t> shown = PlacementsOf(s);
    const long r = m_grid.GetRow();
    if (r < 1 || r > long(shown.size())) return;
    LuminaireModel& model = m_models[size_t(s)];
    model.placedCount -= 1;
    // The grid row is translated through the index list: with model numbers 1, 2, 1 the first
    // model shows indexes 0 and 2, so row 2 erases element 2.
    m_placements.erase(m_placements.begin() + long(shown[size_t(r - 1)]));
    // A list box cannot change an entry's text, so the entry is replaced. That loses the
    // selection, which must be restored before FillPlacementGrid reads it.
    m_modelList.DeleteString(s);
    m_modelList.InsertString(s, model.MODELO + " " + pv::FormatDouble(model.placedCount, 0));
    m_modelList.SetCurSel(s);
    FillPlacementGrid();
}

void CLuminaireListDlg::OnDeleteModel()
{
    const int s = SelectedModel();
    if (s < 0) return;
    if (AfxMessageBox(KPWT(249), MB_YESNO) != IDYES) return;
    // Erasing comes before renumbering, or the next model's placements would take the deleted
    // number and go too. Deleting number 2 from 1, 2, 3, 3 leaves 1, 3, 3 and then 1, 2, 2.
    std::erase_if(m_placements, [s](const LuminairePlacement& p) { return p.modelNumber == s + 1; });
    for (LuminairePlacement& p : m_placements)
        if (p.modelNumber > s + 1) p.modelNumber -= 1;
    m_models.erase(m_models.begin() + s);
    m_currentModel = 0;
    FillModelList();
    FillPlacementGrid();
}

void CLuminaireListDlg::OnReplaceFromCatalogue()
{
    const int s = SelectedModel();
    if (s < 0) return;
    CLuminaireCatalogDlg catalogue;
    catalogue.m_language = m_language;
    catalogue.m_programFolder = m_programFolder;
    catalogue.m_room = m_room;
    catalogue.m_editIndex = s;
    // The catalogue overwrites the working copy, so the room stays unchanged until OnOK.
    catalogue.m_targetModels = &m_models;
    if (catalogue.DoModal() != IDOK) return;
    FillModelList();
    // FillModelList selects the first entry, so the replaced model is selected again before its
    // rows are shown.
    m_modelList.SetCurSel(s);
    m_currentModel = s;
    FillPlacementGrid();
}

void CLuminaireListDlg::OnModelProperties()
{
    const int s = SelectedModel();
    if (s < 0) return;
    LuminaireModel& m = m_models[size_t(s)];
    CLuminaireSelectDlg props;
    props.m_description = m.DESCRIPCION;
    props.m_model = m.MODELO;
    props.m_emergencyLamp = m.LAMPARAEM;
    props.m_secondLamp = m.LAMPARASE;
    props.m_flux = pv::FormatDouble(m.FLUJO, 0);
    props.m_ip = m.IP;
    props.m_ik = m.IK;
    props.m_autonomy = m.AUTONOMIA;
    props.m_supply = m.ALIMENTACION;
    props.m_battery = m.BATERIA;
    props.m_price = pv::FormatDouble(m.PRECIO, 2);
    props.m_dimX = pv::FormatDouble(m.DIMX, 0);
    props.m_dimY = pv::FormatDouble(m.DIMY, 0);
    props.m_dimZ = pv::FormatDouble(m.DIMZ, 0);
    props.m_family = m.FAMILIA;
    props.m_standard = m.NORMATIVA;
    props.m_power = pv::FormatDouble(m.POTENCIA, 1);
    props.m_permanent = m.PERMANENTE;
    props.m_combined = m.COMBINADA;
    if (props.DoModal() != IDOK) return;
    // The three values the dialog lets the user change are taken back. Name and count stay the
    // same, so the list text needs no refresh.
    m.DESCRIPCION = props.m_description;
    m.FLUJO = LeadingDecimal(props.m_flux);
    m.PRECIO = LeadingDecimal(props.m_price);
}

void CLuminaireListDlg::OnOK()
{
    if (SaveGrid(SelectedModel()) != 1) return;
    if (AfxMessageBox(KPWT(248), MB_YESNO) != IDYES) return;
    // Both arrays are written together because the placements' numbers refer to positions in this
    // very model array.
    m_room->m_models = m_models;
    m_room->m_placements = m_placements;
    EndDialog(IDOK);
}

void CLuminaireListDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LUMLIST_MODELS, m_modelList);
    DDX_Control(dx, IDC_LUMLIST_PLACEMENTS, m_grid);
}
