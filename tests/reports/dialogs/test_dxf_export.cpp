// The luminaires' DXF export: the record from the chosen models, the dialog as a
// user works it, and the command of the main view.

#include <filesystem>

#include <gtest/gtest.h>

#include "lib/KPWDLL.h"
#include "platform/controls.h"
#include "platform/testhooks.h"
#include "reports/dialogs/dxf_export_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/shell/program_fixture.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_test_app.h"
#include "tests/test_rooms.h"
#include "tests/zkr/zkr_test_util.h"
#include "zkr/zkr.h"

namespace {

// Checks the luminaires' DXF export at three levels: the record from BuildDxfExport alone, the
// dialog under scripted clicks, and the command of the main view. They share the data of Rooms(),
// which the dialog lists as seven lines, two for rooms and five for models. A dialog test
// registers its callback before DoModal, because the callback plays the user while the modal call
// runs. What it copies into locals is checked after the dialog has closed.
LuminaireModel Model(const char* name)
{
    LuminaireModel m;
    m.MODELO = name;
    return m;
}

// The model number counts from 1 within the room's own m_models, so At(1, ...) in the hall is a
// "lum a" and in the toilet a "LUM A".
LuminairePlacement At(int model, double x, double y, double z)
{
    LuminairePlacement p;
    p.modelNumber = model;
    p.position = Point3D(x, y, z);
    return p;
}

// Two rooms sharing the name "LUM A" in different cases; "Sin uso" has no placement.
std::vector<CRoom> Rooms()
{
    CRoom hall = SquareRoom(10);
    hall.m_name = "Planta baja";
    hall.m_models = {Model("lum a"), Model("\xf3ptica X"), Model("Sin uso")};
    hall.m_placements = {At(1, 1, 2, 2.5), At(2, 3, 4, 2.5), At(1, 5, 6, 2.5)};
    CRoom toilet = SquareRoom(3);
    toilet.m_name = "Aseo";
    toilet.m_models = {Model("LUM A"), Model("Otra")};
    toilet.m_placements = {At(2, 9, 9, 2), At(1, 7, 8, 2.2)};
    // Counted last, once the models and placements of both rooms are in place.
    hall.CountLuminairesPerModel();
    toilet.CountLuminairesPerModel();
    return {hall, toilet};
}

// An expected insert; block is an index from 0 into the block names of the same case, not a model
// number.
struct Insert {
    double x, y, z;
    int block;
};

// A chosen model is a room index from 0 and a model number from 1. In "list order decides", {1, 2}
// is "Otra" of the toilet and comes first, so OTRA is block 0 and the two hall placements of "lum
// a" refer to block 1. Names are joined in upper case, which is why "lum a" and "LUM A" give one
// block. Room 2, room -1, model 0 and model 4 do not exist and are skipped without an error.
TEST(DxfExportRecord, BlocksPerNameAndInsertsInListOrder)
{
    struct Case {
        const char* what;
        std::vector<ChosenModel> chosen;
        std::vector<const char*> blocks;
        std::vector<Insert> inserts;
    } cases[] = {
        {"nothing chosen", {}, {}, {}},
        {"one name in two rooms", {{0, 1}, {1, 1}}, {"LUM A"}, {{1, 2, 2.5, 0}, {5, 6, 2.5, 0}, {7, 8, 2.2, 0}}},
        {"list order decides", {{1, 2}, {0, 1}}, {"OTRA", "LUM A"}, {{9, 9, 2, 0}, {1, 2, 2.5, 1}, {5, 6, 2.5, 1}}},
        {"no placement adds nothing", {{0, 3}}, {}, {}},
        {"1252 letters in upper case", {{0, 2}}, {"\xd3PTICA X"}, {{3, 4, 2.5, 0}}},
        {"out of range", {{2, 1}, {-1, 1}, {0, 0}, {0, 4}}, {}, {}},
    };
    const std::vector<CRoom> rooms = Rooms();
    for (const Case& c : cases) {
        const CDXF_EXPORT record = BuildDxfExport("Capa", rooms, c.chosen);
        EXPECT_STREQ(record.m_name, "Capa") << c.what;
        // The sizes are asserted, not just expected, because the loops index the record and the
        // expected list together.
        ASSERT_EQ(record.m_blockNames.size(), c.blocks.size()) << c.what;
        for (size_t i = 0; i < c.blocks.size(); i++) EXPECT_STREQ(record.m_blockNames[i], c.blocks[i]) << c.what;
        ASSERT_EQ(record.m_inserts.size(), c.inserts.size()) << c.what;
        for (size_t i = 0; i < c.inserts.size(); i++) {
            const CDXF_EXPORT::Insert& got = record.m_inserts[i];
            EXPECT_EQ(got.point.x, c.inserts[i].x) << c.what << " " << i;
            EXPECT_EQ(got.point.y, c.inserts[i].y) << c.what << " " << i;
            EXPECT_EQ(got.point.z, c.inserts[i].z) << c.what << " " << i;
            EXPECT_EQ(got.block, c.inserts[i].block) << c.what << " " << i;
        }
    }
}

// The dialog gets plain pointers to rooms and engine, so the fixture owns them for the whole test.
// With the numbered language a text reads as T and its number, and the tests can name it without
// depending on a translation.
class DxfExportDialog : public ::testing::Test {
protected:
    void SetUp() override { EnsureShellTestApp(); }
    pv::testing::NumberedLanguage language;
    std::vector<CRoom> rooms = Rooms();
    CZKR engine;
    TempDir dir;
};

std::vector<CString> Lines(CDialog& d)
{
    auto* list = static_cast<CListBox*>(d.GetDlgItem(IDC_DXF_EXPORT_LIST));
    std::vector<CString> lines(size_t(list->GetCount()));
    for (int i = 0; i < list->GetCount(); i++) list->GetText(i, lines[size_t(i)]);
    return lines;
}

// Gives the raw answer of GetSel: above 0 for a selected line, 0 for an unselected one. A line
// that does not exist gives a negative value, which fails both kinds of check.
int Selected(CDialog& d, int line)
{
    return static_cast<CListBox*>(d.GetDlgItem(IDC_DXF_EXPORT_LIST))->GetSel(line);
}

TEST_F(DxfExportDialog, ListsRoomsAndModelsAndNeverKeepsARoomLineSelected)
{
    pv::test::OnNextDialog(IDD_DXF_EXPORT, [&](CDialog& d) {
        CString caption, nameGroup, listGroup;
        d.GetWindowText(caption);
        d.GetDlgItemText(IDC_DXF_EXPORT_NAME_GROUP, nameGroup);
        d.GetDlgItemText(IDC_DXF_EXPORT_LIST_GROUP, listGroup);
        EXPECT_STREQ(caption, "T422");
        EXPECT_STREQ(nameGroup, "T15");
        EXPECT_STREQ(listGroup, "T167");
        const std::vector<CString> lines = Lines(d);
        // A room line is a star and the name in upper case; a model line is indented by two spaces
        // and keeps its own case.
        const std::vector<const char*> expected = {"*PLANTA BAJA", "  lum a", "  \xf3ptica X", "  Sin uso",
                                                   "*ASEO",        "  LUM A", "  Otra"};
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < lines.size(); i++) EXPECT_STREQ(lines[i], expected[i]) << i;
        for (int line : {0, 4}) {
            pv::test::SelectItem(&d, IDC_DXF_EXPORT_LIST, line);
            EXPECT_EQ(Selected(d, line), 0) << line;
        }
        pv::test::SelectItem(&d, IDC_DXF_EXPORT_LIST, 1);
        EXPECT_GT(Selected(d, 1), 0);
        pv::test::SelectItem(&d, IDC_DXF_EXPORT_LIST, 1);
        EXPECT_EQ(Selected(d, 1), 0) << "a second click deselects a model line";
        pv::test::PressButton(&d, IDCANCEL);
    });
    CDxfExportDlg dialog;
    dialog.m_rooms = &rooms;
    dialog.m_engine = &engine;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The file dialog cancelled, then an unwritable file, then a good one: the dialog
// stays open until the export is written, and the file holds the chosen models.
TEST_F(DxfExportDialog, ExportsChosenModelsAfterCancelAndFailure)
{
    const std::string file = dir.File("lum.dxf");
    // The old content shows whether a cancelled file dialog leaves an existing file alone.
    WriteAll(file, "previous");
    std::vector<pv::test::ShownBox> boxes;
    pv::test::OnNextDialog(IDD_DXF_EXPORT, [&](CDialog& d) {
        pv::test::TypeText(&d, IDC_DXF_EXPORT_NAME, "Luminarias");
        // These are "lum a", "Sin uso" and "LUM A". The second has no placement, so the file is
        // expected to hold one block and three inserts.
        for (int line : {1, 3, 5}) pv::test::SelectItem(&d, IDC_DXF_EXPORT_LIST, line);
        // One press of OK for each path, all in the same open dialog; the empty path plays the
        // cancelled file dialog.
        for (const std::string& path : {std::string(), dir.File("no/such/lum.dxf"), file}) {
            // Cleared on each round so that the first box found below belongs to this press of OK.
            pv::test::ClearMessageBoxes();
            pv::test::QueueFileDialogReply(path.c_str());
            pv::test::PressButton(&d, IDOK);
            // A round without a message box stores an empty one, which keeps boxes in step with
            // the three paths.
            boxes.push_back(pv::test::ShownMessageBoxes().empty() ? pv::test::ShownBox{}
                                                                  : pv::test::ShownMessageBoxes()[0]);
            if (path.empty()) {
                EXPECT_EQ(ReadAll(file), "previous");
            }
        }
    });
    CDxfExportDlg dialog;
    dialog.m_rooms = &rooms;
    dialog.m_engine = &engine;
    engine.m_units = 2;  // a drawing in millimetres: the export stays in metres
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_STREQ(boxes[0].text, "");
    EXPECT_STREQ(boxes[1].text, "T423");
    EXPECT_STREQ(boxes[2].text, "T424");
    EXPECT_TRUE(pv::test::UnansweredDialogs().empty());

    // Leaves a copy under a fixed name in the working directory; without overwrite_existing a
    // second run would throw here.
    std::filesystem::copy_file(file, "dxf_export.dxf", std::filesystem::copy_options::overwrite_existing);
    std::string out;
    ASSERT_TRUE(RunPython("check_export.py", file, out)) << out;
    // The coordinates equal those of Rooms() although m_units is 2. The space of the block name
    // has become an underscore and the layer name is in upper case.
    EXPECT_EQ(out, "version AC1009\nerrors 0\nblock LUM_A 3\nlayer 0\nlayer LUMINARIAS\n"
                   "insert LUM_A LUMINARIAS 1.000000 2.000000 2.500000\n"
                   "insert LUM_A LUMINARIAS 5.000000 6.000000 2.500000\n"
                   "insert LUM_A LUMINARIAS 7.000000 8.000000 2.200000\n");
}

// A room line clicked and no model chosen: OK refuses before asking for a file.
TEST_F(DxfExportDialog, RefusesWhenNoModelIsChosen)
{
    const std::string file = dir.File("none.dxf");
    std::vector<pv::test::ShownBox> boxes;
    // Starts as true so that the test fails if the callback never runs.
    bool fileDialogShown = true;
    pv::test::OnNextDialog(IDD_DXF_EXPORT, [&](CDialog& d) {
        pv::test::SelectItem(&d, IDC_DXF_EXPORT_LIST, 0);
        pv::test::ClearMessageBoxes();
        pv::test::QueueFileDialogReply(file.c_str());
        pv::test::PressButton(&d, IDOK);
        boxes = pv::test::ShownMessageBoxes();
        CString unused;
        // The queued reply serves as a probe: if it can still be taken, no file dialog has used it
        // up.
        fileDialogShown = !pv::test::TakeFileDialogReply(unused);
        // The refusal leaves the dialog open, so it has to be cancelled for DoModal to return.
        pv::test::PressButton(&d, IDCANCEL);
    });
    CDxfExportDlg dialog;
    dialog.m_rooms = &rooms;
    dialog.m_engine = &engine;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_STREQ(boxes[0].text, "T99");
    EXPECT_FALSE(fileDialogShown);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DxfExportDialog, LooksRightInBothLanguages)
{
    for (const char* base : {"Nucleo", "Nucleo1"}) {
        // The program's own texts replace the numbered ones here, so the caption is compared with
        // KPWT(422) in each language.
        KPWidioma = CString(PV_PROGRAM_DIR) + "/Nucleo/" + base;
        CString caption;
        pv::test::OnNextDialog(IDD_DXF_EXPORT, [&](CDialog& d) {
            pv::test::SelectItem(&d, IDC_DXF_EXPORT_LIST, 2);
            d.GetWindowText(caption);
            pv::test::GrabWindow(&d).save(QString("dxf_export_%1.png").arg(base));
        });
        CDxfExportDlg dialog;
        dialog.m_rooms = &rooms;
        dialog.m_engine = &engine;
        dialog.DoModal();
        EXPECT_STREQ(caption, KPWT(422)) << base;
        EXPECT_STRNE(caption, "Dialog") << base;
    }
}

class DxfExportCommand : public pv::testing::ProgramTest {};

TEST_F(DxfExportCommand, OpensOnlyWithALinkedDrawing)
{
    Start();
    view->m_panel.Rooms() = Rooms();
    Command(ID_DXF_EXPORT);
    // Without a drawing path the command does nothing at all: no dialog opens and no message
    // explains why.
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());

    // A path that is not empty is enough to open the dialog; the test creates no such file.
    view->m_project.m_zkr.m_path = "plano.dxf";
    // Stays 0 if the dialog does not open, so the count of 7 also proves that it did.
    size_t lines = 0;
    pv::test::OnNextDialog(IDD_DXF_EXPORT, [&](CDialog& d) { lines = Lines(d).size(); });
    Command(ID_DXF_EXPORT);
    EXPECT_EQ(lines, 7u);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
}

}  // namespace
