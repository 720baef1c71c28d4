// Objects that take commands: handlers registered per id and notification code.
#pragma once

#include "platform/types.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

class CCmdUI;

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    using Handler = std::function<void()>;
    // BN_CLICKED (0) is also the code of menu and toolbar commands.
    void OnCommandId(UINT id, Handler h) { OnNotifyCode(id, 0, std::move(h)); }
    void OnNotifyCode(UINT id, UINT code, Handler h);
    void OnCommandRange(UINT first, UINT last, std::function<void(UINT)> h);
    // Sets the state of a command's menu item before the menu shows it.
    void OnUpdateCommand(UINT id, std::function<void(CCmdUI*)> h);
    // Runs the handler for (id, code); FALSE when none is registered. A handler's
    // exception is reported in a message box and the program goes on.
    virtual BOOL OnCmdMsg(UINT id, UINT code);
    virtual BOOL OnUpdateCmdUI(CCmdUI* ui);
    // TRUE when a command handler takes id here (or, for routing targets, further on).
    virtual bool HasCommandHandler(UINT id) const;
    // A frame greys the menu items of commands nobody handles each time a menu opens.
    virtual bool DisablesUnhandledCommands() const { return false; }

private:
    std::map<std::pair<UINT, UINT>, Handler> m_handlers;
    std::vector<std::pair<std::pair<UINT, UINT>, std::function<void(UINT)>>> m_ranges;
    std::map<UINT, std::function<void(CCmdUI*)>> m_update;
};
