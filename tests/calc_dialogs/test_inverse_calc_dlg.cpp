// The inverse calculation dialog: its inputs and their checks, the search over a
// model of the room or a catalogue family, the result rows, "Colocar" and Cancel
// while the search runs.
#include <QFile>

#include "lighting/dialogs/inverse_calc_dlg.h"
#include "platform/resource.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/calc_dialogs/calc_dialog_fixture.h"

using namespace calc_test;

namespace {

// The tests open a modal CInverseCalcDlg on one shared room and drive it by script, as a user
// would: choose a family or a model, search, pick a row of the results and place its layout. The
// dialog holds a pointer to the room, so accepted inputs and placed luminaires are checked there
// after DoModal. The search runs in a worker; scripts wait with Ended, and pump a little longer
// where they read the final status. Whatever lives in the dialog must be copied out before Run
// returns, since the dialog is local to it.
class InverseDialog : public CalcDialogTest {
protected:
    void SetUp() override
    {
        CalcDialogTest::SetUp();
        // Makes the installed Tessaro folder reachable below the test's own folder, which Run
        // gives the dialog as its base. If the link fails, the test body is not run.
        ASSERT_TRUE(QFile::link(PV_PROGRAM_DIR "/Tessaro", QString::fromUtf8((const char*)folder.File("Tessaro"))));
        room = SquareRoom(6);
        room.m_name = "Aula";
        room.m_gridPoints = 5;
        room.m_routePoints = 4;
        room.m_maintenance = 0.8;
        room.m_targetRoom = 1.0;
        room.m_models = {IsotropicModel("ISO", 1000), IsotropicModel("OTRO", 500)};
        // Model numbers count from 1: two luminaires are ISO and one is OTRO. The placing tests
        // build on these three.
        room.m_placements = {Placement(1, 1, 2.5, 1), Placement(5, 5, 2.5, 2), Placement(1, 5, 2.5, 1)};
        // Has to follow the placements, from which the counts are taken.
        room.CountLuminairesPerModel();
        room.m_routes.push_back(Route("Salida", {{0.5, 3, 0}, {5.5, 3, 0}}));
        room.m_controlPoints.push_back(Control("Cuadro", {3, 0.2, 1}, {0, 1, 0}));
    }
    // The language given here only sets the dialog's m_language. The texts themselves are chosen
    // by InstalledLanguage, so a test in English needs both.
    INT_PTR Run(std::function<void(CInverseCalcDlg&)> script, int language = 0)
    {
        CInverseCalcDlg dlg;
        dlg.m_language = language;
        dlg.m_room = &room;
        dlg.m_baseFolder = folder.Path();
        dlg.m_projectName = "OBRA.PRO";
        // Registered before DoModal blocks; the cast holds because this resource is opened here as
        // a CInverseCalcDlg.
        pv::test::OnNextDialog(IDD_INVERSE_CALC, [&](CDialog& d) { script(static_cast<CInverseCalcDlg&>(d)); });
        return dlg.DoModal();
    }
    static bool Ended(CInverseCalcDlg& dlg)
    {
        return pv::test::PumpUntil([&] { return dlg.GetRunState() == runStopped; }, 60000);
    }
    static std::vector<CString> Rows(CInverseCalcDlg& dlg)
    {
        std::vector<CString> rows(size_t(dlg.m_resultsList.GetCount()));
        for (size_t i = 0; i < rows.size(); ++i) dlg.m_resultsList.GetText(int(i), rows[i]);
        return rows;
    }
    static std::vector<CString> SearchList(CInverseCalcDlg& dlg)
    {
        std::vector<CString> rows(size_t(dlg.m_searchList.GetCount()));
        for (size_t i = 0; i < rows.size(); ++i) dlg.m_searchList.GetText(int(i), rows[i]);
        return rows;
    }
    CRoom room;
};

TEST_F(InverseDialog, OpensWithTheRoomsValuesAndItsSearchChoices)
{
    Run([&](CInverseCalcDlg& dlg) {
        EXPECT_STREQ(Text(dlg), "T303");
        EXPECT_STREQ(Text(*dlg.GetDlgItem(IDC_INVERSE_MAINTENANCE)), "0.8");
        // The mounting height starts at the room's own height of 3.
        EXPECT_STREQ(Text(*dlg.GetDlgItem(IDC_INVERSE_MOUNTING)), "3");
        EXPECT_STREQ(Text(*dlg.GetDlgItem(IDC_INVERSE_GRID_POINTS)), "5");
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_INVERSE_BY_FAMILY), BST_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_INVERSE_GRID_ONLY), BST_CHECKED);
        // One row for the floor, then one for each route and one for each control point, in that
        // order. Column 1 holds the objective.
        ASSERT_EQ(dlg.m_objectives.GetRows(), 3);
        EXPECT_EQ(dlg.m_objectives.GetTopRow(), 0);
        EXPECT_EQ(dlg.m_objectives.GetTextMatrix(0, 0), "Aula");
        EXPECT_EQ(dlg.m_objectives.GetTextMatrix(0, 1), "1.00");
        EXPECT_EQ(dlg.m_objectives.GetTextMatrix(1, 0), "Salida");
        EXPECT_EQ(dlg.m_objectives.GetTextMatrix(2, 0), "Cuadro");
        // Each family of the catalogue once, in the catalogue's order.
        EXPECT_EQ(SearchList(dlg), (std::vector<CString>{"Antip\xe1nico", "Downlight empotrable", "Estanca permanente",
                                                         "Se\xf1" "alizaci\xf3n y evacuaci\xf3n"}));
        EXPECT_EQ(dlg.m_searchList.GetCurSel(), 0);
        pv::test::PressButton(&dlg, IDC_INVERSE_BY_MODEL);
        // Changing the kind of search refills the same list, here with the room's models.
        EXPECT_EQ(SearchList(dlg), (std::vector<CString>{"ISO", "OTRO"}));
        EXPECT_TRUE(dlg.GetDlgItem(IDC_INVERSE_BY_MODEL)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_INVERSE_MIXED)->IsWindowEnabled());
    });
    // A room without models, and one with an arc wall.
    room.m_models.clear();
    // Placements refer to models by number, so they go together with the models.
    room.m_placements.clear();
    Run([&](CInverseCalcDlg& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(IDC_INVERSE_BY_MODEL)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_INVERSE_MIXED)->IsWindowEnabled());
    });
    room = LShapedRoom();
    Run([&](CInverseCalcDlg& dlg) { EXPECT_FALSE(dlg.GetDlgItem(IDC_INVERSE_MIXED)->IsWindowEnabled()); });
}

TEST_F(InverseDialog, InputsAreCheckedBeforeAnythingIsWrittenIntoTheRoom)
{
    // The bounds themselves are allowed: mounting at 3 in a room 3 high passes and 3.01 does not,
    // and 1000 grid points pass where 1001 do not. A well-formed negative number (-3) and a
    // malformed one (3-) give different messages.
    struct Case {
        const char* what;
        int field;          // an edit, or 0 for the floor's objective cell
        const char* text;
        const char* shown;  // the message, "" when the inputs are taken
    } cases[] = {
        {"objective with decimals", 0, "12.5", ""},
        {"empty objective reads 0", 0, "", ""},
        {"negative objective", 0, "-3", "T239"},
        {"minus after the digits", 0, "3-", "T238"},
        {"decimal comma", 0, "1,5", "T238"},
        {"objective beyond any double",
         0, "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "0000000000000000000000", "T238"},
        {"factor of 1", IDC_INVERSE_MAINTENANCE, "1", ""},
        {"factor of 0", IDC_INVERSE_MAINTENANCE, "0", "T240"},
        {"mounting at the room's height", IDC_INVERSE_MOUNTING, "3", ""},
        {"mounting above the room", IDC_INVERSE_MOUNTING, "3.01", "T241"},
        {"working plane at the mounting height", IDC_INVERSE_WORK_PLANE, "3", ""},
        {"working plane above it", IDC_INVERSE_WORK_PLANE, "3.5", "T242"},
        {"no grid points", IDC_INVERSE_GRID_POINTS, "0", "T243"},
        {"no route points", IDC_INVERSE_ROUTE_POINTS, "0", "T244"},
        {"grid points at their bound", IDC_INVERSE_GRID_POINTS, "1000", ""},
        {"grid points above their bound", IDC_INVERSE_GRID_POINTS, "1001", "T456"},
        {"route points above their bound", IDC_INVERSE_ROUTE_POINTS, "10001", "T456"},
    };
    for (const Case& c : cases) {
        // A valid case writes into the room, so each case starts from this copy, put back at the
        // end of the loop.
        const CRoom before = room;
        // Neither of the values ValidateInputs is expected to return, so a script that never ran
        // cannot pass for either outcome.
        int valid = -1;
        pv::test::ClearMessageBoxes();
        Run([&](CInverseCalcDlg& dlg) {
            if (c.field == 0) dlg.m_objectives.SetTextMatrix(0, 1, c.text);
            else pv::test::TypeText(&dlg, c.field, c.text);
            // Called directly, so that the checks run without starting a search.
            valid = dlg.ValidateInputs();
        });
        const std::vector<CString> shown = ShownTexts();
        if (*c.shown) {
            EXPECT_EQ(valid, 0) << c.what;
            EXPECT_EQ(shown, std::vector<CString>{c.shown}) << c.what;
            // One bad field must hold back the good ones too, so these values are compared
            // whichever field was refused.
            EXPECT_EQ(room.m_targetRoom, before.m_targetRoom) << c.what;
            EXPECT_EQ(room.m_maintenance, before.m_maintenance) << c.what;
            EXPECT_EQ(room.m_gridPoints, before.m_gridPoints) << c.what;
        } else {
            EXPECT_EQ(valid, 1) << c.what;
            EXPECT_TRUE(shown.empty()) << c.what;
        }
        room = before;
    }
    // Typed numbers the exchange refuses: the field is named and nothing is taken.
    for (const char* text : {"inf", "nan", "0x1p-1", "2,5"}) {
        // The C library's strtod reads inf, nan and 0x1p-1 as numbers. The last is 0.5, a factor
        // within range, so a range check alone would not refuse it.
        int valid = -1;
        pv::test::ClearMessageBoxes();
        Run([&](CInverseCalcDlg& dlg) {
            pv::test::TypeText(&dlg, IDC_INVERSE_MAINTENANCE, text);
            valid = dlg.ValidateInputs();
        });
        EXPECT_EQ(valid, 0) << text;
        // Only the number of messages is checked, not their wording.
        EXPECT_EQ(ShownTexts().size(), 1u) << text;
        EXPECT_EQ(room.m_maintenance, 0.8) << text;
    }
    // Taken inputs stay in the room.
    Run([&](CInverseCalcDlg& dlg) {
        // Row 1 is the route, so this value must arrive in its requiredIlluminance.
        dlg.m_objectives.SetTextMatrix(1, 1, "2.5");
        pv::test::TypeText(&dlg, IDC_INVERSE_MAINTENANCE, "0.7");
        pv::test::TypeText(&dlg, IDC_INVERSE_GRID_POINTS, "7");
        pv::test::TypeText(&dlg, IDC_INVERSE_WORK_PLANE, "0.85");
        EXPECT_EQ(dlg.ValidateInputs(), 1);
    });
    EXPECT_EQ(room.m_routes[0].requiredIlluminance, 2.5);
    EXPECT_EQ(room.m_maintenance, 0.7);
    EXPECT_EQ(room.m_gridPoints, 7);
    EXPECT_EQ(room.m_workPlane, 0.85);
    EXPECT_EQ(room.m_height, 3.0);
}

TEST_F(InverseDialog, SearchOverARoomModelThenItsLayoutPlacedInsteadOfTheModelsLuminaires)
{
    std::vector<CString> rows;
    size_t found = 0;
    // The replies are used in the order of the boxes: T245, then T409 with T410, then the text
    // that reports the count.
    pv::test::QueueMessageBoxReply(IDYES);  // place the layout
    pv::test::QueueMessageBoxReply(IDYES);  // the model is there already: replace its luminaires
    pv::test::QueueMessageBoxReply(IDOK);
    const INT_PTR result = Run([&](CInverseCalcDlg& dlg) {
        pv::test::PressButton(&dlg, IDC_INVERSE_BY_MODEL);
        // IDOK is the run button in this dialog; it starts the search and does not close the
        // window.
        pv::test::PressButton(&dlg, IDOK);
        EXPECT_STREQ(Text(dlg.m_statusText), "T279...");
        ASSERT_TRUE(Ended(dlg));
        // The condition never holds, so this just pumps for a moment: the final status can appear
        // after the state has become runStopped.
        pv::test::PumpUntil([] { return false; }, 30);
        EXPECT_STREQ(Text(dlg.m_statusText), "T281");
        EXPECT_EQ(dlg.m_runButton.GetIcon(), LoadIconResource(IDI_CALC_RUN));
        rows = Rows(dlg);
        // A search by model tries just the chosen one, so there is one layout.
        ASSERT_EQ(dlg.m_layouts.size(), 1u);
        found = dlg.m_layouts[0].size();
        // A set row of the block chooses its model.
        pv::test::SelectItem(&dlg, IDC_INVERSE_RESULTS, 2);
        pv::test::PressButton(&dlg, IDC_INVERSE_PLACE);
    });
    // Placing a layout closes the dialog with IDOK.
    EXPECT_EQ(result, IDOK);
    ASSERT_GT(found, 0u);
    // Header, floor, route, control point and the empty row that ends the block.
    ASSERT_EQ(rows.size(), 5u);
    CString header;
    header.Format("* ISO: (1000.00 lm)  %d luminarias", int(found));
    EXPECT_EQ(rows[0], header);
    // Only the start of the row is compared, up to the label of the minimum, because the figures
    // after it depend on the layout found.
    EXPECT_EQ(rows[1].Left(26), "T255: (T287=1.00 lx) T275:");
    EXPECT_EQ(rows[2].Left(29), "Salida: (T287=0.00 lx) T275: ");
    EXPECT_EQ(rows[3].Left(21), "Cuadro: (o=0.00 lx) E");
    EXPECT_EQ(rows[4], "");
    // Text 246 here holds no conversions: it is shown beside the name and count.
    CString placed;
    placed.Format("T246 ISO %d", int(found));
    EXPECT_EQ(ShownTexts(), (std::vector<CString>{"T245", "T409\nT410", placed}));
    // The other model's luminaire stays first; the new layout refers to the room's ISO.
    ASSERT_EQ(room.m_models.size(), 2u);
    // Of the three luminaires the two ISO ones were replaced, which leaves the one of OTRO plus
    // the new layout.
    ASSERT_EQ(room.m_placements.size(), 1 + found);
    EXPECT_EQ(room.m_placements[0].modelNumber, 2);
    for (size_t i = 1; i < room.m_placements.size(); ++i) {
        EXPECT_EQ(room.m_placements[i].modelNumber, 1);
        EXPECT_EQ(room.m_placements[i].selected, 0);
        // The new luminaires hang at the mounting height of 3, not at the 2.5 of those they
        // replaced.
        EXPECT_DOUBLE_EQ(room.m_placements[i].position.z, 3.0);
    }
}

TEST_F(InverseDialog, FamilySearchPlacesANewModelFromTheHeaderOfItsBlock)
{
    // The count message is checked as a filled-in Spanish sentence, which needs the installed text
    // with its conversions.
    InstalledLanguage(0);
    std::vector<CString> rows;
    std::vector<LuminaireModel> candidates;
    std::vector<size_t> counts;
    // Two replies are enough: the model is not in the room yet, so nothing asks about replacing
    // luminaires.
    pv::test::QueueMessageBoxReply(IDYES);
    pv::test::QueueMessageBoxReply(IDOK);
    Run([&](CInverseCalcDlg& dlg) {
        ASSERT_EQ(dlg.m_searchList.GetCurSel(), 0);
        pv::test::SelectItem(&dlg, IDC_INVERSE_SEARCH_LIST, 1);  // the recessed downlights
        pv::test::PressButton(&dlg, IDOK);
        ASSERT_TRUE(Ended(dlg));
        rows = Rows(dlg);
        candidates = dlg.m_candidates;
        for (const auto& layout : dlg.m_layouts) counts.push_back(layout.size());
        SavePicture(dlg, "inverse_calc_es.png");
        ASSERT_GE(candidates.size(), 2u);
        // The second block's header.
        int header = -1, blocks = 0;
        // The count goes up only on rows that start with a star, because the tests before it cut
        // the expression short. The first header makes it 1, and the second makes it 2 and is
        // kept.
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].IsEmpty() && rows[i][0] == '*' && ++blocks == 2) header = int(i);
        ASSERT_GT(header, 0);
        pv::test::SelectItem(&dlg, IDC_INVERSE_RESULTS, header);
        pv::test::PressButton(&dlg, IDC_INVERSE_PLACE);
    });
    // Checked again because the ASSERT inside the script leaves only the script, and candidates[1]
    // is read below.
    ASSERT_GE(candidates.size(), 2u);
    for (const LuminaireModel& m : candidates) EXPECT_EQ(m.FAMILIA, "Downlight empotrable");
    // A model new to the room: appended, its layout refers to it.
    ASSERT_EQ(room.m_models.size(), 3u);
    // The second block belongs to the second candidate, so index 1 is used for both its model and
    // its count.
    EXPECT_EQ(room.m_models[2].MODELO, candidates[1].MODELO);
    EXPECT_EQ(room.m_models[2].placedCount, int(counts[1]));
    // The three old luminaires stay in front. The new ones carry number 3, which is m_models[2]
    // counted from 1.
    ASSERT_EQ(room.m_placements.size(), 3 + counts[1]);
    for (size_t i = 3; i < room.m_placements.size(); ++i) EXPECT_EQ(room.m_placements[i].modelNumber, 3);
    CString placed;
    placed.Format("Modelo %s: se han colocado %d luminarias.", (const char*)candidates[1].MODELO, int(counts[1]));
    EXPECT_EQ(ShownTexts(), (std::vector<CString>{KPWT(245), placed}));
}

TEST_F(InverseDialog, StopRestartAndCancelWhileTheSearchRuns)
{
    // An objective no layout reaches soon: the search runs until it is stopped.
    room.m_targetRoom = 1e6;
    room.m_gridPoints = 20;
    const CRoom before = room;
    const INT_PTR result = Run([&](CInverseCalcDlg& dlg) {
        pv::test::PressButton(&dlg, IDC_INVERSE_BY_MODEL);
        // The same objective as in the room, typed into the floor's cell because the dialog takes
        // its inputs from there.
        dlg.m_objectives.SetTextMatrix(0, 1, "1000000");
        pv::test::PressButton(&dlg, IDOK);
        EXPECT_EQ(dlg.m_runButton.GetIcon(), LoadIconResource(IDI_CALC_STOP));
        pv::test::PumpUntil([] { return false; }, 100);
        // Still running after a while of pumping, so the stop below really interrupts a search.
        EXPECT_EQ(dlg.GetRunState(), runRunning);
        // The run button asks for the stop; the search ends with its status.
        pv::test::PressButton(&dlg, IDOK);
        ASSERT_TRUE(Ended(dlg));
        pv::test::PumpUntil([] { return false; }, 30);
        EXPECT_STREQ(Text(dlg.m_statusText), "T280");
        EXPECT_EQ(dlg.m_runButton.GetIcon(), LoadIconResource(IDI_CALC_RUN));
        // A stopped search lists no rows, not even for the model under way.
        EXPECT_EQ(dlg.m_resultsList.GetCount(), 0);
        // Started again, then cancelled: the dialog closes once the search has ended.
        pv::test::PressButton(&dlg, IDOK);
        EXPECT_EQ(dlg.GetRunState(), runRunning);
        pv::test::PumpUntil([] { return false; }, 50);
        pv::test::PressButton(&dlg, IDC_INVERSE_PLACE);  // nothing chosen: nothing happens
        EXPECT_TRUE(dlg.WorkerAlive());
        pv::test::PressButton(&dlg, IDCANCEL);
        // Cancel returns only after the worker has ended; the dialog would otherwise be destroyed
        // while the search still used it.
        EXPECT_FALSE(dlg.WorkerAlive());
        EXPECT_EQ(dlg.GetRunState(), runStopped);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(ShownTexts().empty());
    // Neither the stop nor the cancel places anything in the room.
    EXPECT_EQ(room.m_placements.size(), before.m_placements.size());
    EXPECT_EQ(room.m_targetRoom, 1e6);
}

TEST_F(InverseDialog, PictureInEnglish)
{
    InstalledLanguage(1);
    Run([&](CInverseCalcDlg& dlg) {
        EXPECT_EQ(Text(dlg), KPWT(303));
        pv::test::PressButton(&dlg, IDC_INVERSE_BY_MODEL);
        pv::test::PressButton(&dlg, IDOK);
        ASSERT_TRUE(Ended(dlg));
        SavePicture(dlg, "inverse_calc_en.png");
    }, 1);
}

}  // namespace
