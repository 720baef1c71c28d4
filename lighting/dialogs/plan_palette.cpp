/*
 * Builds a GDI object from a palette number, where number 1 is array entry 0.
 */
#include "lighting/dialogs/plan_palette.h"

#include "model/project.h"

PalettePen::PalettePen(const CProject* project, int number)
{
    PlanPen p;
    if (project && number >= 1 && number <= CProject::kPenCount) p = project->m_pens[number - 1];
    // Width 1 matters, because a wider pen of a dash style draws solid.
    m_pen.CreatePen(p.style == PlanPen::kDash ? PS_DASH : PS_SOLID, 1, p.colour);
}

PaletteBrush::PaletteBrush(const CProject* project, int number)
{
    COLORREF colour = RGB(255, 255, 255);
    if (project && number >= 1 && number <= CProject::kBrushCount) colour = project->m_brushes[number - 1];
    m_brush.CreateSolidBrush(colour);
}
