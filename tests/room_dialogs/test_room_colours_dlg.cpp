/*
 * Drives the room colours dialog through scripted clicks and checks both its grid and the colour
 * list of the room. Run shows the dialog on the fixture's room while a script works it, and
 * ClickCell and Row act on the open grid by row and column. The list holds one red, green, blue
 * triple per surface, and grid row r shows triple r - 1 because row 0 is the heading. What a
 * script does reaches the room on IDOK alone, so most tests press a button last and check the room
 * after Run returns.
 */
#include <gtest/gtest.h>

#include "editors/room/room_colours_dlg.h"
#include "model/room.h"
#include "resources/control_ids.h"
#include "tests/room_dialogs/dialog_test_app.h"
#include "tests/test_rooms.h"

namespace {

class RoomColours : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureDialogTestApp();
        room = SquareRoom(10);
        // Walls 10, 20, 30, 40 in red; floor 1, 2, 3; ceiling 4, 5, 6; the third 7, 8, 9.
        room.m_wallColours = {10, 0, 0, 20, 0, 0, 30, 0, 0, 40, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    }

    // Runs the dialog with the script; the dialog is cancelled when the script leaves it open.
    INT_PTR Run(const std::function<void(CRoomColoursDlg&)>& script)
    {
        CRoomColoursDlg dialog;
        dialog.m_room = &room;
        // The script is registered before DoModal because that call does not return until the
        // dialog has closed.
        pv::test::OnNextDialog(IDD_ROOM_COLOURS, [&](CDialog&) { script(dialog); });
        return dialog.DoModal();
    }

    static void ClickCell(CRoomColoursDlg& d, long row, long col, bool twice = false)
    {
        const CPoint at = CellPoint(d.m_grid, row, col);
        if (twice) pv::test::DoubleClick(&d.m_grid, at);
        else pv::test::Click(&d.m_grid, at);
    }

    // Reads the five cells of one row from left to right: the surface's label, the swatch, which
    // has no text, and the three colour numbers.
    static std::vector<CString> Row(CRoomColoursDlg& d, long row)
    {
        std::vector<CString> texts;
        for (long c = 0; c < 5; ++c) texts.push_back(d.m_grid.GetTextMatrix(row, c));
        return texts;
    }

    CRoom room;
};

TEST_F(RoomColours, ShowsARowPerWallThenFloorAndCeiling)
{
    Run([&](CRoomColoursDlg& d) {
        // One heading, four walls, floor and ceiling make seven rows; the seventh triple of the
        // list, 7, 8, 9, has no row of its own.
        ASSERT_EQ(d.m_grid.GetRows(), 7);
        EXPECT_EQ(Row(d, 0), (std::vector<CString>{"", "", "R", "G", "B"}));
        EXPECT_EQ(Row(d, 2), (std::vector<CString>{KPWT(289) + " 2", "", "20", "0", "0"}));
        EXPECT_EQ(Row(d, 5), (std::vector<CString>{KPWT(286), "", "1", "2", "3"}));
        EXPECT_EQ(Row(d, 6), (std::vector<CString>{KPWT(285), "", "4", "5", "6"}));
        // GetCellBackColor reads the current cell, so the row and column are set first; row 3 is
        // the third wall, stored as 30, 0, 0.
        d.m_grid.SetRow(3);
        d.m_grid.SetCol(1);
        EXPECT_EQ(d.m_grid.GetCellBackColor(), RGB(30, 0, 0));
    });
    // An L-shaped room in light colours, in both languages.
    room = MakeRoom({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}, {0, 0}});
    // The values run from 120 to 120 + 15 * 8 = 240, so each stays a valid colour component
    // however many surfaces the room has.
    for (size_t i = 0; i < room.m_wallColours.size(); ++i) room.m_wallColours[i] = int(120 + 15 * (i % 9));
    Run([&](CRoomColoursDlg& d) { SaveShot(d, "room_colours_es"); });
    UseLanguage(1);
    Run([&](CRoomColoursDlg& d) { SaveShot(d, "room_colours_en"); });
}

TEST_F(RoomColours, AClickOnASwatchOrADoubleClickPicksTheRowsColour)
{
    const struct {
        const char* what;
        long row, col;
        bool twice;
        bool opens;
    } cases[] = {
        {"click on a wall's swatch", 2, 1, false, true},
        {"click on a number", 2, 3, false, false},
        {"double click on a number", 5, 4, true, true},
    };
    for (const auto& c : cases) {
        // An accepted case writes its colour into the room, so the fixture is set up again by hand
        // to give the next case the original colours.
        SetUp();
        pv::test::QueueColorDialogReply(RGB(0, 0, 0));
        const INT_PTR result = Run([&](CRoomColoursDlg& d) {
            ClickCell(d, c.row, c.col, c.twice);
            pv::test::PressButton(&d, IDOK);
        });
        ASSERT_EQ(result, IDOK) << c.what;
        bool ok = false;
        COLORREF unused = 0;
        // A reply still queued means no colour dialog came.
        EXPECT_EQ(!pv::test::TakeColorDialogReply(ok, unused), c.opens) << c.what;
        if (c.opens) {
            // Row 2 gives triple 1, entries 3 to 5, the second wall; row 5 gives triple 4, entries
            // 12 to 14, the floor.
            const size_t triple = size_t(c.row - 1);
            for (size_t k = 0; k < 3; ++k) EXPECT_EQ(room.m_wallColours[3 * triple + k], 0) << c.what;
        }
    }
}

TEST_F(RoomColours, BlackIsStoredAsBlackAndShownWithTheGridsOne)
{
    pv::test::QueueColorDialogReply(RGB(0, 0, 0));
    COLORREF swatch = 0;
    Run([&](CRoomColoursDlg& d) {
        ClickCell(d, 1, 1);
        EXPECT_EQ(Row(d, 1)[2], "0");
        d.m_grid.SetRow(1);
        d.m_grid.SetCol(1);
        swatch = d.m_grid.GetCellBackColor();
        pv::test::PressButton(&d, IDOK);
    });
    // The swatch of a black wall is painted with COLORREF 1, which is RGB(1, 0, 0), while the
    // number column and the stored entry stay at 0.
    EXPECT_EQ(swatch, 1u);
    EXPECT_EQ(room.m_wallColours[0], 0);
}

TEST_F(RoomColours, AllWallsTakeTheCurrentRowButTheOtherSurfaceDoesNot)
{
    EXPECT_EQ(Run([&](CRoomColoursDlg& d) {
                  // A single click on a number makes the floor the current row without opening the
                  // colour dialog, so no reply is queued here.
                  ClickCell(d, 5, 3);
                  pv::test::PressButton(&d, IDC_COLOURS_ALL_WALLS);
                  pv::test::PressButton(&d, IDOK);
              }),
              IDOK);
    // The floor's 1, 2, 3 goes to the four walls and to the last triple, which had 7, 8, 9; the
    // ceiling keeps 4, 5, 6.
    EXPECT_EQ(room.m_wallColours,
              (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 5, 6, 1, 2, 3}));
}

TEST_F(RoomColours, CancelKeepsTheColoursAndAShortListIsShownGrey)
{
    const std::vector<int> before = room.m_wallColours;
    // Both the picked colour and its spread to all walls have to vanish on Cancel, which shows
    // that the dialog does not edit the room's list directly.
    pv::test::QueueColorDialogReply(RGB(9, 9, 9));
    Run([&](CRoomColoursDlg& d) {
        ClickCell(d, 1, 1);
        pv::test::PressButton(&d, IDC_COLOURS_ALL_WALLS);
        pv::test::PressButton(&d, IDCANCEL);
    });
    EXPECT_EQ(room.m_wallColours, before);

    // Six entries cover two walls only, so row 3, which needs entries 6 to 8, falls back to 128.
    room.m_wallColours.resize(6);
    Run([&](CRoomColoursDlg& d) {
        EXPECT_EQ(Row(d, 3)[2], "128");
        pv::test::PressButton(&d, IDOK);
    });
    // OK writes the list back at full length, 7 surfaces * 3 = 21: the entries it had are kept and
    // the absent ones are filled with 128.
    ASSERT_EQ(room.m_wallColours.size(), 21u);
    EXPECT_EQ(room.m_wallColours[0], 10);
    EXPECT_EQ(room.m_wallColours[20], 128);
}

}  // namespace
