// Pictures of the luminaire layout editor: its tool strip and its side panel's icons.
#pragma once

#include <QImage>

// Twenty 32 x 32 icons side by side on the mask colour (192, 192, 192), in toolbar order.
QImage LayoutToolStrip();
// 32 x 32 icons of the side panel: back (0) and the calculators of a continuous line (1),
// a line (2), a grid (3) and a circle (4).
QImage LayoutPanelIcon(int kind);
