// The window-side OpenGL steps of the program's code (pixel format, context,
// make current, swap) on Qt's GL widget or on the offscreen renderer. Every
// wglMakeCurrent starts from the state of a fresh context, as a context made for
// one paint would. OpenGL 1.1 and GLU are called directly.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/dc.h"

struct PIXELFORMATDESCRIPTOR {
    WORD nSize = 40;
    WORD nVersion = 1;
    DWORD dwFlags = 0;
    BYTE iPixelType = 0;
    BYTE cColorBits = 0;
    BYTE cRedBits = 0, cRedShift = 0, cGreenBits = 0, cGreenShift = 0, cBlueBits = 0, cBlueShift = 0;
    BYTE cAlphaBits = 0, cAlphaShift = 0;
    BYTE cAccumBits = 0, cAccumRedBits = 0, cAccumGreenBits = 0, cAccumBlueBits = 0, cAccumAlphaBits = 0;
    BYTE cDepthBits = 0;
    BYTE cStencilBits = 0;
    BYTE cAuxBuffers = 0;
    BYTE iLayerType = 0;
    BYTE bReserved = 0;
    DWORD dwLayerMask = 0, dwVisibleMask = 0, dwDamageMask = 0;
};

constexpr DWORD PFD_DOUBLEBUFFER = 0x00000001;
constexpr DWORD PFD_DRAW_TO_WINDOW = 0x00000004;
constexpr DWORD PFD_SUPPORT_OPENGL = 0x00000020;
constexpr BYTE PFD_TYPE_RGBA = 0;
constexpr BYTE PFD_MAIN_PLANE = 0;

struct GLRenderContext;
using HGLRC = GLRenderContext*;

// 1 when the DC is on a GL surface and the request is for RGBA OpenGL, else 0.
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request);
BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* request);
// Null when the DC's window has no GL surface and no offscreen render is running.
HGLRC wglCreateContext(HDC dc);
// With a context: makes it current and resets the GL state to a fresh context's.
BOOL wglMakeCurrent(HDC dc, HGLRC context);
BOOL wglDeleteContext(HGLRC context);
BOOL SwapBuffers(HDC dc);

namespace pv {
// Puts the GL state back to a fresh context's, with the viewport width x height.
void ResetGLState(int width, int height);
}  // namespace pv
