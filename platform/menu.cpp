/*
 * Keeps each menu as a tree of plain items and builds Qt menus from it when they are needed.
 * LoadMenu copies a registered template into the tree, and the editing methods change only that
 * tree, never a Qt action already built from it. Popups of a menu bar are therefore refilled each
 * time they open, after UpdateFrom has asked the window for the state of its commands, while the
 * bar's own entries change only when AttachMenuBar runs again. A chosen command returns to the
 * window through OnCommand.
 */
#include "platform/menu.h"

#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "platform/wndsurface.h"

#include <QAction>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <map>

namespace {

// Built on first use, so a registration made during static initialisation finds the map ready,
// whatever order the files are initialised in.
std::map<UINT, const MenuTemplate*>& Templates()
{
    static std::map<UINT, const MenuTemplate*> t;
    return t;
}

// Id 0 means that nothing was chosen and is not sent. The zero high word and zero lParam mark the
// command as coming from a menu.
void SendCommand(CWnd* owner, UINT id)
{
    if (owner && id)
        owner->OnCommand(MAKEWPARAM(int(id), 0), 0);
}

}  // namespace

namespace pv {

void RegisterMenuTemplate(const MenuTemplate* t)
{
    // Only the pointer is kept, so the template must outlive every later LoadMenu. A second
    // template with the same id replaces the first.
    Templates()[t->id] = t;
}

bool AttachTemplateMenu(CWnd* dialog, UINT menuId)
{
    auto* menu = new CMenu();
    if (!menu->LoadMenu(menuId)) {
        delete menu;
        return false;
    }
    // The dialog's frame owns the loaded menu.
    QObject::connect(dialog->FrameWidget(), &QObject::destroyed, [menu]() { delete menu; });
    dialog->SetMenu(menu);
    return true;
}

void AttachMenuBar(CWnd* wnd, CMenu* menu)
{
    QWidget* frame = wnd->FrameWidget();
    if (!frame)
        return;
    // A main window supplies its own bar; another frame gets one in its layout, reused on later
    // calls. A frame with no layout gets no bar.
    QMenuBar* bar = nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(frame)) {
        bar = main->menuBar();
    } else if (QLayout* layout = frame->layout()) {
        bar = qobject_cast<QMenuBar*>(layout->menuBar());
        if (!bar) {
            bar = new QMenuBar(frame);
            layout->setMenuBar(bar);
        }
    }
    if (!bar)
        return;
    // Emptying the bar first lets a second call replace the menu; a null menu leaves the bar
    // empty.
    bar->clear();
    if (!menu)
        return;
    for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
        CString title;
        menu->GetMenuString(i, title, MF_BYPOSITION);
        if (CMenu* sub = menu->GetSubMenu(int(i))) {
            QMenu* qm = bar->addMenu(title.ToUnicode());
            qm->setEnabled(!(menu->GetMenuState(i, MF_BYPOSITION) & MF_GRAYED));
            // Popups show the items as they are when they open.
            QObject::connect(qm, &QMenu::aboutToShow, qm, [qm, sub, wnd]() {
                qm->clear();
                sub->UpdateFrom(wnd);
                sub->FillQMenu(qm, wnd);
            });
            // A first filling without UpdateFrom, so the popup already has its entries before it
            // is opened.
            sub->FillQMenu(qm, wnd);
        } else {
            UINT id = menu->GetMenuItemID(int(i));
            QAction* a = bar->addAction(title.ToUnicode());
            a->setEnabled(!(menu->GetMenuState(i, MF_BYPOSITION) & MF_GRAYED));
            QObject::connect(a, &QAction::triggered, a, [wnd, id]() { SendCommand(wnd, id); });
        }
    }
}

}  // namespace pv

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

void CMenu::Build(const std::vector<MenuItemDef>& defs)
{
    m_items.clear();
    for (const MenuItemDef& d : defs) {
        Item it;
        it.id = d.id;
        it.text = d.text ? d.text : "";
        // A definition without text and without a popup is a separator, whatever its id.
        it.separator = !d.text && d.popup.empty();
        it.checked = d.flags & MF_CHECKED;
        it.grayed = d.flags & (MF_GRAYED | MF_DISABLED);
        if (!d.popup.empty()) {
            it.popup = std::make_unique<CMenu>();
            // A nested popup does not pass through LoadMenu or CreateMenu, so its handle is set
            // here. The address stays good when m_items grows, because the item owns the popup
            // through a pointer.
            it.popup->m_hMenu = it.popup.get();
            it.popup->Build(d.popup);
        }
        m_items.push_back(std::move(it));
    }
}

BOOL CMenu::LoadMenu(UINT id)
{
    auto t = Templates().find(id);
    if (t == Templates().end())
        return FALSE;
    Build(t->second->items);
    m_hMenu = this;
    return TRUE;
}

BOOL CMenu::CreateMenu()
{
    m_items.clear();
    m_hMenu = this;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu()
{
    return CreateMenu();
}

BOOL CMenu::DestroyMenu()
{
    m_items.clear();
    m_hMenu = nullptr;
    return TRUE;
}

// Casting const away is sound here because the item belongs to this non-const menu.
CMenu::Item* CMenu::Find(UINT item, UINT flags)
{
    return const_cast<Item*>(static_cast<const CMenu*>(this)->Find(item, flags));
}

// By position, only this menu's own items count. By command, the search goes down into popups and
// the first match wins; separators and popup entries never match. The pointer holds only until the
// items of the menu that contains it are changed.
const CMenu::Item* CMenu::Find(UINT item, UINT flags) const
{
    if (flags & MF_BYPOSITION)
        return item < m_items.size() ? &m_items[item] : nullptr;
    for (const Item& it : m_items) {
        if (!it.separator && !it.popup && it.id == item)
            return &it;
        if (it.popup)
            if (const Item* found = it.popup->Find(item, flags))
                return found;
    }
    return nullptr;
}

CMenu* CMenu::GetSubMenu(int pos) const
{
    if (pos < 0 || size_t(pos) >= m_items.size())
        return nullptr;
    return m_items[size_t(pos)].popup.get();
}

UINT CMenu::GetMenuItemCount() const
{
    return UINT(m_items.size());
}

UINT CMenu::GetMenuItemID(int pos) const
{
    if (pos < 0 || size_t(pos) >= m_items.size())
        return UINT(-1);
    const Item& it = m_items[size_t(pos)];
    // A popup has no command of its own and gives UINT(-1), the same as a bad position; a
    // separator gives 0.
    return it.popup ? UINT(-1) : it.separator ? 0 : it.id;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const Item* it = Find(item, flags);
    text = it ? it->text : CString();
    return text.GetLength();
}

// The UINT(-1) for an item not found has every flag bit set, so callers must compare with it
// before testing a single flag such as MF_GRAYED.
UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const Item* it = Find(item, flags);
    if (!it)
        return UINT(-1);
    return (it->checked ? MF_CHECKED : 0) | (it->grayed ? MF_GRAYED : 0) | (it->popup ? MF_POPUP : 0) |
           (it->separator ? MF_SEPARATOR : 0);
}

BOOL CMenu::ModifyMenu(UINT item, UINT flags, UINT_PTR newId, const char* text)
{
    Item* it = Find(item, flags);
    if (!it)
        return FALSE;
    if (flags & MF_SEPARATOR) {
        it->separator = true;
        it->text.Empty();
        return TRUE;
    }
    it->separator = false;
    it->text = text ? text : "";
    if (!(flags & MF_POPUP))
        it->id = UINT(newId);
    it->grayed = flags & (MF_GRAYED | MF_DISABLED);
    it->checked = flags & MF_CHECKED;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text)
{
    return InsertMenu(UINT(m_items.size()), flags | MF_BYPOSITION, id, text);
}

BOOL CMenu::InsertMenu(UINT item, UINT flags, UINT_PTR id, const char* text)
{
    // The end is the default, so a command id that is not found appends the item. Unlike Find, the
    // search by command stays within this menu, and the last match wins.
    size_t pos = m_items.size();
    if (flags & MF_BYPOSITION) {
        pos = std::min<size_t>(item, m_items.size());
    } else {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].id == item && !m_items[i].popup)
                pos = i;
    }
    Item it;
    it.separator = flags & MF_SEPARATOR;
    it.id = (flags & MF_POPUP) ? 0 : UINT(id);
    it.text = text ? text : "";
    it.checked = flags & MF_CHECKED;
    it.grayed = flags & (MF_GRAYED | MF_DISABLED);
    m_items.insert(m_items.begin() + long(pos), std::move(it));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags)
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        // Matches only this menu's own items, and a popup only by position. Erasing a popup entry
        // destroys its submenu too, so pointers from GetSubMenu to it become invalid.
        bool match = (flags & MF_BYPOSITION) ? i == item : (!m_items[i].popup && m_items[i].id == item);
        if (match) {
            m_items.erase(m_items.begin() + long(i));
            return TRUE;
        }
    }
    return FALSE;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    // check carries both the lookup mode and the new state; without MF_BYPOSITION the item is a
    // command id.
    Item* it = Find(item, check);
    if (!it)
        return UINT(-1);
    UINT old = it->checked ? MF_CHECKED : MF_UNCHECKED;
    it->checked = check & MF_CHECKED;
    return old;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    Item* it = Find(item, enable);
    if (!it)
        return UINT(-1);
    UINT old = it->grayed ? MF_GRAYED : MF_ENABLED;
    it->grayed = enable & (MF_GRAYED | MF_DISABLED);
    return old;
}

void CMenu::UpdateFrom(CCmdTarget* owner)
{
    if (!owner)
        return;
    for (Item& it : m_items) {
        // Popups are not entered; their items need an UpdateFrom call on the popup itself.
        if (it.separator || it.popup)
            continue;
        CCmdUI ui;
        ui.m_nID = it.id;
        // The present state is filled in first, so a handler that sets only one property leaves
        // the others unchanged.
        ui.enabled = !it.grayed;
        ui.checked = it.checked;
        if (owner->OnUpdateCmdUI(&ui)) {
            it.grayed = !ui.enabled;
            it.checked = ui.checked;
            if (ui.hasText)
                it.text = ui.text;
        } else if (owner->DisablesUnhandledCommands()) {
            // Without an update handler, a command that nobody handles is grayed and one with a
            // handler is enabled, which overrides an earlier EnableMenuItem.
            it.grayed = !owner->HasCommandHandler(it.id);
        }
    }
}

std::vector<UINT> CMenu::Commands() const
{
    std::vector<UINT> out;
    for (const Item& it : m_items)
        out.push_back(it.popup ? UINT(-1) : it.separator ? 0 : it.id);
    return out;
}

void CMenu::FillQMenu(QMenu* menu, CWnd* owner) const
{
    if (!menu)
        return;
    for (const Item& it : m_items) {
        if (it.separator) {
            menu->addSeparator();
        } else if (it.popup) {
            QMenu* sub = menu->addMenu(it.text.ToUnicode());
            sub->setEnabled(!it.grayed);
            it.popup->FillQMenu(sub, owner);
        } else {
            QAction* a = menu->addAction(it.text.ToUnicode());
            a->setEnabled(!it.grayed);
            // Only checked items are checkable, so a click on an unchecked one does not put a mark
            // on the action. The tree's own state is not changed by a click.
            a->setCheckable(it.checked);
            a->setChecked(it.checked);
            a->setData(it.id);
            UINT id = it.id;
            // The guarded pointer turns null if the window's widget is destroyed before the action
            // fires, and the CWnd is looked up only at that moment.
            QPointer<QWidget> ow = owner ? owner->Widget() : nullptr;
            QObject::connect(a, &QAction::triggered, a, [ow, id]() {
                if (CWnd* w = CWnd::FromWidget(ow))
                    SendCommand(w, id);
            });
        }
    }
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect)
{
    (void)rect;
    UINT chosen = 0;
    UpdateFrom(owner);
    if (pv::IsScripted()) {
        chosen = pv::test::AnswerPopupMenu(*this, CPoint(x, y));
    } else {
        QMenu menu;
        // With no owner the actions have no window to send to; the choice comes back from exec, so
        // the command is sent once below, or only returned under TPM_RETURNCMD.
        FillQMenu(&menu, nullptr);
        if (QAction* a = menu.exec(QPoint(x, y)))
            chosen = a->data().toUInt();
    }
    if (chosen && !(flags & TPM_RETURNCMD))
        SendCommand(owner, chosen);
    // The id is returned even when the command was also sent; 0 means the menu was closed without
    // a choice.
    return BOOL(chosen);
}
