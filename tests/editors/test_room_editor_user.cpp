// The room editor as a user works it: outlines drawn by clicks, arc walls, typed
// vertices, doors, panels, undo, and how the editor ends.
#include "tests/editors/room_editor_fixture.h"

#include <cmath>

#include "editors/explanation_texts.h"

namespace {

using editors_test::RoomEditorTest;
using pv::test::Button;

// The rectangle measures 8 by 5, area 40; the L is 24 + 18 = 42.
TEST_F(RoomEditorTest, OutlinesTracedByClicksBecomeTheRoomOnAccept)
{
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> corners;
        double area;
    } cases[] = {
        {"rectangle", {{1, 1}, {9, 1}, {9, 6}, {1, 6}}, 40},
        {"L", {{0, 0}, {8, 0}, {8, 3}, {3, 3}, {3, 9}, {0, 9}}, 8 * 3 + 3 * 6},
    };
    for (const Case& c : cases) {
        // Starts from the default room, so the wall colours left by one case cannot reach the
        // next.
        room = CRoom();
        INT_PTR result = Run([&](CRoomEditorDlg& d) {
            EXPECT_EQ(d.m_edit.traceFree, 1) << "no drawing linked: the trace starts free";
            TraceOutline(d, c.corners);
            Accept(d);
        });
        EXPECT_EQ(result, IDOK) << c.what;
        std::vector<double> expected;
        // The loop runs one past the last corner and the modulo brings back the first: 4 corners
        // give 5 vertices. The third number is 0 because these walls are straight, and the fourth
        // is the room's height.
        for (size_t i = 0; i <= c.corners.size(); ++i) {
            const auto& [x, y] = c.corners[i % c.corners.size()];
            expected.insert(expected.end(), {x, y, 0.0, room.m_height});
        }
        EXPECT_EQ(room.m_outline, expected) << c.what;
        EXPECT_EQ(room.m_wallCount, int(c.corners.size())) << c.what;
        // With another wall count the walls turn grey; floor and ceiling stay and the
        // third triple is the floor's. Four walls keep their colours.
        std::vector<int> colours = CRoom().m_wallColours;
        // Three numbers per wall come first, then three triples for the rest: six walls give 18
        // greys and 9 more, 27 in all.
        if (c.corners.size() != 4) {
            colours.assign(3 * c.corners.size(), 128);
            colours.insert(colours.end(), {140, 160, 130, 230, 230, 230, 140, 160, 130});
        }
        EXPECT_EQ(room.m_wallColours, colours) << c.what;
        EXPECT_NEAR(room.ComputeFloorArea(), c.area, 1e-9) << c.what;
        EXPECT_TRUE(pv::test::UnscriptedDialogs().empty()) << c.what;
    }
}

TEST_F(RoomEditorTest, ArcWallDoorPanelTypedVertexAndUndo)
{
    INT_PTR result = Run([&](CRoomEditorDlg& d) {
        // The wall from vertex 1 to vertex 2 (0,0)-(0,10) bent in through (2, 5).
        pv::test::PressButton(&d, IDC_ROOMED_ARC_WALL);
        // The help box follows the mode, so it is read after the button and compared with the text
        // for this mode.
        CString help;
        d.m_helpEdit.GetWindowText(help);
        EXPECT_STREQ(help, ReadExplanationText(17));
        // A wall is picked by the vertex where it ends, so the drag starts at (0, 10) and not in
        // the middle of the wall.
        DragFrom(d, 0, 10, 2, 5);
        ASSERT_EQ(d.m_edit.state.arcs.size(), 4u);
        // Index 6 = 1 * 4 + 2 is the arc flag of vertex 2.
        EXPECT_EQ(d.m_edit.state.outline[6], 1.0);
        const double* arc = d.m_edit.state.arcs.data();
        // The centre must be equally far from both wall ends and the through point. For (0, 0),
        // (0, 10) and (2, 5) that is (-5.25, 5) with radius 7.25.
        const double r = std::hypot(arc[0] - 0, arc[1] - 0);
        EXPECT_NEAR(std::hypot(arc[0] - 0, arc[1] - 10), r, 1e-9);
        EXPECT_NEAR(std::hypot(arc[0] - arc[2], arc[1] - arc[3]), r, 1e-9);
        EXPECT_TRUE(d.GetDlgItem(IDC_ROOMED_UNDO)->IsWindowEnabled());

        // A typed vertex 2 keeps the arc through its through point, centre recomputed.
        pv::test::OnNextDialog(IDD_POINT_INPUT, [](CDialog& p) {
            pv::test::TypeText(&p, IDC_POINT_X, "1");
            pv::test::TypeText(&p, IDC_POINT_Y, "11");
            pv::test::PressButton(&p, IDOK);
        });
        // No vertex is picked before this: the typed point goes to the one from which the arc was
        // dragged.
        pv::test::PressButton(&d, IDC_ROOMED_TYPE_VERTEX);
        EXPECT_EQ(d.m_edit.state.outline[4], 1.0);
        EXPECT_EQ(d.m_edit.state.outline[5], 11.0);
        // The pointer is taken again, because the edit may have given the vector new storage.
        arc = d.m_edit.state.arcs.data();
        const double r2 = std::hypot(arc[0], arc[1]);
        EXPECT_NEAR(std::hypot(arc[0] - 1, arc[1] - 11), r2, 1e-9);
        EXPECT_NEAR(std::hypot(arc[0] - arc[2], arc[1] - arc[3]), r2, 1e-9);

        // Undo takes the typed vertex back, once.
        pv::test::PressButton(&d, IDC_ROOMED_UNDO);
        EXPECT_EQ(d.m_edit.state.outline[4], 0.0);
        EXPECT_EQ(d.m_edit.state.outline[5], 10.0);
        // One step is kept: with the typed vertex taken back, the arc wall stays and the button
        // goes grey.
        EXPECT_FALSE(d.GetDlgItem(IDC_ROOMED_UNDO)->IsWindowEnabled());

        // A door on the south wall (10,0)-(0,0); its leaf opens into the room.
        pv::test::PressButton(&d, IDC_ROOMED_PLACE_DOOR);
        // The click is 0.3 m inside the room; the door goes to the foot of that point on the wall,
        // so the hinge has y = 0.
        ClickAt(d, 5, 0.3);
        ASSERT_EQ(d.m_edit.state.doors.size(), 1u);
        const RoomDoor& door = d.m_edit.state.doors[0];
        EXPECT_NEAR(door.hinge.y, 0, 1e-12);
        EXPECT_NEAR(door.swingB.x, door.hinge.x, 1e-12);
        EXPECT_NEAR(door.swingB.y, project.m_doorWidth, 1e-12) << "leaf tip inside the room";
        EXPECT_NEAR(door.swingA.y, 0, 1e-12);
        // The jamb may lie on either side of the hinge, so the distance is compared without its
        // sign.
        EXPECT_NEAR(std::fabs(door.swingA.x - door.hinge.x), project.m_doorWidth, 1e-12) << "far jamb on the wall";

        // A panel polyline of three points makes two panels 2.5 m high.
        pv::test::PressButton(&d, IDC_ROOMED_PANEL_LINE);
        for (auto [x, y] : {std::pair{2, 2}, {2, 6}, {6, 6}}) ClickAt(d, x, y);
        // Prepared before the menu pick, which opens the panel dialog and finishes the polyline.
        AnswerPanelDialog("2.5");
        MenuAt(d, 7, 7, ID_ROUTE_FINISH);
        ASSERT_EQ(d.m_edit.state.panels.size(), 2u);
        // Neighbouring panels share a point: the second runs from the middle click to the last,
        // with the typed height on its second corner.
        EXPECT_EQ(d.m_edit.state.panels[1].corner[0], Point3D(2, 6, 0));
        EXPECT_EQ(d.m_edit.state.panels[1].corner[1], Point3D(6, 6, 2.5));
        EXPECT_TRUE(d.m_edit.panelPoints.empty());
        Accept(d);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(room.m_arcs.size(), 4u);
    // The bent wall still counts as one; it is not split into pieces.
    EXPECT_EQ(room.m_wallCount, 4);
    EXPECT_EQ(room.m_doors.size(), 1u);
    EXPECT_EQ(room.m_panels.size(), 2u);
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
}

TEST_F(RoomEditorTest, VertexToolsInsertDragAndDelete)
{
    Run([&](CRoomEditorDlg& d) {
        // A reference into the open editor, so the checks after each step see its current state.
        RoomEditState& s = d.m_edit.state;
        pv::test::PressButton(&d, IDC_ROOMED_INSERT_VERTEX);
        pv::test::MouseMove(&d, At(d, 10.4, 4));
        ClickAt(d, 10.4, 4);
        // Four corners, the new one and the closing copy. The vertex goes between (10, 10) and
        // (10, 0), at index 3, so its x is at 3 * 4 = 12.
        ASSERT_EQ(s.VertexCount(), 6);
        EXPECT_EQ(s.selectedVertex, 3);
        EXPECT_NEAR(s.outline[12], 10, 1e-12) << "the foot on the east wall";
        EXPECT_TRUE(d.GetDlgItem(IDC_ROOMED_UNDO)->IsWindowEnabled()) << "an insertion can be undone";
        // Dragging vertex 1 moves the closing copy with it (snapped to the grid).
        pv::test::PressButton(&d, IDC_ROOMED_DRAG_VERTEX);
        // The release at (1.1, 0.9) snaps to (1, 1). With six vertices the closing copy starts at
        // index 5 * 4 = 20; were it left behind, the outline would no longer be closed.
        DragFrom(d, 0, 0, 1.1, 0.9);
        EXPECT_EQ(s.outline[0], 1.0);
        EXPECT_EQ(s.outline[1], 1.0);
        EXPECT_EQ(s.outline[20], 1.0);
        EXPECT_EQ(s.outline[21], 1.0);
        // A click beside every vertex selects none and leaves the undo of the drag.
        ClickAt(d, 5, 5);
        EXPECT_EQ(s.selectedVertex, -1);
        pv::test::PressButton(&d, IDC_ROOMED_UNDO);
        EXPECT_EQ(s.outline[0], 0.0) << "the stray click did not take the drag's undo";
        // Delete vertex 1: the closing copy follows the new first vertex.
        ClickAt(d, 0, 0);
        EXPECT_EQ(s.selectedVertex, 0);
        pv::test::PressButton(&d, IDC_ROOMED_DELETE_VERTEX);
        EXPECT_EQ(s.VertexCount(), 5);
        // Compares whole vertices, the last four numbers with the first four, so flag and height
        // must agree as well as the position.
        EXPECT_EQ(std::vector<double>(s.outline.end() - 4, s.outline.end()),
                  std::vector<double>(s.outline.begin(), s.outline.begin() + 4));
        pv::test::PressButton(&d, IDC_ROOMED_DELETE_VERTEX);
        pv::test::PressButton(&d, IDC_ROOMED_DELETE_VERTEX);
        // Three stored vertices are two distinct ones and the closing copy. The next deletion is
        // refused without changing the count.
        EXPECT_EQ(s.VertexCount(), 3) << "the last two distinct vertices stay";
        pv::test::PressButton(&d, IDC_ROOMED_DELETE_VERTEX);
        EXPECT_EQ(s.VertexCount(), 3);
    });
}

TEST_F(RoomEditorTest, RefusedOutlinesKeepTheEditorOpen)
{
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> corners;
        int text;
    } cases[] = {
        {"crossing walls", {{0, 0}, {6, 6}, {6, 0}, {0, 6}}, 72},
    };
    for (const Case& c : cases) {
        // A copy of the room as it was, since a refused accept must not write even part of the new
        // outline.
        const CRoom before = room;
        bool open = false;
        Run([&](CRoomEditorDlg& d) {
            TraceOutline(d, c.corners);
            pv::test::ClearMessageBoxes();
            Accept(d);
            // Read after Accept and while the dialog still exists: the refusal has to leave it on
            // screen.
            open = d.IsWindowVisible();
            // Two boxes in this order: the question with the room's name, then the reason for the
            // refusal. The second box shows that the outline is checked after the question has
            // been answered.
            EXPECT_EQ(Shown(), std::vector<CString>({FillName(KPWT(68), room.m_name), KPWT(c.text)})) << c.what;
            // The refused outline is still an unsaved edit, so Escape asks before the editor can
            // close.
            pv::test::QueueMessageBoxReply(IDYES);
            pv::test::PressKey(&d, VK_ESCAPE);
        });
        EXPECT_TRUE(open) << c.what;
        EXPECT_EQ(room.m_outline, before.m_outline) << c.what;
    }
}

TEST_F(RoomEditorTest, EndingTheEditorWritesOnlyOnAccept)
{
    // Every row makes the same edits and differs in the last step; written says whether room and
    // project must hold them afterwards.
    struct Case {
        const char* what;
        std::function<void(CRoomEditorDlg&)> end;
        INT_PTR result;
        bool written;
    } cases[] = {
        {"accepted", [](CRoomEditorDlg& d) { Accept(d); }, IDOK, true},
        {"accept answered No",
         [](CRoomEditorDlg& d) {
             pv::test::QueueMessageBoxReply(IDNO);
             pv::test::PressButton(&d, IDC_ROOMED_ACCEPT);
         },
         IDCANCEL, false},
        {"Escape confirmed",
         [](CRoomEditorDlg& d) {
             pv::test::QueueMessageBoxReply(IDYES);
             pv::test::PressKey(&d, VK_ESCAPE);
         },
         IDCANCEL, false},
    };
    for (const Case& c : cases) {
        room = CRoom();
        // The door size is written to the project, so it needs a fresh start as much as the room
        // does.
        project = CProject();
        pv::test::ClearMessageBoxes();
        INT_PTR result = Run([&](CRoomEditorDlg& d) {
            // New door size, heights and a moved vertex.
            pv::test::OnNextDialog(IDD_DOOR_PROPERTIES, [](CDialog& p) {
                pv::test::TypeText(&p, IDC_DOOR_WIDTH, "1.2");
                pv::test::TypeText(&p, IDC_DOOR_HEIGHT, "2.4");
                pv::test::PressButton(&p, IDOK);
            });
            pv::test::PressButton(&d, IDC_ROOMED_DOOR_SIZE);
            // The new size sits in the editor's own template first; the project takes it over on
            // accept.
            EXPECT_EQ(d.m_edit.doorTemplate.width, 1.2);
            pv::test::OnNextDialog(IDD_WORK_PLANE, [](CDialog& p) {
                pv::test::TypeText(&p, IDC_WORK_PLANE_EDIT, "0.8");
                pv::test::TypeText(&p, IDC_WORK_PLANE_ROOM_HEIGHT, "2.7");
                pv::test::PressButton(&p, IDOK);
            });
            pv::test::PressButton(&d, IDC_ROOMED_HEIGHTS);
            // Vertex 3 goes from (10, 10) to (8, 8) on the grid, and its x is outline[8], checked
            // after the editor has ended.
            DragFrom(d, 10, 10, 8.1, 7.9);
            // Enter never ends the editor; Escape asks, and No keeps it open.
            pv::test::PressKey(&d, VK_RETURN);
            // The No answers Escape's question. No reply is queued for Enter, which is expected to
            // do nothing.
            pv::test::QueueMessageBoxReply(IDNO);
            pv::test::PressKey(&d, VK_ESCAPE);
            EXPECT_TRUE(d.IsWindowVisible()) << c.what;
            c.end(d);
        });
        EXPECT_EQ(result, c.result) << c.what;
        // Comparing each condition with written lets one line demand the new value after an accept
        // and its absence otherwise.
        EXPECT_EQ(room.m_outline[8] == 8.0, c.written) << c.what;
        EXPECT_EQ(room.m_height == 2.7 && room.m_workPlane == 0.8, c.written) << c.what;
        EXPECT_EQ(room.m_outline[3] == 2.7, c.written) << c.what << ": vertex heights follow the room";
        EXPECT_EQ(project.m_doorWidth == 1.2 && project.m_doorHeight == 2.4, c.written) << c.what;
    }
}

TEST_F(RoomEditorTest, DoorsAreSelectedAloneOrWithCtrlAndDeletedOnYes)
{
    Run([&](CRoomEditorDlg& d) {
        pv::test::PressButton(&d, IDC_ROOMED_PLACE_DOOR);
        ClickAt(d, 3, 0.2);
        // The right button turns the leaf out of the room.
        pv::test::MouseDown(&d, At(d, 7, 0.2), Button::Right);
        // The right click has only turned the leaf; this left click places the door, with its leaf
        // tip on the far side of the wall.
        ClickAt(d, 7, 0.2);
        // A reference to the editor's list, so it shows selections and the deletion as they
        // happen.
        std::vector<RoomDoor>& doors = d.m_edit.state.doors;
        ASSERT_EQ(doors.size(), 2u);
        EXPECT_LT(doors[1].swingB.y, 0) << "leaf tip outside";
        pv::test::PressButton(&d, IDC_ROOMED_SELECT_DOORS);
        ClickAt(d, doors[0].hinge.x, doors[0].hinge.y);
        // Ctrl adds to the selection, and on a door already selected it takes that door out again,
        // as the next click shows.
        ClickAt(d, doors[1].hinge.x, doors[1].hinge.y, MK_CONTROL);
        EXPECT_EQ(doors[0].selected + doors[1].selected, 2);
        ClickAt(d, doors[0].hinge.x, doors[0].hinge.y, MK_CONTROL);
        EXPECT_EQ(doors[0].selected, 0);
        ClickAt(d, 5, 5, MK_CONTROL);
        EXPECT_EQ(doors[1].selected, 0) << "a miss clears, Ctrl or not";
        // A plain click selects this door alone, so the deletion must leave the first one.
        ClickAt(d, doors[1].hinge.x, doors[1].hinge.y);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDC_ROOMED_DELETE_DOORS);
        ASSERT_EQ(doors.size(), 1u);
        // The survivor is known by its leaf: the first door opens inwards with a positive y, the
        // deleted one had a negative y.
        EXPECT_EQ(doors[0].swingB.y, project.m_doorWidth);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
}

}  // namespace
