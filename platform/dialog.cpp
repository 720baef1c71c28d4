/*
 * Builds a dialog from its template, runs it modally and takes it down again. DoModal drives the
 * sequence: Build creates a Qt frame with a client surface and the controls on it, OnInitDialog
 * loads the values, the frame's event loop runs until EndDialog, and Teardown frees the widgets.
 * Enter, Escape and the close box are turned into commands that pass through OnCmdMsg, which leads
 * to OnOK or OnCancel unless a handler takes them first.
 */
#include "platform/dialog.h"

#include "platform/app.h"
#include "platform/controls.h"
#include "platform/ddx.h"
#include "platform/menu.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "platform/wndsurface.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The dialog's frame: its client area is a surface of its own, below the menu bar if any.
class DialogFrame : public QDialog {
public:
    DialogFrame(QWidget* parent, Qt::WindowFlags f) : QDialog(parent, f) {}

protected:
    // Enter and Escape reach the dialog through its client area; Qt's own handling is off.
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
};

Qt::WindowFlags FlagsOf(const DlgTemplate& t)
{
    // CustomizeWindowHint turns off the default title bar hints, so the title and the close box
    // appear only when the template asks for them.
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint;
    if (t.hasCaption)
        f |= Qt::WindowTitleHint;
    else
        f |= Qt::FramelessWindowHint;
    if (t.closeBox)
        f |= Qt::WindowCloseButtonHint;
    return f;
}

}  // namespace

namespace pv {

void CreateTemplateFont(const DlgTemplate& t, CFont& font)
{
    // A negative height asks for the character height without internal leading: 8 points give
    // MulDiv(8, 96, 72) = 11 pixels, passed as -11.
    font.CreateFont(-MulDiv(t.fontPoints, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, t.fontName);
}

void BuildTemplateControls(CWnd* host, const DlgTemplate& t, CFont* font,
                           std::vector<std::unique_ptr<CWnd>>& out)
{
    QWidget* previous = nullptr;
    for (const DlgControl& c : t.controls) {
        std::unique_ptr<CWnd> ctl = CreateTemplateControl(c, host);
        ctl->SetFont(font, FALSE);
        QWidget* w = ctl->Widget();
        // Without WS_TABSTOP a control can still take the focus by mouse, but loses the TabFocus
        // bit and so stays out of the chain built below, where previous is the last control that
        // Tab can reach.
        if (!(c.style & WS_TABSTOP) && w->focusPolicy() != Qt::NoFocus)
            w->setFocusPolicy(Qt::ClickFocus);
        if (previous && w->focusPolicy() & Qt::TabFocus)
            QWidget::setTabOrder(previous, w);
        if (w->focusPolicy() & Qt::TabFocus)
            previous = w;
        out.push_back(std::move(ctl));
    }
}

}  // namespace pv

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_templateId(templateId)
{
}

CDialog::~CDialog()
{
    Teardown();
}

void CDialog::Build(const DlgTemplate& t)
{
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    auto* frame = new DialogFrame(owner ? owner->Widget() : nullptr, FlagsOf(t));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new pv::WndSurface(frame);
    layout->addWidget(client);
    m_selfDrawn = true;
    SetBackgroundSysColor(COLOR_BTNFACE);
    AttachWidget(client, false);
    AttachAsClientOf(frame);
    frame->setWindowTitle(CString(t.caption).ToUnicode());
    int width = pv::DialogUnitsToPixelsX(t.cx), height = pv::DialogUnitsToPixelsY(t.cy);
    client->resize(width, height);
    frame->resize(width, height);
    pv::CreateTemplateFont(t, m_templateFont);
    SetFont(&m_templateFont, FALSE);
    m_defId = IDOK;
    for (const DlgControl& c : t.controls)
        if (c.kind == CtlKind::DefPushButton)
            m_defId = UINT(c.id);
    pv::BuildTemplateControls(this, t, &m_templateFont, m_controls);
    // The menu bar takes its height from the frame, so the frame grows by that much and the client
    // area keeps the template's size.
    if (t.menu && pv::AttachTemplateMenu(this, t.menu))
        frame->resize(width, height + layout->menuBar()->sizeHint().height());
}

void CDialog::Teardown()
{
    // The destructor calls this again after DoModal has cleaned up; with no widget left there is
    // nothing to do.
    if (!Widget())
        return;
    OnDestroy();
    QWidget* w = Widget();
    // Windows bound to the controls by data exchange lose them with the dialog.
    for (QWidget* child : w->findChildren<QWidget*>())
        if (CWnd* c = CWnd::FromWidget(child))
            c->m_hWnd = nullptr;
    m_controls.clear();
    QWidget* frame = FrameWidget();
    m_hWnd = nullptr;
    frame->hide();
    delete frame;
}

INT_PTR CDialog::DoModal()
{
    const DlgTemplate* t = pv::FindDialogTemplate(m_templateId);
    if (!t)
        return -1;
    Build(*t);
    // A dialog-based program's dialog is its main window: boxes take it as their owner.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this && !AfxGetMainWnd())
        AfxSetMainWnd(this);
    // Reset before OnInitDialog, which may call EndDialog itself; the event loop is then skipped
    // and that result returned.
    m_ended = false;
    m_result = 0;
    if (OnInitDialog()) {
        if (CWnd* first = GetNextDlgTabItem(nullptr))
            first->SetFocus();
    }
    if (!m_ended) {
        QPointer<QWidget> w = Widget();
        if (pv::IsScripted()) {
            std::function<void(CDialog&)> script;
            bool have = pv::test::TakeDialogScript(m_templateId, script);
            // Queued so that it runs once exec has started its event loop. Without a script, or
            // when the script leaves the dialog open, the dialog is cancelled so that exec
            // returns. w is tested first, as the widget may be gone after the script.
            QMetaObject::invokeMethod(
                w,
                [this, w, have, script]() {
                    if (have)
                        script(*this);
                    if (w && !m_ended)
                        EndDialog(IDCANCEL);
                },
                Qt::QueuedConnection);
        }
        m_running = true;
        static_cast<QDialog*>(FrameWidget())->exec();
        m_running = false;
    }
    Teardown();
    return m_result;
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    // Outside the loop there is nothing to stop; the recorded result and m_ended are enough for
    // DoModal.
    if (m_running)
        if (auto* d = qobject_cast<QDialog*>(FrameWidget()))
            d->done(result);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed exchange keeps the dialog open so that the entry can be corrected.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnCmdMsg(UINT id, UINT code)
{
    if (CWnd::OnCmdMsg(id, code))
        return TRUE;
    if (code != BN_CLICKED)
        return FALSE;
    if (id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CDialog::HandleDialogKey(UINT vk)
{
    if (vk == VK_ESCAPE) {
        OnCmdMsg(IDCANCEL, BN_CLICKED);
        return TRUE;
    }
    if (vk != VK_RETURN)
        return FALSE;
    // A focused push button is the default while it has the focus.
    UINT id = m_defId;
    // Only a push button placed directly on this dialog replaces the default; with the focus
    // elsewhere Enter sends m_defId.
    if (auto* b = dynamic_cast<CButton*>(GetFocus()))
        if (b->IsPushButton() && b->GetParent() == this)
            id = UINT(b->GetDlgCtrlID());
    OnCmdMsg(id, BN_CLICKED);
    return TRUE;
}

void CDialog::OnClose()
{
    OnCmdMsg(IDCANCEL, BN_CLICKED);
}

void CDialog::GotoDlgCtrl(CWnd* ctl)
{
    if (ctl)
        ctl->SetFocus();
}

void CDialog::NextDlgCtrl()
{
    if (CWnd* next = GetNextDlgTabItem(GetFocus()))
        next->SetFocus();
}
