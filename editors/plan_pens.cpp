/*
 * Builds one GDI object per palette entry, with pens one pixel wide because PS_DASH needs that
 * width.
 */
#include "editors/plan_pens.h"

PlanPens::PlanPens(const CProject& project)
{
    for (int i = 0; i < CProject::kPenCount; ++i) {
        const PlanPen& p = project.m_pens[i];
        pen[i].CreatePen(p.style == PlanPen::kDash ? PS_DASH : PS_SOLID, 1, p.colour);
    }
    for (int i = 0; i < CProject::kBrushCount; ++i) brush[i].CreateSolidBrush(project.m_brushes[i]);
}
