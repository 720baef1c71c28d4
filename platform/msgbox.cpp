/*
 * Turns Win32-style message box calls into Qt boxes. AfxMessageBox and MessageBox settle the
 * default icon or caption and call pv::ShowMessageBox, which moves a call from another thread to
 * the application's thread. There it either takes a scripted answer or runs a modal QMessageBox in
 * ShowReal. Both ways return a button id such as IDOK, and a box without a caption takes g_title.
 */
#include "platform/msgbox.h"

#include "platform/testhooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>

namespace {

CString g_title = "";

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A Yes/No box has no Cancel: Escape and the close box do nothing.
class Box : public QMessageBox {
public:
    Box(QMessageBox::Icon icon, const QString& caption, const QString& text, QWidget* parent, bool mustAnswer)
        : QMessageBox(icon, caption, text, QMessageBox::NoButton, parent), m_mustAnswer(mustAnswer)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (m_mustAnswer && e->key() == Qt::Key_Escape)
            return;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        // clickedButton is null until a button is pressed, so a close that follows Yes or No still
        // goes through.
        if (m_mustAnswer && !clickedButton())
            e->ignore();
        else
            QMessageBox::closeEvent(e);
    }

private:
    bool m_mustAnswer;
};

int ShowReal(CWnd* owner, const char* text, const char* caption, UINT type)
{
    QWidget* parent = owner ? owner->Widget() : (AfxGetMainWnd() ? AfxGetMainWnd()->Widget() : nullptr);
    Box box(IconOf(type), CString(caption).ToUnicode(), CString(text).ToUnicode(), parent,
            (type & MB_TYPEMASK) == MB_YESNO);
    struct B { QMessageBox::StandardButton qt; int id; };
    std::vector<B> buttons;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNOCANCEL:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
    }
    for (const auto& b : buttons)
        box.addButton(b.qt);
    // An index into buttons, whose order therefore matters: MB_YESNO with MB_DEFBUTTON2 gives 1,
    // the No button. A box with OK only stays at 0.
    size_t def = (type & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(buttons[def].qt);
    box.exec();
    QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const auto& b : buttons)
        if (b.qt == pressed)
            return b.id;
    // Closed without a button: the box's Cancel, or OK for a box with OK only.
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

}  // namespace

namespace pv {

void SetApplicationTitle(const char* title)
{
    g_title = title;
}

CString PlatformText(const char* english)
{
    return CString::FromUnicode(QCoreApplication::translate("pv", english));
}

bool IsScripted()
{
    return test::ScriptingOn() || QGuiApplication::platformName() == "offscreen";
}

int ShowMessageBox(CWnd* owner, const char* text, const char* caption, UINT type)
{
    // Widgets may be used only on the application's thread. The worker blocks until the queued
    // call has returned, so the locals the lambda captures by reference stay alive and result is
    // filled before it is read. The application's thread must be free to process events: if it is
    // itself waiting for the worker, neither goes on.
    if (qApp && QThread::currentThread() != qApp->thread()) {
        int result = 0;
        CString t(text), c;
        // A null caption must stay null across the hop, because it selects the application title
        // while an empty one does not.
        bool hasCaption = caption != nullptr;
        if (hasCaption)
            c = caption;
        QMetaObject::invokeMethod(
            qApp,
            [&]() { result = ShowMessageBox(owner, t, hasCaption ? static_cast<const char*>(c) : nullptr, type); },
            Qt::BlockingQueuedConnection);
        return result;
    }
    CString cap = caption ? CString(caption) : g_title;
    if (IsScripted())
        return test::AnswerMessageBox(text ? text : "", cap, type);
    return ShowReal(owner, text ? text : "", cap, type);
}

}  // namespace pv

int AfxMessageBox(const char* text, UINT type, UINT helpId)
{
    (void)helpId;
    // OK/Cancel boxes also fall into the exclamation case; an icon flag given by the caller is
    // kept.
    if ((type & MB_ICONMASK) == 0) {
        UINT buttons = type & MB_TYPEMASK;
        type |= (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    return pv::ShowMessageBox(AfxGetMainWnd(), text, nullptr, type);
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    // The caption is filled in here, so a null one from this function does not reach the g_title
    // fallback.
    return pv::ShowMessageBox(CWnd::FromHandle(owner), text, caption ? caption : "Error", type);
}

int MessageBoxEx(HWND owner, const char* text, const char* caption, UINT type, WORD languageId)
{
    (void)languageId;
    return MessageBox(owner, text, caption, type);
}
