/*
 * Fits a canvas to the room, paints it through an off-screen bitmap and routes mouse and menu
 * input to the current tool or the navigation. SetUpPlan needs m_room set and creates the canvas;
 * until then painting and the mouse handlers do nothing. The navigation borrows the canvas through
 * a raw pointer, so it is attached after creation and detached in OnDestroy. Mouse moves keep
 * m_rulerZone current, and UpdateCursor works from that stored zone.
 */
#include "editors/plan_editor_dlg.h"

#include <algorithm>

#include "editors/plan_pens.h"
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/cursor.h"
#include "platform/dc.h"
#include "platform/wnddc.h"
#include "resources/command_ids.h"
#include "resources/resource_ids.h"

CPlanEditorDlg::CPlanEditorDlg(UINT templateId, const NavigationConfig& config, CWnd* parent)
    : CDialog(templateId, parent), m_nav(config), m_dialogs(std::make_unique<EditorDialogs>(this))
{
    OnCommandId(ID_ZOOM_IN, [this] { OnZoomIn(); });
    OnCommandId(ID_ZOOM_OUT, [this] { OnZoomOut(); });
    OnCommandId(ID_ZOOM_VALUE, [this] { OnZoomValue(); });
    // An id of 0 in the configuration means the editor lacks that control, so no handler is bound.
    if (config.showGridCheck) OnCommandId(config.showGridCheck, [this] { OnShowGrid(); });
    if (config.snapCheck) OnCommandId(config.snapCheck, [this] { OnSnapToGrid(); });
    if (config.gridStepButton) OnCommandId(config.gridStepButton, [this] { OnGridStep(); });
}

CPlanEditorDlg::~CPlanEditorDlg() = default;

void CPlanEditorDlg::SetUpPlan(const CZKR* fitDrawing)
{
    const NavigationConfig& c = m_nav.Config();
    RECT area = c.planArea;
    // The configuration is const, so the rectangle is adjusted on a copy.
    KPWRedimRectangulo(&area);
    PlanBox box = PlanNavigation::FitPlanBox(c.aspect, *m_room, fitDrawing);
    m_canvas = std::make_unique<CPlanCanvas>(area.left, area.top, area.right, area.bottom, box.xMax, box.yMax,
                                             box.xMin, box.yMin, 's');
    m_canvas->m_background = 0xF0F0F0;
    m_nav.Attach(m_canvas.get());
    m_nav.m_zoomOut = 0;
    // UpdateCursor falls back on this handle when neither a ruler nor the zoom tool claims the
    // cursor.
    m_arrowCursor = GetCursor() ? GetCursor() : LoadCursorResource(IDC_ARROW);
    m_zoomMenu.LoadMenu(IDR_EDITOR_POPUPS);
    m_zoomMenu.ModifyMenu(ID_ZOOM_IN, MF_BYCOMMAND | MF_STRING, ID_ZOOM_IN, KPWT(406));
    m_zoomMenu.ModifyMenu(ID_ZOOM_OUT, MF_BYCOMMAND | MF_STRING, ID_ZOOM_OUT, KPWT(407));
    m_zoomMenu.ModifyMenu(ID_ZOOM_VALUE, MF_BYCOMMAND | MF_STRING, ID_ZOOM_VALUE, KPWT(c.zoomValueText));
    // Checked after ModifyMenu, which replaces an item's state along with its text; the marks
    // match m_zoomOut = 0.
    m_zoomMenu.CheckMenuItem(ID_ZOOM_IN, MF_CHECKED);
    m_zoomMenu.CheckMenuItem(ID_ZOOM_OUT, MF_UNCHECKED);
    CClientDC dc(this);
    // The bitmap reaches from the client origin to the far edges of plot and ruler, so OnPaint can
    // use client coordinates in it unchanged. It is made from the window's DC because a fresh
    // memory DC would give a monochrome one.
    m_backBuffer.CreateCompatibleBitmap(&dc, m_canvas->m_plotRect.right, m_canvas->m_hRuler->m_rect.bottom);
    m_showGrid = m_canvas->m_showGrid = c.gridAtStart;
    m_snapToGrid = m_canvas->m_snapToGrid = c.snapAtStart;
    if (c.showGridCheck) CheckDlgButton(c.showGridCheck, m_showGrid);
    if (c.snapCheck) CheckDlgButton(c.snapCheck, m_snapToGrid);
    ShowGridStep();
    // Comes last because it measures with the attached canvas.
    m_nav.UpdatePickTolerance();
}

void CPlanEditorDlg::ShowGridStep()
{
    if (m_nav.Config().gridStepEdit) SetDlgItemText(m_nav.Config().gridStepEdit, m_nav.GridStepText());
}

RECT CPlanEditorDlg::PlanRect() const
{
    return RECT{m_canvas->m_vRuler->m_rect.left, m_canvas->m_plotRect.top, m_canvas->m_plotRect.right,
                m_canvas->m_hRuler->m_rect.bottom};
}

void CPlanEditorDlg::RepaintPlot()
{
    InvalidateRect(&m_canvas->m_plotRect, FALSE);
}

void CPlanEditorDlg::RepaintPlan()
{
    RECT r = PlanRect();
    InvalidateRect(&r, FALSE);
}

void CPlanEditorDlg::RepaintAll(bool erase)
{
    Invalidate(erase ? TRUE : FALSE);
}

void CPlanEditorDlg::ShowPopup(int index, POINT client)
{
    CMenu* popup = m_zoomMenu.GetSubMenu(index);
    if (!popup) return;
    POINT screen = client;
    ClientToScreen(&screen);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

void CPlanEditorDlg::OnPaint()
{
    // Constructed before the early return because it validates the update region; otherwise
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (!m_canvas || !m_project) return;
    int saved = dc.SaveDC();
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(&m_backBuffer);
    PlanPens pens(*m_project);
    memory.SelectObject(&pens.pen[PlanPens::kBlack]);
    m_canvas->DrawBackground(&memory);
    DrawContents(&memory, pens);
    for (const RECT* r : {&m_canvas->m_plotRect, &m_canvas->m_vRuler->m_rect, &m_canvas->m_hRuler->m_rect})
        dc.BitBlt(r->left, r->top, r->right - r->left, r->bottom - r->top, &memory, r->left, r->top, SRCCOPY);
    memory.SelectObject(previous);
    // Deleted here and not by the destructor: pens is destroyed before memory, and GDI cannot
    // delete a pen still selected into a DC.
    memory.DeleteDC();
    dc.RestoreDC(saved);
}

PlanInput CPlanEditorDlg::InputAt(UINT flags, CPoint p) const
{
    PlanInput in;
    in.pixel = p;
    in.flags = flags;
    in.world = m_canvas->ScreenToWorld(p.x, p.y);
    in.snapped = m_snapToGrid == 1;
    in.taken = in.snapped ? m_canvas->ScreenToGrid(p.x, p.y) : in.world;
    return in;
}

void CPlanEditorDlg::OnLButtonDown(UINT flags, CPoint p)
{
    if (!m_canvas) return;
    if (m_canvas->InPlot(p.x, p.y)) {
        PlanTool* tool = CurrentTool();
        if (!tool) return;
        m_pressed = tool->CapturesMouse();
        // With the capture held, a release outside the window still reaches OnLButtonUp.
        if (m_pressed) SetCapture();
        tool->Press(InputAt(flags, p));
        return;
    }
    int zone = m_nav.RulerZoneAt(p.x, p.y);
    if (zone == kRulerNone) return;
    m_nav.PanByTenth(zone);
    RepaintPlan();
}

void CPlanEditorDlg::OnLButtonUp(UINT flags, CPoint p)
{
    if (!m_canvas) return;
    if (m_pressed) {
        // The capture is given up before the tool's Release runs, so a dialog opened there gets
        // the mouse.
        m_pressed = false;
        ReleaseCapture();
    }
    if (m_canvas->InPlot(p.x, p.y)) {
        if (PlanTool* tool = CurrentTool()) tool->Release(InputAt(flags, p));
    }
    UpdateCursor();
}

void CPlanEditorDlg::OnMouseMove(UINT flags, CPoint p)
{
    if (!m_canvas) return;
    PlanTool* tool = CurrentTool();
    // A release that never came (a message box, another window took the mouse) ends the press.
    if (m_pressed && !(flags & MK_LBUTTON)) {
        m_pressed = false;
        if (tool) tool->CaptureLost();
    }
    const UINT coordinates = m_nav.Config().coordinateEdit;
    if (m_canvas->InPlot(p.x, p.y)) {
        if (coordinates) SetDlgItemText(coordinates, m_nav.CoordinateText(p.x, p.y));
        if (tool) tool->Move(InputAt(flags, p));
    } else {
        if (coordinates) SetDlgItemText(coordinates, "");
        if (tool) tool->MoveOutside();
    }
    // Stored because the zoom commands also call UpdateCursor and have no mouse point.
    m_rulerZone = m_nav.RulerZoneAt(p.x, p.y);
    UpdateCursor();
}

void CPlanEditorDlg::OnRButtonDown(UINT flags, CPoint p)
{
    if (!m_canvas) return;
    if (PlanTool* tool = CurrentTool()) tool->RightPress(InputAt(flags, p), m_canvas->InPlot(p.x, p.y));
}

void CPlanEditorDlg::UpdateCursor()
{
    UINT id = m_nav.CursorFor(m_rulerZone, ToolState());
    SetCursor(id ? LoadCursorResource(id) : m_arrowCursor);
}

BOOL CPlanEditorDlg::HandleDialogKey(UINT vk)
{
    // TRUE reports Enter as handled, so the base class does not see it.
    if (vk == VK_RETURN) return TRUE;
    return CDialog::HandleDialogKey(vk);
}

void CPlanEditorDlg::OnOK()
{
    // Enter and the framework's OK never end an editor; each editor has its own accept button.
}

void CPlanEditorDlg::OnCancel()
{
    // Without edits the question is skipped; answering no keeps the dialog open.
    if (HasEdits() && !m_dialogs->AskYesNo(440)) return;
    EndDialog(IDCANCEL);
}

void CPlanEditorDlg::OnDestroy()
{
    CDialog::OnDestroy();
    // From here m_canvas is null, which OnPaint and the mouse handlers test; detaching keeps the
    // navigation from using the freed canvas.
    m_canvas.reset();
    m_nav.Attach(nullptr);
}

// Sets only the direction for later zoom clicks; flag, check marks and cursor change together.
void CPlanEditorDlg::OnZoomIn()
{
    m_nav.m_zoomOut = 0;
    m_zoomMenu.CheckMenuItem(ID_ZOOM_IN, MF_CHECKED);
    m_zoomMenu.CheckMenuItem(ID_ZOOM_OUT, MF_UNCHECKED);
    UpdateCursor();
}

void CPlanEditorDlg::OnZoomOut()
{
    m_nav.m_zoomOut = 1;
    m_zoomMenu.CheckMenuItem(ID_ZOOM_IN, MF_UNCHECKED);
    m_zoomMenu.CheckMenuItem(ID_ZOOM_OUT, MF_CHECKED);
    UpdateCursor();
}

void CPlanEditorDlg::OnZoomValue()
{
    ValueRequest r{KPWT(69), "%", KPWT(60), 0.1, 12000, 1, m_canvas->m_zoomPercent};
    if (m_dialogs->AskValue(r)) {
        // The clicked pixel is mapped before SetZoom, which changes the mapping it depends on.
        Point3D centre = m_canvas->ScreenToWorld(m_nav.m_zoomClick.x, m_nav.m_zoomClick.y);
        m_canvas->SetZoom(r.value, centre.x, centre.y);
    }
    RepaintAll(true);
}

void CPlanEditorDlg::OnShowGrid()
{
    m_showGrid = m_showGrid == 1 ? 0 : 1;
    m_canvas->m_showGrid = m_showGrid;
    RepaintAll(false);
}

void CPlanEditorDlg::OnSnapToGrid()
{
    // InputAt reads this flag, so the next mouse event already follows it.
    m_snapToGrid = m_snapToGrid == 1 ? 0 : 1;
}

void CPlanEditorDlg::OnGridStep()
{
    CString text;
    GetDlgItemText(m_nav.Config().gridStepEdit, text);
    if (!m_nav.SetGridStep(text)) m_dialogs->Tell(74);
    // Runs after a refusal too, so rejected text such as 0.05 gives way to the step still in
    // force.
    ShowGridStep();
    RepaintPlot();
}
