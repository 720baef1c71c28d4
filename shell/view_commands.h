// The rows of the main window's command tables. One table per command area (view.cpp,
// room_commands.cpp, maintenance_commands.cpp); each command of the menu and toolbar
// has exactly one row, which registration, menu translation and tool tips all read.
#pragma once

#include "platform/types.h"

#include <span>

class CPalvendoVXView;

struct ViewCommand {
    // The command: the id of its menu item.
    UINT id = 0;
    // The toolbar button that runs it as well: 0 for none, id when the item's own id is on
    // the toolbar, or a button id of its own.
    UINT buttonId = 0;
    // Null when the application or the window layer runs the command.
    void (*run)(CPalvendoVXView&) = nullptr;
    // Language texts: the menu item's, the tip's and a second one after ", "; 0 for none
    // (an item without a text keeps the one it has).
    int menuText = 0;
    int tipText = 0;
    int tipTextMore = 0;
};

using ViewCommandTable = std::span<const ViewCommand>;

// The handler of a row that runs member function F of the view.
template <auto F>
void Call(CPalvendoVXView& view)
{
    (view.*F)();
}
