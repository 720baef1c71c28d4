// Icons, cursors and strings the program registers by resource id.
#pragma once

#include "platform/cstring.h"
#include "platform/wnd.h"

#include <QIcon>
#include <QImage>

typedef struct HINSTANCE__* HINSTANCE;

namespace pv {

void RegisterIconResource(UINT id, const QImage& image);
void RegisterCursorResource(UINT id, const QImage& image, int hotX, int hotY);
void RegisterStringResource(UINT id, const char* text);

// The Qt icon behind an icon handle (null handle: an empty icon).
QIcon IconOf(HICON icon);
QImage IconImageOf(HICON icon);
// An icon made at run time; it lives as long as the program.
HICON CreateIconFromImage(const QImage& image);

}  // namespace pv

// Null when no icon has the id.
HICON LoadIconResource(UINT id);
// TRUE when a string has the id; the text is then in s.
BOOL LoadStringResource(UINT id, CString& s);

// The resource module switch: one module holds every resource, so the pair only keeps a value.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE h);
HINSTANCE GetModuleHandle(const char* name);
