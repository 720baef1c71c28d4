// The room editor over a linked drawing written by ezdxf: an outline traced on its
// corners with an arc wall, panels from its lines, in metres and in feet.
#include "tests/editors/room_editor_fixture.h"

#include <cmath>

#include "tests/room_dialogs/plan_drawing.h"
#include "tests/test_files.h"
#include "zkr/dialogs/dxf_dialog_ids.h"
#include "zkr/dialogs/dxf_dialogs.h"
#include "zkr/dialogs/dxf_layers_dlg.h"

namespace {

using editors_test::RoomEditorTest;

// Link has to run before the editor is opened, because the editor works on the fixture's project.
// The temporary directory is a member, so the drawing file lasts as long as the test.
class RoomEditorDrawingTest : public RoomEditorTest {
protected:
    // Links the drawing in the given $INSUNITS with the FURNITURE layer off.
    void Link(int insunits)
    {
        const std::string path = dir.File("plan.dxf");
        std::string out;
        ASSERT_TRUE(MakePlanDrawing(path, insunits, out)) << out;
        ASSERT_EQ(project.m_zkr.LeeDXF(path.c_str()), 0);
        project.m_zkr.m_path = path.c_str();
        // Names and flags are parallel arrays: flag i switches the layer with name i, 0 for off
        // and 1 for on.
        for (size_t i = 0; i < project.m_zkr.m_layerNames.size(); ++i)
            project.m_zkr.m_layerFlags[i] = project.m_zkr.m_layerNames[i] == "FURNITURE" ? 0 : 1;
        // Built after the flags are set, since layers that are off contribute no geometry; the
        // other order would let the furniture in.
        project.BuildDxfGeometry();
    }
    TempDir dir;
};

TEST_F(RoomEditorDrawingTest, TracedCornersAndLinesComeOutInMetres)
{
    // In $INSUNITS 6 stands for metres and 2 for feet, so the wall of 10 units is 10 m in one case
    // and 3.048 m in the other.
    struct Case {
        const char* what;
        int insunits;
        double metres;  // one drawing unit
    } cases[] = {{"metres", 6, 1.0}, {"feet", 2, 0.3048}};
    for (const Case& c : cases) {
        // The first case writes its outline and panels into room on accept, so both objects start
        // afresh for the second.
        room = CRoom();
        project = CProject();
        Link(c.insunits);
        const double f = c.metres, W = 10 * f, H = 8 * f;
        arcAnswers = {1};
        // The count lives in the fixture and would otherwise carry over from the first case.
        arcQuestions = 0;
        INT_PTR result = Run([&](CRoomEditorDlg& d) {
            EXPECT_EQ(d.m_edit.traceFree, 0) << "a drawing is linked: the trace takes its points";
            EXPECT_EQ(d.m_edit.panelFree, 0);
            pv::test::PressButton(&d, IDC_ROOMED_TRACE);
            // A click away from every point of the drawing adds nothing.
            ClickAt(d, W / 2, H / 3);
            EXPECT_TRUE(d.m_edit.trace.trace.points.empty()) << c.what;
            // Clicks fall 0.02 drawing units beside the corners, yet the outline is later compared
            // to within 1e-9, so the trace must take the drawing's points and not the mouse's. The
            // fifth click is on the first corner again and closes the trace.
            for (auto [x, y] : {std::pair{0.0, 0.0}, {W, 0.0}, {W, H}, {0.0, H}, {0.0, 0.0}})
                ClickAt(d, x + 0.02 * f, y - 0.02 * f);
            EXPECT_TRUE(d.m_edit.trace.closed) << c.what;
            EXPECT_EQ(arcQuestions, 1) << c.what << ": only the bulged top wall follows an arc";
            // Replies are queued ahead of the button because the press runs the message box to its
            // end before it returns.
            pv::test::QueueMessageBoxReply(IDYES);
            pv::test::PressButton(&d, IDC_ROOMED_TRACE_TO_OUTLINE);

            pv::test::QueueMessageBoxReply(IDYES);
            AnswerPanelDialog("2.5");
            pv::test::PressButton(&d, IDC_ROOMED_PANELS_FROM_DXF);
            Accept(d);
        });
        ASSERT_EQ(result, IDOK) << c.what;
        // Five points, not four: the outline ends with a copy of its first vertex.
        const std::vector<double> corners = {0, 0, W, 0, W, H, 0, H, 0, 0};
        const std::vector<double> got = Vertices(room.m_outline);
        ASSERT_EQ(got.size(), corners.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], corners[i], 1e-9) << c.what << " " << i;
        // The top wall (vertex 3 ends it) is the polyline's arc: its through point lies on it, above.
        ASSERT_EQ(room.m_arcs.size(), 4u) << c.what;
        // A vertex takes four numbers, x, y, arc flag and height, so index 14 = 3 * 4 + 2 is the
        // flag of the vertex where the top wall ends.
        EXPECT_EQ(room.m_outline[14], 1.0) << c.what;
        const double* a = room.m_arcs.data();
        // An arc is stored as centre x, y and through point x, y. Both the through point and the
        // corner (W, H) must be one radius from the centre.
        EXPECT_NEAR(std::hypot(a[2] - a[0], a[3] - a[1]), std::hypot(W - a[0], H - a[1]), 1e-9) << c.what;
        EXPECT_GT(a[3], H) << c.what;
        // The two lines of the WALLS layer; the furniture's line is on a layer switched off.
        ASSERT_EQ(room.m_panels.size(), 2u) << c.what;
        EXPECT_NEAR(room.m_panels[0].corner[1].x, W, 1e-9) << c.what;
        EXPECT_NEAR(room.m_panels[1].corner[1].y, H, 1e-9) << c.what;
        // The typed height is in metres whatever the drawing's unit, so it stays 2.5 in the feet
        // case too.
        EXPECT_EQ(room.m_panels[1].corner[1].z, 2.5) << c.what;
    }
}

TEST_F(RoomEditorDrawingTest, TraceMenuTakesBackCancelsAndClosesOnlyWithThreePoints)
{
    // In metres a drawing unit is 1, so the clicks below can name the corners directly.
    Link(6);
    Run([&](CRoomEditorDlg& d) {
        RoomTrace& t = d.m_edit.trace;
        pv::test::PressButton(&d, IDC_ROOMED_TRACE);
        ClickAt(d, 0, 0);
        ClickAt(d, 10, 0);
        // Emptied so that the comparison sees just the refusal of the two-point trace.
        pv::test::ClearMessageBoxes();
        MenuAt(d, 5, 5, ID_OUTLINE_CLOSE);
        EXPECT_EQ(Shown(), std::vector<CString>{KPWT(396)});
        EXPECT_FALSE(t.closed);
        ClickAt(d, 10, 8);
        MenuAt(d, 5, 5, ID_OUTLINE_CLOSE);
        EXPECT_TRUE(t.closed);
        // Three points give two drawn segments, and closing adds the third back to the first
        // point.
        EXPECT_EQ(t.trace.segments.size(), 3u);
        MenuAt(d, 5, 5, ID_OUTLINE_BACK);
        EXPECT_FALSE(t.closed);
        EXPECT_EQ(t.trace.points.size(), 3u) << "back on a closed trace removes only the closing segment";
        EXPECT_EQ(t.trace.segments.size(), 2u);
        MenuAt(d, 5, 5, ID_OUTLINE_FREE);
        EXPECT_EQ(d.m_edit.traceFree, 1);
        pv::test::PressButton(&d, IDC_ROOMED_CANCEL_TRACE);
        EXPECT_TRUE(t.trace.points.empty());
        pv::test::PressKey(&d, VK_ESCAPE);
    });
}

TEST_F(RoomEditorDrawingTest, TheLayersButtonOpensTheEngineDialogAndRebuildsTheDrawing)
{
    InstallDxfDialogs();
    Link(6);
    // Counted while FURNITURE is off, as the baseline for the check at the end: one line and two
    // desks of four sides add 1 + 2 * 4 = 9.
    const size_t walls = project.m_dxf.segments.size();
    Run([&](CRoomEditorDlg& d) {
        // The handler is registered before the button is pressed, as the press opens the layers
        // dialog modally and returns after it has closed.
        pv::test::OnNextDialog(IDD_DXF_LAYERS, [&](CDialog& dialog) {
            auto& layers = static_cast<CDxfLayersDlg&>(dialog);
            // The row is looked up by name, so the test does not depend on the order in which the
            // layers are listed.
            for (int i = 0; i < layers.m_layers.GetCount(); ++i) {
                CString name;
                layers.m_layers.GetText(i, name);
                if (name == "FURNITURE") pv::test::SelectItem(&dialog, IDC_DXF_LAYER_LIST, i);
            }
            pv::test::PressButton(&dialog, IDOK);
        });
        pv::test::PressButton(&d, IDC_ROOMED_DXF_LAYERS);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
    EXPECT_EQ(project.m_dxf.segments.size(), walls + 9) << "the furniture's line and two desks of four";
}

}  // namespace
