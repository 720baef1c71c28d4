// The GL surface of a child window: double-buffered, with a depth buffer and a
// compatibility-profile context. Its paint hands over to the window's own paint
// handler, where the wgl steps find this surface through the window's DC.
#pragma once

#include <QOpenGLWidget>
#include <functional>

namespace pv {

class GLWidget : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit GLWidget(QWidget* parent = nullptr);
    // Called inside each paint with the context current.
    void SetPaintHandler(std::function<void()> handler) { m_paint = std::move(handler); }

protected:
    void paintGL() override;

private:
    std::function<void()> m_paint;
};

// A GL surface filling host (and following its size). Mouse events pass through
// to host, so the window that host belongs to handles them.
GLWidget* CreateGLChild(QWidget* host);

// The surface format the GL widgets ask for.
QSurfaceFormat GLSurfaceFormat();

// Whether the window system gives GL contexts of that format; without them a GL surface
// brings its whole window down, so none may be made.
bool WindowSystemGLAvailable();

}  // namespace pv
