#include "platform/glwidget.h"

#include <QOpenGLContext>
#include <QVBoxLayout>
#include <QWindow>

namespace pv {

QSurfaceFormat GLSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    // No alpha buffer: a scene cleared with alpha 0 still shows opaque.
    format.setAlphaBufferSize(0);
    return format;
}

bool WindowSystemGLAvailable()
{
    static const bool available = [] {
        QOpenGLContext probe;
        probe.setFormat(GLSurfaceFormat());
        return probe.create();
    }();
    return available;
}

GLWidget::GLWidget(QWidget* parent) : QOpenGLWidget(parent)
{
    setFormat(GLSurfaceFormat());
}

void GLWidget::paintGL()
{
    if (m_paint)
        m_paint();
}

GLWidget* CreateGLChild(QWidget* host)
{
    // The first GL surface of a shown window makes Qt create its native window anew, and
    // the new one comes up in the normal state: the window gets the state it had again.
    QWidget* top = host->window();
    const bool shown = top->isVisible();
    const Qt::WindowStates state = top->windowState();
    auto* widget = new GLWidget(host);
    if (shown && top->windowHandle()) top->windowHandle()->setWindowStates(state);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
    return widget;
}

}  // namespace pv
