// Icons cut from a bitmap resource of equal cells, the mask colour made transparent.
#pragma once

#include <vector>

#include "platform/wnd.h"

std::vector<HICON> IconStrip(UINT bitmapId, int cellWidth, COLORREF mask);
