// Menus from resource tables: menu bars of frames and dialogs, popup menus, command state.
#pragma once

#include "platform/cstring.h"
#include "platform/wnd.h"

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class CMenu;
typedef CMenu* HMENU;

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

// One entry of a menu table: a command (id, text), a popup (text and items) or a
// separator (no text). flags may hold MF_GRAYED and MF_CHECKED.
struct MenuItemDef {
    UINT id = 0;
    const char* text = nullptr;
    UINT flags = 0;
    std::vector<MenuItemDef> popup = {};
};

struct MenuTemplate {
    UINT id = 0;
    std::vector<MenuItemDef> items = {};
};

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU h) { return h; }

    // FALSE when no table has the id.
    BOOL LoadMenu(UINT id);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();

    CMenu* GetSubMenu(int pos) const;
    UINT GetMenuItemCount() const;
    // The command of the item at pos; -1 for a popup, 0 for a separator.
    UINT GetMenuItemID(int pos) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    // MF_CHECKED, MF_GRAYED and MF_POPUP of the item; -1 when it does not exist.
    UINT GetMenuState(UINT item, UINT flags) const;

    // By command the item is looked for in the popups too. MF_POPUP keeps the item's popup.
    BOOL ModifyMenu(UINT item, UINT flags, UINT_PTR newId = 0, const char* text = nullptr);
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    BOOL InsertMenu(UINT item, UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    BOOL DeleteMenu(UINT item, UINT flags);
    BOOL RemoveMenu(UINT item, UINT flags) { return DeleteMenu(item, flags); }
    // Return the previous state, or -1 when the item does not exist.
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);

    // Shows the menu at a screen point; the chosen command goes to the owner as WM_COMMAND
    // (with TPM_RETURNCMD it is returned instead). Returns the command, 0 when dismissed.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

    // Lets the owner's update handlers set the items' enabled and checked states.
    void UpdateFrom(CCmdTarget* owner);
    // Fills a Qt menu with the items; chosen commands go to owner.
    void FillQMenu(QMenu* menu, CWnd* owner) const;
    // Commands of the items at this level, in order (separators are 0, popups -1).
    std::vector<UINT> Commands() const;

private:
    struct Item {
        UINT id = 0;
        CString text;
        bool separator = false;
        bool checked = false;
        bool grayed = false;
        std::unique_ptr<CMenu> popup;
    };
    void Build(const std::vector<MenuItemDef>& defs);
    Item* Find(UINT item, UINT flags);
    const Item* Find(UINT item, UINT flags) const;
    std::vector<Item> m_items;
};

// The command state a handler sets before a menu or toolbar shows an item.
class CCmdUI {
public:
    UINT m_nID = 0;
    void Enable(BOOL on = TRUE) { enabled = on != FALSE; }
    void SetCheck(int check = 1) { checked = check != 0; }
    void SetText(const char* t) { text = t; hasText = true; }
    bool enabled = true;
    bool checked = false;
    bool hasText = false;
    CString text;
};

namespace pv {
void RegisterMenuTemplate(const MenuTemplate* t);
// Loads the template's menu and puts it on the dialog as its menu bar; FALSE when it has none.
bool AttachTemplateMenu(CWnd* dialog, UINT menuId);
}  // namespace pv
