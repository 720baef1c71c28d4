// The room's luminaire list as a user works it: placements typed into the grid and
// checked, placements and models deleted, a model's properties changed; OK writes the
// working copies back after a question, Cancel leaves the room as it was. Also the
// cell editor of the grid itself.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWidget>

#include "dialog_test_app.h"
#include "grid_typing.h"
#include "lighting/dialogs/luminaire_list_dlg.h"
#include "lighting/dialogs/luminaire_select_dlg.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

using namespace luminaire_test;

namespace {

// Unchecked cast: valid only for the dialog opened under IDD_LUMINAIRE_LIST.
CLuminaireListDlg& List(CDialog& d)
{
    return static_cast<CLuminaireListDlg&>(d);
}

// Model numbers count from 1, unlike the indexes of m_models. Only x tells the placements apart;
// the fixed y, height and angles are the values the first grid row is compared with.
LuminairePlacement At(int model, double x, int order = 0)
{
    LuminairePlacement p;
    p.modelNumber = model;
    p.position = {x, 2.0, 2.5};
    p.angles = {0.0, 0.0, 90.0};
    p.rotationOrder = order;
    return p;
}

// Models A, B and C; A has placements at array positions 0, 3 and 5.
CRoom ThreeModelRoom()
{
    CRoom room;
    const char* names[] = {"A", "B", "C"};
    for (const char* name : names) {
        LuminaireModel m;
        m.MODELO = name;
        m.FLUJO = 200;
        m.PRECIO = 10;
        m.DIMX = 340;
        m.DIMY = 110;
        m.DIMZ = 60;
        room.m_models.push_back(m);
    }
    // The models are interleaved so that a grid row and an array position differ: rows 1, 2 and 3
    // of A are positions 0, 3 and 5. Code that mixed up the two would touch another model's
    // placement.
    room.m_placements = {At(1, 1.0, 1), At(2, 10.0), At(2, 11.0), At(1, 4.0), At(3, 20.0), At(1, 6.0)};
    // Has to follow the placements, as it counts them per model: 3, 2 and 1.
    room.CountLuminairesPerModel();
    return room;
}

// Returns the x values in array order. All x values in the room start out different, so the result
// shows which placements are left.
std::vector<double> XsOfModel(const std::vector<LuminairePlacement>& placements, int model)
{
    std::vector<double> xs;
    for (const LuminairePlacement& p : placements)
        if (p.modelNumber == model) xs.push_back(p.position.x);
    return xs;
}

std::vector<CString> ListEntries(CListBox& list)
{
    std::vector<CString> entries(size_t(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i) list.GetText(i, entries[size_t(i)]);
    return entries;
}

// `original` is a copy taken before any dialog opens, the reference for tests that expect an
// untouched room.
class ListDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApp();
        room = ThreeModelRoom();
        original = room;
        dlg.m_room = &room;
        dlg.m_programFolder = ProgramFolder();
    }
    // Runs the dialog with the script; OK's question is answered with `answer`.
    INT_PTR Run(std::function<void(CDialog&)> script)
    {
        // A script queues its own message box replies, each before the button press that raises
        // the question.
        pv::test::OnNextDialog(IDD_LUMINAIRE_LIST, std::move(script));
        return dlg.DoModal();
    }
    CRoom room;
    CRoom original;
    CLuminaireListDlg dlg;
};

TEST_F(ListDialog, ShowsTheModelsAndTheFirstModelsPlacements)
{
    std::vector<CString> entries, row1, row3;
    Run([&](CDialog& d) {
        entries = ListEntries(List(d).m_modelList);
        // The columns are the row number, x, y, height, three angles and the rotation order, which
        // is shown as text: order 1 reads "X->Z->Y".
        for (int c = 0; c < 8; ++c) {
            row1.push_back(List(d).m_grid.GetTextMatrix(1, c));
            row3.push_back(List(d).m_grid.GetTextMatrix(3, c));
        }
        SaveShot(pv::test::GrabWindow(&d), "list_es");
    });
    EXPECT_EQ(entries, (std::vector<CString>{"A 3", "B 2", "C 1"}));
    EXPECT_EQ(row1, (std::vector<CString>{"1", "1.00", "2.00", "2.50", "0.00", "0.00", "90.00", "X->Z->Y"}));
    EXPECT_EQ(row3[1], "6.00") << "rows follow the array order";
}

// Types one text into the first placement per case and presses OK. A bad cell must turn red, raise
// one warning and keep the dialog open; a good one must reach the room after the question.
TEST_F(ListDialog, TypedCellsAreCheckedWhenSaved)
{
    // A 1 with 400 zeros is beyond the largest double, about 1.8e308, so it consists of digits
    // only and still has to be refused.
    const std::string tooLarge = "1" + std::string(400, '0');
    const char* kTooLarge = tooLarge.c_str();
    // Angles must lie strictly between -360 and 360, and an empty cell counts as 0. Exponents, a
    // trailing sign and "inf" are refused, though C's own number parsing would accept some of
    // them. Rotation orders must match in upper case. Refused cases have no `read`, since nothing
    // is written.
    const struct {
        int col;
        const char* text;
        bool valid;
        std::function<double(const LuminairePlacement&)> read;
        double value;
    } cases[] = {
        {4, "360", false, {}, 0},
        {4, "-360", false, {}, 0},
        {6, "359.99", true, [](const LuminairePlacement& p) { return p.angles.z; }, 359.99},
        {5, "-359.99", true, [](const LuminairePlacement& p) { return p.angles.y; }, -359.99},
        {1, "", true, [](const LuminairePlacement& p) { return p.position.x; }, 0.0},
        {2, "-2.5", true, [](const LuminairePlacement& p) { return p.position.y; }, -2.5},
        {3, "1e3", false, {}, 0},
        {3, "2-", false, {}, 0},
        {1, "inf", false, {}, 0},
        {1, kTooLarge, false, {}, 0},
        {7, "x->y->z", false, {}, 0},
        {7, "Z->Y->X", true, [](const LuminairePlacement& p) { return double(p.rotationOrder); }, 5.0},
        {7, "X->Z->Y", true, [](const LuminairePlacement& p) { return double(p.rotationOrder); }, 1.0},
    };
    for (const auto& c : cases) {
        // An accepted case changes the room, so each case starts again from the copy.
        room = original;
        pv::test::ClearMessageBoxes();
        CLuminaireListDlg d;
        d.m_room = &room;
        unsigned long colour = 0;
        bool stayedOpen = false;
        pv::test::OnNextDialog(IDD_LUMINAIRE_LIST, [&](CDialog& open) {
            CEditableGrid& g = List(open).m_grid;
            TypeIntoCell(g, 1, c.col, c.text);
            // Only an accepted cell gets as far as the question; a refused one stops at the
            // warning.
            if (c.valid) pv::test::QueueMessageBoxReply(IDYES);
            pv::test::PressButton(&open, IDOK);
            stayedOpen = open.IsWindowVisible();
            // GetCellBackColor answers for the current cell, so the typed cell is made current
            // first.
            g.SetRow(1);
            g.SetCol(c.col);
            colour = g.GetCellBackColor();
        });
        EXPECT_EQ(d.DoModal(), c.valid ? IDOK : IDCANCEL) << c.col << " " << c.text;
        EXPECT_EQ(stayedOpen, !c.valid) << c.col << " " << c.text;
        if (!c.valid) {
            EXPECT_EQ(colour, RGB(255, 0, 0)) << c.text;
            // Exactly one box means that the warning came and the question didn't.
            ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u) << c.text;
            EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, KPWT(74));
            EXPECT_EQ(room.m_placements[0].position.x, 1.0) << "the room is untouched";
            // Must skip the lines below: `read` is empty here, and calling an empty std::function
            // throws.
            continue;
        }
        EXPECT_DOUBLE_EQ(c.read(room.m_placements[0]), c.value) << c.col << " " << c.text;
        EXPECT_STREQ(pv::test::ShownMessageBoxes().back().text, KPWT(248));
    }
}

TEST_F(ListDialog, AnInvalidCellKeepsTheUserOnTheModel)
{
    int selection = -1;
    Run([&](CDialog& d) {
        // Row 2 of A is array position 3, the placement checked at the end.
        TypeIntoCell(List(d).m_grid, 2, 4, "400");
        pv::test::SelectItem(&d, IDC_LUMLIST_MODELS, 1);
        // Read after the attempt to move to B: the selection must be back on A, index 0.
        selection = List(d).m_modelList.GetCurSel();
    });
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(room.m_placements[3].angles.x, original.m_placements[3].angles.x);
}

TEST_F(ListDialog, DeletingAPlacementRemovesTheOneInItsRow)
{
    std::vector<CString> entries;
    Run([&](CDialog& d) {
        CEditableGrid& g = List(d).m_grid;
        // The click makes row 2 the current row, which is the one the button deletes.
        pv::test::Click(&g, CellCentre(g, 2, 1));
        pv::test::PressButton(&d, IDC_LUMLIST_DELETE_PLACEMENT);
        entries = ListEntries(List(d).m_modelList);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDOK);
    });
    EXPECT_EQ(entries, (std::vector<CString>{"A 2", "B 2", "C 1"}));
    // Row 2 was the placement with x = 4, so 1 and 6 remain. Deleting by row number in the array
    // would have removed one of B's.
    EXPECT_EQ(XsOfModel(room.m_placements, 1), (std::vector<double>{1.0, 6.0})) << "array position 3 went";
    EXPECT_EQ(room.m_placements.size(), 5u);
    EXPECT_EQ(room.m_models[0].placedCount, 2);
}

TEST_F(ListDialog, DeletingTheFirstModelRenumbersTheOthers)
{
    Run([&](CDialog& d) {
        // Two questions come up, one for deleting the model and one for OK, and each reply is
        // queued just before its press because the box waits for an answer.
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDC_LUMLIST_DELETE_MODEL);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDOK);
    });
    ASSERT_EQ(room.m_models.size(), 2u);
    EXPECT_STREQ(room.m_models[0].MODELO, "B");
    // A takes its three placements with it, and the numbers above it move down by one: B goes from
    // 2 to 1 and C from 3 to 2. Without that, placements would point at the wrong model.
    EXPECT_EQ(XsOfModel(room.m_placements, 1), (std::vector<double>{10.0, 11.0}));
    EXPECT_EQ(XsOfModel(room.m_placements, 2), (std::vector<double>{20.0}));
    EXPECT_EQ(room.m_placements.size(), 3u);
}

TEST_F(ListDialog, SwitchingModelsSavesTheGridAndNoAtTheQuestionKeepsTheDialog)
{
    bool openAfterNo = false;
    Run([&](CDialog& d) {
        // Row 3 of A is position 5. This edit is saved by the change of model, before OK is
        // pressed.
        TypeIntoCell(List(d).m_grid, 3, 1, "7.25");
        pv::test::SelectItem(&d, IDC_LUMLIST_MODELS, 1);
        // Row 2 of B is position 2. This edit is still in the grid when OK is pressed, so OK has
        // to save it too.
        TypeIntoCell(List(d).m_grid, 2, 2, "8");
        // No must leave the dialog open with both edits intact, so that the second OK can write
        // them.
        pv::test::QueueMessageBoxReply(IDNO);
        pv::test::PressButton(&d, IDOK);
        openAfterNo = d.IsWindowVisible();
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDOK);
    });
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(room.m_placements[5].position.x, 7.25);
    EXPECT_EQ(room.m_placements[2].position.y, 8.0);
}

TEST_F(ListDialog, PropertiesChangeDescriptionFluxAndPriceOnly)
{
    std::vector<CString> dims;
    Run([&](CDialog& d) {
        pv::test::SelectItem(&d, IDC_LUMLIST_MODELS, 2);
        // Registered before the properties button is pressed, because that press doesn't return
        // until the inner dialog has closed.
        pv::test::OnNextDialog(IDD_LUMINAIRE_PROPERTIES, [&](CDialog& p) {
            auto& props = static_cast<CLuminaireSelectDlg&>(p);
            // Rows 10 to 12 show the three dimensions, 14 the flux and 15 the price, each with its
            // value in column 1.
            for (long r : {10L, 11L, 12L}) dims.push_back(props.m_grid.GetTextMatrix(r, 1));
            TypeIntoCell(props.m_grid, 14, 1, "350");
            TypeIntoCell(props.m_grid, 15, 1, "12.5");
            pv::test::TypeText(&p, IDC_LUMPROPS_DESCRIPTION, "New");
            pv::test::PressButton(&p, IDC_LUMPROPS_ACCEPT);
        });
        pv::test::PressButton(&d, IDC_LUMLIST_MODEL_PROPERTIES);
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressButton(&d, IDOK);
    });
    EXPECT_EQ(dims, (std::vector<CString>{"340", "110", "60"}));
    const LuminaireModel& m = room.m_models[2];
    EXPECT_DOUBLE_EQ(m.FLUJO, 350.0);
    EXPECT_DOUBLE_EQ(m.PRECIO, 12.5);
    EXPECT_STREQ(m.DESCRIPCION, "New");
    EXPECT_EQ(m.DIMX, 340);
}

// Edits a cell and deletes a placement and a whole model, so a change made directly in the room
// instead of a working copy would show in the counts or the x values.
TEST_F(ListDialog, CancelAfterEditsLeavesTheRoomAsItWas)
{
    EXPECT_EQ(Run([&](CDialog& d) {
                  TypeIntoCell(List(d).m_grid, 1, 1, "99");
                  pv::test::PressButton(&d, IDC_LUMLIST_DELETE_PLACEMENT);
                  pv::test::QueueMessageBoxReply(IDYES);
                  pv::test::PressButton(&d, IDC_LUMLIST_DELETE_MODEL);
                  pv::test::PressButton(&d, IDC_LUMLIST_CANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(room.m_models.size(), original.m_models.size());
    EXPECT_EQ(XsOfModel(room.m_placements, 1), XsOfModel(original.m_placements, 1));
    EXPECT_EQ(room.m_placements.size(), original.m_placements.size());
}

TEST_F(ListDialog, TheCellEditorWritesIntoTheCellItWasOpenedOn)
{
    CString first, clicked, fixed, afterSecondDoubleClick, scrolledText;
    // Starts as true so that the final check fails if the script never gets that far.
    bool editorAfterScroll = true;
    COLORREF editorBack = 0, gridBack = 0;
    CRect editorRect, cellRect;
    Run([&](CDialog& d) {
        CEditableGrid& g = List(d).m_grid;
        OpenCell(g, 1, 2);
        g.Editor().GetWindowRect(&editorRect);
        // GetWindowRect gives screen coordinates; they are moved into the grid's client area to
        // compare with the cell.
        g.ScreenToClient(&editorRect);
        // The grid measures its current cell in twips, 15 to a pixel, hence the divisions.
        cellRect = CRect(g.GetCellLeft() / 15, g.GetCellTop() / 15, (g.GetCellLeft() + g.GetCellWidth()) / 15,
                         (g.GetCellTop() + g.GetCellHeight()) / 15);
        pv::test::TypeText(&g, g.GetDlgCtrlID(), "3.5");
        // The editor is open with "3.5" typed but not yet written, so the cell itself must still
        // read "2.00".
        pv::test::DoubleClick(&g, CellCentre(g, 1, 2));
        afterSecondDoubleClick = g.GetTextMatrix(1, 2);
        pv::test::Click(&g, CellCentre(g, 2, 3));  // another cell: the edit goes to the first
        pv::test::ProcessEvents();
        first = g.GetTextMatrix(1, 2);
        clicked = g.GetTextMatrix(2, 3);
        g.SetRow(0);
        g.ShowEditor();
        pv::test::TypeText(&g, g.GetDlgCtrlID(), "heading");
        g.CommitEditor();
        fixed = g.GetTextMatrix(0, 2);
        g.SetRow(5);  // an empty row: no colour of its own
        g.SetCol(1);
        // Colour 0 stands for no colour set, not black: the editor must then take the grid's own
        // background.
        g.SetCellBackColor(0);
        g.ShowEditor();
        editorBack = g.Editor().BackgroundColor();
        // The grid's colour may be a system colour index, so it is turned into a plain RGB value
        // before the comparison.
        gridBack = OleTranslateColor(g.GetBackColor());
        SaveShot(pv::test::GrabWindow(&d), "list_editor_es");
        // Scrolling while the editor is open writes its text and hides it.
        pv::test::TypeText(&g, g.GetDlgCtrlID(), "9");
        // Moves the scroll bar itself, as a drag would, with "9" typed and no Enter pressed.
        g.Widget()->findChild<QScrollBar*>()->setValue(1);
        pv::test::ProcessEvents();
        scrolledText = g.GetTextMatrix(5, 1);
        editorAfterScroll = g.EditorVisible();
    });
    EXPECT_EQ(afterSecondDoubleClick, "2.00") << "a double-click on the open editor changes nothing";
    EXPECT_EQ(first, "3.5");
    EXPECT_EQ(clicked, "2.50");
    EXPECT_EQ(fixed, "Y(m)") << "fixed cells take no edit";
    EXPECT_EQ(editorBack, gridBack);
    EXPECT_EQ(scrolledText, "9");
    EXPECT_FALSE(editorAfterScroll);
    // One pixel of tolerance covers the rounding from twips to pixels.
    EXPECT_NEAR(editorRect.left, cellRect.left, 1);
    EXPECT_NEAR(editorRect.right, cellRect.right, 1);
    EXPECT_NEAR(editorRect.bottom, cellRect.bottom, 1);
}

TEST_F(ListDialog, ScreenshotsInBothLanguages)
{
    for (int language : {0, 1}) {
        UseLanguage(language);
        CLuminaireListDlg d;
        d.m_room = &room;
        QImage shot;
        CString caption;
        pv::test::OnNextDialog(IDD_LUMINAIRE_LIST, [&](CDialog& open) {
            shot = pv::test::GrabWindow(&open);
            open.GetWindowText(caption);
        });
        d.DoModal();
        SaveShot(shot, language == 0 ? "list_es" : "list_en");
        // KPWT is read while the same language is still in use, so the caption is compared with
        // that language's text in both rounds.
        EXPECT_STREQ(caption, KPWT(260));
    }
}

}  // namespace
