// The form view's project panel: owns the rooms, shows one room at a time with a
// strip of room tabs and, below it, a strip of page tabs over the current page
// (room data, plan, 3D view, results); drags a zoom window on the plan. It also
// carries the project-file operations.
#pragma once

#include <vector>

#include "lighting/dialogs/calc_result_pages.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/wnd.h"
#include "roomview/room_gl_wnd.h"
#include "shell/project_panel_layout.h"
#include "shell/project_panel_pages.h"
#include "shell/project_panel_tabs.h"
#include "shell/project_panel_zoom_band.h"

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
    void HitRoomTab(int x, int y);
    void HitPageTab(int x, int y);
    void SetZoomWindow(int left, int bottom, int size, int ySign, double xMin, double yMin, double xMax,
                       double yMax);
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

    // The project's rooms, owned by the panel, and the one shown (its index; the
    // setter changes nothing else: Refresh follows it).
    std::vector<CRoom>& Rooms() { return m_rooms; }
    const std::vector<CRoom>& Rooms() const { return m_rooms; }
    int CurrentRoomIndex() const { return m_roomTabs.current; }
    void SetCurrentRoom(int index) { m_roomTabs.current = index; }
    // The page shown: an index into the page tabs.
    void SetCurrentPage(int index) { m_pageTabs.current = index; }
    // The project's name as the view sets it: a level of the results folder.
    const CString& ProjectName() const { return m_projectName; }
    void SetProjectName(const CString& name) { m_projectName = name; }
    // The view's project, set before Setup; not owned.
    void SetProject(CProject* project) { m_project = project; }
    // Page contents are drawn only once the view has finished its start-up dialogs.
    bool IsReady() const { return m_ready; }
    void SetReady(bool ready) { m_ready = ready; }
    // The reader and painter of the current room's results.
    CCalcResultPages& Results() { return m_results; }

    const PanelLayout& Layout() const { return m_layout; }
    const TabStrip& RoomTabs() const { return m_roomTabs; }
    const TabStrip& PageTabs() const { return m_pageTabs; }
    const std::vector<int>& PageKinds() const { return m_pageKinds; }
    bool PagesBuilt() const { return m_pagesBuilt; }
    const ZoomBand& Band() const { return m_band; }
    CRoomGLWnd& RoomWindow() { return m_glWindow; }

private:
    CRoom* CurrentRoom();
    int TabWidth(const char* name);
    void SetResultsFolder();
    int CurrentPageKind() const;
    void DrawTabStrip(CDC* dc, const TabStrip& strip, int top, int bottom);
    void DrawPage(CDC* dc, const RECT& box);
    void DrawRoomDataPage(CDC* dc);
    void DrawPlanPage(CDC* dc, CPlanRenderer& renderer, const RECT& box);
    void DrawResultPage(CDC* dc, const RECT& box);
    void DrawResultSummary(CDC* dc, const RECT& box);

    CString m_projectName;
    std::vector<CRoom> m_rooms;
    CProject* m_project = nullptr;
    CCalcResultPages m_results;
    bool m_ready = false;

    PanelLayout m_layout;
    TabStrip m_roomTabs;
    TabStrip m_pageTabs;
    std::vector<int> m_pageKinds;
    bool m_pagesBuilt = false;
    ZoomBand m_band;

    CFont m_normalFont;
    CFont m_boldFont;
    CBrush m_windowBrush;
    CBrush m_faceBrush;
    CPen m_textPen;
    CPen m_windowPen;
    COLORREF m_faceColour = 0;
    COLORREF m_windowColour = 0;
    COLORREF m_textColour = 0;
    CButton m_roomLeftButton;
    CButton m_pageLeftButton;
    CButton m_roomRightButton;
    CButton m_pageRightButton;
    CRoomGLWnd m_glWindow;
    CMenu m_popupMenu;
};
