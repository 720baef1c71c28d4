/*
 * Builds the Qt widget behind a static control from its style bits: a bare QFrame for black and
 * etched frames, a QLabel for everything else. Create picks and styles the widget, hands it to
 * InitControl, and sets the text last. The icon handle is kept as a property of the widget, so
 * SetIcon and GetIcon share it without a member in the class.
 */
#include "platform/static.h"

#include "platform/control_helpers.h"
#include "platform/resource.h"

#include <QLabel>
#include <QPixmap>

namespace {

const int kIconSide = 32;

}  // namespace

BOOL CStatic::Create(const char* text, DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    QWidget* pw = parent->Widget();
    DWORD type = style & SS_TYPEMASK;
    if (type == SS_BLACKFRAME || type == SS_ETCHEDFRAME) {
        auto* f = new QFrame(pw);
        f->setFrameStyle(type == SS_BLACKFRAME ? QFrame::Box | QFrame::Plain : QFrame::Box | QFrame::Sunken);
        InitControl(f, style, r, parent, id);
        return TRUE;
    }
    auto* l = new QLabel(pw);
    // Without SS_NOTIFY the label lets mouse events through to whatever lies under it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents, !(style & SS_NOTIFY));
    if (type == SS_ICON || type == SS_BITMAP) {
        l->setAlignment((style & SS_CENTERIMAGE) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    } else {
        l->setWordWrap(true);
        Qt::Alignment h = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        l->setAlignment(h | Qt::AlignTop);
    }
    if (style & SS_SUNKEN)
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    InitControl(l, style, r, parent, id);
    // A QLabel shows either text or a picture, so icon and bitmap controls ignore the text
    // argument.
    if (type != SS_ICON && type != SS_BITMAP)
        SetWindowText(text);
    return TRUE;
}

HICON CStatic::SetIcon(HICON icon)
{
    HICON old = GetIcon();
    if (auto* l = qobject_cast<QLabel*>(Widget())) {
        l->setProperty(pv::kControlIcon, QVariant::fromValue<void*>(icon));
        // An icon control shows the icon at the desktop's icon size, whatever sizes it holds.
        QImage img = pv::IconImageOf(icon);
        // Only ever shrinks, keeping the proportions: 64 x 32 becomes 32 x 16, while 16 x 16 stays
        // as it is.
        if (img.width() > kIconSide || img.height() > kIconSide)
            img = img.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        l->setPixmap(QPixmap::fromImage(img));
        if (!img.isNull() && !(GetStyle() & SS_CENTERIMAGE))
            l->resize(img.size());
    }
    return old;
}

HICON CStatic::GetIcon() const
{
    return Widget() ? static_cast<HICON>(Widget()->property(pv::kControlIcon).value<void*>()) : nullptr;
}
