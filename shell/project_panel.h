// The form view's project panel: owns the rooms, shows one room at a time with a
// strip of room tabs and, below it, a strip of page tabs over the current page
// (room data, plan, 3D view, results); drags a zoom window on the plan. It also
// carries the project-file operations.
#pragma once

#include <vector>

#include "lighting/calc_results.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/wnd.h"
#include "shell/project_panel_tabs.h"
#include "roomview/room_gl_wnd.h"

class CPlanRenderer;

class CProjectPanel : public CWnd {
public:
    CProjectPanel();

    // After the window exists: the view's rectangle (the panel reads its own client
    // rectangle), font height, a spare setting and its three colours.
    void Setup(int left, int top, int right, int bottom, int fontHeight, int spare, COLORREF windowColour,
               COLORREF faceColour, COLORREF textColour);
    // Follows the current room after a change: 3D window, results folder, pages.
    void Refresh(int prepareRoom);
    void ResetTabs();
    void AddRoomTab(const char* name);
    void AddPageTab(const char* name, int kind);
    void RebuildPages();
    void MarkRoomsWithResults();
    void PrepareRoomForDisplay();
    void UpdateLastVisibleRoomTab();
    void UpdateLastVisiblePageTab();
    void HitRoomTab(int x, int y);
    void HitPageTab(int x, int y);
    void SetZoomWindow(int left, int bottom, int size, int ySign, double xMin, double yMin, double xMax,
                       double yMax);
    const std::vector<CString>& RoomTabs() const { return roomTabNames; }
    // The results folder of a room of the project, below base\Calculos.
    CString ResultsFolderOf(const CRoom& room) const;

    // Project file: 0 on success. Loading checks the file first and shows its own messages.
    int SaveProjectFile(const char* path);
    int LoadProjectFile(const char* path);

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint p) override;
    void OnMouseMove(UINT flags, CPoint p) override;
    void OnLButtonUp(UINT flags, CPoint p) override;
    void OnRButtonDown(UINT flags, CPoint p) override;
    void OnRoomTabsLeft();
    void OnRoomTabsRight();
    void OnPageTabsLeft();
    void OnPageTabsRight();
    void OnZoom100();
    void DrawTab(CDC* dc, int left, int top, int right, int bottom, CString text);
    CString GetResultsDate() const;

    int currentRoom = 0;
    int currentPage = -1;
    CString projectName;
    std::vector<CString> roomTabNames;
    std::vector<int> roomTabWidths;
    std::vector<CString> pageTabNames;
    std::vector<int> pageTabWidths;
    std::vector<CRoom> rooms;
    std::vector<int> pageKinds;
    int firstVisibleRoomTab = -1;
    int firstVisiblePageTab = -1;
    int lastVisibleRoomTab = -1;
    int lastVisiblePageTab = -1;
    CFont normalFont;
    CFont boldFont;
    CBrush windowBrush;
    CBrush faceBrush;
    CPen textPen;
    CPen windowPen;
    COLORREF faceColour = 0;
    COLORREF windowColour = 0;
    COLORREF textColour = 0;
    RECT clientRect{};
    RECT pageFrameRect{};
    RECT roomLeftButtonRect{};
    RECT roomRightButtonRect{};
    CButton roomLeftButton;
    CButton pageLeftButton;
    CButton roomRightButton;
    CButton pageRightButton;
    CRoomGLWnd glWindow;
    RECT pageAreaRect{};
    RECT pageLeftButtonRect{};
    RECT pageRightButtonRect{};
    RECT pageTabFrameRect{};
    RECT viewSquare{};
    int pagesBuilt = 0;
    RECT drawingBox{};
    CMenu popupMenu;
    CCalcResults results;
    CProject* project = nullptr;
    int ready = 0;
    int bandActive = 0;
    POINT bandAnchor{};
    POINT bandCurrent{};
    RECT frameSquare{};

private:
    CRoom* CurrentRoom();
    int TabWidth(const char* name);
    void SetResultsFolder();
    int CurrentPageKind() const;
    void DrawTabStrip(CDC* dc, const std::vector<CString>& names, const std::vector<int>& widths, int first,
                      int last, int current, int left, int top, int bottom, int overflowRight);
    void DrawPage(CDC* dc, const RECT& box);
    void DrawRoomDataPage(CDC* dc);
    void DrawPlanPage(CDC* dc, CPlanRenderer& renderer, const RECT& box);
    void DrawResultPage(CDC* dc, const RECT& box);
};
