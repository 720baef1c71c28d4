/*
 * Types values into the room properties dialog and checks which it accepts, which message a
 * refusal brings and what the room holds afterwards. TypeAndAccept covers the common path of
 * opening, typing, pressing OK and returning the result; tests that look at the controls register
 * a script of their own. A refused OK leaves the dialog open, and the test hook then cancels it
 * when the script ends, so IDCANCEL is how a refusal shows here. The message number tells which
 * check failed.
 */
#include <gtest/gtest.h>

#include "editors/room/room_props_dlg.h"
#include "model/room.h"
#include "resources/control_ids.h"
#include "tests/room_dialogs/dialog_test_app.h"
#include "tests/test_rooms.h"

namespace {

// The defaults form a set the dialog accepts, so a case overrides just the field it is about and a
// refusal can be traced to that field.
struct TypedProps {
    const char* name = "Aula 2";
    const char* target = "1";
    const char* gridPoints = "20";
    const char* routePoints = "20";
    const char* factor = "0.8";
};

class RoomProps : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureDialogTestApp();
        room = SquareRoom(10);
        room.m_name = "Aula 1";
        room.m_description = "Planta baja";
    }

    // Opens the dialog, types the values, presses OK: the result and what was shown.
    INT_PTR TypeAndAccept(const TypedProps& typed)
    {
        CRoomPropsDlg dialog;
        dialog.m_room = &room;
        // The other names are in capitals, one with an accented letter, so that the lower case
        // forms typed later match only if case is ignored for both kinds of letter. The escapes
        // are single bytes of an 8-bit code page, not UTF-8.
        dialog.m_otherNames = {"PASILLO", "BA\xd1O"};
        pv::test::OnNextDialog(IDD_ROOM_PROPERTIES, [&](CDialog& d) {
            pv::test::TypeText(&d, IDC_ROOM_PROPS_NAME, typed.name);
            pv::test::TypeText(&d, IDC_ROOM_PROPS_TARGET, typed.target);
            pv::test::TypeText(&d, IDC_ROOM_PROPS_GRID_POINTS, typed.gridPoints);
            pv::test::TypeText(&d, IDC_ROOM_PROPS_ROUTE_POINTS, typed.routePoints);
            pv::test::TypeText(&d, IDC_ROOM_PROPS_FACTOR, typed.factor);
            pv::test::PressButton(&d, IDOK);
        });
        return dialog.DoModal();
    }

    CRoom room;
};

TEST_F(RoomProps, ShowsTheRoomAndWritesItBackOnOk)
{
    // The script copies the control texts into these variables while the dialog is open, as the
    // controls can be read only then; the checks follow after DoModal.
    CString name, description, target, points, factor, label;
    bool pointTargetShown = true;
    CRoomPropsDlg dialog;
    dialog.m_room = &room;
    // None of these values equals what TypeAndAccept types later, so the second half of the test
    // cannot pass on values that were already there.
    room.m_targetRoom = 0.5;
    room.m_gridPoints = 15;
    room.m_maintenance = 0.75;
    pv::test::OnNextDialog(IDD_ROOM_PROPERTIES, [&](CDialog& d) {
        d.GetDlgItemText(IDC_ROOM_PROPS_NAME, name);
        d.GetDlgItemText(IDC_ROOM_PROPS_DESCRIPTION, description);
        d.GetDlgItemText(IDC_ROOM_PROPS_TARGET, target);
        d.GetDlgItemText(IDC_ROOM_PROPS_GRID_POINTS, points);
        d.GetDlgItemText(IDC_ROOM_PROPS_FACTOR, factor);
        d.GetDlgItemText(IDC_ROOM_PROPS_TARGET_LABEL, label);
        pointTargetShown = d.GetDlgItem(IDC_ROOM_PROPS_POINT_TARGET)->IsWindowVisible();
        SaveShot(d, "room_properties_es");
    });
    // The script presses no button, so the dialog ends as cancelled.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_STREQ(name, "Aula 1");
    EXPECT_STREQ(description, "Planta baja");
    // The numbers are compared after parsing, which leaves their text format open; 0.5 and 0.75
    // are exact in binary, so plain equality holds.
    EXPECT_EQ(pv::ParseDouble(target), 0.5);
    EXPECT_STREQ(points, "15");
    EXPECT_EQ(pv::ParseDouble(factor), 0.75);
    EXPECT_STREQ(label, KPWT(16) + "(lx) ");
    EXPECT_FALSE(pointTargetShown);

    EXPECT_EQ(TypeAndAccept({}), IDOK);
    EXPECT_STREQ(room.m_name, "Aula 2");
    EXPECT_EQ(room.m_targetRoom, 1.0);
    EXPECT_EQ(room.m_maintenance, 0.8);
    EXPECT_EQ(room.m_gridPoints, 20);
}

TEST_F(RoomProps, RefusesWhatCannotNameTheRoomOrCalculateIt)
{
    // Message 250 answers a name another room has, 251 a name that cannot be used and 31 a number
    // out of range. The factor must be above 0 and at most 1: 0.0001 and 1 pass, 0 and 1.01 do
    // not. The room's own name passes because it is not in the list of other names.
    const struct {
        const char* what;
        TypedProps typed;
        int message;  // 0: accepted
    } cases[] = {
        {"another room's name in other case", {.name = "pasillo"}, 250},
        {"accented name of another room", {.name = "ba\xf1o"}, 250},
        {"empty name", {.name = ""}, 251},
        {"blank name", {.name = "   "}, 251},
        {"dot", {.name = "."}, 251},
        {"two dots", {.name = ".."}, 251},
        {"a separator", {.name = "Planta/1"}, 251},
        {"a backslash", {.name = "Planta\\1"}, 251},
        {"a control character", {.name = "Aula\t1"}, 251},
        {"an accented letter", {.name = "Sal\xf3n"}, 251},
        {"a tilde", {.name = "Aula~1"}, 251},
        {"colon, bar, brackets and quotes", {.name = "A:B|<C>\"D\""}, 0},
        {"the room's own name", {.name = "Aula 1"}, 0},
        {"factor of exactly 1", {.factor = "1"}, 0},
        {"factor of 0.0001", {.factor = "0.0001"}, 0},
        {"factor 0", {.factor = "0"}, 31},
        {"factor 1.01", {.factor = "1.01"}, 31},
        {"target 0", {.target = "0"}, 31},
        {"no grid points", {.gridPoints = "0"}, 31},
        {"negative route points", {.routePoints = "-3"}, 31},
    };
    for (const auto& c : cases) {
        // Accepted cases rename the room, so it is rebuilt for each case; otherwise the check for
        // "Aula 1" after a refusal would fail.
        SetUp();
        const INT_PTR result = TypeAndAccept(c.typed);
        EXPECT_EQ(result, c.message == 0 ? IDOK : IDCANCEL) << c.what;
        if (c.message == 0) {
            EXPECT_TRUE(ShownTexts().empty()) << c.what;
            continue;
        }
        // A fatal check, because the next line reads the first text and there must be one.
        ASSERT_EQ(ShownTexts().size(), 1u) << c.what;
        EXPECT_STREQ(ShownTexts()[0], KPWT(c.message)) << c.what;
        EXPECT_STREQ(room.m_name, "Aula 1") << c.what;
    }
}

// Counts that would not fit in memory are refused and their field is marked, as a
// number that cannot be read is.
TEST_F(RoomProps, PointCountsAboveTheirBoundsAreRefusedAtTheirField)
{
    // The bounds are inclusive: 1000 grid points and 10000 route points pass, and one more of
    // either is refused.
    const struct {
        TypedProps typed;
        UINT refusedField;  // 0: accepted
    } cases[] = {
        {{.gridPoints = "1000"}, 0},
        {{.routePoints = "10000"}, 0},
        {{.gridPoints = "1001"}, IDC_ROOM_PROPS_GRID_POINTS},
        {{.gridPoints = "100000"}, IDC_ROOM_PROPS_GRID_POINTS},
        {{.routePoints = "10001"}, IDC_ROOM_PROPS_ROUTE_POINTS},
    };
    for (const auto& c : cases) {
        SetUp();
        CRoomPropsDlg dialog;
        dialog.m_room = &room;
        CWnd* focused = nullptr;
        int start = -1, end = -1;
        pv::test::OnNextDialog(IDD_ROOM_PROPERTIES, [&](CDialog& d) {
            pv::test::TypeText(&d, IDC_ROOM_PROPS_GRID_POINTS, c.typed.gridPoints);
            pv::test::TypeText(&d, IDC_ROOM_PROPS_ROUTE_POINTS, c.typed.routePoints);
            // The focus is put on the name first, so finding it on the refused field afterwards
            // proves that the dialog moved it there.
            pv::test::SetFocusTo(&d, IDC_ROOM_PROPS_NAME);
            pv::test::PressButton(&d, IDOK);
            // Focus and selection are taken inside the script, while the refused dialog is still
            // open.
            focused = CWnd::GetFocus();
            if (c.refusedField) static_cast<CEdit*>(d.GetDlgItem(c.refusedField))->GetSel(start, end);
        });
        const INT_PTR result = dialog.DoModal();
        // The text typed in the refused field labels the failures and gives the expected end of
        // the selection: "1001" has to be selected from 0 to 4.
        const char* typed = c.refusedField == IDC_ROOM_PROPS_ROUTE_POINTS ? c.typed.routePoints : c.typed.gridPoints;
        if (!c.refusedField) {
            EXPECT_EQ(result, IDOK) << typed;
            EXPECT_TRUE(ShownTexts().empty()) << typed;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << typed;
        ASSERT_EQ(ShownTexts().size(), 1u) << typed;
        EXPECT_STREQ(ShownTexts()[0], KPWT(456)) << typed;
        // The room keeps its 20 and 20, so a refusal of one count writes neither of them.
        EXPECT_EQ(room.m_gridPoints, 20) << typed;
        EXPECT_EQ(room.m_routePoints, 20) << typed;
        ASSERT_NE(focused, nullptr) << typed;
        EXPECT_EQ(focused->GetDlgCtrlID(), int(c.refusedField)) << typed;
        EXPECT_EQ(start, 0) << typed;
        EXPECT_EQ(end, int(strlen(typed))) << typed;
    }
}

TEST_F(RoomProps, AHiddenTargetAtZeroBlocksOk)
{
    // TypeAndAccept types nothing for this target, so the room's own zero reaches the check and
    // brings message 31, the same as a zero typed in the visible target.
    room.m_targetRoutes = 0;
    EXPECT_EQ(TypeAndAccept({}), IDCANCEL);
    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_STREQ(ShownTexts()[0], KPWT(31));
}

TEST_F(RoomProps, EnglishLabels)
{
    // The language is switched before the dialog is opened, so that its caption and labels are
    // made in English.
    UseLanguage(1);
    CString caption, label;
    CRoomPropsDlg dialog;
    dialog.m_room = &room;
    pv::test::OnNextDialog(IDD_ROOM_PROPERTIES, [&](CDialog& d) {
        d.GetWindowText(caption);
        d.GetDlgItemText(IDC_ROOM_PROPS_FACTOR_LABEL, label);
        SaveShot(d, "room_properties_en");
    });
    dialog.DoModal();
    EXPECT_STREQ(caption, "Room properties");
    EXPECT_STREQ(label, "Maintenance factor");
}

}  // namespace
