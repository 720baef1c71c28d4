// The scene and pixel format the GL tests share.
#pragma once

#include "platform/gl.h"

// The pixel format the program's GL windows ask for.
inline PIXELFORMATDESCRIPTOR WindowPixelFormat()
{
    PIXELFORMATDESCRIPTOR pfd;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

// A red triangle with its apex up on blue, cleared with alpha 0 as the room window does.
inline void BlueBackgroundRedTriangle()
{
    glClearColor(0, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3d(1, 0, 0);
    glBegin(GL_TRIANGLES);
    glVertex3d(-0.5, -0.5, 0);
    glVertex3d(0.5, -0.5, 0);
    glVertex3d(0, 0.5, 0);
    glEnd();
    glFlush();
}

// Where that triangle is and is not on a 64 x 64 picture.
struct TrianglePixel {
    int x, y;
    bool red;
};
inline const TrianglePixel kTrianglePixels[] = {
    {32, 32, true},  {32, 20, true},  // near the apex at the top
    {18, 46, true},                   // near the lower-left corner
    {18, 18, false}, {32, 4, false}, {2, 62, false},
};
