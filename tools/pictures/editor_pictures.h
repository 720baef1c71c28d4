// Pictures of the plan editors: the route, objects and room editors' tool strips and the navigation cursors.
#pragma once

#include <QImage>

// Ten 32 x 32 icons side by side on the mask colour (192, 192, 192).
QImage RouteToolStrip();
// The objects editor's fifteen icons the same way, and its accept-and-close icon.
QImage ObjectToolStrip();
QImage CloseEditorIcon();
// The room editor's 24 button icons in its button order, on the same mask colour.
QImage RoomToolStrip();
// 32 x 32 cursors: a ruler arrow pointing up (0), right (1), down (2) or left (3) with its
// hot spot at its tip, and the zoom magnifier with a plus or a minus.
QImage RulerCursor(int direction);
QImage ZoomCursor(bool zoomIn);
