/*
 * Stores command handlers and runs them: first by exact id and code, then, for code 0, by id
 * range. HasCommandHandler searches the same tables, so it agrees with what OnCmdMsg would run.
 * Registering the same id and code again replaces the earlier handler.
 */
#include "platform/cmdtarget.h"

#include "platform/menu.h"
#include "platform/msgbox.h"

#include <exception>

void CCmdTarget::OnNotifyCode(UINT id, UINT code, Handler h)
{
    m_handlers[{id, code}] = std::move(h);
}

void CCmdTarget::OnCommandRange(UINT first, UINT last, std::function<void(UINT)> h)
{
    m_ranges.push_back({{first, last}, std::move(h)});
}

void CCmdTarget::OnUpdateCommand(UINT id, std::function<void(CCmdUI*)> h)
{
    m_update[id] = std::move(h);
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code)
{
    // A copy is run, so a handler can replace its own registration while running.
    std::function<void()> run;
    auto it = m_handlers.find({id, code});
    if (it != m_handlers.end()) {
        run = it->second;
    } else if (code == 0) {
        // Both bounds belong to the range, and of overlapping ranges the first registered wins.
        for (auto& r : m_ranges)
            if (id >= r.first.first && id <= r.first.second) {
                auto f = r.second;
                run = [f, id]() { f(id); };
                break;
            }
    }
    if (!run)
        return FALSE;
    try {
        run();
    } catch (const std::exception& e) {
        pv::ShowMessageBox(nullptr, e.what(), nullptr, MB_OK | MB_ICONEXCLAMATION);
    }
    return TRUE;
}

BOOL CCmdTarget::OnUpdateCmdUI(CCmdUI* ui)
{
    auto it = m_update.find(ui->m_nID);
    if (it == m_update.end())
        return FALSE;
    it->second(ui);
    return TRUE;
}

bool CCmdTarget::HasCommandHandler(UINT id) const
{
    if (m_handlers.count({id, 0}))
        return true;
    for (const auto& r : m_ranges)
        if (id >= r.first.first && id <= r.first.second)
            return true;
    return false;
}
