// The luminaire layout editor as a user works it: single luminaires, lines, grids and
// rings through the menus, clicks and the side panel; aiming; deleting and undo; how
// the editor ends and what it hands back.
#include "tests/editors/layout_editor_fixture.h"

#include <cmath>

#include "platform/msgbox.h"
#include "tests/zkr/zkr_test_util.h"

namespace {

using editors_test::LayoutEditorTest;

// Compares x and y in list order, so the order in which a tool creates its luminaires is checked
// too. The size is asserted first because the loop indexes list by the length of expected; the
// assertion leaves only this helper, not the calling test.
void ExpectPositions(const Placements& list, const std::vector<std::pair<double, double>>& expected)
{
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(list[i].position.x, expected[i].first, 1e-9) << "luminaire " << i;
        EXPECT_NEAR(list[i].position.y, expected[i].second, 1e-9) << "luminaire " << i;
    }
}

TEST_F(LayoutEditorTest, AClickPlacesOneLuminaireAndTheToolEnds)
{
    INT_PTR result = Run([&](CLuminaireLayoutDlg& d) {
        EXPECT_EQ(d.m_toolState, ltSelect);
        // The move comes before the tool is chosen, so the coordinates follow the mouse in the
        // select state as well.
        pv::test::MouseMove(&d, At(d, 7, 3));
        EXPECT_NEAR(atof(Text(d, IDC_LAYOUT_VALUE_1)), 7.0, 0.03) << "X follows the mouse";
        EXPECT_NEAR(atof(Text(d, IDC_LAYOUT_VALUE_2)), 3.0, 0.03) << "Y follows the mouse";
        Menu(d, ID_LAYOUT_ADD_SINGLE);
        EXPECT_EQ(d.m_toolState, ltSingle);
        EXPECT_STREQ(Text(d, IDC_LAYOUT_VALUE_3), "3.00") << "the height preset is the room height";
        EXPECT_FALSE(d.GetDlgItem(IDC_LAYOUT_SELECT)->IsWindowEnabled()) << "the toolbar is off while placing";
        // One click is enough for this tool: it commits the luminaire and returns the editor to
        // ltSelect without an Apply.
        ClickAt(d, 2.5, 4);
        EXPECT_EQ(d.m_toolState, ltSelect);
        // Checked inside the run because this is the editor's working list; the fixture's
        // placements are examined after Accept.
        ASSERT_EQ(d.m_placements.size(), 1u);
        pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(placements.size(), 1u);
    const LuminairePlacement& p = placements[0];
    // The click's pixel maps back to within a pixel's size of the point.
    EXPECT_NEAR(p.position.x, 2.5, 0.03);
    EXPECT_NEAR(p.position.y, 4.0, 0.03);
    EXPECT_EQ(p.position.z, 3.0);
    EXPECT_EQ(p.modelNumber, 1);
    EXPECT_EQ(p.rotationOrder, 0);
}

// Drives the tools by typed values alone, so the results can be compared to 1e-9 instead of to the
// size of a pixel.
TEST_F(LayoutEditorTest, DistributionsThroughTheSidePanel)
{
    // The first two steps give the end points or corners and the third the parameters. For a line
    // these are count, height and spacing: on 8 m at 2 m there is room for 8 / 2 + 1 = 5, so a
    // request for 10 is cut. For a grid they are rows, columns, two spacings and height. The
    // continuous line takes its spacing from the 1 m luminaire: 3 whole lengths fit in 3.5 m,
    // which gives 4.
    struct Case {
        const char* what;
        UINT command;
        // An empty step types nothing and just presses Apply; as the last step it commits the
        // preview.
        std::vector<std::vector<const char*>> steps;  // the values typed before each apply
        std::vector<std::pair<double, double>> expected;
    } cases[] = {
        {"a line of 5 from (1, 1) to (9, 1)",
         ID_LAYOUT_ADD_LINE,
         {{"1", "1"}, {"9", "1"}, {"5", "2.5", "2"}, {}},
         {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}}},
        {"a line of 10 asked on 8 m at 2 m is cut to 5",
         ID_LAYOUT_ADD_LINE,
         {{"1", "1"}, {"9", "1"}, {"10", "2.5", "2"}, {}},
         {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}}},
        {"a 4 x 3 grid from (1, 1) to (7, 5)",
         ID_LAYOUT_ADD_GRID,
         {{"1", "1"}, {"7", "5"}, {"3", "4", "2", "2", "2.8"}, {}},
         {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {1, 3}, {3, 3}, {5, 3}, {7, 3}, {1, 5}, {3, 5}, {5, 5}, {7, 5}}},
        {"a continuous line of 1 m luminaires over 3.5 m",
         ID_LAYOUT_ADD_CONTINUOUS_LINE,
         {{"2", "6"}, {"5.5", "6"}, {"9", "2.5"}, {}},
         {{2, 6}, {3, 6}, {4, 6}, {5, 6}}},
    };
    // Each case opens the editor anew, and its expected list holds that case's luminaires alone,
    // so nothing may carry over from the case before.
    for (const Case& c : cases) {
        Run([&](CLuminaireLayoutDlg& d) {
            Menu(d, c.command);
            for (const auto& values : c.steps) {
                // Read before Apply moves the tool on, so that a failure names the step that was
                // applied and not the one it led to.
                const int before = d.m_toolState;
                const int n = int(values.size());
                // v and ids hold six entries, one for each value field of the panel, so a step may
                // list at most six values.
                const char* v[6] = {};
                for (int i = 0; i < n; ++i) v[i] = values[size_t(i)];
                const UINT ids[6] = {IDC_LAYOUT_VALUE_1, IDC_LAYOUT_VALUE_2, IDC_LAYOUT_VALUE_3,
                                     IDC_LAYOUT_VALUE_4, IDC_LAYOUT_VALUE_5, IDC_LAYOUT_VALUE_6};
                for (int i = 0; i < n; ++i) pv::test::TypeText(&d, int(ids[i]), v[i]);
                pv::test::PressButton(&d, IDC_LAYOUT_APPLY);
                EXPECT_TRUE(pv::test::ShownMessageBoxes().empty()) << c.what << " at step " << before;
                // Apply on the parameters leads to the preview, which must already have the final,
                // cut count before anything is committed.
                if (d.IsPreviewStep()) EXPECT_EQ(d.m_dist.m_preview.size(), c.expected.size()) << c.what;
            }
            EXPECT_EQ(d.m_toolState, ltSelect) << c.what << ": the tool ends after its commit";
            pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
        });
        // ExpectPositions reports lines of its own, so the trace adds the name of the case to its
        // failures.
        SCOPED_TRACE(c.what);
        ExpectPositions(placements, c.expected);
    }
}

// Mixes clicked and typed input in one tool: the centre is clicked, the radius typed and the angle
// between luminaires calculated from their count.
TEST_F(LayoutEditorTest, ARingOfEightByClicksAndTheCalculator)
{
    Run([&](CLuminaireLayoutDlg& d) {
        Menu(d, ID_LAYOUT_ADD_CIRCLE);
        ClickAt(d, 5, 4);
        EXPECT_EQ(d.m_toolState, 171);
        // While the mouse moves the first value shows the radius.
        pv::test::MouseMove(&d, At(d, 7, 4));
        EXPECT_NEAR(atof(Text(d, IDC_LAYOUT_VALUE_1)), 2.0, 0.03);
        // The typed 2 replaces the radius read from the mouse, so the ring's radius is exact
        // although its centre came from a pixel.
        Apply(d, {"2"});
        EXPECT_EQ(d.m_toolState, 172);
        pv::test::TypeText(&d, IDC_LAYOUT_VALUE_1, "8");
        pv::test::PressButton(&d, IDC_LAYOUT_CALCULATE);
        // The full circle shared by the count: 360 / 8 = 45 degrees.
        EXPECT_STREQ(Text(d, IDC_LAYOUT_VALUE_3), "45");
        pv::test::PressButton(&d, IDC_LAYOUT_APPLY);
        // The first Apply shows the preview in state 173 and the second commits it.
        ASSERT_EQ(d.m_toolState, 173);
        pv::test::PressButton(&d, IDC_LAYOUT_APPLY);
        pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
    });
    ASSERT_EQ(placements.size(), 8u);
    for (size_t j = 0; j < 8; ++j) {
        // Degrees to radians with pi taken as 3.141592; the difference is far below the tolerance.
        // For j = 2 the angle is 90 degrees and the luminaire is expected at about (5, 6).
        const double a = double(j) * 45 * 0.01745328888888889;
        // The centre came from a click, the radius was typed.
        EXPECT_NEAR(placements[j].position.x, 5 + 2 * std::cos(a), 0.03) << j;
        EXPECT_NEAR(placements[j].position.y, 4 + 2 * std::sin(a), 0.03) << j;
        EXPECT_EQ(placements[j].position.z, 3.0);
    }
}

// A refused Apply must show one message and leave the tool on the same step, so that the user can
// correct the values instead of starting again.
TEST_F(LayoutEditorTest, RefusedValuesAndZeroCountsStayInTheStep)
{
    struct Case {
        const char* what;
        UINT command;
        // Three strings mean centre x, centre y and radius; four mean two points. The length
        // decides how they are applied below.
        std::vector<const char*> points;  // typed before the applies that reach the parameters
        std::vector<const char*> values;
        bool calculateFirst;
    } cases[] = {
        {"a ring of no luminaires", ID_LAYOUT_ADD_CIRCLE, {"5", "4", "2"}, {"0", "0", "30", "2"}, true},
        {"a height above the ceiling", ID_LAYOUT_ADD_LINE, {"1", "1", "9", "1"}, {"3", "3.01", "2"}, false},
        {"a line spacing of 0", ID_LAYOUT_ADD_LINE, {"1", "1", "9", "1"}, {"3", "2", "0"}, false},
        {"an infinite spacing", ID_LAYOUT_ADD_GRID, {"1", "1", "7", "5"}, {"2", "2", "inf", "1", "2"}, false},
    };
    for (const Case& c : cases) {
        Run([&](CLuminaireLayoutDlg& d) {
            Menu(d, c.command);
            // The first point, then the second point or (for the ring) the radius.
            Apply(d, {c.points[0], c.points[1]});
            if (c.points.size() == 3) Apply(d, {c.points[2]});
            else Apply(d, {c.points[2], c.points[3]});
            // Remembered instead of written as a number, because the ring, the line and the grid
            // each have a parameter state of their own.
            const int parameterStep = d.m_toolState;
            const UINT ids[5] = {IDC_LAYOUT_VALUE_1, IDC_LAYOUT_VALUE_2, IDC_LAYOUT_VALUE_3, IDC_LAYOUT_VALUE_4,
                                 IDC_LAYOUT_VALUE_5};
            for (size_t i = 0; i < c.values.size(); ++i) pv::test::TypeText(&d, int(ids[i]), c.values[i]);
            // Calculate has no angle to derive from a count of 0, and whatever it leaves in the
            // fields, the Apply that follows must still refuse them.
            if (c.calculateFirst) pv::test::PressButton(&d, IDC_LAYOUT_CALCULATE);
            // Drops anything shown up to here, Calculate included, so that the count of one below
            // belongs to Apply.
            pv::test::ClearMessageBoxes();
            pv::test::PressButton(&d, IDC_LAYOUT_APPLY);
            ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u) << c.what;
            EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, KPWT(435)) << c.what;
            EXPECT_EQ(d.m_toolState, parameterStep) << c.what;
            // The tool is left by Cancel, which must discard the refused values: the list handed
            // back is expected to be empty.
            pv::test::PressButton(&d, IDC_LAYOUT_CANCEL_TOOL);
            EXPECT_EQ(d.m_toolState, ltSelect) << c.what;
            pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
        });
        EXPECT_TRUE(placements.empty()) << c.what;
    }
}

// Aims two luminaires in one session, each selected by a click first, since both aiming tools work
// on the selection.
TEST_F(LayoutEditorTest, AimingAtATypedPointAndAwayFromAWall)
{
    Room().m_placements = {PlacedAt(2, 2), PlacedAt(6, 4)};
    Run([&](CLuminaireLayoutDlg& d) {
        ClickAt(d, 2, 2);
        pv::test::PressButton(&d, IDC_LAYOUT_AIM_POINT);
        EXPECT_EQ(d.m_toolState, ltAimAtPoint);
        // The target lies 1 m along x from the luminaire at (2, 2) and at its own height of 3, so
        // the axis must end up horizontal.
        Apply(d, {"3", "2", "3"});
        EXPECT_EQ(d.m_toolState, ltSelect);
        // This click has to replace the selection. If the first luminaire stayed selected, the
        // wall tool would turn it as well and the check of its axis along x would fail.
        ClickAt(d, 6, 4);
        pv::test::PressButton(&d, IDC_LAYOUT_AIM_WALL);
        ASSERT_EQ(d.m_toolState, ltAimAtWall);
        ClickAt(d, 6, 0.5);  // inside, near the bottom wall
        EXPECT_EQ(d.m_toolState, ltSelect);
        pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
    });
    ASSERT_EQ(placements.size(), 2u);
    // Turns the local downward direction (0, 0, -1) by the stored angles in their stored order.
    // With the origin as base point the result is a direction, so the checks don't depend on which
    // angles were chosen to reach it.
    auto axis = [](const LuminairePlacement& p) {
        return CRoom::TransformLocalPoint(Point3D(0, 0, -1), Point3D(0, 0, 0), p.angles.x, p.angles.y, p.angles.z,
                                          p.rotationOrder);
    };
    const Point3D first = axis(placements[0]), second = axis(placements[1]);
    EXPECT_NEAR(first.x, 1, 1e-6);  // horizontally towards (3, 2)
    EXPECT_NEAR(first.z, 0, 1e-6);
    EXPECT_NEAR(second.y, 1, 1e-6);  // away from the bottom wall, into the room
    EXPECT_NEAR(second.z, 0, 1e-6);
}

// Follows the list through a refused delete, a confirmed one and two undos; the middle luminaire
// is the one removed, so a wrong order after undo would show.
TEST_F(LayoutEditorTest, DeleteAsksAndUndoRestoresOnce)
{
    Room().m_placements = {PlacedAt(2, 2), PlacedAt(6, 4), PlacedAt(8, 6)};
    Run([&](CLuminaireLayoutDlg& d) {
        ClickAt(d, 6, 4);
        // The reply is queued before the button is pressed, because the question is asked and
        // answered within that press.
        pv::test::QueueMessageBoxReply(IDNO);
        pv::test::PressButton(&d, IDC_LAYOUT_DELETE);
        EXPECT_EQ(d.m_placements.size(), 3u);
        EXPECT_FALSE(d.m_edit.undo.CanUndo()) << "No leaves undo as it was";
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDC_LAYOUT_DELETE);
        ExpectPositions(d.m_placements, {{2, 2}, {8, 6}});
        pv::test::PressButton(&d, IDC_LAYOUT_UNDO);
        ExpectPositions(d.m_placements, {{2, 2}, {6, 4}, {8, 6}});
        EXPECT_TRUE(d.GetMenu()->GetMenuState(ID_LAYOUT_UNDO, MF_BYCOMMAND) & MF_GRAYED);
        // The command is sent although its item is greyed, so the handler itself has to cope with
        // an empty undo.
        Menu(d, ID_LAYOUT_UNDO);
        EXPECT_EQ(d.m_placements.size(), 3u) << "a second undo does nothing";
        pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
    });
    EXPECT_EQ(placements.size(), 3u);
}

// Needs an edit first, since the question on closing is about losing changes.
TEST_F(LayoutEditorTest, EnterNeverEndsAndClosingWithEditsAsksFirst)
{
    Room().m_placements = {PlacedAt(2, 2)};
    INT_PTR result = Run([&](CLuminaireLayoutDlg& d) {
        Menu(d, ID_LAYOUT_ADD_SINGLE);
        // Typed x, y and height place a second luminaire, which makes the working list differ from
        // the room's.
        Apply(d, {"4", "4", "2"});
        pv::test::PressKey(&d, VK_RETURN);
        EXPECT_TRUE(d.IsWindowVisible()) << "Enter does not close the editor";
        pv::test::QueueMessageBoxReply(IDNO);
        pv::test::PressKey(&d, VK_ESCAPE);
        EXPECT_TRUE(d.IsWindowVisible()) << "No keeps the editor open";
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The editor held two luminaires when it was closed; the room still has its one, so a
    // cancelled session leaves no trace there.
    ASSERT_EQ(Room().m_placements.size(), 1u) << "the editor never writes the room itself";
}

// Compares pictures of the 3D view before and after a grid is added, without fixing what the view
// must look like.
TEST_F(LayoutEditorTest, TheThreeDViewShowsTheWorkingList)
{
    Run([&](CLuminaireLayoutDlg& d) {
        pv::test::PressButton(&d, IDC_LAYOUT_TOGGLE_3D);
        ASSERT_EQ(d.m_show3D, 1);
        EXPECT_EQ(d.m_toolState, ltCamera3D);
        EXPECT_FALSE(d.GetDlgItem(IDC_LAYOUT_SELECT)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_LAYOUT_CAMERA)->IsWindowEnabled());
        EXPECT_TRUE(d.GetMenu()->GetMenuState(1, MF_BYPOSITION) & MF_GRAYED)
            << "nothing adds luminaires while only the 3D view is shown";
        // Taken while the list is still empty, as the reference for the later picture.
        const QImage empty = pv::test::GrabWindow(&d.m_view3D);
        // Back to the plan first, because the menu that adds luminaires is greyed in the 3D view.
        pv::test::PressButton(&d, IDC_LAYOUT_TOGGLE_3D);
        Menu(d, ID_LAYOUT_ADD_GRID);
        Apply(d, {"1", "1"});
        Apply(d, {"9", "7"});
        // Four rows of five at 2 m span (1, 1) to (9, 7) and give 4 * 5 = 20 luminaires.
        Apply(d, {"4", "5", "2", "2", "2.5"});
        pv::test::PressButton(&d, IDC_LAYOUT_APPLY);
        ASSERT_EQ(d.m_placements.size(), 20u);
        pv::test::PressButton(&d, IDC_LAYOUT_TOGGLE_3D);
        const QImage shown = pv::test::GrabWindow(&d.m_view3D);
        // Equal sizes rule out a resized view as the reason why the two images differ.
        EXPECT_EQ(empty.size(), shown.size());
        EXPECT_NE(empty, shown) << "the new luminaires appear in the 3D view";
        shown.save(PV_BINARY_DIR "/layout_editor_3d.png");
        pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
    });
    EXPECT_EQ(placements.size(), 20u);
}

}  // namespace

namespace {

using editors_test::LayoutEditorTest;

// The drawing of make_point_drawing.py linked to the project, only layer LUMINAIRES flagged.
bool LinkPointDrawing(CProject& project, const std::string& path)
{
    std::string out;
    if (!RunCommand("/usr/bin/python3 " PV_SOURCE_DIR "/tests/editors/make_point_drawing.py " + path, out)) {
        ADD_FAILURE() << out;
        return false;
    }
    CZKR& engine = project.m_zkr;
    // LeeDXF reports success as 0.
    if (engine.LeeDXF(path.c_str()) != 0) return false;
    // Flags and names run in parallel, one flag per layer at the same index. Every flag is
    // written, so earlier values don't matter.
    for (size_t i = 0; i < engine.m_layerNames.size(); ++i)
        engine.m_layerFlags[i] = engine.m_layerNames[i] == "LUMINAIRES" ? 1 : 0;
    return true;
}

TEST_F(LayoutEditorTest, PointsOfTheLinkedDrawingInFeetBecomeLuminairesInMetres)
{
    const std::string path = ::testing::TempDir() + "layout_points.dxf";
    ASSERT_TRUE(LinkPointDrawing(project, path));
    // A copy taken before the editor opens, because the flags in the project are overwritten
    // during the run.
    const std::vector<BYTE> flags = project.m_zkr.m_layerFlags;
    Run([&](CLuminaireLayoutDlg& d) {
        for (int batch = 0; batch < 2; ++batch) {
            // Registered again for each batch, since a handler serves the next dialog and every
            // import opens its own.
            pv::test::OnNextDialog(IDD_PLACEMENT_PROPERTIES, [](CDialog& p) {
                pv::test::TypeText(&p, IDC_PLACEMENT_Z, "2.5");
                pv::test::PressButton(&p, IDOK);
            });
            Menu(d, ID_LAYOUT_DXF_IMPORT);
        }
        EXPECT_EQ(d.m_placements.size(), 6u) << "importing twice adds the luminaires twice";
        // Each import is one undo step: 6 luminaires go back to 3, not to 5 or 0.
        pv::test::PressButton(&d, IDC_LAYOUT_UNDO);
        EXPECT_EQ(d.m_placements.size(), 3u) << "undo takes back the second batch only";
        // A layer flag changed in the editor comes back when it closes.
        project.m_zkr.m_layerFlags.assign(flags.size(), 1);
        pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
    });
    EXPECT_EQ(project.m_zkr.m_layerFlags, flags);
    // The drawing is in feet: its point at (10, 5) must arrive at (3.048, 1.524) metres.
    const double foot = 0.3048;
    ASSERT_EQ(placements.size(), 3u);
    const double expected[3][2] = {{10 * foot, 5 * foot}, {20 * foot, 5 * foot}, {20 * foot, 15 * foot}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(placements[i].position.x, expected[i][0], 1e-9);
        EXPECT_NEAR(placements[i].position.y, expected[i][1], 1e-9);
        EXPECT_EQ(placements[i].position.z, 2.5) << "the points' own height is not used";
        EXPECT_EQ(placements[i].modelNumber, 1);
        EXPECT_EQ(placements[i].angles, Point3D(0, 0, 0));
        EXPECT_EQ(placements[i].rotationOrder, 0);
    }
}

// Covers both uses of the dialog: every typed field goes to a single luminaire, while for several
// the untouched ones must keep their own values.
TEST_F(LayoutEditorTest, PropertiesOfOneAndOfSeveralLuminaires)
{
    LuminaireModel second;
    second.MODELO = "EXIT-200";
    second.DIMX = 400;
    second.DIMY = 400;
    Room().m_models.push_back(second);
    Room().m_placements = {PlacedAt(2, 2), PlacedAt(6, 4), PlacedAt(8, 6)};
    Run([&](CLuminaireLayoutDlg& d) {
        ClickAt(d, 2, 2);
        // The handler is registered before the button is pressed, because the dialog runs modally
        // inside that press.
        pv::test::OnNextDialog(IDD_PLACEMENT_PROPERTIES, [](CDialog& p) {
            pv::test::TypeText(&p, IDC_PLACEMENT_X, "3");
            pv::test::TypeText(&p, IDC_PLACEMENT_ROT_Z, "90");
            // List entries count from 0 and modelNumber from 1, so entry 1 becomes modelNumber 2.
            pv::test::SelectItem(&p, IDC_PLACEMENT_MODEL, 1);
            pv::test::PressButton(&p, IDOK);
        });
        pv::test::PressButton(&d, IDC_LAYOUT_PROPERTIES);
        // Two clicks give the corners (5, 3) and (9, 7). They enclose (6, 4) and (8, 6) and leave
        // out the luminaire just moved to (3, 2).
        pv::test::PressButton(&d, IDC_LAYOUT_BOX_SELECT);
        ClickAt(d, 5, 3);
        ClickAt(d, 9, 7);
        ASSERT_EQ(d.CountSelected(), 2);
        pv::test::OnNextDialog(IDD_PLACEMENT_PROPERTIES, [](CDialog& p) {
            pv::test::TypeText(&p, IDC_PLACEMENT_Z, "2.2");
            pv::test::PressButton(&p, IDOK);
        });
        pv::test::PressButton(&d, IDC_LAYOUT_PROPERTIES);
        pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
    });
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_EQ(placements[0].position, Point3D(3, 2, 3));
    EXPECT_EQ(placements[0].angles.z, 90.0);
    EXPECT_EQ(placements[0].modelNumber, 2);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(placements[i].position.z, 2.2);
        EXPECT_EQ(placements[i].modelNumber, 1) << "the model entry left unchanged keeps each one's model";
    }
}

}  // namespace
