// Navigation shared by the editors: the fit of a room, zoom clicks and their limits,
// the zoom menu and typed zoom, the ruler pan, the grid step and the cursor rule.
#include "tests/editors/editor_fixture.h"

#include "editors/plan_navigation.h"
#include "editors/value_input_dlg.h"
#include "platform/cursor.h"
#include "resources/command_ids.h"

namespace {

using editors_test::RouteEditorTest;
using pv::test::Button;

// The outline is a flat list of four numbers per vertex: x, y, arc number (0 for a straight wall)
// and height. Each arc record has four numbers too, the centre and a point on the arc.
CRoom RoomWith(std::vector<double> outline, std::vector<double> arcs = {})
{
    CRoom r;
    r.m_outline = outline;
    r.m_arcs = arcs;
    return r;
}

// The first argument is the plot's height divided by its width, and the box returned must have
// that ratio so that the plan isn't distorted.
TEST(FitPlanBox, TakesArcBulgesAndMarginsAndNeverAnEmptyBox)
{
    // The side that fills the plot gets the margin and the other is centred. The square needs 10
    // of height against 10 * 0.9 = 9 from its width, so height leads; the wide room has 9 against
    // 5 and the arc room 15 * 0.9 = 13.5 against 10, so width leads.
    struct Case {
        const char* what;
        CRoom room;
        double xMin, xMax, yMin, yMax;
    } cases[] = {
        // Square: y margins of 2.5 % of the height, x centred with width height / 0.9.
        {"square", RoomWith({0, 0, 0, 3, 0, 10, 0, 3, 10, 10, 0, 3, 10, 0, 0, 3, 0, 0, 0, 3}), 5 - 10.5 / 0.9 / 2,
         5 + 10.5 / 0.9 / 2, -0.25, 10.25},
        // Twice as wide as high: x margins of 0.025 * 0.9 * width on each side.
        {"wide", RoomWith({0, 0, 0, 3, 0, 5, 0, 3, 10, 5, 0, 3, 10, 0, 0, 3, 0, 0, 0, 3}), -0.225, 10.225,
         2.5 - 0.9 * 10.45 / 2, 2.5 + 0.9 * 10.45 / 2},
        // The arc from (10, 0) to (10, 10) about (10, 5) through (15, 5) bulges to x = 15.
        {"arc", RoomWith({0, 0, 0, 3, 0, 10, 0, 3, 10, 10, 0, 3, 10, 0, 1, 3, 0, 0, 0, 3}, {10, 5, 15, 5}), -0.3375,
         15.3375, 5 - 0.9 * 15.675 / 2, 5 + 0.9 * 15.675 / 2},
        // An outline of one point gets a box of 1 m about it.
        {"point", RoomWith({2, 2, 0, 3, 2, 2, 0, 3}), 2 - 1.05 / 0.9 / 2, 2 + 1.05 / 0.9 / 2, 1.475, 2.525},
        // An arc number without its record counts as the vertex alone.
        {"missing arc", RoomWith({0, 0, 0, 3, 0, 10, 7, 3, 10, 10, 0, 3, 10, 0, 0, 3, 0, 0, 0, 3}),
         5 - 10.5 / 0.9 / 2, 5 + 10.5 / 0.9 / 2, -0.25, 10.25},
    };
    for (const Case& c : cases) {
        PlanBox b = PlanNavigation::FitPlanBox(0.9, c.room);
        EXPECT_NEAR(b.xMin, c.xMin, 1e-6) << c.what;
        EXPECT_NEAR(b.xMax, c.xMax, 1e-6) << c.what;
        EXPECT_NEAR(b.yMin, c.yMin, 1e-6) << c.what;
        EXPECT_NEAR(b.yMax, c.yMax, 1e-6) << c.what;
    }
}

TEST(FitPlanBox, TakesTheLinkedDrawingsExtentsInMetres)
{
    CRoom room;
    CZKR drawing;
    drawing.m_path = "plan.dxf";
    // The extents become -5 to 20 m by 0 to 10 m. Width leads, as 25 * 0.9 = 22.5 exceeds 10, and
    // the margin is 0.025 * 25 * 0.9 = 0.5625 m on each side.
    drawing.m_units = 2;  // millimetres
    drawing.m_minX = -5000;
    drawing.m_maxX = 20000;
    drawing.m_minY = 0;
    drawing.m_maxY = 10000;
    PlanBox b = PlanNavigation::FitPlanBox(0.9, room, &drawing);
    EXPECT_NEAR(b.xMin, -5 - 0.025 * 25 * 0.9, 1e-9);
    EXPECT_NEAR(b.xMax, 20 + 0.025 * 25 * 0.9, 1e-9);
    drawing.m_path = "";
    EXPECT_NEAR(PlanNavigation::FitPlanBox(0.9, room, &drawing).yMax, 10.25, 1e-9);
}

TEST(PlanNavigation, ZoomClicksStopAtTheirLimitsAndPansAreReversible)
{
    CPlanCanvas canvas(0, 0, 579, 534, 10, 9, 0, 0, 's');
    PlanNavigation nav(kRouteEditorNavigation);
    nav.Attach(&canvas);
    nav.m_zoomOut = 1;
    // Each click halves the zoom, starting from 100. Ten halvings give 0.09765625 and the eleventh
    // is refused, so the last value repeats. Halving is exact in binary, which allows comparison
    // without a tolerance.
    const double out[] = {50, 25, 12.5, 6.25, 3.125, 1.5625, 0.78125, 0.390625, 0.1953125, 0.09765625, 0.09765625};
    for (double expected : out) {
        nav.ZoomClick(Point3D(5, 4.5, 0));
        EXPECT_EQ(canvas.m_zoomPercent, expected);
    }
    // Starting from 12000, one click doubles to 24000; the next would give 48000 and must leave
    // the zoom unchanged.
    canvas.SetZoom(12000, 5, 4.5);
    nav.m_zoomOut = 0;
    nav.ZoomClick(Point3D(5, 4.5, 0));
    EXPECT_EQ(canvas.m_zoomPercent, 24000);
    nav.ZoomClick(Point3D(5, 4.5, 0));
    EXPECT_EQ(canvas.m_zoomPercent, 24000);
    // At 200 % the 10 by 9 m plan shows 5 by 4.5 m, so a tenth is 0.5 m across and 0.45 m up.
    canvas.SetZoom(200, 5, 4.5);
    const double xMin = canvas.m_xMin, yMin = canvas.m_yMin;
    nav.PanByTenth(kRulerUp);
    EXPECT_NEAR(canvas.m_yMin, yMin + 0.45, 1e-12);
    EXPECT_NEAR(canvas.m_xMin, xMin, 1e-12);
    // Undoes the pan up before moving right, so that the final checks compare both axes with the
    // starting corner.
    nav.PanByTenth(kRulerDown);
    nav.PanByTenth(kRulerRight);
    EXPECT_NEAR(canvas.m_xMin, xMin + 0.5, 1e-12);
    nav.PanByTenth(kRulerLeft);
    EXPECT_NEAR(canvas.m_xMin, xMin, 1e-12);
    EXPECT_NEAR(canvas.m_yMin, yMin, 1e-12);
    // The pick tolerance follows: 1.5 times the world length of 1/80 of the plot width.
    EXPECT_NEAR(canvas.m_pickTolerance, 1.5 * 6 * 5 / double(579 - 46), 1e-12);
}

TEST(PlanNavigation, GridStepCursorAndCoordinates)
{
    CPlanCanvas canvas(0, 0, 579, 534, 10, 9, 0, 0, 's');
    PlanNavigation nav(kRouteEditorNavigation);
    nav.Attach(&canvas);
    // The rows build on each other: step is the value in force after the row, so a refused text
    // must leave the previous one. Texts such as inf, nan and 0x10 are refused although C's number
    // parsing accepts them, while a leading blank and a trailing unit are allowed.
    struct Step {
        const char* text;
        bool taken;
        double step;
    } steps[] = {{"0.05", false, 1}, {"100", true, 100}, {"abc", false, 100}, {"0.1", true, 0.1},
                 {"inf", false, 0.1}, {"nan", false, 0.1}, {"0x10", false, 0.1}, {" 2.5m", true, 2.5}};
    for (const Step& s : steps) {
        EXPECT_EQ(nav.SetGridStep(s.text), s.taken) << s.text;
        EXPECT_EQ(canvas.m_gridStep, s.step) << s.text;
    }
    EXPECT_STREQ(nav.GridStepText(), "2.50");
    // A ruler zone wins over the tool: kRulerDown with tool 5 still gives the ruler's cursor.
    // Inside the plot, zone 0, tool 5 shows one of the zoom cursors according to zoomOut, and tool
    // 0 gives 0, meaning no special cursor.
    struct Cursor {
        int zone, tool, zoomOut;
        UINT id;
    } cursors[] = {{kRulerUp, 0, 0, IDC_RULER_UP},   {kRulerDown, 5, 0, IDC_RULER_DOWN},
                   {kRulerLeft, 0, 1, IDC_RULER_LEFT}, {kRulerRight, 6, 0, IDC_RULER_RIGHT},
                   {0, 0, 0, 0},                      {0, 5, 0, IDC_ZOOM_IN_CURSOR},
                   {0, 5, 1, IDC_ZOOM_OUT_CURSOR}};
    for (const Cursor& c : cursors) {
        nav.m_zoomOut = c.zoomOut;
        EXPECT_EQ(nav.CursorFor(c.zone, c.tool), c.id) << c.zone << " " << c.tool;
    }
    POINT p = canvas.WorldToScreen(2, 3);
    // The expected text is made from the pixel's own world position, because rounding to a whole
    // pixel moves it slightly away from (2, 3).
    Point3D w = canvas.ScreenToWorld(p.x, p.y);
    CString expected;
    expected.Format("( %.2f , %.2f )", w.x, w.y);
    EXPECT_STREQ(nav.CoordinateText(p.x, p.y), expected);
}

// Runs through the navigation in one open editor, so each block starts from the zoom and position
// the block before it left.
TEST_F(RouteEditorTest, ZoomToolMenuTypedZoomRulerPanAndGridControls)
{
    Run([&](CRouteEditorDlg& d) {
        CPlanCanvas& c = *d.m_canvas;
        PlanBox fit = PlanNavigation::FitPlanBox(0.9, room);
        // Compared exactly, since the editor is expected to show the very box FitPlanBox returns
        // for this room.
        EXPECT_EQ(c.m_xMin, fit.xMin);
        EXPECT_EQ(c.m_yMax, fit.yMax);
        EXPECT_STREQ(Text(d, IDC_ROUTES_GRID_STEP), "1.00");
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_ROUTES_SNAP), 1u);

        pv::test::PressButton(&d, IDC_ROUTES_ZOOM);
        pv::test::MouseMove(&d, At(d, 5, 5));
        EXPECT_EQ(CursorId(GetCursor()), IDC_ZOOM_IN_CURSOR);
        const CPoint click = At(d, 2, 3);
        // Converted before the click, because the zoom changes the mapping and the same pixel then
        // stands for another point.
        const Point3D clicked = c.ScreenToWorld(click.x, click.y);
        pv::test::Click(&d, click);
        EXPECT_EQ(c.m_zoomPercent, 200);
        EXPECT_NEAR((c.m_xMin + c.m_xMax) / 2, clicked.x, 1e-9);
        EXPECT_NEAR((c.m_yMin + c.m_yMax) / 2, clicked.y, 1e-9);
        // The choice is queued before the right press, since the popup menu opens and returns
        // within it.
        pv::test::QueuePopupMenuPick(ID_ZOOM_OUT);
        pv::test::MouseDown(&d, At(d, 2, 3), Button::Right);
        EXPECT_EQ(d.m_zoomMenu.GetMenuState(ID_ZOOM_OUT, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
        // The cursor is set as the mouse moves, so a move is needed before the new zoom direction
        // shows.
        pv::test::MouseMove(&d, At(d, 2, 3));
        EXPECT_EQ(CursorId(GetCursor()), IDC_ZOOM_OUT_CURSOR);
        pv::test::Click(&d, At(d, 2, 3));
        EXPECT_EQ(c.m_zoomPercent, 100);

        // Typed zoom: refused values stay in dialog 290, a good one zooms about the menu's point.
        const CPoint menuAt = At(d, 4, 6);
        const Point3D menuPoint = c.ScreenToWorld(menuAt.x, menuAt.y);
        // The handler runs while the dialog is open and tries two values in it: 12000.5 is refused
        // with a message, and 150.5 is accepted and closes it.
        pv::test::OnNextDialog(IDD_VALUE_INPUT, [](CDialog& v) {
            EXPECT_STREQ(Text(v, IDC_VALUE_EDIT), "100");
            pv::test::QueueMessageBoxReply(IDOK);
            pv::test::TypeText(&v, IDC_VALUE_EDIT, "12000.5");
            pv::test::PressButton(&v, IDOK);
            // A refused value must leave the dialog running, or the second attempt would have
            // nothing to type into.
            EXPECT_TRUE(v.IsModalRunning());
            pv::test::TypeText(&v, IDC_VALUE_EDIT, "150.5");
            pv::test::PressButton(&v, IDOK);
        });
        pv::test::QueuePopupMenuPick(ID_ZOOM_VALUE);
        pv::test::MouseDown(&d, menuAt, Button::Right);
        EXPECT_EQ(c.m_zoomPercent, 150.5);
        EXPECT_NEAR((c.m_xMin + c.m_xMax) / 2, menuPoint.x, 1e-9);
        EXPECT_NEAR((c.m_yMin + c.m_yMax) / 2, menuPoint.y, 1e-9);

        // Ruler arrows pan by a tenth of the span, outside the plot in any tool.
        const double yMin = c.m_yMin, span = c.m_yMax - c.m_yMin;
        const RECT& v = c.m_vRuler->m_rect;
        pv::test::MouseMove(&d, CPoint(v.left + 2, v.top + 2));
        EXPECT_EQ(CursorId(GetCursor()), IDC_RULER_UP);
        // The arrow zones sit at the ends of the ruler, so 2 pixels inside its top edge pans up
        // and 2 pixels inside its bottom edge pans back.
        pv::test::Click(&d, CPoint(v.left + 2, v.top + 2));
        EXPECT_NEAR(c.m_yMin, yMin + 0.1 * span, 1e-9);
        pv::test::Click(&d, CPoint(v.left + 2, v.bottom - 2));
        EXPECT_NEAR(c.m_yMin, yMin, 1e-9);

        // Grid: shown and snapped at the start; the controls toggle them.
        pv::test::PressButton(&d, IDC_ROUTES_SHOW_GRID);
        EXPECT_EQ(c.m_showGrid, 0);
        pv::test::PressButton(&d, IDC_ROUTES_SNAP);
        EXPECT_EQ(d.m_snapToGrid, 0);
        pv::test::TypeText(&d, IDC_ROUTES_GRID_STEP, "0.05");
        // Answers the message about the refused 0.05; the field must then return to the step still
        // in force.
        pv::test::QueueMessageBoxReply(IDOK);
        pv::test::PressButton(&d, IDC_ROUTES_GRID_STEP_SET);
        EXPECT_STREQ(Text(d, IDC_ROUTES_GRID_STEP), "1.00");
        pv::test::TypeText(&d, IDC_ROUTES_GRID_STEP, "0.5");
        pv::test::PressButton(&d, IDC_ROUTES_GRID_STEP_SET);
        EXPECT_EQ(c.m_gridStep, 0.5);
        EXPECT_STREQ(Text(d, IDC_ROUTES_GRID_STEP), "0.50");
        // Coordinates inside the plot, none outside.
        pv::test::MouseMove(&d, At(d, 2, 3));
        EXPECT_NE(Text(d, IDC_ROUTES_POSITION).Find("2.0"), -1);
        // Still on the vertical ruler but 40 pixels below its top, so the mouse is outside the
        // plot.
        pv::test::MouseMove(&d, CPoint(v.left + 2, v.top + 40));
        EXPECT_STREQ(Text(d, IDC_ROUTES_POSITION), "");
    });
}

}  // namespace
