/*
 * Edits one colour per wall and two for the other surfaces in a grid, and draws the room's outline
 * beside it. The texts in columns 2 to 4 are the working copy: the swatches in column 1 are
 * painted from them and OnOK reads them back, so the room is unchanged until OK. Row 0 holds the
 * headers, rows 1 to n the walls, rows n + 1 and n + 2 the other surfaces. m_room must be set
 * before the dialog opens.
 */
#include "editors/room/room_colours_dlg.h"

#include <algorithm>

#include "editors/room/dialog_setup.h"
#include "lib/KPWDLL.h"
#include "model/room.h"
#include "platform/ddx.h"
#include "platform/filedialog.h"
#include "platform/gdi.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"
#include "roomview/plan_renderer.h"

namespace {

constexpr int kGrey = 128;

// Triple i of the room's colours; grey where the list stops short.
void ColourTriple(const CRoom& room, size_t i, int* rgb)
{
    for (size_t c = 0; c < 3; ++c) {
        const size_t at = 3 * i + c;
        rgb[c] = at < room.m_wallColours.size() ? room.m_wallColours[at] : kGrey;
    }
}

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

}  // namespace

CRoomColoursDlg::CRoomColoursDlg() : CDialog(IDD_ROOM_COLOURS)
{
    OnCommandId(IDC_COLOURS_ALL_WALLS, [this] { OnApplyToAllWalls(); });
    OnNotifyCode(IDC_COLOURS_GRID, GRIDN_DBLCLICK, [this] { OnGridDblClick(); });
    OnNotifyCode(IDC_COLOURS_GRID, GRIDN_CLICK, [this] { OnGridClick(); });
}

// A negative count is taken as no walls, which keeps the row numbers and list sizes built on it
// valid.
int CRoomColoursDlg::WallCount() const { return std::max(m_room->m_wallCount, 0); }

BOOL CRoomColoursDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PrepareRoomDialog(this, m_font, 283);
    SetDlgItemText(IDC_COLOURS_ALL_WALLS, KPWT(159));
    const int n = WallCount();
    int widths[] = {40, 14, 15, 15, 15};
    KPWRedimGrid(&m_grid, widths, 5, n + 3);
    m_previewFrame.ShowWindow(SW_HIDE);
    m_grid.SetRows(n + 3);
    const char* headers[] = {"R", "G", "B"};
    for (long c = 0; c < 3; ++c) m_grid.SetTextMatrix(0, c + 2, headers[c]);
    int rgb[3];
    for (int j = 1; j <= n; ++j) {
        ColourTriple(*m_room, size_t(j - 1), rgb);
        FillRow(j, KPWT(289) + " " + Number(j), rgb);
    }
    // Triples count from 0 and rows from 1, so row n + 1 shows triple n and row n + 2 shows triple
    // n + 1.
    ColourTriple(*m_room, size_t(n), rgb);
    FillRow(n + 1, KPWT(286), rgb);
    ColourTriple(*m_room, size_t(n + 1), rgb);
    FillRow(n + 2, KPWT(285), rgb);
    RefreshSwatches();
    return TRUE;
}

void CRoomColoursDlg::FillRow(long row, const char* label, const int* rgb)
{
    m_grid.SetTextMatrix(row, 0, label);
    for (long c = 0; c < 3; ++c) m_grid.SetTextMatrix(row, c + 2, Number(rgb[c]));
}

// Each channel is clamped to what a colour byte can hold: a text of 300 counts as 255 and -5 as 0.
COLORREF CRoomColoursDlg::RowColour(long row) const
{
    int rgb[3];
    for (long c = 0; c < 3; ++c) rgb[c] = std::clamp(pv::ParseInt(m_grid.GetTextMatrix(row, c + 2)), 0, 255);
    return RGB(rgb[0], rgb[1], rgb[2]);
}

// The grid takes a cell colour of 0 for none: black is given as 1.
void CRoomColoursDlg::PaintSwatch(long row)
{
    // The back colour goes to the current cell, so that cell is moved to the swatch first. Callers
    // that need the row the user chose must read it before this call.
    m_grid.SetCol(1);
    m_grid.SetRow(row);
    const COLORREF colour = RowColour(row);
    m_grid.SetCellBackColor(colour == 0 ? 1 : colour);
}

void CRoomColoursDlg::RefreshSwatches()
{
    for (long row = 1; row <= WallCount() + 2; ++row) PaintSwatch(row);
}

void CRoomColoursDlg::OnGridDblClick()
{
    const long row = m_grid.GetRow();
    if (row <= 0) return;
    CColorDialog dialog(RowColour(row), CC_RGBINIT | CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK) return;
    const COLORREF colour = dialog.GetColor();
    const int rgb[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    for (long c = 0; c < 3; ++c) m_grid.SetTextMatrix(row, c + 2, Number(rgb[c]));
    // Follows the three texts, because the swatch colour is read from them.
    PaintSwatch(row);
}

void CRoomColoursDlg::OnGridClick()
{
    if (m_grid.GetCol() == 1) OnGridDblClick();
}

void CRoomColoursDlg::OnApplyToAllWalls()
{
    // Read before RefreshSwatches, which leaves the last row current. The row may be a wall or one
    // of the two other surfaces; copying a wall onto itself changes nothing.
    const long row = m_grid.GetRow();
    if (row <= 0) return;
    for (long wall = 1; wall <= WallCount(); ++wall)
        for (long c = 2; c <= 4; ++c) m_grid.SetTextMatrix(wall, c, m_grid.GetTextMatrix(row, c));
    RefreshSwatches();
}

void CRoomColoursDlg::OnPaint()
{
    CPaintDC dc(this);
    RECT r;
    m_previewFrame.GetWindowRect(&r);
    ScreenToClient(&r);
    CBrush black(RGB(0, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&black);
    dc.Rectangle(&r);
    dc.SelectObject(oldBrush);
    CPen green(PS_SOLID, 1, RGB(0, 255, 0));
    CPen* oldPen = dc.SelectObject(&green);
    dc.SetBkColor(RGB(0, 0, 0));
    dc.SetTextColor(RGB(255, 255, 255));
    // The plan is scaled by the shorter side of the frame: with s = 100 the box is left + 5, top +
    // 99 and 94.
    const int s = std::min(r.right - r.left, r.bottom - r.top);
    CPlanRenderer renderer;
    renderer.room = m_room;
    const DeviceBox box{int(r.left + 0.05 * s), int(r.top + 0.99 * s), int(0.94 * s)};
    renderer.SetViewport(PlanViewport(box, 1, {m_room->m_minX, m_room->m_minY, m_room->m_maxX, m_room->m_maxY}));
    if (renderer.CanDraw()) renderer.DrawOutline(&dc);
    // The pen is still selected here and has to be released before it is destroyed.
    dc.SelectObject(oldPen);
}

void CRoomColoursDlg::OnOK()
{
    const int n = WallCount();
    std::vector<int>& colours = m_room->m_wallColours;
    // Room for n + 3 triples, one more than the grid has colour rows: 21 values for 4 walls.
    colours.assign(size_t(3 * (n + 3)), 0);
    auto store = [&](int triple, long row) {
        const COLORREF c = RowColour(row);
        colours[size_t(3 * triple)] = GetRValue(c);
        colours[size_t(3 * triple + 1)] = GetGValue(c);
        colours[size_t(3 * triple + 2)] = GetBValue(c);
    };
    for (int j = 1; j <= n; ++j) store(j - 1, j);
    store(n, n + 1);
    store(n + 1, n + 2);
    // The extra triple repeats row n + 1. With 4 walls, triple 6 (values 18 to 20) gets the colour
    // of row 5, as triple 4 does.
    store(n + 2, n + 1);
    CDialog::OnOK();
}

void CRoomColoursDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_COLOURS_PREVIEW, m_previewFrame);
    DDX_Control(dx, IDC_COLOURS_GRID, m_grid);
}
