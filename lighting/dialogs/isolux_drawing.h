// Draws the curves and the level legend of a computed isolux plot through a
// device context, on the screen or on a page whose y grows upwards alike.
#pragma once

#include "lighting/isolux.h"
#include "platform/cstring.h"
#include "platform/types.h"

class CDC;

// The colour of level index `level` (0 the lowest); grey beyond the tenth.
COLORREF IsoluxLevelColour(int level);
// A level value as the curves and the legend write it.
CString IsoluxLevelText(double value);

// frameMode 1 a filled rectangle with the DC's pen and brush, 0 its four sides,
// any other none; penMode 0 every curve in the lowest level's pen, 1 each in its
// level's pen, any other the DC's pen; labelMode 1 writes each curve's value at
// its first and its middle point.
void DrawIsoluxPlot(CDC* dc, const CIsoluxPlot& plot, int frameMode, int penMode, int labelMode);
// One square swatch and value per level, width / levels apart from (x, y); the
// height's sign is the plot's y sign.
void DrawIsoluxLegend(CDC* dc, const CIsoluxPlot& plot, int x, int y, int width, int height);
