// OpenGL rendering into an image with no window system: EGL's surfaceless Mesa
// platform, a compatibility-profile context and a framebuffer object with depth.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace pv {

class OffscreenGL {
public:
    OffscreenGL();
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    // FALSE (with Error() saying why) when no such context can be made.
    bool Init();
    const QString& Error() const { return m_error; }
    // Runs draw with the context current on a width x height target in a fresh
    // context's state (wgl steps inside draw find this target); the picture read
    // back, or a null image on failure.
    QImage Render(int width, int height, const std::function<void()>& draw);
    // For the wgl steps: the render running on this thread, or null.
    static OffscreenGL* Active();
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    struct Egl;
    Egl* m_egl = nullptr;
    QString m_error;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace pv
