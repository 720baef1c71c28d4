// The view's commands that link a DXF drawing and choose its layers, in the running
// program, and a project whose drawing has gone.
#include <gtest/gtest.h>

#include "platform/file.h"
#include "resources/command_ids.h"
#include "tests/shell/program_fixture.h"
#include "tests/room_dialogs/plan_drawing.h"
#include "zkr/dialogs/dxf_dialog_ids.h"

namespace {

// Starts the running program with a drawing in metres on disk that is not yet linked. Message
// boxes are cleared after the start so that a test counts only its own. A failed ASSERT in SetUp
// makes gtest skip the test body, so no test runs without the drawing.
class DxfCommands : public pv::testing::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        pv::test::ClearMessageBoxes();
        drawing = dir.File("plan.dxf");
        std::string out;
        ASSERT_TRUE(MakePlanDrawing(drawing, 6, out)) << out;
    }
    // Links the drawing through the engine's dialogs with every layer shown.
    void Link()
    {
        // Both answers must be in place before the command runs, since the file and layer dialogs
        // open and close inside it.
        pv::test::QueueFileDialogReply(drawing.c_str());
        pv::test::OnNextDialog(IDD_DXF_LAYERS, [](CDialog& d) { pv::test::PressButton(&d, IDOK); });
        Command(ID_DXF_LINK);
    }
    CZKR& Engine() { return view->m_project.m_zkr; }

    TempDir dir;
    std::string drawing;
};

TEST_F(DxfCommands, LinkingADrawingFlattensItAndTheLayerCommandRedrawsIt)
{
    Link();
    EXPECT_STREQ(Engine().m_path, drawing.c_str());
    // 14 is the whole drawing: 5 wall segments and 9 of furniture.
    EXPECT_EQ(view->m_project.m_dxf.segments.size(), 14u);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());

    int furniture = -1;
    for (size_t i = 0; i < Engine().m_layerNames.size(); ++i)
        if (Engine().m_layerNames[i] == "FURNITURE") furniture = int(i);
    pv::test::OnNextDialog(IDD_DXF_LAYERS, [furniture](CDialog& d) {
        // All layers start selected, so picking FURNITURE switches it off and leaves the 5 wall
        // segments.
        pv::test::SelectItem(&d, IDC_DXF_LAYER_LIST, furniture);
        pv::test::PressButton(&d, IDOK);
    });
    Command(ID_DXF_LAYERS);
    EXPECT_EQ(view->m_project.m_dxf.segments.size(), 5u);
}

TEST_F(DxfCommands, AFileThatIsNoDrawingIsRefusedAndTheLinkedOneStays)
{
    Link();
    const std::string text = dir.File("notes.dxf");
    WriteAll(text, "not a drawing\n");
    pv::test::QueueFileDialogReply(text.c_str());
    Command(ID_DXF_LINK);
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, "T49");
    // The failed file leaves both the path and the drawn segments of the first link in place.
    EXPECT_STREQ(Engine().m_path, drawing.c_str());
    EXPECT_EQ(view->m_project.m_dxf.segments.size(), 14u);
}

TEST_F(DxfCommands, AProjectWhoseDrawingHasGoneKeepsItsLinkWhenSavedAgain)
{
    Link();
    const CString project = folder.File("obra.pro");
    ASSERT_EQ(view->m_panel.SaveProjectFile(project), 0);
    // Copied here because the engine is emptied further down; the flags read back from the project
    // are compared with this copy.
    const std::vector<BYTE> flags = Engine().m_layerFlags;
    // The project is already saved, so the load that follows finds the link but no drawing behind
    // it. It still returns 0 and reports the loss in one message box.
    std::remove(drawing.c_str());
    pv::test::ClearMessageBoxes();
    ASSERT_EQ(view->m_panel.LoadProjectFile(project), 0);
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_NE(pv::test::ShownMessageBoxes()[0].text.Find("T381"), -1);
    EXPECT_TRUE(view->m_project.m_dxf.segments.empty());
    // No answer is scripted for the layer dialog, so an empty list of unscripted dialogs proves
    // that the command opened none.
    Command(ID_DXF_LAYERS);
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
    ASSERT_EQ(view->m_panel.SaveProjectFile(project), 0);
    // Emptying the engine first means the path and flags checked below can only come from the
    // project file. The drawing's path now holds an empty file, which exists but gives no layers.
    Engine().RemoveAll();
    WriteAll(drawing, "");
    ASSERT_EQ(view->m_panel.LoadProjectFile(project), 0);
    EXPECT_STREQ(Engine().m_path, drawing.c_str());
    EXPECT_EQ(Engine().m_layerFlags, flags);
}

}  // namespace
