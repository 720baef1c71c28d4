// The project panel's rectangles, worked out from its client rectangle without a window.
#pragma once

#include "platform/types.h"

struct PanelLayout {
    RECT clientRect{};
    RECT pageFrameRect{};
    RECT roomLeftButtonRect{};
    RECT roomRightButtonRect{};
    RECT pageLeftButtonRect{};
    RECT pageRightButtonRect{};
    RECT pageAreaRect{};
    RECT pageTabFrameRect{};
    RECT frameSquare{};
    RECT viewSquare{};
    RECT drawingBox{};
};

PanelLayout ComputePanelLayout(const RECT& client, int fontHeight);
// The rectangle shrunk by 1 on every side and made the largest centred square.
RECT InnerSquare(const RECT& r);
// The square in which plans stand: 0.1, 0.05 and 0.85 of the square's side.
RECT DrawingBoxOf(const RECT& square);
