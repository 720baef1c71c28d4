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

namespace {

void ShowFileMessage(const ProjectFileMessage& m)
{
    if (m.text != 0) AfxMessageBox(m.before + KPWT(m.text) + m.after);
}

CRect NormalisedBand(POINT a, POINT b)
{
    return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1);
}

}  // namespace

CProjectPanel::CProjectPanel() : rooms(1)
{
    OnCommandId(4444, [this] { OnRoomTabsLeft(); });
    OnCommandId(4445, [this] { OnRoomTabsRight(); });
    OnCommandId(4447, [this] { OnPageTabsLeft(); });
    OnCommandId(4448, [this] { OnPageTabsRight(); });
    OnCommandId(ID_ZOOM_100, [this] { OnZoom100(); });
}

CRoom* CProjectPanel::CurrentRoom()
{
    if (currentRoom < 0 || currentRoom >= int(rooms.size())) return nullptr;
    return &rooms[size_t(currentRoom)];
}

int CProjectPanel::CurrentPageKind() const
{
    if (currentPage < 0 || currentPage >= int(pageKinds.size())) return -1;
    return pageKinds[size_t(currentPage)];
}

void CProjectPanel::Setup(int left, int top, int right, int bottom, int fontHeight, int spare, COLORREF window,
                          COLORREF face, COLORREF text)
{
    (void)left;
    (void)top;
    (void)right;
    (void)bottom;
    (void)spare;
    GetClientRect(&clientRect);
    normalFont.CreateFont(fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    boldFont.CreateFont(fontHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    windowColour = window;
    faceColour = face;
    textColour = text;
    windowBrush.CreateSolidBrush(window);
    faceBrush.CreateSolidBrush(face);
    textPen.CreatePen(PS_SOLID, 1, text);
    windowPen.CreatePen(PS_SOLID, 1, window);

    PanelLayout l = ComputePanelLayout(clientRect, fontHeight);
    pageFrameRect = l.pageFrameRect;
    roomLeftButtonRect = l.roomLeftButtonRect;
    roomRightButtonRect = l.roomRightButtonRect;
    pageLeftButtonRect = l.pageLeftButtonRect;
    pageRightButtonRect = l.pageRightButtonRect;
    pageAreaRect = l.pageAreaRect;
    pageTabFrameRect = l.pageTabFrameRect;
    frameSquare = l.frameSquare;
    viewSquare = l.viewSquare;
    drawingBox = l.drawingBox;

    roomLeftButton.Create("<", WS_CHILD | WS_VISIBLE, roomLeftButtonRect, this, 4444);
    roomRightButton.Create(">", WS_CHILD | WS_VISIBLE, roomRightButtonRect, this, 4445);
    pageLeftButton.Create("<", WS_CHILD | WS_VISIBLE, pageLeftButtonRect, this, 4447);
    pageRightButton.Create(">", WS_CHILD | WS_VISIBLE, pageRightButtonRect, this, 4448);

    glWindow.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, viewSquare, this, IDC_ROOM_GL);
    glWindow.viewRect = viewSquare;
    glWindow.SetRoom(&rooms, currentRoom);
    PrepareRoomForDisplay();
    glWindow.ShowWindow(SW_HIDE);
    RebuildPages();
    results.m_verticalDirection = 1;
    results.m_room = CurrentRoom();
    results.m_project = project;
    popupMenu.LoadMenu(IDR_EDITOR_POPUPS);
}

void CProjectPanel::Refresh(int prepareRoom)
{
    glWindow.SetRoom(&rooms, currentRoom);
    results.m_room = CurrentRoom();
    results.m_project = project;
    if (prepareRoom == 1) PrepareRoomForDisplay();
    RebuildPages();
    SetResultsFolder();
    Invalidate(TRUE);
}

CString CProjectPanel::ResultsFolderOf(const CRoom& room) const
{
    CString base = project ? project->m_baseFolder : CString();
    return RoomResultFolder(base, "Calculos", projectName, room.m_name);
}

void CProjectPanel::SetResultsFolder()
{
    if (CRoom* room = CurrentRoom()) results.m_folder = ResultsFolderOf(*room);
}

void CProjectPanel::ResetTabs()
{
    roomTabNames.clear();
    roomTabWidths.clear();
    pageTabNames.clear();
    pageTabWidths.clear();
    pageKinds.clear();
    currentRoom = 0;
    pagesBuilt = 0;
    firstVisibleRoomTab = lastVisibleRoomTab = -1;
    firstVisiblePageTab = lastVisiblePageTab = -1;
    currentPage = -1;
}

int CProjectPanel::TabWidth(const char* name)
{
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    if (normalFont.GetSafeHandle()) memory.SelectObject(&normalFont);
    CSize size = memory.GetTextExtent(name, int(strlen(name)));
    return int(size.cx * 1.2);
}

void CProjectPanel::AddRoomTab(const char* name)
{
    roomTabNames.emplace_back(name);
    roomTabWidths.push_back(TabWidth(name));
    if (firstVisibleRoomTab == -1) firstVisibleRoomTab = 0;
    UpdateLastVisibleRoomTab();
}

void CProjectPanel::AddPageTab(const char* name, int kind)
{
    pageTabNames.emplace_back(name);
    pageTabWidths.push_back(TabWidth(name));
    pageKinds.push_back(kind);
    if (firstVisiblePageTab == -1) firstVisiblePageTab = 0;
    UpdateLastVisiblePageTab();
}

void CProjectPanel::RebuildPages()
{
    currentPage = firstVisiblePageTab = lastVisiblePageTab = -1;
    pageTabNames.clear();
    pageTabWidths.clear();
    pageKinds.clear();
    pagesBuilt = 1;
    const CRoom* room = CurrentRoom();
    if (!room) return;
    static const int kTexts[] = {3, 25, 24, 374, 375, 376, 0, 377};
    size_t route = 0;
    for (int kind : PageKindsOf(*room)) {
        if (kind == PageRoute) AddPageTab(room->m_routes[route++].name, kind);
        else AddPageTab(KPWT(kTexts[kind]), kind);
    }
    pageLeftButton.ShowWindow(SW_SHOW);
    pageRightButton.ShowWindow(SW_SHOW);
    currentPage = 0;
    UpdateLastVisiblePageTab();
}

void CProjectPanel::MarkRoomsWithResults()
{
    for (CRoom& room : rooms) {
        results.m_folder = ResultsFolderOf(room);
        room.m_results = 0;
        CFile f;
        if (f.Open(results.m_folder + "\\puntos.dat", CFile::modeRead | CFile::shareDenyNone)) {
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
    if (project) room->m_dataFolder = project->m_baseFolder;
    room->LoadObjectMeshes();
    room->TraceRays(room->m_placements.data(), int(room->m_placements.size()));
    UpdateWindow();
}

void CProjectPanel::UpdateLastVisibleRoomTab()
{
    lastVisibleRoomTab =
        LastVisibleTab(roomTabWidths, firstVisibleRoomTab, roomRightButtonRect.right + 1, clientRect.right);
}

void CProjectPanel::UpdateLastVisiblePageTab()
{
    lastVisiblePageTab =
        LastVisibleTab(pageTabWidths, firstVisiblePageTab, pageRightButtonRect.right + 1, pageTabFrameRect.right);
}

void CProjectPanel::HitRoomTab(int x, int y)
{
    if (!(clientRect.top < y && y < pageFrameRect.top)) return;
    const int start = roomRightButtonRect.right + 1;
    int i = TabAt(roomTabWidths, firstVisibleRoomTab, lastVisibleRoomTab, start, x);
    if (i < 0) return;
    bool changed = i != currentRoom;
    if (changed) {
        currentRoom = i;
        glWindow.SetRoom(&rooms, i);
        // The room may be shown in 3D next: its meshes and aiming points first.
        PrepareRoomForDisplay();
    }
    firstVisibleRoomTab = FirstVisibleShowing(roomTabWidths, firstVisibleRoomTab, i, start, clientRect.right);
    UpdateLastVisibleRoomTab();
    if (changed) RebuildPages();
    Invalidate(TRUE);
}

void CProjectPanel::HitPageTab(int x, int y)
{
    if (!(pageTabFrameRect.top < y && y < pageAreaRect.top)) return;
    const int start = pageRightButtonRect.right + 1;
    int i = TabAt(pageTabWidths, firstVisiblePageTab, lastVisiblePageTab, start, x);
    if (i < 0) return;
    currentPage = i;
    firstVisiblePageTab = FirstVisibleShowing(pageTabWidths, firstVisiblePageTab, i, start, pageTabFrameRect.right);
    UpdateLastVisiblePageTab();
    Invalidate(TRUE);
}

void CProjectPanel::OnRoomTabsLeft()
{
    firstVisibleRoomTab = FirstVisibleAfterLeft(firstVisibleRoomTab);
    UpdateLastVisibleRoomTab();
    Invalidate(TRUE);
}

void CProjectPanel::OnRoomTabsRight()
{
    firstVisibleRoomTab =
        FirstVisibleAfterRight(roomTabWidths, firstVisibleRoomTab, roomRightButtonRect.right + 1, clientRect.right);
    UpdateLastVisibleRoomTab();
    Invalidate(TRUE);
}

void CProjectPanel::OnPageTabsLeft()
{
    firstVisiblePageTab = FirstVisibleAfterLeft(firstVisiblePageTab);
    UpdateLastVisiblePageTab();
    Invalidate(TRUE);
}

void CProjectPanel::OnPageTabsRight()
{
    firstVisiblePageTab = FirstVisibleAfterRight(pageTabWidths, firstVisiblePageTab, pageRightButtonRect.right + 1,
                                                 pageTabFrameRect.right);
    UpdateLastVisiblePageTab();
    Invalidate(TRUE);
}

void CProjectPanel::OnZoom100()
{
    if (CRoom* room = CurrentRoom()) room->m_zoom = 0;
    Invalidate(TRUE);
}

void CProjectPanel::SetZoomWindow(int left, int bottom, int size, int ySign, double xMin, double yMin, double xMax,
                                  double yMax)
{
    if (CRoom* room = CurrentRoom()) SetZoomWindowOf(*room, left, bottom, size, ySign, xMin, yMin, xMax, yMax);
}

void CProjectPanel::OnLButtonDown(UINT, CPoint p)
{
    HitRoomTab(p.x, p.y);
    if (pagesBuilt == 1) HitPageTab(p.x, p.y);
    CRoom* room = CurrentRoom();
    int kind = CurrentPageKind();
    if (CRect(frameSquare).PtInRect(p) && room && room->m_zoom == 0 && ready == 1 && (kind == PagePlan || kind == PageValues)) {
        bandActive = 1;
        bandAnchor = bandCurrent = p;
    }
    Default();
}

void CProjectPanel::OnMouseMove(UINT, CPoint p)
{
    if (bandActive == 1) {
        // The band drawn last goes with the new one.
        CRect before = NormalisedBand(bandAnchor, bandCurrent);
        bandCurrent = p;
        CRect now = NormalisedBand(bandAnchor, p);
        CRect area(std::min(before.left, now.left), std::min(before.top, now.top), std::max(before.right, now.right),
                   std::max(before.bottom, now.bottom));
        InvalidateRect(&area, FALSE);
    }
    Default();
}

void CProjectPanel::OnLButtonUp(UINT, CPoint p)
{
    CRoom* room = CurrentRoom();
    if (bandActive == 1 && room && p.x != bandAnchor.x && p.y != bandAnchor.y) {
        room->m_zoomBand[0] = std::min(p.x, bandAnchor.x);
        room->m_zoomBand[1] = std::max(p.y, bandAnchor.y);
        room->m_zoomBand[2] = std::abs(p.x - bandAnchor.x);
        room->m_zoomBand[3] = std::abs(p.y - bandAnchor.y);
        room->m_zoom = 1;
        SetZoomWindow(drawingBox.left, drawingBox.bottom, drawingBox.right - drawingBox.left, 1, room->m_minX,
                      room->m_minY, room->m_maxX, room->m_maxY);
    }
    // Also a band left on its anchor's row or column goes from the screen.
    if (bandActive == 1) Invalidate(FALSE);
    bandActive = 0;
    Default();
}

void CProjectPanel::OnRButtonDown(UINT, CPoint p)
{
    if (bandActive != 1) {
        if (CMenu* minizoom = popupMenu.GetSubMenu(3)) {
            CPoint screen = p;
            ClientToScreen(&screen);
            minizoom->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, this);
        }
    }
    Default();
}

BOOL CProjectPanel::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

int CProjectPanel::SaveProjectFile(const char* path)
{
    return ::SaveProjectFile(path, *project, rooms) == 0 ? 0 : 1;
}

int CProjectPanel::LoadProjectFile(const char* path)
{
    ProjectFileMessage message;
    auto layerDialog = [this](CZKR& engine) {
        engine.m_language = project->m_language;
        engine.Propiedades();
    };
    int result = ::LoadProjectFile(path, *project, rooms, message, layerDialog);
    ShowFileMessage(message);
    return result == 0 ? 0 : 1;
}
