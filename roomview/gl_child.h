// What the program's GL child windows share: the pixel format they ask for, and where
// they draw: on a real GL surface when the window system gives one, else through one
// offscreen renderer shared by every such window.
#pragma once

#include <functional>

#include "platform/types.h"

class CDC;
class CWnd;

namespace pv {
class GLWidget;
class OffscreenGL;
}

// FALSE on the offscreen platform or when the window system has no usable GL.
bool HasWindowSystemGL();
// The process's offscreen renderer, made on first use; null when none can be made.
pv::OffscreenGL* HeadlessRenderer();
// A double-buffered RGBA format with 24 colour and 32 depth bits for the DC; FALSE
// (after the failing step's message box) when the window cannot have it.
BOOL SetupGLPixelFormat(CDC* dc);

// The GL surface of a window that has just been created, painting with draw and with
// its pixel format set up; null where there is no window-system GL.
pv::GLWidget* CreateGLSurface(CWnd* wnd, std::function<void(CDC*)> draw);
// One paint of such a window into its paint DC: the surface is asked for a frame, or
// without one draw renders offscreen over the client area and the picture is shown.
void PaintGLChild(CWnd* wnd, pv::GLWidget* surface, CDC& paintDC, const std::function<void(CDC*)>& draw);
// Runs draw in a rendering context made for the DC, swaps the buffers and deletes the
// context, as one paint of a GL window does; FALSE when no context could be made or
// made current (nothing drawn).
BOOL PaintWithGLContext(CDC* dc, const std::function<void()>& draw);
