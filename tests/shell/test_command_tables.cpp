// The view's command tables against the main menu and toolbar: a command without a row,
// with two rows or with a row nobody can reach fails here instead of leaving a dead item.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/menu.h"
#include "platform/toolbar.h"
#include "resources/command_ids.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;

// Commands that no menu item or button shows: the window layer sends them itself.
const std::set<UINT> kSentByTheLayer = {ID_FILE_PRINT_DIRECT};

void CollectMenuCommands(const CMenu& menu, std::set<UINT>& commands)
{
    for (int i = 0; i < int(menu.GetMenuItemCount()); ++i) {
        if (const CMenu* popup = menu.GetSubMenu(i)) CollectMenuCommands(*popup, commands);
        else if (UINT id = menu.GetMenuItemID(i)) commands.insert(id);
    }
}

std::vector<ViewCommand> AllRows()
{
    std::vector<ViewCommand> rows;
    for (ViewCommandTable table : CPalvendoVXView::CommandTables()) rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

class CommandTables : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        CollectMenuCommands(*frame->GetMenu(), menuCommands);
        const CToolBar& bar = frame->m_wndToolBar;
        for (int i = 0; i < bar.GetCount(); ++i)
            if (bar.GetItemID(i) != 0) buttons.insert(bar.GetItemID(i));
    }

    std::set<UINT> menuCommands;
    std::set<UINT> buttons;
    std::vector<ViewCommand> rows = AllRows();
};

TEST_F(CommandTables, EveryMenuItemAndButtonHasOneRowAndAHandler)
{
    ASSERT_EQ(menuCommands.size(), 40u);
    ASSERT_EQ(buttons.size(), 23u);
    struct Side {
        const char* what;
        const std::set<UINT>& ids;
        UINT ViewCommand::*field;
    } sides[] = {{"menu item", menuCommands, &ViewCommand::id}, {"button", buttons, &ViewCommand::buttonId}};
    for (const Side& side : sides)
        for (UINT id : side.ids) {
            int count = 0;
            for (const ViewCommand& r : rows) count += r.*side.field == id;
            EXPECT_EQ(count, 1) << side.what << " " << id;
            EXPECT_TRUE(frame->HasCommandHandler(id)) << side.what << " " << id;
        }
}

TEST_F(CommandTables, EveryRowIsReachableAndRunWhereItSays)
{
    for (const ViewCommand& r : rows) {
        EXPECT_TRUE(menuCommands.count(r.id) == 1 || kSentByTheLayer.count(r.id) == 1) << r.id;
        if (r.buttonId != 0) EXPECT_EQ(buttons.count(r.buttonId), 1u) << r.buttonId;
        if (r.tipText != 0) EXPECT_NE(r.buttonId, 0u) << r.id << ": a tip without a button";
        if (r.tipTextMore != 0) EXPECT_NE(r.tipText, 0) << r.id;
        // A row without a handler is the application's or the layer's: the view must not
        // take the command first.
        EXPECT_EQ(view->HasCommandHandler(r.id), r.run != nullptr) << r.id;
        EXPECT_TRUE(app->HasCommandHandler(r.id) || r.run != nullptr) << r.id;
    }
}

}  // namespace
