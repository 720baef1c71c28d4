// Test hooks: scripted answers for dialogs and boxes, simulated input, pixels of windows.
// Scripted mode never waits for a person: a box without a queued reply takes the
// answer that declines (No, Cancel; OK when it is the only button) and is logged as
// unanswered; a modal dialog without a script is cancelled at once and logged.
#pragma once

#include "platform/cstring.h"
#include "platform/wnd.h"

#include <QImage>

#include <functional>
#include <vector>

class CDialog;
class CMenu;

namespace pv::test {

void SetScripting(bool on);
bool ScriptingOn();

// --- Message boxes ---
struct ShownBox {
    CString text;
    CString caption;
    UINT type = 0;
    int reply = 0;
    bool answered = false;
};
void QueueMessageBoxReply(int reply);
const std::vector<ShownBox>& ShownMessageBoxes();
void ClearMessageBoxes();
int AnswerMessageBox(const char* text, const char* caption, UINT type);

// --- Common dialogs ---
// The next file dialog returns this path (in 1252 bytes, as typed); an empty path cancels.
void QueueFileDialogReply(const char* path);
bool TakeFileDialogReply(CString& path);   // FALSE when none is queued
// The next colour dialog returns the colour; cancel with QueueColorDialogCancel.
void QueueColorDialogReply(COLORREF color);
void QueueColorDialogCancel();
bool TakeColorDialogReply(bool& ok, COLORREF& color);
// The next print or printer-setup dialog is accepted (true) or cancelled.
void QueuePrintDialogReply(bool accept);
bool TakePrintDialogReply(bool& accept);   // FALSE when none is queued
// Titles of common dialogs that came without a queued reply.
const std::vector<CString>& UnansweredDialogs();

// --- Popup menus ---
// The next popup menu picks this command (0 dismisses it).
void QueuePopupMenuPick(UINT id);
struct ShownPopup {
    std::vector<UINT> commands;   // the top level's commands, as CMenu::Commands gives them
    CPoint at;
};
const std::vector<ShownPopup>& ShownPopupMenus();
UINT AnswerPopupMenu(const CMenu& menu, CPoint at);

// --- Template dialogs ---
// Runs when the next DoModal of the template id has done OnInitDialog; the dialog is
// cancelled afterwards if the script left it open.
void OnNextDialog(UINT templateId, std::function<void(CDialog&)> script);
// Ids of modal dialogs that came without a script.
const std::vector<UINT>& UnscriptedDialogs();
void ClearDialogLog();
bool TakeDialogScript(UINT templateId, std::function<void(CDialog&)>& script);

// --- Controls, as a user works them ---
// Replaces the text of an edit (or a drop-down combo's field) and notifies EN_CHANGE.
void TypeText(CWnd* parent, int id, const char* text);
// Clicks a button: check boxes toggle and radios check themselves before BN_CLICKED.
void PressButton(CWnd* parent, int id);
// Selects an item of a combo box, list box or list view as a click does, with its notification.
void SelectItem(CWnd* parent, int id, int index);
// Double-clicks an item of a list box or list view.
void DoubleClickItem(CWnd* parent, int id, int index);
// A key pressed and released in the window that has the focus inside w (or w itself).
void PressKey(CWnd* w, UINT vk, bool shift = false, bool control = false);
void SetFocusTo(CWnd* parent, int id);

// --- Mouse, in client coordinates of w ---
enum class Button { Left, Right };
void MouseDown(CWnd* w, CPoint p, Button b = Button::Left, UINT keys = 0);
void MouseUp(CWnd* w, CPoint p, Button b = Button::Left, UINT keys = 0);
void MouseMove(CWnd* w, CPoint p, UINT buttonsAndKeys = 0);
void Click(CWnd* w, CPoint p, Button b = Button::Left, UINT keys = 0);
// Down, up, the double click, up: as the window system delivers a double click.
void DoubleClick(CWnd* w, CPoint p, Button b = Button::Left, UINT keys = 0);
// Down at from, moves in steps, up at to.
void Drag(CWnd* w, CPoint from, CPoint to, int steps = 4, Button b = Button::Left, UINT keys = 0);

// --- Timers and events ---
// Runs the window's OnTimer for a timer it set; FALSE when it has no such timer.
bool FireTimer(CWnd* w, UINT_PTR id);
void ProcessEvents();
// Dispatches events until the condition holds; FALSE on time-out.
bool PumpUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// --- Pixels ---
// Runs pending paints and grabs the window with its children, 1 pixel per unit.
QImage GrabWindow(CWnd* w);
// The window's backing image only (what its device contexts drew).
QImage BackingImage(CWnd* w);

}  // namespace pv::test
