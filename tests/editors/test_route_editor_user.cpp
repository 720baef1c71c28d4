// The route editor as a user works it: drawing routes and control points, selecting,
// deleting, undoing, properties, and how the editor ends.
#include "tests/editors/editor_fixture.h"

#include "editors/explanation_texts.h"
#include "platform/msgbox.h"
#include "resources/command_ids.h"

namespace {

using editors_test::Point;
using editors_test::Route;
using editors_test::RouteEditorTest;
using pv::test::Button;

// Clicks gather points in the dialog, Finish asks for the properties and turns them into a route
// in the edit state, and Apply copies that state into the room. The test checks each of these
// stages in turn.
TEST_F(RouteEditorTest, FourClicksAndFinishMakeARouteThatAcceptWritesIntoTheRoom)
{
    INT_PTR result = Run([&](CRouteEditorDlg& d) {
        pv::test::PressButton(&d, IDC_ROUTES_NEW_ROUTE);
        EXPECT_EQ(d.m_tool, rtNewRoute);
        EXPECT_STREQ(Text(d, IDC_ROUTES_EXPLANATION), ReadExplanationText(21));
        // Clicks a little off the grid points: snapping is on at the start.
        const double clicks[4][2] = {{1.1, 1}, {1, 5.2}, {5, 4.9}, {5.1, 8}};
        // Each click snaps to the nearest whole metre: (1.1, 1) becomes (1, 1) and (5, 4.9)
        // becomes (5, 5).
        for (const auto& c : clicks) ClickAt(d, c[0], c[1]);
        // The second release of a double click adds no second point.
        pv::test::DoubleClick(&d, At(d, 5, 8));
        // The points drawn so far are held apart from the edit state, so no route exists there
        // until Finish is confirmed.
        EXPECT_EQ(d.m_edit.state.routes.size(), 0u);
        AnswerPointDialog([](CDialog& p) {
            EXPECT_FALSE(p.GetDlgItem(IDC_CPOINT_X)->IsWindowEnabled());
            pv::test::TypeText(&p, IDC_CPOINT_NAME, "Main exit");
            pv::test::TypeText(&p, IDC_CPOINT_HEIGHT, "1.2");
            pv::test::PressButton(&p, IDOK);
        });
        // The menu opens inside the right click, so both the pick and the dialog's answer have to
        // be queued before it.
        pv::test::QueuePopupMenuPick(ID_ROUTE_FINISH);
        pv::test::MouseDown(&d, At(d, 7, 7), Button::Right);
        // A failed ASSERT inside the lambda returns from the lambda alone; Apply is then not
        // pressed and the checks after Run still execute.
        ASSERT_EQ(d.m_edit.state.routes.size(), 1u);
        pv::test::PressButton(&d, IDC_ROUTES_APPLY);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(room.m_routes.size(), 1u);
    const EvacuationRoute& r = room.m_routes[0];
    EXPECT_STREQ(r.name, "Main exit");
    // The dialog's target field was left alone, so the route keeps the value offered from the
    // room's own target for routes.
    EXPECT_EQ(r.requiredIlluminance, room.m_targetRoutes);
    EXPECT_EQ(r.pointCount, 4);
    // The typed height 1.2 becomes the z of all four vertices. Four points also confirm that the
    // double click on the last one added nothing.
    const std::vector<Point3D> expected = {{1, 1, 1.2}, {1, 5, 1.2}, {5, 5, 1.2}, {5, 8, 1.2}};
    EXPECT_EQ(r.vertices, expected);
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
}

TEST_F(RouteEditorTest, BackCancelAndTooFewPointsAddNoRoute)
{
    Run([&](CRouteEditorDlg& d) {
        pv::test::PressButton(&d, IDC_ROUTES_NEW_ROUTE);
        ClickAt(d, 1, 1);
        ClickAt(d, 2, 2);
        pv::test::QueuePopupMenuPick(ID_ROUTE_BACK);
        pv::test::MouseDown(&d, At(d, 4, 4), Button::Right);
        // Back removes just the latest point, so two clicks leave one.
        EXPECT_EQ(d.CollectedRoutePoints().size(), 1u);
        pv::test::ClearMessageBoxes();
        pv::test::QueuePopupMenuPick(ID_ROUTE_FINISH);
        pv::test::MouseDown(&d, At(d, 4, 4), Button::Right);
        ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
        EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, KPWT(252));
        // One point is too few for a route. Finish reports it and also discards the point, so the
        // next route starts from an empty list.
        EXPECT_EQ(d.CollectedRoutePoints().size(), 0u);
        // A route whose name dialog is cancelled is dropped without a message.
        ClickAt(d, 1, 1);
        ClickAt(d, 3, 1);
        AnswerPointDialog(nullptr);
        pv::test::ClearMessageBoxes();
        pv::test::QueuePopupMenuPick(ID_ROUTE_FINISH);
        pv::test::MouseDown(&d, At(d, 4, 4), Button::Right);
        EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
        EXPECT_TRUE(d.m_edit.state.routes.empty());
        // Ending with Apply matters: the empty room then shows that no route was made, which a
        // cancelled editor would not prove.
        pv::test::PressButton(&d, IDC_ROUTES_APPLY);
    });
    EXPECT_TRUE(room.m_routes.empty());
}

TEST_F(RouteEditorTest, SelectDeleteAndUndoTwice)
{
    room.m_routes = {Route("A", {{1, 1, 0}, {1, 8, 0}}), Route("B", {{6, 1, 0}, {6, 8, 0}})};
    room.m_controlPoints = {Point("P", {3, 3, 0})};
    Run([&](CRouteEditorDlg& d) {
        // Clicking a vertex selects the whole route; (1, 8) is the last vertex of A.
        ClickAt(d, 1, 8);
        EXPECT_EQ(d.m_edit.state.routes[0].selected, 1);
        CString text = Text(d, IDC_ROUTES_SELECTION);
        // The 1.0 is the required illuminance that Route gives when no third argument is passed,
        // printed with one decimal.
        EXPECT_STREQ(text, KPWT(22) + "\r\nA\r\n" + KPWT(287) + ": 1.0\r\n" + KPWT(19) + " 0.00\r\n");
        // With Control held the click adds P to the selection instead of replacing A, and the text
        // for a single item gives way to a general one.
        ClickAt(d, 3, 3, MK_CONTROL);
        EXPECT_STREQ(Text(d, IDC_ROUTES_SELECTION), KPWT(282));
        // Replies are queued ahead of the button press because the message box blocks until it is
        // answered. No must leave everything in place, Yes removes the route and the point
        // together.
        pv::test::QueueMessageBoxReply(IDNO);
        pv::test::PressButton(&d, IDC_ROUTES_DELETE);
        EXPECT_EQ(d.m_edit.state.routes.size(), 2u);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDC_ROUTES_DELETE);
        ASSERT_EQ(d.m_edit.state.routes.size(), 1u);
        EXPECT_STREQ(d.m_edit.state.routes[0].name, "B");
        EXPECT_TRUE(d.m_edit.state.points.empty());
        EXPECT_EQ(d.m_tool, rtSelect);  // the delete button's radio does not stay checked
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_ROUTES_DELETE))->GetCheck(), 0);
        // A click on empty space with nothing selected changes nothing: the undo still holds the delete.
        ClickAt(d, 9, 9);
        pv::test::PressButton(&d, IDC_ROUTES_UNDO);
        // One undo brings back both A and P, since they were deleted in a single step. The second
        // undo below must not take them away again.
        EXPECT_EQ(d.m_edit.state.routes.size(), 2u);
        EXPECT_EQ(d.m_edit.state.points.size(), 1u);
        pv::test::PressButton(&d, IDC_ROUTES_UNDO);
        EXPECT_EQ(d.m_edit.state.routes.size(), 2u);
        pv::test::PressButton(&d, IDC_ROUTES_APPLY);
    });
    EXPECT_EQ(room.m_routes.size(), 2u);
    EXPECT_EQ(room.m_routes[0].selected, 1);  // selection flags travel with the records
    EXPECT_EQ(room.m_controlPoints[0].selected, 1);
}

TEST_F(RouteEditorTest, FloorAndWallPointsTakeThePointOfTheClickAndThePropertiesDialog)
{
    Run([&](CRouteEditorDlg& d) {
        pv::test::PressButton(&d, IDC_ROUTES_FLOOR_POINT);
        AnswerPointDialog([&](CDialog& p) {
            // The fields show the snapped position: the click at (3.2, 3.9) gives 3 and 4.
            EXPECT_STREQ(Text(p, IDC_CPOINT_X), "3");
            EXPECT_STREQ(Text(p, IDC_CPOINT_Y), "4");
            EXPECT_STREQ(Text(p, IDC_CPOINT_NAME), KPWT(292));
            pv::test::TypeText(&p, IDC_CPOINT_NAME, "Stairs");
            pv::test::TypeText(&p, IDC_CPOINT_TARGET, "2");
            pv::test::PressButton(&p, IDOK);
        });
        ClickAt(d, 3.2, 3.9);  // no move before the click
        ASSERT_EQ(d.m_edit.state.points.size(), 1u);
        EXPECT_EQ(d.m_edit.state.points[0].position, Point3D(3, 4, 0));
        // A floor point faces straight up, while the wall point further down gets a horizontal
        // normal into the room.
        EXPECT_EQ(d.m_edit.state.points[0].normal, Point3D(0, 0, 1));
        // Cancelling the dialog adds nothing and says nothing.
        pv::test::ClearMessageBoxes();
        AnswerPointDialog(nullptr);
        ClickAt(d, 5, 5);
        EXPECT_EQ(d.m_edit.state.points.size(), 1u);
        EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());

        pv::test::PressButton(&d, IDC_ROUTES_WALL_POINT);
        EXPECT_STREQ(Text(d, IDC_ROUTES_EXPLANATION), "");
        AnswerPointDialog([](CDialog& p) {
            EXPECT_FALSE(p.GetDlgItem(IDC_CPOINT_X)->IsWindowEnabled());  // it stays on its wall
            pv::test::PressButton(&p, IDOK);
        });
        ClickAt(d, 9.63, 6.37);  // near the wall x = 10, not snapped
        ASSERT_EQ(d.m_edit.state.points.size(), 2u);
        const ControlPoint& w = d.m_edit.state.points[1];
        // The foot on the wall is at x = 10 and the point is set 0.01 m from it along the normal
        // (-1, 0), which gives 9.99.
        EXPECT_NEAR(w.position.x, 9.99, 1e-9);
        // The click lands on a whole pixel, so the expected y is that pixel converted back to
        // world coordinates, not exactly 6.37.
        EXPECT_NEAR(w.position.y, d.m_canvas->ScreenToWorld(At(d, 9.63, 6.37).x, At(d, 9.63, 6.37).y).y, 1e-9);
        EXPECT_NEAR(w.normal.x, -1, 1e-12);
        EXPECT_NEAR(w.normal.y, 0, 1e-12);
        EXPECT_STREQ(w.name, "Stairs");  // the confirmed values are offered again
        EXPECT_EQ(w.requiredIlluminance, 2);

        // Properties of the floor point: a new position.
        pv::test::PressButton(&d, IDC_ROUTES_SELECT);
        ClickAt(d, 3, 4);
        AnswerPointDialog([](CDialog& p) {
            pv::test::TypeText(&p, IDC_CPOINT_X, "3.5");
            pv::test::TypeText(&p, IDC_CPOINT_HEIGHT, "0.8");
            pv::test::PressButton(&p, IDOK);
        });
        pv::test::PressButton(&d, IDC_ROUTES_PROPERTIES);
        // Y was not typed and stays 4, and the height field ends up in z.
        EXPECT_EQ(d.m_edit.state.points[0].position, Point3D(3.5, 4, 0.8));
        // Find returns -1 when the text is absent, so this checks that the selection text was
        // refreshed with the new X, printed with two decimals.
        EXPECT_NE(Text(d, IDC_ROUTES_SELECTION).Find("X=3.50"), -1);
        // The properties are undoable.
        pv::test::PressButton(&d, IDC_ROUTES_UNDO);
        EXPECT_EQ(d.m_edit.state.points[0].position, Point3D(3, 4, 0));
        pv::test::PressButton(&d, IDC_ROUTES_APPLY);
    });
    ASSERT_EQ(room.m_controlPoints.size(), 2u);
    EXPECT_STREQ(room.m_controlPoints[0].name, "Stairs");
}

TEST_F(RouteEditorTest, PropertiesOfSeveralChangeOnlyTheTouchedFields)
{
    room.m_routes = {Route("A", {{1, 1, 0.5}, {1, 8, 0.5}}, 1.5)};
    room.m_controlPoints = {Point("P", {3, 3, 0}, 2), Point("Q", {4, 4, 1}, 7)};
    Run([&](CRouteEditorDlg& d) {
        pv::test::PressButton(&d, IDC_ROUTES_BOX_SELECT);
        ClickAt(d, 0.5, 0.5);
        // The two clicks are opposite corners of the box. It holds (1, 1) of the route, P and Q,
        // hence three selected items, although the route's other vertex at (1, 8) lies outside.
        ClickAt(d, 4.5, 4.5);  // the route has one vertex in the box
        EXPECT_EQ(d.m_edit.state.SelectedRoutes() + d.m_edit.state.SelectedPoints(), 3);
        AnswerPointDialog([](CDialog& p) {
            // One name cannot serve three items, so the field is disabled and empty; the height
            // can still be set for all of them.
            EXPECT_FALSE(p.GetDlgItem(IDC_CPOINT_NAME)->IsWindowEnabled());
            EXPECT_STREQ(Text(p, IDC_CPOINT_NAME), "");
            pv::test::TypeText(&p, IDC_CPOINT_HEIGHT, "2");
            pv::test::PressButton(&p, IDOK);
        });
        pv::test::PressButton(&d, IDC_ROUTES_PROPERTIES);
        pv::test::PressButton(&d, IDC_ROUTES_APPLY);
    });
    EXPECT_EQ(room.m_routes[0].requiredIlluminance, 1.5);
    // Vertex 1 lay outside the selection box, yet its z changes too: a selected route is changed
    // as a whole. The illuminances 1.5, 2 and 7 were not typed and stay different.
    EXPECT_EQ(room.m_routes[0].vertices[1].z, 2);
    EXPECT_EQ(room.m_controlPoints[0].requiredIlluminance, 2);
    EXPECT_EQ(room.m_controlPoints[1].requiredIlluminance, 7);
    EXPECT_EQ(room.m_controlPoints[1].position, Point3D(4, 4, 2));
}

TEST_F(RouteEditorTest, EnterChangesNothingAndEscapeAfterEditsAsksFirst)
{
    room.m_controlPoints = {Point("P", {3, 3, 0})};
    const std::vector<ControlPoint> before = room.m_controlPoints;
    // Escape with no edits closes at once.
    pv::test::ClearMessageBoxes();
    EXPECT_EQ(Run([](CRouteEditorDlg& d) { pv::test::PressKey(&d, VK_ESCAPE); }), IDCANCEL);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());

    bool stillOpen = false;
    INT_PTR result = Run([&](CRouteEditorDlg& d) {
        ClickAt(d, 3, 3);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDC_ROUTES_DELETE);
        ASSERT_TRUE(d.m_edit.state.points.empty());
        // With the focus on Delete, Enter would press that button under the usual dialog handling,
        // or close the dialog through its default button. Neither may happen here.
        pv::test::SetFocusTo(&d, IDC_ROUTES_DELETE);
        pv::test::PressKey(&d, VK_RETURN);
        EXPECT_TRUE(d.IsModalRunning());
        EXPECT_TRUE(d.m_edit.state.points.empty());  // Enter pressed no focused button
        pv::test::ClearMessageBoxes();
        // No keeps the editor running and Yes, queued further down, lets it close. The state is
        // stored in stillOpen because the dialog is gone once Run returns.
        pv::test::QueueMessageBoxReply(IDNO);
        pv::test::PressKey(&d, VK_ESCAPE);
        ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
        EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, KPWT(440));
        stillOpen = d.IsModalRunning();
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(room.m_controlPoints.size(), 1u);
    EXPECT_EQ(room.m_controlPoints[0].position, before[0].position);
    // The click selected the point, but in the editor's own copy. Without Apply neither the
    // selection nor the deletion reaches the room.
    EXPECT_EQ(room.m_controlPoints[0].selected, 0);
}

// Points of an unfinished route are not yet in the edit state, so Escape has to take them into
// account as well as the finished edits.
TEST_F(RouteEditorTest, EscapeWhileARouteIsBeingDrawnAsksFirst)
{
    bool asked = false, stillOpen = false;
    Run([&](CRouteEditorDlg& d) {
        pv::test::PressButton(&d, IDC_ROUTES_NEW_ROUTE);
        ClickAt(d, 2, 2);
        ClickAt(d, 6, 2);
        ASSERT_EQ(d.CollectedRoutePoints().size(), 2u);
        pv::test::ClearMessageBoxes();
        pv::test::QueueMessageBoxReply(IDNO);
        pv::test::PressKey(&d, VK_ESCAPE);
        // The list was cleared just before the key press, so exactly one entry means that this
        // Escape asked.
        asked = pv::test::ShownMessageBoxes().size() == 1u;
        stillOpen = d.IsModalRunning();
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
    EXPECT_TRUE(asked);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(room.m_routes.empty());
}

}  // namespace
