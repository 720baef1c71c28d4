// Pens and brushes of a project's plan palette, made for one drawing.
#pragma once

#include "platform/gdi.h"

class CProject;

// Pen P<number> (1-based); a black solid pen without a project or for a number
// outside the palette.
class PalettePen {
public:
    PalettePen(const CProject* project, int number);
    CPen* operator&() { return &m_pen; }

private:
    CPen m_pen;
};

// Brush B<number> (1-based); white without a project or outside the palette.
class PaletteBrush {
public:
    PaletteBrush(const CProject* project, int number);
    CBrush* operator&() { return &m_brush; }

private:
    CBrush m_brush;
};
