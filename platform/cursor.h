// Cursors: the standard shapes, the program's own from resources, and the wait cursor.
#pragma once

#include "platform/wnd.h"

#include <QImage>

constexpr UINT IDC_ARROW = 32512;
constexpr UINT IDC_IBEAM = 32513;
constexpr UINT IDC_WAIT = 32514;
constexpr UINT IDC_CROSS = 32515;
constexpr UINT IDC_UPARROW = 32516;
constexpr UINT IDC_SIZEALL = 32646;
constexpr UINT IDC_SIZENWSE = 32642;
constexpr UINT IDC_SIZENESW = 32643;
constexpr UINT IDC_SIZEWE = 32644;
constexpr UINT IDC_SIZENS = 32645;
constexpr UINT IDC_NO = 32648;
constexpr UINT IDC_HAND = 32649;

// A standard cursor (IDC_...) or a registered cursor resource; null when unknown.
HCURSOR LoadCursorResource(UINT id);
// Shows the cursor over the window that last had mouse input; returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The id the cursor was loaded with, 0 for none.
UINT CursorId(HCURSOR cursor);

// The hourglass for the object's lifetime.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};

void BeginWaitCursor();
void EndWaitCursor();

namespace pv {
void RegisterCursorImage(UINT id, const QImage& image, int hotX, int hotY);
// The window whose cursor SetCursor changes.
void SetCursorWindow(QWidget* w);
// How many wait cursors are showing.
int WaitCursorDepth();
}  // namespace pv
