// From the layout editor to the calculation in the running program: the room's light
// comes from the luminaires the editor committed.
#include <algorithm>
#include <cstring>

#include "editors/layout_editor_dlg.h"
#include "lighting/dialogs/calc_rooms_dlg.h"
#include "platform/file.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/shell/program_fixture.h"
#include "tests/test_files.h"

namespace {

class LayoutThenCalculation : public pv::testing::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(StartOnExampleProject());
        view->m_panel.SetCurrentRoom(0);
        pv::test::ClearMessageBoxes();
    }
    CRoom& Room() { return view->m_panel.Rooms()[0]; }
    // The editor replaces the room's luminaires by one at (x, y) when x is given, or by none.
    void Layout(bool one, double x = 0, double y = 0)
    {
        pv::test::OnNextDialog(IDD_LUMINAIRE_LAYOUT, [&](CDialog& dialog) {
            auto& d = static_cast<CLuminaireLayoutDlg&>(dialog);
            for (LuminairePlacement& p : d.m_placements) p.selected = 1;
            pv::test::QueueMessageBoxReply(IDYES);
            pv::test::PressButton(&d, IDC_LAYOUT_DELETE);
            ASSERT_TRUE(d.m_placements.empty());
            if (one) {
                d.SendMessage(WM_COMMAND, MAKEWPARAM(ID_LAYOUT_ADD_SINGLE, 0));
                CString text;
                text.Format("%.2f", x);
                pv::test::TypeText(&d, IDC_LAYOUT_VALUE_1, text);
                text.Format("%.2f", y);
                pv::test::TypeText(&d, IDC_LAYOUT_VALUE_2, text);
                pv::test::PressButton(&d, IDC_LAYOUT_APPLY);
            }
            pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
        });
        Command(ID_LUMINAIRES_DISTRIBUTE);
    }
    // Calculates the rooms and gives the largest value of the first room's floor grid.
    double CalculatedMaximum()
    {
        pv::test::QueueMessageBoxReply(IDOK);
        pv::test::OnNextDialog(IDD_CALC_ROOMS, [&](CDialog& d) {
            auto& dlg = static_cast<CCalcRoomsDlg&>(d);
            pv::test::PressButton(&dlg, IDC_CALC_RUN);
            EXPECT_TRUE(pv::test::PumpUntil([&] { return dlg.GetRunState() == runStopped; }, 60000));
        });
        Command(ID_CALCULATE_ROOMS);
        const std::string grid =
            ReadAll(pv::ResolvePath(view->m_panel.ResultsFolderOf(Room()) + "\\recinto.dat"));
        std::vector<double> values(grid.size() / 8);
        std::memcpy(values.data(), grid.data(), 8 * values.size());
        return values.empty() ? -1.0 : *std::max_element(values.begin(), values.end());
    }
};

TEST_F(LayoutThenCalculation, TheRoomIsLitByTheCommittedLayout)
{
    ASSERT_FALSE(Room().m_models.empty());
    Layout(false);
    ASSERT_TRUE(Room().m_placements.empty());
    EXPECT_EQ(CalculatedMaximum(), 0.0) << "no luminaire, no light";
    // Where a luminaire of the example stands, inside the room.
    Layout(true, 3.5, 4);
    ASSERT_EQ(Room().m_placements.size(), 1u);
    EXPECT_GT(CalculatedMaximum(), 0.5) << "the one new luminaire lights the floor";
}

}  // namespace
