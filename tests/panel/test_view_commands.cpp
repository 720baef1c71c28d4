// The room and maintenance commands of the running program, and the check that a
// room's stored calculation still is the room.
#include <QDir>
#include <QFile>

#include <unistd.h>

#include "editors/object_editor_dlg.h"
#include "platform/file.h"
#include "lighting/dialogs/luminaire_catalog_dlg.h"
#include "lighting/dialogs/luminaire_list_dlg.h"
#include "platform/testhooks.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/test_rooms.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;

// Runs the program's commands by their ids with scripted answers, then checks the rooms, the
// modified mark, the tabs and the boxes shown. One fixture starts the program and puts rooms
// straight into the project panel; a second builds on it by saving a project, laying calculation
// results beside it and opening it again. Replies and dialog scripts have to be queued before the
// command that uses them, because the command runs its boxes and dialogs to their end before it
// returns. The log of shown boxes accumulates, so a test clears it before the step it wants to
// judge.
std::vector<CString> ShownTexts()
{
    std::vector<CString> texts;
    for (const auto& box : pv::test::ShownMessageBoxes()) texts.push_back(box.text);
    return texts;
}

// Gives a test a started program and an empty box log. DeleteRoom relies on the start leaving
// exactly one room in the project.
class ViewCommands : public ProgramTest {
protected:
    // The base set-up has to run before Start, and the log is cleared last so that boxes raised
    // while starting are not counted against a test's own commands.
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        pv::test::ClearMessageBoxes();
    }
    // Assigns into the panel's own vector, then rebuilds the tabs from the new names before
    // refreshing. References and pointers to the earlier rooms are invalid afterwards, while a
    // reference to the panel stays good.
    void Rooms(std::vector<CRoom> rooms)
    {
        view->m_panel.Rooms() = std::move(rooms);
        view->RebuildRoomTabs();
        view->m_panel.Refresh(1);
    }
    std::string Base() const { return std::string(folder.Path()); }
    // Creates the folders first, because opening a QFile for writing does not. The path needs a
    // slash: without one, rfind returns npos and the whole path would be created as a folder.
    void WriteFile(const std::string& path, size_t bytes)
    {
        QDir().mkpath(QString::fromStdString(path.substr(0, path.rfind('/'))));
        QFile f(QString::fromStdString(path));
        // A failed open leaves this helper only; the calling test carries on with the failure
        // recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(qsizetype(bytes), 'x'));
    }
};

TEST_F(ViewCommands, DeleteRoom)
{
    // With a single room the command shows one text and the room stays.
    Command(ID_ROOM_DELETE);
    EXPECT_EQ(ShownTexts(), std::vector<CString>{"T228"});
    EXPECT_EQ(view->m_panel.Rooms().size(), 1u);

    std::vector<CRoom> rooms(3);
    rooms[0].m_name = "A";
    rooms[1].m_name = "B";
    rooms[2].m_name = "C";
    Rooms(rooms);
    view->m_panel.SetCurrentRoom(2);
    // Cleared so that a later 1 can come only from a command run below.
    view->m_modified = 0;
    pv::test::ClearMessageBoxes();
    pv::test::QueueMessageBoxReply(IDNO);
    Command(ID_ROOM_DELETE_BUTTON);  // the toolbar button
    EXPECT_EQ(view->m_panel.Rooms().size(), 3u);
    EXPECT_EQ(view->m_modified, 0);

    pv::test::QueueMessageBoxReply(IDYES);
    Command(ID_ROOM_DELETE);
    // The log was not cleared between the two commands, so it holds the question answered No and
    // the one answered Yes.
    EXPECT_EQ(ShownTexts(), (std::vector<CString>{"T411", "T411"}));
    ASSERT_EQ(view->m_panel.Rooms().size(), 2u);
    EXPECT_STREQ(view->m_panel.Rooms()[1].m_name, "B");
    // The last of three rooms was current and is the one removed. The selection then goes to the
    // first room, not to the neighbour at index 1.
    EXPECT_EQ(view->m_panel.CurrentRoomIndex(), 0);
    EXPECT_EQ(view->m_panel.RoomTabs().names, (std::vector<CString>{"A", "B"}));
    EXPECT_EQ(view->m_modified, 1);
    // The 3D window points into the rooms vector, and C's element is gone after the delete, so the
    // window has to be pointing at the new current room.
    EXPECT_EQ(view->m_panel.RoomWindow().Room(), &view->m_panel.Rooms()[0]);
}

TEST_F(ViewCommands, GuardsAndCommandsWhoseDialogsAreNotThere)
{
    struct Case {
        const char* what;
        UINT command;
        bool withModels;
        bool saved;
        std::vector<CString> shown;
        UINT dialog = 0;  // the dialog opened (left unscripted, so cancelled at once)
    } cases[] = {
        {"luminaire list without models", ID_LUMINAIRE_LIST, false, false, {"T236"}},
        {"distributing without models only repaints", ID_LUMINAIRES_DISTRIBUTE, false, false, {}},
        {"calculation of an unsaved project", ID_CALCULATE_ROOMS, true, false, {"T229"}},
        {"calculation", ID_CALCULATE_ROOMS_BUTTON, true, true, {}, IDD_CALC_ROOMS},
        {"inverse calculation of an unsaved project", ID_INVERSE_CALCULATION, true, false, {"T229"}},
        {"inverse calculation", ID_INVERSE_CALCULATION_BUTTON, true, true, {}, IDD_INVERSE_CALC},
        {"PDF of an unsaved project does nothing", ID_PDF_EXPORT, false, false, {}},
        {"PDF whose file is not chosen", ID_PDF_EXPORT, false, true, {}},
        {"layers without a drawing do nothing", ID_DXF_LAYERS, false, false, {}},
        {"export without a drawing does nothing", ID_DXF_EXPORT, false, false, {}},
    };
    for (const Case& c : cases) {
        // A new room replaces the last one in each case, so nothing a command did to it reaches
        // the next case.
        CRoom room;
        if (c.withModels) room.m_models.resize(1);
        Rooms({room});
        // The name alone makes the project count as saved here; no project file is written.
        view->m_panel.SetProjectName(c.saved ? "OBRA.PRO" : "");
        pv::test::ClearMessageBoxes();
        pv::test::ClearDialogLog();
        // No file reply is queued, so the PDF case with a saved project ends at the file chooser.
        Command(c.command);
        EXPECT_EQ(ShownTexts(), c.shown) << c.what;
        // A dialog id of 0 has to become an empty list, since a list holding 0 would expect one
        // dialog.
        EXPECT_EQ(pv::test::UnscriptedDialogs(), c.dialog ? std::vector<UINT>{c.dialog} : std::vector<UINT>{})
            << c.what;
        EXPECT_EQ(view->m_panel.Rooms().size(), 1u) << c.what;
    }
}

TEST_F(ViewCommands, RoutesCommandOpensTheEditorAndOnlyItsAcceptChangesTheProject)
{
    // The two cases use the two command ids, so both are exercised, each with a different outcome.
    struct Case {
        const char* what;
        UINT command;
        bool accept;
    } cases[] = {{"closed with Escape", ID_ROUTES_AND_CONTROL_POINTS, false},
                 {"accepted", ID_ROUTES_AND_CONTROL_POINTS_BUTTON, true}};
    for (const Case& c : cases) {
        CRoom room;
        ControlPoint p;
        p.position = Point3D(2, 2, 0);
        room.m_controlPoints = {p};
        Rooms({room});
        view->m_modified = 0;
        pv::test::ClearDialogLog();
        // Set from inside the script, so a command that opens no dialog is caught. The Escape case
        // would otherwise pass, as it expects no change.
        bool opened = false;
        // Capturing the loop's locals by reference works because the script runs inside the
        // Command call below, while they still exist.
        pv::test::OnNextDialog(IDD_ROUTE_EDITOR, [&](CDialog& d) {
            opened = true;
            if (c.accept) pv::test::PressButton(&d, IDC_ROUTES_APPLY);
            else pv::test::PressKey(&d, VK_ESCAPE);
        });
        Command(c.command);
        EXPECT_TRUE(opened) << c.what;
        EXPECT_TRUE(pv::test::UnscriptedDialogs().empty()) << c.what;
        // Accepting marks the project modified even though the script edits nothing and the single
        // control point remains.
        EXPECT_EQ(view->m_modified, c.accept ? 1 : 0) << c.what;
        EXPECT_EQ(view->m_panel.Rooms()[0].m_controlPoints.size(), 1u) << c.what;
    }
}

TEST_F(ViewCommands, ObjectsCommandWritesTheAcceptedObjectsInOrderAndCancelLeavesThem)
{
    struct Case {
        const char* what;
        UINT command;
        bool accept;
    } cases[] = {{"closed with Escape after a delete", ID_ROOM_OBJECTS, false},
                 {"accepted after a delete", ID_ROOM_OBJECTS_BUTTON, true}};
    for (const Case& c : cases) {
        CRoom room = SquareRoom(10);
        for (const char* name : {"A", "B", "C"}) {
            RoomObject o;
            o.name = name;
            o.catalogueIndex = -1;
            // The size is read before the push, so A, B and C get x = 2, 5 and 8, all at y = 5.
            o.position = Point3D(2.0 + 3 * double(room.m_objects.size()), 5, 0.5);
            o.size = Point3D(1, 1, 1);
            // The room's own objects are selected while the editor's copies are not, which lets
            // the last check tell which of the two the room ends up with.
            o.selected = 1;
            room.m_objects.push_back(o);
        }
        Rooms({room});
        view->m_modified = 0;
        pv::test::ClearDialogLog();
        pv::test::OnNextDialog(IDD_OBJECT_EDITOR, [&](CDialog& d) {
            auto& editor = static_cast<CObjectEditorDlg&>(d);
            EXPECT_EQ(editor.m_edit.objects.SelectedCount(), 0) << "copies come in unselected";
            // This is B's position; going through the canvas keeps the click on B whatever the
            // view's scale.
            POINT b = editor.m_canvas->WorldToScreen(5, 5);
            pv::test::Click(&d, CPoint(b.x, b.y));
            // The delete button asks for confirmation, so the reply has to be waiting before the
            // press.
            pv::test::QueueMessageBoxReply(IDYES);
            pv::test::PressButton(&d, IDC_OBJED_DELETE);
            if (c.accept) {
                pv::test::PressButton(&d, IDC_OBJED_CLOSE);
            } else {
                pv::test::QueueMessageBoxReply(IDYES);  // close without keeping the changes
                pv::test::PressKey(&d, VK_ESCAPE);
            }
        });
        Command(c.command);
        EXPECT_TRUE(pv::test::UnscriptedDialogs().empty()) << c.what;
        EXPECT_EQ(view->m_modified, c.accept ? 1 : 0) << c.what;
        const auto& objects = view->m_panel.Rooms()[0].m_objects;
        std::vector<CString> names;
        for (const RoomObject& o : objects) names.push_back(o.name);
        const std::vector<CString> expected =
            c.accept ? std::vector<CString>{"A", "C"} : std::vector<CString>{"A", "B", "C"};
        EXPECT_EQ(names, expected) << c.what;
        // After accepting, the room holds the editor's unselected copies, hence 0. After Escape
        // the originals still have their 1.
        for (const RoomObject& o : objects) EXPECT_EQ(o.selected, c.accept ? 0 : 1) << c.what;
    }
}

// Counts the pixels in r that are not white, leaving out its right and bottom edges. The mask
// drops the alpha byte, so opaque and transparent white are treated alike. The rectangle must lie
// within the image; an empty one gives 0.
int CountNotWhite(const QImage& image, const RECT& r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

TEST_F(ViewCommands, ObjectsPastedInTheEditorAppearOnThePlanPage)
{
    CRoom room = SquareRoom(10);
    RoomObject table;
    table.catalogueIndex = 2;
    // The z of 0.375 is half the height of 0.75, so a box centred on this point rests on the
    // floor.
    table.position = Point3D(2, 2, 0.375);
    table.size = Point3D(1.2, 0.8, 0.75);
    // The first table needs its outline before the first count, since the test compares the plan
    // with one footprint against the plan with two.
    ASSERT_TRUE(table.LoadFootprint(PV_PROGRAM_DIR "/obj"));
    room.m_objects = {table};
    Rooms({room});
    CProjectPanel& panel = view->m_panel;
    // Selects the plan page and forces a full repaint on each call, so the count reflects the room
    // as it is now and not an earlier picture.
    auto planPixels = [&] {
        panel.SetCurrentPage(1);
        panel.Invalidate(TRUE);
        return CountNotWhite(pv::test::GrabWindow(&panel), panel.Layout().drawingBox);
    };
    const int before = planPixels();
    pv::test::OnNextDialog(IDD_OBJECT_EDITOR, [&](CDialog& d) {
        auto& editor = static_cast<CObjectEditorDlg&>(d);
        auto at = [&](double x, double y) {
            POINT p = editor.m_canvas->WorldToScreen(x, y);
            return CPoint(p.x, p.y);
        };
        pv::test::Click(&d, at(2, 2));
        pv::test::PressButton(&d, IDC_OBJED_COPY);
        pv::test::PressButton(&d, IDC_OBJED_PASTE);
        // The pasted copy is placed with the pointer: two moves, then a click at (7, 6.5). That is
        // well away from the original at (2, 2), so the two outlines cannot cover each other and
        // hide the gain in pixels.
        pv::test::MouseMove(&d, at(7, 7));
        pv::test::MouseMove(&d, at(7, 6.5));
        pv::test::Click(&d, at(7, 6.5));
        pv::test::PressButton(&d, IDC_OBJED_CLOSE);
    });
    Command(ID_ROOM_OBJECTS);
    // Checked before counting, so a paste that never reached the room is told apart from one that
    // is not drawn.
    ASSERT_EQ(panel.Rooms()[0].m_objects.size(), 2u);
    const int after = planPixels();
    // The pasted table's footprint: about as many pixels again as the first one drew.
    EXPECT_GT(after, before + 20);
    pv::test::GrabWindow(&panel).save(PV_BINARY_DIR "/objects_plan_page.png");
}

TEST_F(ViewCommands, CatalogueAddsTheChosenModelToTheCurrentRoom)
{
    // The installation's catalogue beside the test's program folder.
    ASSERT_TRUE(QFile::link(PV_PROGRAM_DIR "/Tessaro", QString::fromStdString(Base() + "/Tessaro")));
    // The second of two rooms is made current, so a model added to the first room by mistake would
    // show.
    Rooms({CRoom(), CRoom()});
    view->m_panel.SetCurrentRoom(1);
    const struct {
        const char* what;
        std::function<void(CDialog&)> script;
        size_t models;
        int modified;
    } cases[] = {
        {"closed", [](CDialog& d) { pv::test::PressButton(&d, IDC_CATALOGUE_CLOSE); }, 0, 0},
        {"a model taken",
         [](CDialog& d) {
             auto& dlg = static_cast<CLuminaireCatalogDlg&>(d);
             // The escape is the single-byte Latin-1 code for á. It ends before the n, which is
             // not a hexadecimal digit.
             pv::test::SelectItem(&d, IDC_CATALOGUE_FAMILIES, dlg.m_families.FindStringExact(-1, "Antip\xe1nico"));
             // Accepting in the catalogue opens the properties dialog from within, so its script
             // has to be set before that button is pressed.
             pv::test::OnNextDialog(IDD_LUMINAIRE_PROPERTIES,
                                    [](CDialog& p) { pv::test::PressButton(&p, IDC_LUMPROPS_ACCEPT); });
             pv::test::PressButton(&d, IDC_CATALOGUE_ACCEPT);
         },
         1, 1},
    };
    // The cases share the room and run in order: closing leaves 0 models, and taking one then
    // brings it to 1.
    for (const auto& c : cases) {
        view->m_modified = 0;
        pv::test::OnNextDialog(IDD_LUMINAIRE_CATALOGUE, c.script);
        Command(ID_LUMINAIRE_MODELS_ADD_BUTTON);
        EXPECT_EQ(view->m_panel.Rooms()[1].m_models.size(), c.models) << c.what;
        EXPECT_EQ(view->m_modified, c.modified) << c.what;
    }
    EXPECT_STREQ(view->m_panel.Rooms()[1].m_models[0].MODELO, "AP450");
    EXPECT_TRUE(view->m_panel.Rooms()[0].m_models.empty());
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
}

TEST_F(ViewCommands, LuminaireListRecountsThePlacementsWhateverTheResult)
{
    CRoom room;
    room.m_models.resize(2);
    room.m_models[0].MODELO = "A";
    room.m_models[1].MODELO = "B";
    room.m_placements.resize(3);
    // Model numbers count from 1. All three placements first get model 2, then the first is
    // changed to model 1, which gives the expected counts {1, 2}.
    for (LuminairePlacement& p : room.m_placements) p.modelNumber = 2;
    room.m_placements[0].modelNumber = 1;
    Rooms({room});
    const struct {
        const char* what;
        std::function<void(CDialog&)> script;
        std::vector<int> counts;
    } cases[] = {
        {"cancelled", [](CDialog& d) { pv::test::PressButton(&d, IDC_LUMLIST_CANCEL); }, {1, 2}},
        {"a placement deleted",
         [](CDialog& d) {
             pv::test::SelectItem(&d, IDC_LUMLIST_MODELS, 1);
             // With the second model selected, the deleted placement is one of its two, so the
             // counts go from {1, 2} to {1, 1}.
             static_cast<CLuminaireListDlg&>(d).m_grid.SetRow(1);
             pv::test::PressButton(&d, IDC_LUMLIST_DELETE_PLACEMENT);
             // Queued after the delete press, so this reply is meant for the question that OK
             // brings up.
             pv::test::QueueMessageBoxReply(IDYES);
             pv::test::PressButton(&d, IDOK);
         },
         {1, 1}},
    };
    for (const auto& c : cases) {
        view->m_modified = 0;
        pv::test::OnNextDialog(IDD_LUMINAIRE_LIST, c.script);
        Command(ID_LUMINAIRE_LIST_BUTTON);
        const CRoom& r = view->m_panel.Rooms()[0];
        EXPECT_EQ((std::vector<int>{r.m_models[0].placedCount, r.m_models[1].placedCount}), c.counts) << c.what;
        // The project is marked modified even when the list is cancelled.
        EXPECT_EQ(view->m_modified, 1) << c.what;
    }
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
}

// A saved project whose room was calculated: the result files and the room as
// calculated beside them, then the project opened again.
class CalculatedProject : public ViewCommands {
protected:
    // The order matters: the project must be saved to have a name, the results must lie under that
    // name, and only opening it afterwards gives the room its results.
    void SetUp() override
    {
        ViewCommands::SetUp();
        Rooms({LShapedRoom()});
        pv::test::QueueFileDialogReply(folder.File("obra.pro"));
        Command(ID_FILE_SAVE_AS);
        // The file is chosen as obra.pro but the name is held in capitals. The results path below
        // uses the capitals, which matters where file names are case-sensitive.
        ASSERT_STREQ(view->m_panel.ProjectName(), "OBRA.PRO");
        // The path is made of the project name and then the room's name, which is why renaming the
        // room later leads to a folder without a stored room.
        results = Base() + "/Calculos/OBRA.PRO/L";
        WriteFile(results + "/puntos.dat", 12);
        // This record is the room as calculated, which later checks compare with and recovery
        // reads back.
        ASSERT_EQ(view->m_panel.Rooms()[0].WriteRecord((results + "/pro.dat").c_str(), 1), 0);
        pv::test::QueueFileDialogReply(folder.File("obra.pro"));
        Command(ID_FILE_OPEN);
        pv::test::ClearMessageBoxes();
    }
    // Looks the room up on each call, so it stays valid after an open or a recovery has replaced
    // the room.
    CRoom& Room() { return view->m_panel.Rooms()[0]; }
    std::string results;
};

TEST_F(CalculatedProject, OpenedWithItsResultsWhileTheRoomIsUnchanged)
{
    EXPECT_EQ(Room().m_results, 1);
    // There are eight pages with results and three once they are dropped.
    EXPECT_EQ(view->m_panel.PageKinds().size(), 8u);
    view->CheckCalculationCurrent();
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(CalculatedProject, EditsDropTheResultsOrKeepThem)
{
    struct Case {
        const char* what;
        std::function<void(CRoom&)> edit;
        bool kept;
    } cases[] = {
        {"description", [](CRoom& r) { r.m_description = "otra"; }, true},
        {"doors", [](CRoom& r) { r.m_doors.clear(); }, true},
        {"a luminaire moved", [](CRoom& r) { r.m_placements[0].position.x += 0.01; }, false},
        {"a model's flux percentage", [](CRoom& r) { r.m_models[0].fluxPercentage = 80; }, false},
        {"the room renamed: its results folder has no stored room", [](CRoom& r) { r.m_name = "M"; }, false},
    };
    // A copy of the untouched room, with its results mark still 1, so each case starts from the
    // calculated state and not from the previous edit.
    const CRoom calculated = Room();
    for (const Case& c : cases) {
        Room() = calculated;
        view->m_panel.Refresh(0);
        pv::test::ClearMessageBoxes();
        c.edit(Room());
        view->m_panel.Refresh(0);
        view->CheckCalculationCurrent();
        EXPECT_EQ(Room().m_results, c.kept ? 1 : 0) << c.what;
        // A dropped result is reported in one box whose two texts are joined by a line break, not
        // in two boxes.
        EXPECT_EQ(ShownTexts(), c.kept ? std::vector<CString>{} : std::vector<CString>{"T232\nT233"}) << c.what;
        EXPECT_EQ(view->m_panel.PageKinds().size(), c.kept ? 8u : 3u) << c.what;
        EXPECT_TRUE(pv::FileExists((results + "/pro.dat").c_str())) << "no file is deleted";
    }
}

TEST_F(CalculatedProject, RecoverTheRoomOfTheLastCalculation)
{
    // The stored record has 5 here, so the check finds a difference and drops the results, which
    // is the state recovery starts from.
    Room().m_placements[0].position.x = 1;
    Room().m_objects[0].footprint.clear();
    view->m_panel.Refresh(0);
    view->CheckCalculationCurrent();
    ASSERT_EQ(Room().m_results, 0);
    view->m_modified = 0;

    pv::test::QueueMessageBoxReply(IDNO);
    Command(ID_ROOM_RECOVER);
    EXPECT_EQ(Room().m_placements[0].position.x, 1);

    pv::test::QueueMessageBoxReply(IDYES);
    Command(ID_ROOM_RECOVER_BUTTON);
    // The position comes back from the record, and the results count as current again because the
    // room matches it once more.
    EXPECT_EQ(Room().m_placements[0].position.x, 5);
    EXPECT_EQ(Room().m_results, 1);
    EXPECT_EQ(view->m_modified, 1);
    EXPECT_EQ(view->m_panel.PageKinds().size(), 8u);
    // A later check compares against the same stored room.
    pv::test::ClearMessageBoxes();
    view->CheckCalculationCurrent();
    EXPECT_TRUE(ShownTexts().empty());

    // Without a stored room: text 383 and the room as it was.
    QFile::remove(QString::fromStdString(results + "/pro.dat"));
    Room().m_placements[0].position.x = 2;
    pv::test::QueueMessageBoxReply(IDYES);
    Command(ID_ROOM_RECOVER);
    // The log was cleared after the earlier recoveries. The question T234 still comes first, and
    // the absent record is reported only after the Yes.
    EXPECT_EQ(ShownTexts(), (std::vector<CString>{"T234", "T383"}));
    EXPECT_EQ(Room().m_placements[0].position.x, 2);
}

TEST_F(ViewCommands, DeleteCalculations)
{
    const std::string base = Base();
    QDir().mkpath(QString::fromStdString(base + "/Calculos"));
    QDir().mkpath(QString::fromStdString(base + "/TCalculos"));
    struct Case {
        const char* what;
        std::function<void()> make;
        int answer;
        // Null means that no second box is expected.
        const char* reported;
    } cases[] = {
        {"nothing to delete", [] {}, IDYES, "1.0 T433"},
        {"two files of 1000 bytes and two folders", [&] {
             WriteFile(base + "/Calculos/P.PRO/Room 1/puntos.dat", 1000);
             WriteFile(base + "/Calculos/P.PRO/Room 1/recinto", 1000);
         }, IDYES, "10.0 T433"},
        {"both trees", [&] {
             WriteFile(base + "/Calculos/P.PRO/R/a.dat", 2048);
             WriteFile(base + "/TCalculos/P.PRO/R/b.dat", 2048);
         }, IDYES, "20.0 T433"},
        {"No keeps everything", [&] { WriteFile(base + "/Calculos/P.PRO/R/a.dat", 10); }, IDNO, nullptr},
    };
    // The cases share one folder, so each deletion has to leave both trees empty or the next total
    // would be too large. The No case comes last because its file remains.
    for (const Case& c : cases) {
        c.make();
        pv::test::ClearMessageBoxes();
        pv::test::QueueMessageBoxReply(c.answer);
        Command(ID_DELETE_CALCULATIONS);
        std::vector<CString> shown = ShownTexts();
        // Stops the test before an empty list is indexed below.
        ASSERT_FALSE(shown.empty()) << c.what;
        EXPECT_STREQ(shown[0], "T432") << c.what;
        if (c.reported) {
            ASSERT_EQ(shown.size(), 2u) << c.what;
            // The figures fit kilobytes with 4096 bytes for each folder: 2 × 1000 + 2 × 4096 =
            // 10192 bytes is 9.95, shown as 10.0, and 2 × 2048 + 4 × 4096 = 20480 is 20.0. With
            // nothing to delete the report says 1.0, not 0.0.
            EXPECT_STREQ(shown[1], c.reported) << c.what;
            EXPECT_TRUE(QDir(QString::fromStdString(base + "/Calculos")).isEmpty()) << c.what;
            EXPECT_TRUE(QDir(QString::fromStdString(base + "/TCalculos")).isEmpty()) << c.what;
        } else {
            EXPECT_EQ(shown.size(), 1u) << c.what;
            EXPECT_TRUE(QFile::exists(QString::fromStdString(base + "/Calculos/P.PRO/R/a.dat"))) << c.what;
        }
    }
    // An absent folder also passes isEmpty, so the survival of the two top folders needs its own
    // check.
    EXPECT_TRUE(QDir(QString::fromStdString(base)).exists("Calculos"));
    EXPECT_TRUE(QDir(QString::fromStdString(base)).exists("TCalculos"));
}

TEST_F(ViewCommands, DeletingCalculationsNeverFollowsALink)
{
    const std::string base = Base();
    QTemporaryDir outside;
    const std::string kept = outside.path().toStdString() + "/keep.dat";
    WriteFile(kept, 100);
    // Written before the links because it also creates the folders they are placed in.
    WriteFile(base + "/Calculos/P.PRO/R/a.dat", 100);
    // One link leads to a folder and the other to a file, at different depths, so both kinds are
    // met during the deletion.
    ASSERT_EQ(symlink(outside.path().toStdString().c_str(), (base + "/Calculos/P.PRO/R/elsewhere").c_str()), 0);
    ASSERT_EQ(symlink(kept.c_str(), (base + "/Calculos/P.PRO/file-link").c_str()), 0);
    pv::test::QueueMessageBoxReply(IDYES);
    Command(ID_DELETE_CALCULATIONS);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(kept)));
    // The links themselves must be gone, although what they point to stays.
    EXPECT_TRUE(QDir(QString::fromStdString(base + "/Calculos")).isEmpty());
}

}  // namespace
