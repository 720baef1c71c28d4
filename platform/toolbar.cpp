/*
 * Builds a QToolBar on the frame's main window from registered templates, and sends its clicks and
 * tip requests back to the frame. Templates are registered first, then CreateEx makes the bar and
 * LoadToolBar fills it. m_commands and m_actions run in step with the bar's actions, separators
 * included, so one index serves all three.
 */
#include "platform/toolbar.h"

#include "platform/app.h"
#include "platform/gdi.h"

#include <QAction>
#include <QHelpEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolTip>

#include <map>

namespace {

// Made on first use, so registering works even during static initialization. The map holds bare
// pointers, so a template must outlive its use here.
std::map<UINT, const ToolbarTemplate*>& Templates()
{
    static std::map<UINT, const ToolbarTemplate*> t;
    return t;
}

// Tips are asked from the frame each time one is about to show.
class TipFilter : public QObject {
public:
    TipFilter(CToolBar* bar, QObject* parent) : QObject(parent), m_bar(bar) {}
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip)
            return false;
        auto* tb = static_cast<QToolBar*>(obj);
        auto* help = static_cast<QHelpEvent*>(e);
        // Off the buttons and on separators the event goes on to Qt's own handling. On a button it
        // ends here, even when the tip is empty.
        QAction* a = tb->actionAt(help->pos());
        if (!a || a->isSeparator())
            return false;
        int index = tb->actions().indexOf(a);
        CString tip = m_bar->TipFor(index);
        if (tip.IsEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip.ToUnicode(), tb);
        return true;
    }

private:
    CToolBar* m_bar;
};

}  // namespace

namespace pv {
void RegisterToolbarTemplate(const ToolbarTemplate* t)
{
    Templates()[t->id] = t;
}
}  // namespace pv

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id)
{
    (void)ctrlStyle;
    (void)borders;
    auto* main = parent ? qobject_cast<QMainWindow*>(parent->Widget()) : nullptr;
    if (!main)
        return FALSE;
    auto* bar = new QToolBar(main);
    bar->setMovable(true);
    bar->setFloatable(true);
    main->addToolBar(Qt::TopToolBarArea, bar);
    AttachWidget(bar, true);
    SetDlgCtrlID(int(id));
    ModifyStyle(0, style);
    // The filter is a child of the bar and is deleted with it.
    bar->installEventFilter(new TipFilter(this, bar));
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT id)
{
    auto* bar = qobject_cast<QToolBar*>(Widget());
    auto t = Templates().find(id);
    CBitmap strip;
    // Everything is looked up before the old buttons are cleared, so a failed load leaves the bar
    // as it was.
    if (!bar || t == Templates().end() || !strip.LoadBitmap(t->second->bitmap))
        return FALSE;
    const ToolbarTemplate& tt = *t->second;
    bar->clear();
    m_commands.clear();
    m_actions.clear();
    bar->setIconSize(QSize(tt.imageWidth, tt.imageHeight));
    QImage all = strip.Image().convertToFormat(QImage::Format_ARGB32);
    // Counts pictures, not positions, as separators have none: for commands 5, 0, 7 and width 16,
    // the pictures start at x 0 and 16.
    int image = 0;
    for (UINT cmd : tt.buttons) {
        QAction* a = nullptr;
        if (cmd == 0) {
            a = bar->addSeparator();
        } else {
            QImage img = all.copy(image * tt.imageWidth, 0, tt.imageWidth, tt.imageHeight);
            // The strip's light grey stands for the button face.
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if ((img.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0)
                        img.setPixel(x, y, 0);
            ++image;
            a = bar->addAction(QIcon(QPixmap::fromImage(img)), QString());
            // With bar as the context object, the connection ends when the bar is deleted.
            QObject::connect(a, &QAction::triggered, bar, [this, cmd]() {
                if (CWnd* p = CWnd::FromWidget(Widget()->parentWidget()))
                    p->OnCmdMsg(cmd, 0);
            });
        }
        m_commands.push_back(cmd);
        m_actions.push_back(a);
    }
    return TRUE;
}

void CToolBar::PressButton(int index)
{
    // Separators and indexes out of range are ignored.
    if (index >= 0 && index < GetCount() && m_commands[size_t(index)])
        m_actions[size_t(index)]->trigger();
}

CString CToolBar::TipFor(int index)
{
    CString tip;
    if (index < 0 || index >= GetCount() || !m_commands[size_t(index)])
        return tip;
    if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromWidget(Widget()->parentWidget())))
        frame->OnToolTipText(m_commands[size_t(index)], tip);
    return tip;
}
