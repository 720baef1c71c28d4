/*
 * Turns clicks, scroll buttons and zoom drags into changes of the current room, the current page
 * and the room's zoom, then invalidates the window and leaves the drawing to OnPaint. The index in
 * m_roomTabs picks the room, and that room's data decides which page tabs RebuildPages lays out.
 * Setup creates the fonts, the layout and the strips' limits, which tabs need before they can be
 * measured and placed. When code outside changes m_rooms or the current index, Refresh brings the
 * 3D window, m_results and the page tabs back in step.
 */
#include "shell/project_panel.h"

#include <algorithm>

#include "lib/KPWDLL.h"
#include "lighting/result_files.h"
#include "model/project_file.h"
#include "platform/cursor.h"
#include "platform/file.h"
#include "platform/msgbox.h"
#include "platform/wnddc.h"
#include "resources/command_ids.h"
#include "resources/resource_ids.h"
#include "roomview/plan_viewport.h"

namespace {

// Text number 0 stands for no message, so callers can pass the message on without checking it.
void ShowFileMessage(const ProjectFileMessage& m)
{
    if (m.text != 0) AfxMessageBox(m.before + KPWT(m.text) + m.after);
}

}  // namespace

CProjectPanel::CProjectPanel() : m_rooms(1)
{
    // A new TabStrip has current -1; index 0 makes CurrentRoom find the one room that m_rooms
    // starts with, even before a tab is added.
    m_roomTabs.current = 0;
    OnCommandId(4444, [this] { OnRoomTabsLeft(); });
    OnCommandId(4445, [this] { OnRoomTabsRight(); });
    OnCommandId(4447, [this] { OnPageTabsLeft(); });
    OnCommandId(4448, [this] { OnPageTabsRight(); });
    OnCommandId(ID_ZOOM_100, [this] { OnZoom100(); });
}

// Null when the index is -1 or past the end. The pointer leads into m_rooms and goes stale when
// the vector reallocates, so fetch it again instead of keeping it.
CRoom* CProjectPanel::CurrentRoom()
{
    int current = m_roomTabs.current;
    if (current < 0 || current >= int(m_rooms.size())) return nullptr;
    return &m_rooms[size_t(current)];
}

// m_pageKinds runs parallel to the names in m_pageTabs: the same index gives a tab's text and its
// kind. -1 means that no page is chosen.
int CProjectPanel::CurrentPageKind() const
{
    int current = m_pageTabs.current;
    if (current < 0 || current >= int(m_pageKinds.size())) return -1;
    return m_pageKinds[size_t(current)];
}

void CProjectPanel::Setup(int left, int top, int right, int bottom, int fontHeight, int spare, COLORREF window,
                          COLORREF face, COLORREF text)
{
    (void)left;
    (void)top;
    (void)right;
    (void)bottom;
    (void)spare;
    RECT client;
    GetClientRect(&client);
    m_normalFont.CreateFont(fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    m_boldFont.CreateFont(fontHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    m_windowColour = window;
    m_faceColour = face;
    m_textColour = text;
    m_windowBrush.CreateSolidBrush(window);
    m_faceBrush.CreateSolidBrush(face);
    m_textPen.CreatePen(PS_SOLID, 1, text);
    m_windowPen.CreatePen(PS_SOLID, 1, window);

    m_layout = ComputePanelLayout(client, fontHeight);
    const PanelLayout& l = m_layout;
    // The tabs begin one pixel right of the ">" button. Both limits must be set before
    // RebuildPages below, because adding a tab works out the last visible one from them.
    m_roomTabs.left = l.roomRightButtonRect.right + 1;
    m_roomTabs.right = l.clientRect.right;
    m_pageTabs.left = l.pageRightButtonRect.right + 1;
    m_pageTabs.right = l.pageTabFrameRect.right;

    // The button ids are the ones bound to the scroll handlers in the constructor; change them in
    // both places.
    m_roomLeftButton.Create("<", WS_CHILD | WS_VISIBLE, l.roomLeftButtonRect, this, 4444);
    m_roomRightButton.Create(">", WS_CHILD | WS_VISIBLE, l.roomRightButtonRect, this, 4445);
    m_pageLeftButton.Create("<", WS_CHILD | WS_VISIBLE, l.pageLeftButtonRect, this, 4447);
    m_pageRightButton.Create(">", WS_CHILD | WS_VISIBLE, l.pageRightButtonRect, this, 4448);

    m_glWindow.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, l.viewSquare, this, IDC_ROOM_GL);
    m_glWindow.viewRect = l.viewSquare;
    m_glWindow.SetRoom(&m_rooms, m_roomTabs.current);
    PrepareRoomForDisplay();
    m_glWindow.ShowWindow(SW_HIDE);
    RebuildPages();
    m_results.m_verticalDirection = 1;
    m_results.m_room = CurrentRoom();
    m_results.m_project = m_project;
    m_popupMenu.LoadMenu(IDR_EDITOR_POPUPS);
}

void CProjectPanel::Refresh(int prepareRoom)
{
    m_glWindow.SetRoom(&m_rooms, m_roomTabs.current);
    m_results.m_room = CurrentRoom();
    m_results.m_project = m_project;
    if (prepareRoom == 1) PrepareRoomForDisplay();
    RebuildPages();
    SetResultsFolder();
    Invalidate(TRUE);
}

CString CProjectPanel::ResultsFolderOf(const CRoom& room) const
{
    CString base = m_project ? m_project->m_baseFolder : CString();
    return RoomResultFolder(base, "Calculos", m_projectName, room.m_name);
}

void CProjectPanel::SetResultsFolder()
{
    // Without a current room the old folder stays in m_results.
    if (CRoom* room = CurrentRoom()) m_results.m_folder = ResultsFolderOf(*room);
}

void CProjectPanel::ResetTabs()
{
    m_roomTabs.Clear();
    // Clear leaves current at -1, which would make CurrentRoom null; 0 selects the first room
    // again.
    m_roomTabs.current = 0;
    m_pageTabs.Clear();
    m_pageKinds.clear();
    m_pagesBuilt = false;
}

// Measures in a memory DC, so no paint has to be under way. The factor 1.2 leaves space beside the
// text: an extent of 50 pixels gives a tab 60 wide. Before Setup has created the font, the DC's
// default font is measured instead.
int CProjectPanel::TabWidth(const char* name)
{
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    if (m_normalFont.GetSafeHandle()) memory.SelectObject(&m_normalFont);
    CSize size = memory.GetTextExtent(name, int(strlen(name)));
    return int(size.cx * 1.2);
}

void CProjectPanel::AddRoomTab(const char* name)
{
    m_roomTabs.Add(name, TabWidth(name));
}

void CProjectPanel::AddPageTab(const char* name, int kind)
{
    m_pageTabs.Add(name, TabWidth(name));
    m_pageKinds.push_back(kind);
}

// Throws away the page tabs, builds them anew from the current room and goes back to the first
// page. Without a room the strip stays empty although m_pagesBuilt is set, so OnPaint also checks
// the visible range.
void CProjectPanel::RebuildPages()
{
    m_pageTabs.Clear();
    m_pageKinds.clear();
    m_pagesBuilt = true;
    const CRoom* room = CurrentRoom();
    if (!room) return;
    // Indexed by page kind. The 0 at PageRoute is a filler, as route tabs take their route's own
    // name.
    static const int kTexts[] = {3, 25, 24, 374, 375, 376, 0, 377};
    size_t route = 0;
    for (int kind : PageKindsOf(*room)) {
        // PageKindsOf gives one PageRoute entry per route, so this counter stays inside m_routes.
        if (kind == PageRoute) AddPageTab(room->m_routes[route++].name, kind);
        else AddPageTab(KPWT(kTexts[kind]), kind);
    }
    m_pageLeftButton.ShowWindow(SW_SHOW);
    m_pageRightButton.ShowWindow(SW_SHOW);
    m_pageTabs.current = 0;
    m_pageTabs.UpdateLast();
}

// A room counts as having results when its puntos.dat can be opened; the contents are not checked
// here. The loop leaves m_results.m_folder on the last room's folder, which SetResultsFolder puts
// right at the next paint or Refresh. Page tabs follow the new flags only after RebuildPages.
void CProjectPanel::MarkRoomsWithResults()
{
    for (CRoom& room : m_rooms) {
        m_results.m_folder = ResultsFolderOf(room);
        room.m_results = 0;
        CFile f;
        if (f.Open(m_results.m_folder + "\\puntos.dat", CFile::modeRead | CFile::shareDenyNone)) {
            room.m_results = 1;
            f.Close();
        }
    }
}

void CProjectPanel::PrepareRoomForDisplay()
{
    CRoom* room = CurrentRoom();
    if (!room) return;
    CWaitCursor wait;
    // The data folder goes into the room before its meshes are loaded.
    if (m_project) room->m_dataFolder = m_project->m_baseFolder;
    room->LoadObjectMeshes();
    room->TraceRays(room->m_placements.data(), int(room->m_placements.size()));
    UpdateWindow();
}

// Acts only on heights strictly inside the room strip: with a client top of 0 and a strip 19 high,
// y from 1 to 18. Clicking the current tab merely scrolls it into full view and keeps the page,
// while another tab also goes back to the first page.
void CProjectPanel::HitRoomTab(int x, int y)
{
    if (!(m_layout.clientRect.top < y && y < m_layout.pageFrameRect.top)) return;
    int i = m_roomTabs.TabAt(x);
    if (i < 0) return;
    bool changed = i != m_roomTabs.current;
    if (changed) {
        m_roomTabs.current = i;
        m_glWindow.SetRoom(&m_rooms, i);
        // The room may be shown in 3D next: its meshes and aiming points first.
        PrepareRoomForDisplay();
    }
    m_roomTabs.Show(i);
    if (changed) RebuildPages();
    Invalidate(TRUE);
}

// Page tabs lie below the room strip, so one click can never hit both; OnLButtonDown can therefore
// try the two in turn.
void CProjectPanel::HitPageTab(int x, int y)
{
    if (!(m_layout.pageTabFrameRect.top < y && y < m_layout.pageAreaRect.top)) return;
    int i = m_pageTabs.TabAt(x);
    if (i < 0) return;
    m_pageTabs.current = i;
    m_pageTabs.Show(i);
    Invalidate(TRUE);
}

void CProjectPanel::OnRoomTabsLeft()
{
    m_roomTabs.ScrollLeft();
    Invalidate(TRUE);
}

void CProjectPanel::OnRoomTabsRight()
{
    m_roomTabs.ScrollRight();
    Invalidate(TRUE);
}

void CProjectPanel::OnPageTabsLeft()
{
    m_pageTabs.ScrollLeft();
    Invalidate(TRUE);
}

void CProjectPanel::OnPageTabsRight()
{
    m_pageTabs.ScrollRight();
    Invalidate(TRUE);
}

void CProjectPanel::OnZoom100()
{
    // Zoom 0 shows the whole room and also lets OnLButtonDown start a new band.
    if (CRoom* room = CurrentRoom()) room->m_zoom = 0;
    Invalidate(TRUE);
}

void CProjectPanel::SetZoomWindow(int left, int bottom, int size, int ySign, double xMin, double yMin, double xMax,
                                  double yMax)
{
    if (CRoom* room = CurrentRoom())
        SetZoomWindowOf(*room, PlanViewport(DeviceBox{left, bottom, size}, ySign, WorldBox{xMin, yMin, xMax, yMax}));
}

void CProjectPanel::OnLButtonDown(UINT, CPoint p)
{
    HitRoomTab(p.x, p.y);
    if (m_pagesBuilt) HitPageTab(p.x, p.y);
    // Room and kind are read after the tab hits, so they belong to the page just chosen. A band
    // starts only on an unzoomed plan or values page; a zoomed room has to go through OnZoom100
    // first.
    CRoom* room = CurrentRoom();
    int kind = CurrentPageKind();
    if (CRect(m_layout.frameSquare).PtInRect(p) && room && room->m_zoom == 0 && m_ready &&
        (kind == PagePlan || kind == PageValues))
        m_band.Start(p);
    Default();
}

void CProjectPanel::OnMouseMove(UINT, CPoint p)
{
    if (std::optional<RECT> area = m_band.MoveTo(p)) InvalidateRect(&*area, FALSE);
    Default();
}

void CProjectPanel::OnLButtonUp(UINT, CPoint p)
{
    // Asked before Finish ends the drag, so that the band's last picture is wiped even when it
    // gives no box.
    bool dragging = m_band.Active();
    std::optional<ZoomBandBox> band = m_band.Finish(p);
    CRoom* room = CurrentRoom();
    if (band && room) {
        std::copy(band->begin(), band->end(), room->m_zoomBand);
        room->m_zoom = 1;
        // The same box, sign and room bounds that DrawPlanPage gives its viewport, so the band's
        // pixels convert to the place the user saw under them.
        const RECT& box = m_layout.drawingBox;
        SetZoomWindow(box.left, box.bottom, box.right - box.left, 1, room->m_minX, room->m_minY, room->m_maxX,
                      room->m_maxY);
    }
    // Also a band left on its anchor's row or column goes from the screen.
    if (dragging) Invalidate(FALSE);
    Default();
}

void CProjectPanel::OnRButtonDown(UINT, CPoint p)
{
    if (!m_band.Active()) {
        // GetSubMenu counts from 0, so this is the fourth popup of the menu resource.
        // TrackPopupMenu wants screen coordinates, hence the conversion, and sends the chosen
        // command to this window.
        if (CMenu* minizoom = m_popupMenu.GetSubMenu(3)) {
            CPoint screen = p;
            ClientToScreen(&screen);
            minizoom->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, this);
        }
    }
    Default();
}

BOOL CProjectPanel::OnEraseBkgnd(CDC*)
{
    // Tells Windows that the background is dealt with; OnPaint fills it itself, which avoids a
    // flash of erased window before each paint.
    return TRUE;
}

int CProjectPanel::SaveProjectFile(const char* path)
{
    // The leading :: reaches the free function; without it the name would mean this method.
    // m_project is dereferenced, so it must be set.
    return ::SaveProjectFile(path, *m_project, m_rooms) == 0 ? 0 : 1;
}

// Replaces neither the tabs nor the current index: after loading, the caller adds the room tabs
// and calls Refresh.
int CProjectPanel::LoadProjectFile(const char* path)
{
    ProjectFileMessage message;
    auto layerDialog = [this](CZKR& engine) {
        // The engine gets the project's language before its dialog opens.
        engine.m_language = m_project->m_language;
        engine.Propiedades();
    };
    int result = ::LoadProjectFile(path, *m_project, m_rooms, message, layerDialog);
    ShowFileMessage(message);
    return result == 0 ? 0 : 1;
}
