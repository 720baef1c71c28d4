// The objects editor as a user works it: placing catalogue objects, dragging, turning,
// resizing, box selection, delete and undo, copy and paste, the planes and how it ends.
#include "tests/editors/object_editor_fixture.h"

#include "editors/explanation_texts.h"
#include "model/object_catalogue.h"
#include "platform/msgbox.h"
#include "resources/command_ids.h"
#include "tests/object_dialogs/object_test_support.h"

namespace {

using editors_test::kChair;
using editors_test::kTable;
using editors_test::ObjectEditorTest;
using editors_test::PickType;
using pv::test::Button;

// Drops the height, so that positions in the plan can be compared without knowing on which plane
// an object stands.
Point3D Plan(const RoomObject& o)
{
    return Point3D(o.position.x, o.position.y, 0);
}

// Dialog 259 answered as a user: the catalogue entry, then OK with its default sizes.
void ChooseInSelectionDialog(int entry)
{
    // The answer has to be registered before the button that opens the dialog is pressed, since
    // the dialog is modal and the press does not return until it is closed. The entry is captured
    // by value because the handler runs after this function has returned.
    pv::test::OnNextDialog(IDD_OBJECT_SELECT, [entry](CDialog& s) {
        pv::test::SelectItem(&s, IDC_OBJSEL_LIST, entry);
        pv::test::PressButton(&s, IDOK);
    });
}

TEST_F(ObjectEditorTest, ATableAndTwoChairsMovedTurnedResizedBoxDeletedAndUndone)
{
    // With the real dialogs the type and the properties pass through their own controls; the tests
    // without this flag queue ready values in answers instead.
    realDialogs = true;
    INT_PTR result = Run([&](CObjectEditorDlg& d) {
        // The first new object asks for its type.
        ChooseInSelectionDialog(kTable);
        pv::test::PressButton(&d, IDC_OBJED_NEW_OBJECT);
        EXPECT_EQ(d.m_toolState, otNewObject);
        EXPECT_STREQ(Text(d, IDC_OBJED_CURRENT_OBJECT), "Table");
        EXPECT_STREQ(Text(d, IDC_OBJED_EXPLANATION), ReadExplanationText(15));
        EXPECT_FALSE(d.m_edit.templ.footprint.empty()) << "the table's footprint is read";
        EXPECT_EQ(d.m_edit.templ.size, Point3D(1.2, 0.8, 0.75)) << "the table's default size";
        ClickAt(d, 2, 2);
        // The chair, with a height typed in the dialog that the table of sizes keeps.
        pv::test::OnNextDialog(IDD_OBJECT_SELECT, [](CDialog& s) {
            pv::test::SelectItem(&s, IDC_OBJSEL_LIST, kChair);
            pv::test::TypeText(&s, IDC_OBJSEL_SIZE_Z, "0.9");
            pv::test::PressButton(&s, IDOK);
        });
        // The tool is already active, so this press changes the type for the next clicks without
        // starting the tool again.
        pv::test::PressButton(&d, IDC_OBJED_OBJECT_TYPE);
        EXPECT_EQ(d.m_toolState, otNewObject) << "choosing a type keeps the tool";
        EXPECT_EQ(d.m_defaultSizes.At(kChair).z, 0.9);
        ClickAt(d, 5, 5);
        ClickAt(d, 7, 5);
        // A reference to the live list, not a copy: the checks below see each drag, delete and
        // undo. The indices shift when objects are removed, so items[1] means a chair before the
        // delete and nothing right after it.
        const auto& items = d.m_edit.objects.m_items;
        // An ASSERT inside the callback returns from the callback, not from the test, so the
        // checks after Run are still reached. It is used where the next lines index the list.
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].catalogueIndex, kTable);
        // Mouse positions are whole pixels, so a clicked place is met within a tolerance. Heights
        // do not come from the mouse and are compared exactly.
        EXPECT_NEAR(items[0].position.x, 2, 0.02);
        // Position z is the middle of the object: with the lower plane at 0 the table gets 0.75 /
        // 2 = 0.375, and the chair with its typed height 0.9 / 2 = 0.45.
        EXPECT_EQ(items[0].position.z, 0.375) << "standing on the lower plane";
        EXPECT_EQ(items[2].position.z, 0.45);

        // Drag the second chair two metres up; snapping is off, so it follows the mouse.
        pv::test::PressButton(&d, IDC_OBJED_MOVE);
        pv::test::Drag(&d, At(d, 7, 5), At(d, 7, 7));
        EXPECT_NEAR(items[2].position.x, 7, 0.02);
        EXPECT_NEAR(items[2].position.y, 7, 0.02);
        EXPECT_EQ(items[2].position.z, 0.45) << "a move keeps the height";
        EXPECT_NEAR(items[1].position.y, 5, 0.02) << "an unselected object stays";

        // Turn the table and make it larger through its properties.
        pv::test::PressButton(&d, IDC_OBJED_SELECT);
        // The click is slightly off the table's position; the nearest object within the capture
        // distance is taken.
        ClickAt(d, 2.1, 2);
        // Exactly one object must be selected, because with several the properties button asks for
        // an angle alone and the handler below would never be used.
        ASSERT_EQ(d.m_edit.objects.SelectedCount(), 1);
        pv::test::OnNextDialog(IDD_OBJECT_PROPERTIES, [](CDialog& p) {
            pv::test::TypeText(&p, IDC_OBJPROPS_ANGLE, "90");
            pv::test::TypeText(&p, IDC_OBJPROPS_SIZE_X, "2");
            pv::test::TypeText(&p, IDC_OBJPROPS_SIZE_Y, "1");
            pv::test::PressButton(&p, IDOK);
        });
        pv::test::PressButton(&d, IDC_OBJED_PROPERTIES);
        EXPECT_EQ(items[0].angle, 90);
        // The height was not typed, so it keeps the 0.75 of the table's default size.
        EXPECT_EQ(items[0].size, Point3D(2, 1, 0.75));
        EXPECT_EQ(items[0].selected, 1);

        // A box around both chairs selects them; delete asks, then removes them.
        pv::test::PressButton(&d, IDC_OBJED_BOX_SELECT);
        // The chairs are now at (5, 5) and (7, 7), both inside the box from 4 to 8. The table at
        // (2, 2) is outside and loses the selection it had from the properties step.
        pv::test::Drag(&d, At(d, 4, 4), At(d, 8, 8));
        EXPECT_EQ(d.m_edit.objects.SelectedCount(), 2);
        EXPECT_EQ(items[0].selected, 0);
        // The reply is queued first, since the question is asked while the press on delete is
        // still being handled.
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDC_OBJED_DELETE);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].catalogueIndex, kTable);
        EXPECT_EQ(d.m_toolState, otBoxSelect) << "delete acts at once and keeps the tool";

        pv::test::PressButton(&d, IDC_OBJED_UNDO);
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[1].catalogueIndex, kChair);
        // The chairs were selected when they were deleted, but undo brings the objects back
        // without their selection.
        EXPECT_EQ(d.m_edit.objects.SelectedCount(), 0);
        // Undo does not step further back: had it done so, the table would lose its new size or
        // the list would shrink.
        pv::test::PressButton(&d, IDC_OBJED_UNDO);
        EXPECT_EQ(items.size(), 3u) << "undo again gives the same list";
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
    // Closing with the button hands over the edits like OK; accepted then holds the list the
    // editor passed on.
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(accepted.size(), 3u);
    const int types[3] = {kTable, kChair, kChair};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(accepted[i].catalogueIndex, types[i]);
        EXPECT_EQ(accepted[i].selected, 0);
    }
    EXPECT_EQ(accepted[0].angle, 90);
    // The chair's drag came before the delete, so finding it at y = 7 shows that undo took back
    // the delete and nothing earlier.
    EXPECT_NEAR(accepted[2].position.y, 7, 0.02);
    // A dialog that opened without a registered answer would be listed here.
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
}

// The list before the first edit is empty, and undo must treat it as a real state to go back to.
// If an empty list were taken for "nothing stored", the chair would stay.
TEST_F(ObjectEditorTest, TheFirstObjectOfAnEmptyRoomCanBeUndone)
{
    Run([&](CObjectEditorDlg& d) {
        answers.types.push_back(PickType(kChair, {0.45, 0.5, 0.9}));
        pv::test::PressButton(&d, IDC_OBJED_NEW_OBJECT);
        ClickAt(d, 3, 3);
        ASSERT_EQ(d.m_edit.objects.m_items.size(), 1u);
        pv::test::PressButton(&d, IDC_OBJED_UNDO);
        EXPECT_TRUE(d.m_edit.objects.m_items.empty());
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
    EXPECT_TRUE(accepted.empty());
}

// No type is queued in answers, so the question comes back as cancelled. Without a type there is
// nothing to place: the editor has to leave the new object tool, move the pressed state to the
// select button, and add nothing on the next click.
TEST_F(ObjectEditorTest, ACancelledFirstTypeEndsInTheSelectTool)
{
    Run([&](CObjectEditorDlg& d) {
        pv::test::PressButton(&d, IDC_OBJED_NEW_OBJECT);
        EXPECT_EQ(answers.asked, 1);
        EXPECT_EQ(d.m_toolState, otSelect);
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_OBJED_NEW_OBJECT))->GetCheck(), 0);
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_OBJED_SELECT))->GetCheck(), 1);
        ClickAt(d, 3, 3);
        EXPECT_TRUE(d.m_edit.objects.m_items.empty());
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
}

TEST_F(ObjectEditorTest, SeveralSelectedTakeOnlyTheTypedAngle)
{
    for (double x : {2.0, 4.0, 6.0}) {
        RoomObject o;
        o.catalogueIndex = kChair;
        o.position = Point3D(x, 2, 0.45);
        o.size = Point3D(0.45, 0.5, 0.9);
        o.angle = 10;
        room.m_objects.push_back(o);
    }
    Run([&](CObjectEditorDlg& d) {
        // The selection goes through these steps: a plain click gives {2}, Ctrl at 6 gives {2, 6},
        // Ctrl with Shift at 4 replaces it by {4}, and Ctrl at 2 gives {2, 4}. The objects at x =
        // 2 and 4 therefore take the typed angle and the one at 6 keeps 10.
        ClickAt(d, 2, 2);
        ClickAt(d, 6, 2, MK_CONTROL);
        ClickAt(d, 4, 2, MK_CONTROL | MK_SHIFT);  // not exactly Ctrl: a plain click
        EXPECT_EQ(d.m_edit.objects.SelectedCount(), 1);
        ClickAt(d, 2, 2, MK_CONTROL);
        EXPECT_EQ(d.m_edit.objects.SelectedCount(), 2);
        answers.angles.push_back(45);
        pv::test::PressButton(&d, IDC_OBJED_PROPERTIES);
        const auto& items = d.m_edit.objects.m_items;
        EXPECT_EQ(items[0].angle, 45);
        EXPECT_EQ(items[1].angle, 45);
        EXPECT_EQ(items[2].angle, 10);
        // Setting a common angle turns each object in place; the group is not rotated about a
        // shared centre.
        EXPECT_EQ(items[1].position, Point3D(4, 2, 0.45));
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
}

TEST_F(ObjectEditorTest, CopyAndPasteTwiceFollowTheAnchorAndMoveWithTheSnap)
{
    // Two objects share the smallest x, 3, so the larger y decides and the second, at (3, 4),
    // becomes the anchor. The index 1 of that object explains the indices checked after pasting.
    const double at[3][2] = {{3, 3}, {3, 4}, {5, 6}};
    for (const auto& p : at) {
        RoomObject o;
        o.catalogueIndex = kChair;
        o.position = Point3D(p[0], p[1], 0.45);
        o.size = Point3D(0.45, 0.5, 0.9);
        room.m_objects.push_back(o);
    }
    Run([&](CObjectEditorDlg& d) {
        pv::test::ClearMessageBoxes();
        // Nothing is selected yet, so copy shows a message and stores nothing, and the paste that
        // follows leaves the tool as it was.
        pv::test::PressButton(&d, IDC_OBJED_COPY);
        ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
        EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, KPWT(99));
        pv::test::PressButton(&d, IDC_OBJED_PASTE);
        EXPECT_EQ(d.m_toolState, otSelect) << "nothing to paste";

        pv::test::PressButton(&d, IDC_OBJED_BOX_SELECT);
        pv::test::Drag(&d, At(d, 2, 2), At(d, 6, 7));
        pv::test::PressButton(&d, IDC_OBJED_COPY);
        pv::test::PressButton(&d, IDC_OBJED_PASTE);
        EXPECT_EQ(d.m_toolState, otPaste);
        pv::test::MouseMove(&d, At(d, 1, 1));  // entering the plan picks the anchor: (3, 4)
        pv::test::MouseMove(&d, At(d, 1, 8));
        pv::test::Click(&d, At(d, 1, 8));
        pv::test::MouseMove(&d, At(d, 6, 2));
        // The paste tool stays active after the first click, so a second click adds another set
        // without copying again.
        pv::test::Click(&d, At(d, 6, 2));
        const auto& items = d.m_edit.objects.m_items;
        // The three originals are followed by the first paste at 3 to 5 and the second at 6 to 8,
        // each in the copied order. The anchor's copies are therefore items 4 and 7.
        ASSERT_EQ(items.size(), 9u);
        // The expected place is computed from the same pixel that was clicked. This takes out the
        // pixel rounding and allows a tolerance of 1e-9 instead of 0.02.
        const Point3D anchor8 = d.m_canvas->ScreenToWorld(At(d, 1, 8).x, At(d, 1, 8).y);
        EXPECT_NEAR(items[4].position.x, anchor8.x, 1e-9);
        // The first original is at y = 3 and the anchor at y = 4, so the copy has to lie one metre
        // below the anchor's copy.
        EXPECT_NEAR(items[3].position.y - items[4].position.y, -1, 1e-9) << "the others keep their offsets";
        EXPECT_NEAR(items[7].position.x, d.m_canvas->ScreenToWorld(At(d, 6, 2).x, 0).x, 1e-9);
        EXPECT_EQ(d.m_edit.objects.SelectedCount(), 0);

        // With the snap the grabbed object lands on the grid, the others keep their offset.
        pv::test::PressButton(&d, IDC_OBJED_SNAP);
        pv::test::PressButton(&d, IDC_OBJED_SELECT);
        ClickAt(d, 3, 3);
        ClickAt(d, 5, 6, MK_CONTROL);
        pv::test::PressButton(&d, IDC_OBJED_MOVE);
        // The grabbed object goes from (3, 3) to the grid point (4, 2) near the release, an offset
        // of (1, -1). The other selected object takes the same offset, from (5, 6) to (6, 5), and
        // is not snapped by itself.
        pv::test::Drag(&d, At(d, 3, 3), At(d, 4.1, 2.2));
        EXPECT_EQ(Plan(items[0]), Point3D(4, 2, 0));
        EXPECT_EQ(Plan(items[2]), Point3D(6, 5, 0));
        pv::test::PressButton(&d, IDC_OBJED_UNDO);
        EXPECT_EQ(Plan(items[0]), Point3D(3, 3, 0)) << "undo gives the positions before the grab";
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
}

TEST_F(ObjectEditorTest, ThePreviewOfANewObjectLeavesWithTheMouse)
{
    Run([&](CObjectEditorDlg& d) {
        answers.types.push_back(PickType(kTable, {1.2, 0.8, 0.75}));
        pv::test::PressButton(&d, IDC_OBJED_NEW_OBJECT);
        pv::test::MouseMove(&d, At(d, 4, 4));
        EXPECT_STRNE(Text(d, IDC_OBJED_CURSOR), "");
        const RECT& plot = d.m_canvas->m_plotRect;
        // This point is to the right of the plot but at a height within it, so the mouse has left
        // the plan sideways.
        pv::test::MouseMove(&d, CPoint(plot.right + 40, plot.top + 40));
        EXPECT_STREQ(Text(d, IDC_OBJED_CURSOR), "");
        // A release outside the plan adds nothing, and so does a click before the
        // template came back under the mouse.
        pv::test::Click(&d, At(d, 4, 4));
        EXPECT_TRUE(d.m_edit.objects.m_items.empty());
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
}

// One attempt to set the planes. The cases share one dialog, so lowerAfter is the state left by
// all cases so far: a refused one has to repeat the lower plane of the case before it.
struct PlaneCase {
    const char* lower;
    const char* upper;
    bool accepted;
    double lowerAfter;
};

TEST_F(ObjectEditorTest, PlaneHeightsAreCheckedAndStandOrHangTheSelection)
{
    RoomObject o;
    o.catalogueIndex = kTable;
    o.position = Point3D(5, 5, 0.375);
    o.size = Point3D(1.2, 0.8, 0.5);
    room.m_objects.push_back(o);
    // The limits themselves, 0 and 3, are accepted and a thousandth beyond is refused. A lower
    // plane above the upper one is allowed. The number 1e400 does not fit a double and is refused,
    // while the word inf reads as 0 and passes. The last case has to stay last, because the
    // heights checked after the loop use 0.8 and 3.0.
    const PlaneCase cases[] = {
        {"-0.001", "3", false, 0}, {"0", "3.001", false, 0}, {"1e400", "3", false, 0},
        {"2", "1", true, 2},       {"inf", "3", true, 0},     {"0", "3", true, 0},
        {"0.8", "3.0", true, 0.8},
    };
    Run([&](CObjectEditorDlg& d) {
        for (const PlaneCase& c : cases) {
            pv::test::PressButton(&d, IDC_OBJED_PLANE_HEIGHTS);
            ASSERT_EQ(d.m_toolState, otPlaneHeights);
            EXPECT_FALSE(d.GetDlgItem(IDC_OBJED_SELECT)->IsWindowEnabled());
            EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowVisible());
            pv::test::TypeText(&d, IDC_OBJED_INPUT1, c.lower);
            pv::test::TypeText(&d, IDC_OBJED_INPUT2, c.upper);
            pv::test::ClearMessageBoxes();
            // The focus is put in an input field so that Enter is pressed where a user would press
            // it. In this tool it applies the values and must not close the editor.
            pv::test::SetFocusTo(&d, IDC_OBJED_INPUT2);
            pv::test::PressKey(&d, VK_RETURN);  // Enter applies the values
            EXPECT_EQ(d.m_toolState, c.accepted ? otSelect : otPlaneHeights) << c.lower << " " << c.upper;
            EXPECT_EQ(pv::test::ShownMessageBoxes().size(), c.accepted ? 0u : 1u);
            // A word is no number: it reads as 0.
            EXPECT_EQ(d.m_edit.lowerPlane, c.lowerAfter) << c.lower;
            // A refused input leaves the panel open for correction, so it has to be ended before
            // the next case can open it afresh.
            if (!c.accepted) pv::test::PressButton(&d, IDC_OBJED_END_INPUT);
        }
        ClickAt(d, 5, 5);
        pv::test::PressButton(&d, IDC_OBJED_LOWER_PLANE);
        // Standing puts the middle at the plane plus half the height: 0.8 + 0.5 / 2 = 1.05.
        // Hanging takes half the height off the upper plane: 3.0 - 0.5 / 2 = 2.75. The starting
        // height of 0.375 plays no part.
        EXPECT_DOUBLE_EQ(d.m_edit.objects.m_items[0].position.z, 1.05);
        pv::test::PressButton(&d, IDC_OBJED_UPPER_PLANE);
        EXPECT_DOUBLE_EQ(d.m_edit.objects.m_items[0].position.z, 2.75);
        EXPECT_EQ(d.m_toolState, otSelect);
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
    EXPECT_DOUBLE_EQ(accepted[0].position.z, 2.75);
}

TEST_F(ObjectEditorTest, GridStepInputIsCheckedAndEndButtonLeavesItUnchanged)
{
    // A step must be above zero, so 0, negative numbers and words are refused. 1e300 is a valid
    // double but far too large for a grid, which shows there is an upper bound as well.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"0", false}, {"-1", false}, {"inf", false}, {"1e300", false}, {"abc", false},
                 {"0.001", true}, {"0.5", true}};
    Run([&](CObjectEditorDlg& d) {
        for (const auto& c : cases) {
            pv::test::PressButton(&d, IDC_OBJED_GRID_STEP);
            ASSERT_EQ(d.m_toolState, otGridStep);
            // The input panel is shared with the plane heights; the grid step needs one value, so
            // the second field is hidden.
            EXPECT_FALSE(d.GetDlgItem(IDC_OBJED_INPUT2)->IsWindowVisible());
            pv::test::TypeText(&d, IDC_OBJED_INPUT1, c.text);
            pv::test::ClearMessageBoxes();
            pv::test::PressButton(&d, IDOK);
            EXPECT_EQ(d.m_toolState, c.accepted ? otSelect : otGridStep) << c.text;
            EXPECT_EQ(pv::test::ShownMessageBoxes().size(), c.accepted ? 0u : 1u) << c.text;
            if (!c.accepted) pv::test::PressButton(&d, IDC_OBJED_END_INPUT);
        }
        // The last accepted case remains in force.
        EXPECT_EQ(d.m_canvas->m_gridStep, 0.5);
        pv::test::PressButton(&d, IDC_OBJED_GRID_STEP);
        EXPECT_STREQ(Text(d, IDC_OBJED_INPUT1), "0.500");
        pv::test::TypeText(&d, IDC_OBJED_INPUT1, "2");
        // Ending the input drops the typed 2, since no OK came before it, and gives the tool
        // buttons back.
        pv::test::PressButton(&d, IDC_OBJED_END_INPUT);
        EXPECT_EQ(d.m_canvas->m_gridStep, 0.5);
        EXPECT_TRUE(d.GetDlgItem(IDC_OBJED_SELECT)->IsWindowEnabled());
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
}

TEST_F(ObjectEditorTest, EnterAcceptsAndEscapeAfterEditsAsksFirst)
{
    RoomObject o;
    o.catalogueIndex = kChair;
    o.position = Point3D(5, 5, 0.45);
    room.m_objects.push_back(o);
    // Enter outside an input tool accepts the edits.
    INT_PTR result = Run([&](CObjectEditorDlg& d) {
        ClickAt(d, 5, 5);
        pv::test::PressButton(&d, IDC_OBJED_UPPER_PLANE);
        pv::test::PressKey(&d, VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(accepted.size(), 1u);
    // The object's size was left at its default, so the test checks just that hanging it changed
    // the height, not the value it got.
    EXPECT_NE(accepted[0].position.z, 0.45);

    // Escape without edits closes at once; after edits it asks, and No keeps the editor.
    EXPECT_EQ(Run([&](CObjectEditorDlg& d) { pv::test::PressKey(&d, VK_ESCAPE); }), IDCANCEL);
    result = Run([&](CObjectEditorDlg& d) {
        ClickAt(d, 5, 5);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDC_OBJED_DELETE);
        // Forgets the delete question, so that the count below covers the question asked by Escape
        // alone.
        pv::test::ClearMessageBoxes();
        pv::test::QueueMessageBoxReply(IDNO);
        pv::test::PressKey(&d, VK_ESCAPE);
        EXPECT_TRUE(d.IsModalRunning());
        ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
        EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, KPWT(440));
        // The same question is answered with Yes this time: the editor closes, the deletion is
        // dropped and the result is IDCANCEL.
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace

namespace {

using editors_test::ObjectEditorTest;
using pv::test::Button;

TEST_F(ObjectEditorTest, ADragWhoseReleaseWasLostEndsAndCanBeUndone)
{
    RoomObject o;
    o.catalogueIndex = 3;
    o.position = Point3D(5, 5, 0.45);
    room.m_objects.push_back(o);
    Run([&](CObjectEditorDlg& d) {
        pv::test::PressButton(&d, IDC_OBJED_MOVE);
        pv::test::MouseDown(&d, At(d, 5, 5));
        EXPECT_EQ(d.m_edit.objects.SelectedCount(), 1) << "the grabbed object alone is selected";
        // With the button held, the object follows the mouse to (6, 6). The next move comes
        // without MK_LBUTTON, which ends the drag at the last place reached and does not carry the
        // object on to (7, 7).
        pv::test::MouseMove(&d, At(d, 6, 6), MK_LBUTTON);
        pv::test::MouseMove(&d, At(d, 7, 7));  // the button is up: its release went elsewhere
        const Point3D moved = d.m_edit.objects.m_items[0].position;
        EXPECT_NEAR(moved.x, 6, 0.02);
        pv::test::MouseMove(&d, At(d, 8, 8));
        EXPECT_EQ(d.m_edit.objects.m_items[0].position, moved) << "the drag has ended";
        // The undo step must exist even though no release was ever seen. The comparison is exact
        // because undo restores the stored position.
        pv::test::PressButton(&d, IDC_OBJED_UNDO);
        EXPECT_EQ(d.m_edit.objects.m_items[0].position, Point3D(5, 5, 0.45));
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
}

TEST_F(ObjectEditorTest, ZoomClicksAndTheZoomMenuOnlyOverThePlot)
{
    Run([&](CObjectEditorDlg& d) {
        pv::test::PressButton(&d, IDC_OBJED_ZOOM);
        EXPECT_STREQ(Text(d, IDC_OBJED_GROUP), KPWT(104));
        pv::test::Click(&d, At(d, 5, 5));
        EXPECT_EQ(d.m_canvas->m_zoomPercent, 200);
        const RECT& plot = d.m_canvas->m_plotRect;
        pv::test::MouseDown(&d, CPoint(plot.right + 30, plot.top + 30), Button::Right);
        EXPECT_TRUE(pv::test::ShownPopupMenus().empty()) << "no menu beside the plan";
        // Queued after the click beside the plan, so that click could not use up the pick if a
        // menu did open there.
        pv::test::QueuePopupMenuPick(ID_ZOOM_OUT);
        pv::test::MouseDown(&d, At(d, 5, 5), Button::Right);
        ASSERT_EQ(pv::test::ShownPopupMenus().size(), 1u);
        CString item;
        d.m_zoomMenu.GetSubMenu(0)->GetMenuString(ID_ZOOM_VALUE, item, MF_BYCOMMAND);
        EXPECT_STREQ(item, KPWT(100));
        pv::test::Click(&d, At(d, 5, 5));
        // The first click doubled the zoom from 100 to 200; after picking zoom out, the next click
        // over the plan leaves it at 100 again.
        EXPECT_EQ(d.m_canvas->m_zoomPercent, 100);
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
}

}  // namespace

namespace {

using editors_test::ObjectEditorTest;

TEST_F(ObjectEditorTest, AnImportedMeshIsPlacedAndABrokenOneIsRefused)
{
    TempDir dir;
    WriteAll(dir.File("stand.3ds"), objtest::TwoMeshFile());
    WriteAll(dir.File("broken.3ds"), "MM\x10\0\0\0garbage");
    realDialogs = true;
    Run([&](CObjectEditorDlg& d) {
        // Both imports happen in one visit to the dialog: the refused file must leave it open and
        // usable for the second try, and OK then takes the mesh that was read.
        pv::test::OnNextDialog(IDD_OBJECT_SELECT, [&](CDialog& s) {
            pv::test::ClearMessageBoxes();
            pv::test::QueueFileDialogReply(dir.File("broken.3ds").c_str());
            pv::test::PressButton(&s, IDC_OBJSEL_IMPORT);
            EXPECT_EQ(pv::test::ShownMessageBoxes().size(), 1u) << "the broken file is refused";
            pv::test::QueueFileDialogReply(dir.File("stand.3ds").c_str());
            pv::test::PressButton(&s, IDC_OBJSEL_IMPORT);
            pv::test::PressButton(&s, IDOK);
        });
        pv::test::PressButton(&d, IDC_OBJED_NEW_OBJECT);
        EXPECT_STREQ(Text(d, IDC_OBJED_CURRENT_OBJECT), dir.File("stand.3ds").c_str());
        ClickAt(d, 4, 4);
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
    ASSERT_EQ(accepted.size(), 1u);
    // An imported object has no catalogue entry: its index is -1 and its name carries the path of
    // the file, which is what identifies it.
    EXPECT_EQ(accepted[0].catalogueIndex, -1);
    EXPECT_STREQ(accepted[0].name, dir.File("stand.3ds").c_str());
    EXPECT_FALSE(accepted[0].footprint.empty()) << "the imported objects' shared footprint";
    room.m_objects = accepted;
    // The editor returns objects without the room's meshes, so they are loaded here. One placed
    // object gives one mesh entry holding all its triangles.
    room.LoadObjectMeshes(ObjectCatalogue(PV_PROGRAM_DIR "/obj"));
    ASSERT_EQ(room.m_objectMeshes.size(), 1u);
    EXPECT_EQ(room.m_objectMeshes[0].triangles.size(), 30u);
}

}  // namespace
