// The room editor's outline file buttons: an outline saved and read back into another
// room, a damaged file refused with the outline as it was, a crossing one loaded with
// its warning.
#include "tests/editors/room_editor_fixture.h"

#include "tests/test_files.h"

namespace {

using editors_test::RoomEditorTest;

TEST_F(RoomEditorTest, AnOutlineSavedIsReadBackIntoAnotherRoom)
{
    TempDir dir;
    const std::string path = dir.File("l.tk3");
    // The room is replaced by a new one between the two runs, so the outline, the arc and this
    // height have to travel through the file.
    room.m_height = 2.6;
    Run([&](CRoomEditorDlg& d) {
        TraceOutline(d, {{0, 0}, {8, 0}, {8, 3}, {3, 3}, {3, 9}, {0, 9}});
        pv::test::PressButton(&d, IDC_ROOMED_ARC_WALL);
        // The drag starts at (8, 3), the end of the wall from (8, 0), and pulls that wall outwards
        // through about (9, 1.5).
        DragFrom(d, 8, 3, 9, 1.5);
        pv::test::QueueFileDialogReply(path.c_str());
        pv::test::PressButton(&d, IDC_ROOMED_EXPORT);
        // Exporting does not count as accepting: the edits are still open, so Escape asks and
        // needs this Yes.
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
    room = CRoom();
    // Kept outside the lambda because the editor and its state are gone once Run returns.
    std::vector<double> outline, arcs;
    Run([&](CRoomEditorDlg& d) {
        pv::test::ClearMessageBoxes();
        pv::test::QueueFileDialogReply(path.c_str());
        pv::test::PressButton(&d, IDC_ROOMED_IMPORT);
        EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
        outline = d.m_edit.state.outline;
        arcs = d.m_edit.state.arcs;
        EXPECT_EQ(d.m_edit.roomHeight, 2.6);
        EXPECT_FALSE(d.GetDlgItem(IDC_ROOMED_UNDO)->IsWindowEnabled()) << "a read outline starts the undo afresh";
        Accept(d);
    });
    EXPECT_EQ(room.m_wallCount, 6);
    // Six corners and the closing copy make 7 vertices of four numbers each.
    ASSERT_EQ(outline.size(), 28u);
    // Index 10 = 2 * 4 + 2, the arc flag of the third vertex.
    EXPECT_EQ(outline[10], 1.0) << "the bent wall ends at vertex 3";
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_NEAR(arcs[2], 9, 0.2);
    EXPECT_EQ(room.m_height, 2.6);
}

TEST_F(RoomEditorTest, ADamagedFileLeavesTheOutlineAndACrossingOneIsLoadedWithItsWarning)
{
    TempDir dir;
    const std::string good = dir.File("good.tk3"), cut = dir.File("cut.tk3");
    Run([&](CRoomEditorDlg& d) {
        // The first and third walls cross at (3, 3). Export writes such an outline without
        // objecting, which supplies the file for the warning below.
        TraceOutline(d, {{0, 0}, {6, 6}, {6, 0}, {0, 6}});
        pv::test::QueueFileDialogReply(good.c_str());
        pv::test::PressButton(&d, IDC_ROOMED_EXPORT);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
    const std::string bytes = ReadAll(good);
    // Also keeps the subtraction below from wrapping round, as size() is unsigned.
    ASSERT_GT(bytes.size(), 5u);
    WriteAll(cut, bytes.substr(0, bytes.size() - 5));
    Run([&](CRoomEditorDlg& d) {
        // A copy, not a reference, so that a change made by the failed import would show.
        const std::vector<double> before = d.m_edit.state.outline;
        pv::test::ClearMessageBoxes();
        pv::test::QueueFileDialogReply(cut.c_str());
        pv::test::PressButton(&d, IDC_ROOMED_IMPORT);
        EXPECT_EQ(Shown(), std::vector<CString>{KPWT(71)});
        EXPECT_EQ(d.m_edit.state.outline, before);
        pv::test::ClearMessageBoxes();
        pv::test::QueueFileDialogReply(good.c_str());
        pv::test::PressButton(&d, IDC_ROOMED_IMPORT);
        EXPECT_EQ(Shown(), std::vector<CString>{KPWT(72)});
        // Four corners and the closing copy: the crossing outline is loaded despite the warning.
        EXPECT_EQ(d.m_edit.state.VertexCount(), 5);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
}

}  // namespace
