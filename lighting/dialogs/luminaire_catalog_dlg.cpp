/*
 * Browses a table of luminaires and hands the chosen one to the opener's models. OnInitDialog
 * opens the table, then FillFamilies, FillModels and ShowCurrentModel run in that order, since the
 * second reads the selected family and the third reads the table's current record. That record is
 * the shared state: the selection handlers move it, and the properties, photo, polar diagram and
 * accepted model come from it. OnAccept passes the record through CLuminaireSelectDlg, stores the
 * result with StoreModel and then closes the table.
 */
#include "lighting/dialogs/luminaire_catalog_dlg.h"

#include <algorithm>

#include "lib/KPWDLL.h"
#include "lighting/catalogue_photo.h"
#include "lighting/dialogs/luminaire_select_dlg.h"
#include "lighting/photometry.h"
#include "platform/controls.h"
#include "platform/ddx.h"
#include "platform/file.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

// ShowProperties writes texts into the first 16 of these rows; the others stay blank in the same
// colours.
constexpr int kGridRows = 25;
constexpr COLORREF kCellBack = RGB(255, 255, 225);
constexpr COLORREF kCellText = RGB(0, 0, 128);

// The text "1" gives text 427; other content, an empty field included, gives 428. OnAccept passes
// this text on, so the stored model holds the displayed word and not the table's flag.
CString YesNo(const CString& flag)
{
    return KPWT(flag == "1" ? 427 : 428);
}

}  // namespace

CString CatalogueFileName(int language)
{
    if (language == 0) return "Luminarias.vqd";
    if (language == 1) return "Luminarias1.vqd";
    return "";
}

// A file that cannot be opened, or that ends before one of the offsets so that Read returns no
// byte, gives 0 just as a wrong byte does.
int CheckPhotoFile(const char* path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead)) return 0;
    for (int offset : kCatalogPhotoMarkerOffsets) {
        unsigned char byte = 0;
        file.Seek(offset, CFile::begin);
        if (file.Read(&byte, 1) != 1 || byte != kCatalogPhotoMarker) return 0;
    }
    return 1;
}

CLuminaireCatalogDlg::CLuminaireCatalogDlg() : CDialog(IDD_LUMINAIRE_CATALOGUE)
{
    OnNotifyCode(IDC_CATALOGUE_FAMILIES, CBN_SELCHANGE, [this] { OnFamilyChanged(); });
    OnNotifyCode(IDC_CATALOGUE_MODELS, CBN_SELCHANGE, [this] { OnModelChanged(); });
    OnCommandId(IDC_CATALOGUE_ACCEPT, [this] { OnAccept(); });
    OnCommandId(IDC_CATALOGUE_CLOSE, [this] { OnCloseCatalogue(); });
}

// The parts are joined without adding a separator, so a folder argument must bring its own
// trailing backslash.
CString CLuminaireCatalogDlg::DataPath(const char* folder, const CString& file) const
{
    return m_programFolder + CRoom::GetDataFolderName() + folder + file;
}

BOOL CLuminaireCatalogDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the lists, the grid and the description;
    // the code below can use them only after it.
    CDialog::OnInitDialog();
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
    }
    int widths[] = {100};
    KPWRedimGrid(&m_grid, widths, 1, kGridRows);
    const struct {
        UINT id;
        int text;
    } labels[] = {
        {IDC_CATALOGUE_FAMILY_LABEL, 44},   {IDC_CATALOGUE_PROPERTIES_LABEL, 3},  {IDC_CATALOGUE_MODEL_LABEL, 45},
        {IDC_CATALOGUE_POLAR_GROUP, 46},    {IDC_CATALOGUE_DESCRIPTION_LABEL, 7}, {IDC_CATALOGUE_PHOTO_GROUP, 47},
    };
    for (const auto& label : labels) SetDlgItemText(label.id, KPWT(label.text));

    CRect polar;
    GetDlgItem(IDC_CATALOGUE_POLAR_GROUP)->GetWindowRect(&polar);
    ScreenToClient(&polar);
    // A group of 200 by 100 puts the square 10 in from the left and 5 down from the top, with a
    // side of min(180, 90) = 90.
    m_polarLeft = polar.left + int(0.05 * polar.Width());
    m_polarTop = polar.top + int(0.05 * polar.Height());
    // The smaller side, so that the square stays inside the group on any screen's proportions.
    m_polarSide = std::min(int(0.9 * polar.Width()), int(0.9 * polar.Height()));

    GetDlgItem(IDC_CATALOGUE_PHOTO_GROUP)->GetWindowRect(&m_photoRect);
    ScreenToClient(&m_photoRect);
    // The right and bottom insets are taken from the length already shortened by the left and top
    // ones: a width of 100 loses 7 on the left, then int(0.07 * 93) = 6 on the right, and 87
    // remain.
    m_photoRect.left += int(0.07 * (m_photoRect.right - m_photoRect.left));
    m_photoRect.right -= int(0.07 * (m_photoRect.right - m_photoRect.left));
    m_photoRect.top += int(0.07 * (m_photoRect.bottom - m_photoRect.top));
    m_photoRect.bottom -= int(0.07 * (m_photoRect.bottom - m_photoRect.top));

    const CString file = CatalogueFileName(m_language);
    if (!file.IsEmpty()) m_table.Open(DataPath("", file));
    FillFamilies();
    FillModels();
    ShowCurrentModel();
    static_cast<CButton*>(GetDlgItem(IDC_CATALOGUE_ACCEPT))->SetIcon(LoadIconResource(IDI_OK));
    static_cast<CButton*>(GetDlgItem(IDC_CATALOGUE_CLOSE))->SetIcon(LoadIconResource(IDI_CANCEL));
    return TRUE;
}

void CLuminaireCatalogDlg::FillFamilies()
{
    // The order matters because the loop compares a family with the previous record's alone: A, A,
    // B adds A and B, while A, B, A would add A twice.
    m_table.OrderByName("FAMILIA");
    m_table.First();
    CString previous;
    while (!m_table.AtEnd()) {
        const CString family = m_table.GetValueText("FAMILIA");
        if (family != previous) m_families.AddString(family);
        previous = family;
        m_table.Next();
    }
    m_families.SetCurSel(0);
}

void CLuminaireCatalogDlg::FillModels()
{
    CString family;
    // An empty list has the selection -1, for which GetLBText must not be called; the family text
    // then stays empty.
    if (m_families.GetCurSel() >= 0) m_families.GetLBText(m_families.GetCurSel(), family);
    m_table.Query("FAMILIA=" + family + "@MODELO");
    m_models.ResetContent();
    // The models are added in record order without skipping a record, because OnModelChanged uses
    // a list position as the distance from the first record.
    m_table.First();
    while (!m_table.AtEnd()) {
        m_models.AddString(m_table.GetValueText("MODELO"));
        m_table.Next();
    }
    m_models.SetCurSel(0);
    // The loop has left the table at its end, so it is set back to the record that matches list
    // entry 0, ready for ShowCurrentModel.
    m_table.First();
}

void CLuminaireCatalogDlg::OnFamilyChanged()
{
    FillModels();
    ShowCurrentModel();
}

void CLuminaireCatalogDlg::OnModelChanged()
{
    // Move counts from the current record, hence the return to the first one: list entry 3 is
    // three records after it.
    m_table.First();
    m_table.Move(m_models.GetCurSel());
    ShowCurrentModel();
}

void CLuminaireCatalogDlg::OnPaint()
{
    {
        // Creating and destroying the paint DC marks the window as painted; without it Windows
        // would keep sending paint messages. It ends before the drawing, which goes through a
        // client DC of its own.
        CPaintDC dc(this);
    }
    ShowCurrentModel();
}

void CLuminaireCatalogDlg::ShowProperties()
{
    m_grid.SetCols(1);
    m_grid.SetRows(kGridRows);
    m_grid.SetCol(0);
    for (int r = 0; r < kGridRows; ++r) {
        m_grid.SetRow(r);
        m_grid.SetCellBackColor(kCellBack);
        m_grid.SetCellForeColor(kCellText);
    }
    auto value = [this](const char* field) { return m_table.GetValueText(field); };
    const CString rows[] = {
        KPWT(32) + " " + value("LAMPARAEM"),
        KPWT(33) + " " + value("LAMPARASE"),
        KPWT(425) + ": " + YesNo(value("PERMANENTE")),
        KPWT(426) + ": " + YesNo(value("COMBINADA")),
        KPWT(34) + " " + pv::FormatDouble(pv::ParseDouble(value("FLUJO")), 0) + " lm.",
        KPWT(328) + " " + value("POTENCIA") + " w",
        KPWT(35) + " " + value("IP"),
        KPWT(415) + " " + value("IK"),
        KPWT(36) + " " + value("AUTONOMIA"),
        KPWT(37) + " " + value("ALIMENTACION"),
        KPWT(38) + " " + value("BATERIA"),
        KPWT(39) + " " + value("PRECIO") + " eur.",
        KPWT(40) + " " + value("DIMX") + " mm.",
        KPWT(41) + " " + value("DIMY") + " mm.",
        KPWT(42) + " " + value("DIMZ") + " mm.",
        KPWT(43) + " " + value("NORMATIVA"),
    };
    int r = 0;
    for (const CString& text : rows) m_grid.SetTextMatrix(r++, 0, text);
    CString description = value("DESCRIPCION");
    // The table writes a line break as "&&", which the edit control needs as CR LF. The change is
    // made for display here; OnAccept passes the text on with its "&&".
    description.Replace("&&", "\r\n");
    m_description.SetWindowText(description);
}

void CLuminaireCatalogDlg::DrawPhotoAndDiagram()
{
    CClientDC dc(this);
    // Restoring this state at the end takes the local brush and pen out of the DC before their
    // destructors delete them.
    const int saved = dc.SaveDC();
    CBrush brush(GetSysColor(COLOR_BTNFACE));
    CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    dc.SelectObject(&brush);
    dc.SelectObject(&pen);
    // Fills the photo area with the dialog's face colour, so that the previous model's photo
    // disappears even when the new one fails CheckPhotoFile and is not drawn.
    dc.Rectangle(&m_photoRect);
    const CString photo = DataPath("Fotos\\", m_table.GetValueText("FOTO"));
    if (CheckPhotoFile(photo) == 1) KPWPrintImagen(&dc, photo, m_photoRect, 1);
    CPhotometry photometry;
    photometry.ReadCatalogPhotometry(DataPath("Luminarias\\", m_table.GetValueText("POLAR")));
    photometry.DrawPolarDiagram(&dc, m_polarLeft, m_polarTop, m_polarLeft + m_polarSide, m_polarTop + m_polarSide, 1,
                                0.2 * photometry.m_gammaStep, int(70 * KPWfactorY), 1, 2, 0, RGB(255, 255, 255), 15, 1);
    dc.RestoreDC(saved);
}

void CLuminaireCatalogDlg::ShowCurrentModel()
{
    ShowProperties();
    DrawPhotoAndDiagram();
}

// POLAR and FOTO are not among the dialog's values and come from the table's current record, so
// the table must still be open and on the chosen model. The placement count and the three fields
// after it are left for StoreModel to set.
LuminaireModel CLuminaireCatalogDlg::ModelFromProperties(const CLuminaireSelectDlg& props) const
{
    LuminaireModel m;
    m.MODELO = props.m_model;
    m.LAMPARAEM = props.m_emergencyLamp;
    m.LAMPARASE = props.m_secondLamp;
    m.FLUJO = LeadingDecimal(props.m_flux);
    m.IP = props.m_ip;
    m.IK = props.m_ik;
    m.AUTONOMIA = props.m_autonomy;
    m.ALIMENTACION = props.m_supply;
    m.BATERIA = props.m_battery;
    m.PRECIO = LeadingDecimal(props.m_price);
    m.DIMX = pv::ParseInt(props.m_dimX);
    m.DIMY = pv::ParseInt(props.m_dimY);
    m.DIMZ = pv::ParseInt(props.m_dimZ);
    m.FAMILIA = props.m_family;
    m.DESCRIPCION = props.m_description;
    m.NORMATIVA = props.m_standard;
    m.POTENCIA = double(pv::ParseInt(props.m_power));
    m.POLAR = m_table.GetValueText("POLAR");
    m.FOTO = m_table.GetValueText("FOTO");
    m.PERMANENTE = props.m_permanent;
    m.COMBINADA = props.m_combined;
    return m;
}

void CLuminaireCatalogDlg::StoreModel(const LuminaireModel& model)
{
    // Without a target array the room's models are used, so one of the two pointers must be set;
    // OnAccept checks this before calling.
    std::vector<LuminaireModel>& target = m_targetModels ? *m_targetModels : m_room->m_models;
    if (m_editIndex < 0) {
        LuminaireModel added = model;
        added.placedCount = 0;
        added.fluxPercentage = 100;
        added.photometrySource = 0;
        added.spare = 0;
        target.push_back(added);
        return;
    }
    // An index past the end changes nothing. The cast to size_t is sound because negative indexes
    // have already been handled above.
    if (size_t(m_editIndex) >= target.size()) return;
    LuminaireModel& replaced = target[size_t(m_editIndex)];
    // These four values belong to the opener's copy and not to the catalogue, so they survive the
    // replacement: a model placed 5 times still counts 5 under its new name. Overwriting in place
    // also keeps its index, which the placements refer to.
    LuminaireModel kept = model;
    kept.placedCount = replaced.placedCount;
    kept.fluxPercentage = replaced.fluxPercentage;
    kept.photometrySource = replaced.photometrySource;
    kept.spare = replaced.spare;
    replaced = kept;
}

void CLuminaireCatalogDlg::OnAccept()
{
    CLuminaireSelectDlg props;
    auto value = [this](const char* field) { return m_table.GetValueText(field); };
    props.m_description = value("DESCRIPCION");
    props.m_model = value("MODELO");
    props.m_emergencyLamp = value("LAMPARAEM");
    props.m_secondLamp = value("LAMPARASE");
    props.m_flux = pv::FormatDouble(pv::ParseDouble(value("FLUJO")), 0);
    props.m_ip = value("IP");
    props.m_ik = value("IK");
    props.m_autonomy = value("AUTONOMIA");
    props.m_supply = value("ALIMENTACION");
    props.m_battery = value("BATERIA");
    props.m_price = value("PRECIO");
    props.m_dimX = value("DIMX");
    props.m_dimY = value("DIMY");
    props.m_dimZ = value("DIMZ");
    props.m_family = value("FAMILIA");
    props.m_standard = value("NORMATIVA");
    props.m_power = value("POTENCIA");
    props.m_permanent = YesNo(value("PERMANENTE"));
    props.m_combined = YesNo(value("COMBINADA"));
    // Cancelling the properties returns to the catalogue with the table still open and on the same
    // record.
    if (props.DoModal() != IDOK) return;
    // The model must be built before Close, because ModelFromProperties still reads the table.
    if (m_room || m_targetModels) StoreModel(ModelFromProperties(props));
    m_table.Close();
    EndDialog(IDOK);
}

void CLuminaireCatalogDlg::OnCloseCatalogue()
{
    m_table.Close();
    EndDialog(IDCANCEL);
}

// Escape and the window's close box arrive here and take the same route as the close button, so
// that the table is closed as well.
void CLuminaireCatalogDlg::OnCancel()
{
    OnCloseCatalogue();
}

void CLuminaireCatalogDlg::OnOK()
{
    m_table.Close();
    EndDialog(IDOK);
}

void CLuminaireCatalogDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CATALOGUE_DESCRIPTION, m_description);
    DDX_Control(dx, IDC_CATALOGUE_MODELS, m_models);
    DDX_Control(dx, IDC_CATALOGUE_FAMILIES, m_families);
    DDX_Control(dx, IDC_CATALOGUE_PROPERTIES, m_grid);
}
