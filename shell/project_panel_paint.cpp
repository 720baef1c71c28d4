// The project panel's painting: tab strips, page frame and the current page.
#include <cmath>
#include <ctime>

#include "lib/KPWDLL.h"
#include "lighting/dialogs/plan_palette.h"
#include "platform/file.h"
#include "platform/wnddc.h"
#include "roomview/plan_renderer.h"
#include "shell/project_panel.h"

// Fills and outlines one tab with the brush, pen, font and background colour that the caller has
// selected. The upper corners are cut by a tenth of the height: 1 pixel for a tab 19 high.
void CProjectPanel::DrawTab(CDC* dc, int left, int top, int right, int bottom, CString text)
{
    int h = bottom - top, c = int(0.1 * h);
    // The seventh point repeats the first, so the outline closes without a special case.
    const POINT shape[] = {{left, top + c}, {left + c, top},  {right - c, top},   {right, top + c},
                           {right, bottom}, {left, bottom},  {left, top + c}};
    dc->BeginPath();
    dc->MoveTo(shape[0]);
    for (int i = 1; i < 7; ++i) dc->LineTo(shape[i]);
    dc->CloseFigure();
    dc->EndPath();
    dc->FillPath();
    // FillPath uses up the path and draws no border, so the same points are run through again with
    // the pen.
    dc->MoveTo(shape[0]);
    for (int i = 1; i < 7; ++i) dc->LineTo(shape[i]);
    CSize size = dc->GetTextExtent(text);
    dc->TextOut(left + int(0.5 * (right - left)) - size.cx / 2, top + int(0.11 * h), text);
}

// Reads the file time from the folder in m_results, so SetResultsFolder must have run for the
// current room. Gives "-" when the file is missing or its time cannot be converted.
CString CProjectPanel::GetResultsDate() const
{
    CFileStatus status;
    if (!CFile::GetStatus(m_results.m_folder + "\\puntos.dat", status)) return "-";
    std::tm t{};
    if (!localtime_r(&status.m_mtime, &t)) return "-";
    CString text;
    // tm counts months from 0 and years from 1900: tm_mon 2 prints as 03 and tm_year 100 as 2000.
    text.Format("%02d/%02d/%04d %02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min);
    return text;
}

// Expects the normal font, the face brush and colour and the text pen to be selected, and puts
// exactly these back after the current tab, which alone is drawn in bold on the window colour.
void CProjectPanel::DrawTabStrip(CDC* dc, const TabStrip& strip, int top, int bottom)
{
    long long sum = 0;
    // The second test keeps the index inside widths should last be out of date.
    for (int i = strip.first; i <= strip.last && i < int(strip.widths.size()); ++i) {
        int l = int(strip.left + sum), r = int(strip.left + sum + strip.widths[size_t(i)]);
        if (i == strip.current) {
            dc->SelectObject(&m_boldFont);
            dc->SetBkColor(m_windowColour);
            dc->SelectObject(&m_windowBrush);
        }
        DrawTab(dc, l, top, r, bottom, strip.names[size_t(i)]);
        if (i == strip.current) {
            // Draws over the tab's lower border in the window colour, so the current tab runs into
            // the page beneath. LineTo leaves out its end point, so the side borders at l and r
            // stay.
            dc->SelectObject(&m_windowPen);
            dc->MoveTo(l + 1, bottom);
            dc->LineTo(r, bottom);
            dc->SelectObject(&m_normalFont);
            dc->SetBkColor(m_faceColour);
            dc->SelectObject(&m_faceBrush);
            dc->SelectObject(&m_textPen);
        }
        sum += strip.widths[size_t(i)];
    }
    if (sum > strip.right) {
        dc->MoveTo(strip.right - 1, top);
        dc->LineTo(strip.right - 1, bottom);
    }
}

void CProjectPanel::OnPaint()
{
    // Constructed before the early return: it validates the window, and without that Windows would
    // go on sending paint messages to a panel with no tabs.
    CPaintDC dc(this);
    if (m_roomTabs.first == -1 || m_roomTabs.last == -1) return;
    const PanelLayout& l = m_layout;
    int saved = dc.SaveDC();
    dc.SelectObject(&m_textPen);
    dc.SelectObject(&m_windowBrush);
    dc.Rectangle(&l.pageFrameRect);
    // Clip regions can only shrink until RestoreDC. The order is therefore client, page tab frame,
    // page area, and the page contents cannot run over the tabs.
    dc.IntersectClipRect(l.clientRect.left, l.clientRect.top, l.clientRect.right + 1, l.clientRect.bottom);

    dc.SelectObject(&m_normalFont);
    dc.SetTextColor(m_textColour);
    dc.SelectObject(&m_faceBrush);
    dc.SetBkColor(m_faceColour);
    RECT strip{l.roomRightButtonRect.right + 1, l.clientRect.top, l.clientRect.right + 1, l.pageFrameRect.top};
    dc.FillRect(&strip, &m_faceBrush);
    DrawTabStrip(&dc, m_roomTabs, l.clientRect.top, l.pageFrameRect.top);

    if (m_pagesBuilt && m_pageTabs.first >= 0 && m_pageTabs.last >= 0) {
        dc.SelectObject(&m_windowBrush);
        dc.Rectangle(&l.pageAreaRect);
        dc.IntersectClipRect(&l.pageTabFrameRect);
        dc.SelectObject(&m_faceBrush);
        dc.SetBkColor(m_faceColour);
        DrawTabStrip(&dc, m_pageTabs, l.pageTabFrameRect.top, l.pageAreaRect.top);
        dc.IntersectClipRect(&l.pageAreaRect);
    }
    // This 2 is a tab index, which matches Page3D because PageKindsOf puts the 3D page third for
    // every room. The 3D view is a child window and would cover any other page if it stayed
    // visible.
    if (m_pageTabs.current != 2 && m_glWindow.IsWindowVisible()) m_glWindow.ShowWindow(SW_HIDE);

    RECT box = DrawingBoxOf(m_pagesBuilt ? l.viewSquare : l.frameSquare);
    dc.SetBkColor(RGB(255, 255, 255));
    // Folder and room are set at each paint, since MarkRoomsWithResults moves the folder and a
    // change to m_rooms can move the rooms in memory.
    SetResultsFolder();
    m_results.m_room = CurrentRoom();
    if (m_ready) DrawPage(&dc, box);
    // Drawn after the page, so the band lies on top of it.
    if (m_band.Active() && m_ready) {
        dc.SelectObject(&m_textPen);
        m_band.Draw(&dc);
    }
    dc.RestoreDC(saved);
}

// The null check here covers the page functions below, which dereference CurrentRoom without
// testing it. Kind -1 draws nothing.
void CProjectPanel::DrawPage(CDC* dc, const RECT& box)
{
    CRoom* room = CurrentRoom();
    if (!room) return;
    CPlanRenderer renderer;
    switch (CurrentPageKind()) {
    case PageRoomData:
        DrawRoomDataPage(dc);
        break;
    case PagePlan:
        DrawPlanPage(dc, renderer, box);
        break;
    case Page3D:
        // The 3D page is not drawn into this DC: its child window is shown and told to repaint
        // itself.
        if (!m_glWindow.IsWindowVisible()) m_glWindow.ShowWindow(SW_SHOW);
        m_glWindow.Invalidate(FALSE);
        break;
    case PageValues:
    case PageIsolux:
    case PageGreyMap:
    case PageRoute:
    case PageControlPoints:
        DrawResultPage(dc, box);
        break;
    default:
        break;
    }
}

void CProjectPanel::DrawRoomDataPage(CDC* dc)
{
    CRoom& room = *CurrentRoom();
    const RECT& square = m_layout.viewSquare;
    const int L = square.left, T = square.top;
    const double s = square.right - square.left;
    // Places text by fractions of the view square's side. With the square at (71, 40) and side
    // 258, write(0.1, 0.09) lands at x = 71 + 25 = 96 and y = 40 + 23 = 63. Rows are 0.04 apart.
    auto write = [&](double a, double b, const CString& text) { dc->TextOut(L + int(a * s), T + int(b * s), text); };
    dc->SelectObject(&m_boldFont);
    write(0.05, 0.05, KPWT(3));
    write(0.05, 0.29, KPWT(26));
    write(0.05, 0.53, KPWT(4));
    write(0.05, 0.77, KPWT(5));
    write(0.05, 0.85, KPWT(382) + ":");
    dc->SelectObject(&m_normalFont);
    CString line;
    write(0.1, 0.09, KPWT(15) + " " + room.m_name);
    write(0.1, 0.13, KPWT(7) + " " + room.m_description);
    line.Format("%.2f lx.", room.m_targetRoom);
    write(0.1, 0.17, KPWT(16) + " " + line);
    line.Format("%d X %d", room.m_gridPoints, room.m_gridPoints);
    write(0.1, 0.21, KPWT(272) + ":" + line);
    line.Format("%d", room.m_routePoints);
    write(0.1, 0.25, KPWT(273) + ":" + line);
    line.Format("%.2f m.", room.m_height);
    write(0.1, 0.33, KPWT(19) + " " + line);
    // Only the size of the value is shown; its sign is dropped.
    line.Format("%.2f m.", std::fabs(room.ComputeOrientation()));
    write(0.1, 0.37, KPWT(20) + " " + line);
    line.Format("%.2f m.", room.m_workPlane);
    write(0.1, 0.41, KPWT(21) + " " + line);
    line.Format("%d ", int(room.m_routes.size()));
    write(0.1, 0.45, KPWT(22) + " " + line);
    line.Format("%d ", int(room.m_controlPoints.size()));
    write(0.1, 0.49, KPWT(23) + " " + line);
    for (size_t k = 0; k < room.m_models.size(); ++k) {
        // Three columns of five rows hold fifteen entries; the last place, at 0.7 and 0.73, is
        // kept for the dots, so at most fourteen models are listed.
        if (k >= 14) {
            write(0.7, 0.73, "...");
            break;
        }
        // Fills column by column: k = 7 gives column 1 and row 2, so x = 0.4 and y = 0.65.
        int column = int(k) / 5;
        line.Format("%d u.", room.m_models[k].placedCount);
        write(0.1 + 0.3 * column, 0.57 + 0.04 * double(int(k) - 5 * column), room.m_models[k].MODELO + " " + line);
    }
    write(0.1, 0.81, KPWT(27) + " " + (room.m_results == 1 ? GetResultsDate() : CString("-")));
    CString dxf = m_project ? m_project->m_zkr.m_path : CString();
    write(0.1, 0.89, dxf.IsEmpty() ? CString("-") : dxf);
}

void CProjectPanel::DrawPlanPage(CDC* dc, CPlanRenderer& r, const RECT& box)
{
    CRoom& room = *CurrentRoom();
    // The zoom lives in the room, not in the renderer, so it is set aside here and put back at the
    // end. A return added in between would lose the user's zoom.
    int zoom = room.m_zoom;
    room.m_zoom = 0;  // the plan page always shows the whole room
    r.room = &room;
    r.SetViewport(PlanViewport(DeviceBox{box.left, box.bottom, box.right - box.left}, 1,
                               WorldBox{room.m_minX, room.m_minY, room.m_maxX, room.m_maxY}));
    const CProject* project = m_project;
    // These pens live until the function returns, so none of them may still be selected in the DC
    // by then.
    PalettePen p11(project, 11), p15(project, 15), p2(project, 2), p7(project, 7), p18(project, 18), p1(project, 1);
    if (project && project->m_showDxf == 1 && !project->m_zkr.m_path.IsEmpty()) {
        // The underlay goes first, so that walls, objects and luminaires are drawn over it.
        dc->SelectObject(&p11);
        r.DrawDxfUnderlay(dc, project->m_dxf);
    }
    dc->SelectObject(&p15);
    r.DrawOutline(dc);
    dc->SelectObject(&p2);
    r.DrawObjects(dc);
    r.DrawPanels(dc);
    dc->SelectObject(&p7);
    for (const LuminairePlacement& p : room.m_placements) r.DrawLuminaire(dc, p);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SelectObject(&p15);
    r.DrawAxes(dc, "X", "Y");
    if (project && project->m_wallNumbers == 1) r.DrawWallNumbers(dc);
    dc->SelectObject(&p18);
    for (const EvacuationRoute& route : room.m_routes) r.DrawRoute(dc, route);
    for (const ControlPoint& cp : room.m_controlPoints) r.DrawControlPoint(dc, cp);
    // Doors come after the outline and so lie on top of the walls.
    dc->SelectObject(&p1);
    for (const RoomDoor& door : room.m_doors) r.DrawDoor(dc, door);
    // Takes p1 out of the DC before it is destroyed; GDI does not delete a pen properly while it
    // is selected.
    dc->SelectObject(&m_textPen);
    room.m_zoom = zoom;
}

// A result page draws only the set it could read: with a missing or short file
// it stays empty. The isolux and grey-map pages always show the whole room.
void CProjectPanel::DrawResultPage(CDC* dc, const RECT& box)
{
    CRoom& room = *CurrentRoom();
    const int width = box.right - box.left, height = box.bottom - box.top;
    const int zoom = room.m_zoom;
    // Each case leaves by break, never by return, so that RestoreDC undoes its fonts, pens and
    // colours.
    const int saved = dc->SaveDC();
    dc->SelectObject(&m_textPen);
    dc->SetTextColor(m_textColour);
    switch (CurrentPageKind()) {
    case PageValues:
        // The file is read anew at each paint. This page leaves m_zoom alone, so a zoom dragged on
        // the plan or here shows in the values.
        if (!m_results.ReadResultFile(0, CCalcResults::kindGrid)) break;
        m_results.DrawValues(dc, 0, box.left, box.bottom, width, height);
        DrawResultSummary(dc, box);
        break;
    case PageIsolux:
        if (!m_results.ReadResultFile(0, CCalcResults::kindGrid)) break;
        room.m_zoom = 0;
        m_results.DrawIsolux(dc, 0, box.left, box.bottom, width, height);
        room.m_zoom = zoom;
        break;
    case PageGreyMap:
        if (!m_results.ReadResultFile(0, CCalcResults::kindGrid)) break;
        room.m_zoom = 0;
        m_results.DrawGreyMap(dc, 0, box.left, box.bottom, width, height);
        room.m_zoom = zoom;
        DrawResultSummary(dc, box);
        break;
    case PageRoute: {
        // Route tabs follow the six fixed pages, so the tab index less 6 is the route's number:
        // tab 7 is route 1.
        const int route = m_pageTabs.current - PageRoute;
        if (!m_results.ReadResultFile(route, CCalcResults::kindRoute)) break;
        dc->SelectObject(&m_normalFont);
        // The profile and the control point list are given the box's top edge, the grid pages its
        // bottom edge.
        m_results.DrawRouteProfile(dc, 12, route, box.left, box.top, width, height);
        break;
    }
    case PageControlPoints:
        if (!m_results.ReadResultFile(0, CCalcResults::kindControlPoints)) break;
        m_results.DrawControlPointList(dc, 0, box.left, box.top, width, height);
        break;
    default:
        break;
    }
    dc->RestoreDC(saved);
}

// The floor grid's mean, maximum, minimum and their ratio over the page.
void CProjectPanel::DrawResultSummary(CDC* dc, const RECT& box)
{
    auto number = [](double v) {
        CString text;
        text.Format("%.1f", v);
        return text;
    };
    const CString maxName = KPWT(274), minName = KPWT(275);
    // A minimum of 0 would mean dividing by zero, so the ratio becomes "-". A maximum of 500 and a
    // minimum of 125 give 4.0.
    const CString ratio = m_results.m_minimum > 0 ? number(m_results.m_maximum / m_results.m_minimum) : CString("-");
    const CString line = KPWT(374) + ": " + KPWT(276) + " = " + number(m_results.m_mean) + " lx. " + maxName +
                         " = " + number(m_results.m_maximum) + " lx. " + minName + " = " +
                         number(m_results.m_minimum) + " lx.  " + maxName + "/" + minName + " = " + ratio;
    dc->SelectObject(&m_boldFont);
    // Stands at the top of the view square, in the margin above the drawing box. The bold font
    // stays selected until the caller's RestoreDC.
    dc->TextOut(box.left, m_layout.viewSquare.top + 1, line);
}
