/*
 * Stands in for a person at the screen: it answers dialogs from queues filled beforehand, and
 * sends input to widgets. The Queue functions and OnNextDialog store answers, and the Take and
 * Answer functions use each one up and log what was shown or left without an answer. All of this
 * is global state, so leftovers pass from one scenario to the next until the Clear functions run.
 * The input functions find the Qt widget behind a window and act on it directly, so handlers have
 * normally run by the time they return. PumpUntil serves whatever needs the event loop to turn
 * first.
 */
#include "platform/testhooks.h"

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/listctrl.h"
#include "platform/menu.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QThread>

#include <deque>
#include <map>

namespace {

bool g_scripting = false;
std::deque<int> g_boxReplies;
std::vector<pv::test::ShownBox> g_boxes;
std::deque<CString> g_fileReplies;
// The flag tells a chosen colour (true) from a queued cancel (false), so black, which is 0,
// remains a valid choice.
std::deque<std::pair<bool, COLORREF>> g_colorReplies;
std::deque<bool> g_printReplies;
std::vector<CString> g_unansweredDialogs;
std::deque<UINT> g_popupPicks;
std::vector<pv::test::ShownPopup> g_popups;
// One template id can have several scripts waiting; each is used once.
std::multimap<UINT, std::function<void(CDialog&)>> g_scripts;
std::vector<UINT> g_unscripted;

// OK is the answer for every type not listed, so a box with other buttons than these also gets
// IDOK.
int DecliningAnswer(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_YESNO: return IDNO;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    default: return IDOK;
    }
}

QWidget* W(CWnd* parent, int id)
{
    CWnd* c = parent ? parent->GetDlgItem(id) : nullptr;
    return c ? c->Widget() : nullptr;
}

void SendMouse(CWnd* w, QEvent::Type type, CPoint p, Qt::MouseButton button, Qt::MouseButtons held, UINT keys)
{
    if (!w || !w->Widget())
        return;
    QWidget* target = w->Widget();
    QPointF local(p.x, p.y);
    QPointF global = target->mapToGlobal(local);
    Qt::KeyboardModifiers mods;
    if (keys & MK_SHIFT)
        mods |= Qt::ShiftModifier;
    if (keys & MK_CONTROL)
        mods |= Qt::ControlModifier;
    // The event goes straight to the widget, past the window system: the real pointer does not
    // move, and the window need not be active or on top.
    QMouseEvent e(type, local, local, global, button, held, mods);
    QApplication::sendEvent(target, &e);
}

// The first reply queued for a dialog of that kind; without one the dialog is
// noted unanswered.
template <typename T>
bool TakeReply(std::deque<T>& replies, const char* kind, T& reply)
{
    // On false, reply keeps the value the caller gave it.
    if (replies.empty()) {
        g_unansweredDialogs.push_back(kind);
        return false;
    }
    reply = replies.front();
    replies.pop_front();
    return true;
}

Qt::MouseButton QtButton(pv::test::Button b)
{
    return b == pv::test::Button::Left ? Qt::LeftButton : Qt::RightButton;
}

}  // namespace

namespace pv::test {

void SetScripting(bool on) { g_scripting = on; }
bool ScriptingOn() { return g_scripting; }

void QueueMessageBoxReply(int reply) { g_boxReplies.push_back(reply); }
const std::vector<ShownBox>& ShownMessageBoxes() { return g_boxes; }
void ClearMessageBoxes()
{
    g_boxes.clear();
    g_boxReplies.clear();
}

// Every box is logged, answered or not. With nothing queued, an MB_YESNO box returns IDNO and its
// entry has answered false. A queued reply is returned as it is, without a check that the box has
// such a button.
int AnswerMessageBox(const char* text, const char* caption, UINT type)
{
    ShownBox b;
    b.text = text;
    b.caption = caption;
    b.type = type;
    b.answered = !g_boxReplies.empty();
    b.reply = b.answered ? g_boxReplies.front() : DecliningAnswer(type);
    if (b.answered)
        g_boxReplies.pop_front();
    g_boxes.push_back(b);
    return b.reply;
}

// Null is stored as an empty path, so it cancels too.
void QueueFileDialogReply(const char* path) { g_fileReplies.push_back(path ? path : ""); }

bool TakeFileDialogReply(CString& path)
{
    return TakeReply(g_fileReplies, "file", path);
}

void QueueColorDialogReply(COLORREF color) { g_colorReplies.push_back({true, color}); }
void QueueColorDialogCancel() { g_colorReplies.push_back({false, 0}); }

// The return value says whether a reply was queued, and ok says what it was: a queued cancel gives
// true with ok false.
bool TakeColorDialogReply(bool& ok, COLORREF& color)
{
    std::pair<bool, COLORREF> reply;
    if (!TakeReply(g_colorReplies, "colour", reply))
        return false;
    ok = reply.first;
    color = reply.second;
    return true;
}

void QueuePrintDialogReply(bool accept) { g_printReplies.push_back(accept); }

bool TakePrintDialogReply(bool& accept)
{
    return TakeReply(g_printReplies, "print", accept);
}

const std::vector<CString>& UnansweredDialogs() { return g_unansweredDialogs; }

void QueuePopupMenuPick(UINT id) { g_popupPicks.push_back(id); }
const std::vector<ShownPopup>& ShownPopupMenus() { return g_popups; }

// The menu is logged before the pick is taken, so a dismissed one appears too. An empty queue
// gives 0, the same as a queued dismissal, and is not noted as unanswered. The pick is not checked
// against the menu's commands.
UINT AnswerPopupMenu(const CMenu& menu, CPoint at)
{
    g_popups.push_back({menu.Commands(), at});
    if (g_popupPicks.empty())
        return 0;
    UINT id = g_popupPicks.front();
    g_popupPicks.pop_front();
    return id;
}

void OnNextDialog(UINT templateId, std::function<void(CDialog&)> script)
{
    g_scripts.emplace(templateId, std::move(script));
}

bool TakeDialogScript(UINT templateId, std::function<void(CDialog&)>& script)
{
    auto it = g_scripts.find(templateId);
    if (it == g_scripts.end()) {
        g_unscripted.push_back(templateId);
        return false;
    }
    // The script leaves the map before the caller can run it, so if it opens the same dialog again
    // it does not meet itself, and it may queue a new script for that id.
    script = std::move(it->second);
    g_scripts.erase(it);
    return true;
}

const std::vector<UINT>& UnscriptedDialogs() { return g_unscripted; }

// Also drops replies and scripts not yet used. Message boxes have their own ClearMessageBoxes, and
// the scripting switch stays as it is.
void ClearDialogLog()
{
    g_unscripted.clear();
    g_unansweredDialogs.clear();
    g_scripts.clear();
    g_fileReplies.clear();
    g_colorReplies.clear();
    g_printReplies.clear();
    g_popupPicks.clear();
    g_popups.clear();
}

void TypeText(CWnd* parent, int id, const char* text)
{
    QWidget* w = W(parent, id);
    QString t = CString(text).ToUnicode();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setFocus();
        e->setText(t);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setFocus();
        // Qt separates lines with a single newline, so Windows line ends are reduced to that.
        t.replace("\r\n", "\n");
        m->setPlainText(t);
    } else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) {
        c->setFocus();
        c->setEditText(t);
    }
}

void PressButton(CWnd* parent, int id)
{
    if (auto* b = qobject_cast<QAbstractButton*>(W(parent, id)))
        if (b->isEnabled())
            b->click();
}

void SelectItem(CWnd* parent, int id, int index)
{
    QWidget* w = W(parent, id);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Choosing the index that is already current changes nothing, so Qt signals no change. An
        // index outside the list clears the selection.
        c->setCurrentIndex(index);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (index < 0 || index >= l->count())
            return;
        // In a multiple-selection list a click toggles the item, so selecting the same index twice
        // turns it off again. Other lists drop the old selection.
        if (l->selectionMode() == QAbstractItemView::MultiSelection)
            l->item(index)->setSelected(!l->item(index)->isSelected());
        else
            l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        // NoUpdate moves the current row without touching the selection just made. Qt emits
        // itemClicked for real clicks only, so it is emitted by hand afterwards.
        l->setCurrentRow(index, QItemSelectionModel::NoUpdate);
        emit l->itemClicked(l->item(index));
    }
}

void DoubleClickItem(CWnd* parent, int id, int index)
{
    if (auto* l = qobject_cast<QListWidget*>(W(parent, id))) {
        if (index < 0 || index >= l->count())
            return;
        // The first click of a double click selects, so itemClicked comes before
        // itemDoubleClicked. In a multiple-selection list the item is toggled once.
        SelectItem(parent, id, index);
        emit l->itemDoubleClicked(l->item(index));
    }
}

void SetFocusTo(CWnd* parent, int id)
{
    if (QWidget* w = W(parent, id)) {
        // Focus goes to the active window only.
        if (!w->window()->isActiveWindow()) {
            w->window()->activateWindow();
            // Activation depends on the window system and arrives through the event loop. After
            // one second without it setFocus is called all the same, and Qt remembers the widget
            // for when the window becomes active.
            PumpUntil([w]() { return w->window()->isActiveWindow(); }, 1000);
        }
        w->setFocus(Qt::OtherFocusReason);
    }
}

void PressKey(CWnd* w, UINT vk, bool shift, bool control)
{
    // The focused widget gets the key if it is w or lies inside it, or if w is null. Focus
    // elsewhere is ignored and w itself gets the key.
    QWidget* target = QApplication::focusWidget();
    if (!target || (w && w->Widget() && !w->Widget()->isAncestorOf(target) && target != w->Widget()))
        target = w ? w->Widget() : nullptr;
    if (!target)
        return;
    int key = pvQtKey(vk);
    Qt::KeyboardModifiers mods;
    if (shift)
        mods |= Qt::ShiftModifier;
    if (control)
        mods |= Qt::ControlModifier;
    // The events carry no text, so a letter key inserts nothing in an edit; TypeText is the way to
    // enter text.
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(target, &up);
}

void MouseDown(CWnd* w, CPoint p, Button b, UINT keys)
{
    SendMouse(w, QEvent::MouseButtonPress, p, QtButton(b), QtButton(b), keys);
}

void MouseUp(CWnd* w, CPoint p, Button b, UINT keys)
{
    // Qt reports the buttons still down after the event, so a release has none held.
    SendMouse(w, QEvent::MouseButtonRelease, p, QtButton(b), Qt::NoButton, keys);
}

void MouseMove(CWnd* w, CPoint p, UINT buttonsAndKeys)
{
    Qt::MouseButtons held;
    if (buttonsAndKeys & MK_LBUTTON)
        held |= Qt::LeftButton;
    if (buttonsAndKeys & MK_RBUTTON)
        held |= Qt::RightButton;
    SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, held, buttonsAndKeys);
}

void Click(CWnd* w, CPoint p, Button b, UINT keys)
{
    MouseDown(w, p, b, keys);
    MouseUp(w, p, b, keys);
}

void DoubleClick(CWnd* w, CPoint p, Button b, UINT keys)
{
    Click(w, p, b, keys);
    SendMouse(w, QEvent::MouseButtonDblClick, p, QtButton(b), QtButton(b), keys);
    MouseUp(w, p, b, keys);
}

void Drag(CWnd* w, CPoint from, CPoint to, int steps, Button b, UINT keys)
{
    MouseDown(w, from, b, keys);
    UINT held = keys | (b == Button::Left ? MK_LBUTTON : MK_RBUTTON);
    // Integer arithmetic drops fractions, but the last step lands exactly on to: from x 0 to 10 in
    // 4 steps the moves go to 2, 5, 7 and 10. With steps 0 there are no moves, only the press and
    // the release.
    for (int i = 1; i <= steps; ++i)
        MouseMove(w, CPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps), held);
    MouseUp(w, to, b, keys);
}

bool FireTimer(CWnd* w, UINT_PTR id)
{
    if (!w || !w->HasTimer(id))
        return false;
    // Sent directly, so the handler runs now, whatever is left of the timer's interval.
    w->SendMessage(WM_TIMER, id);
    return true;
}

void ProcessEvents()
{
    // The later rounds pick up events that handlers posted during the first, such as repaints.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool PumpUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // dispatching anything. The short sleep keeps the wait from using a whole processor.
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QImage GrabWindow(CWnd* w)
{
    if (!w || !w->Widget())
        return QImage();
    // Pending events may still change the contents, so they run before the repaint and the grab.
    ProcessEvents();
    w->UpdateWindow();
    return w->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage BackingImage(CWnd* w)
{
    if (!w)
        return QImage();
    ProcessEvents();
    return *w->BackingImage();
}

}  // namespace pv::test
