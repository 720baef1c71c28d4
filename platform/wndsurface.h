// Layer internals: the widget of a window that draws itself, and the glue between
// windows, device contexts, fonts and menu bars.
#pragma once

#include <QFont>
#include <QWidget>

#include "platform/types.h"

class CDC;
class CFont;
class CMenu;
class CWnd;

namespace pv {

// Shows its window's backing image; mouse input stays with the window.
class WndSurface : public QWidget {
public:
    explicit WndSurface(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// Copies the window's backing image onto the widget in a paint event.
void BlitBacking(QWidget* widget, QPaintEvent* e);
// A window's paint without a handler of its own: erase if asked, then validate.
void PaintDefault(CWnd* wnd);
// Fills the window with its background through the paint DC; TRUE when erased.
BOOL EraseDefault(CWnd* wnd, CDC* dc);
// The Qt font a control shows for a font object.
QFont QFontOf(const CFont& font);
// Asks a control for its own colours (the reflected colour request) and applies them.
void ApplyCtlColor(CWnd* wnd);
// Puts the menu's bar on a top-level window (frame or dialog).
void AttachMenuBar(CWnd* wnd, CMenu* menu);

// The text a window shows: a control's own text, or a window's title. Multi-line edits
// give and take line ends as CR LF.
void SetWidgetText(QWidget* w, const QString& text);
QString WidgetText(const QWidget* w);

}  // namespace pv
