/*
 * Converts plan geometry into strokes on a device context, with the canvas doing the scaling. Only
 * the wall mark selects a pen; the circle and the luminaires use whatever pen the caller has
 * selected.
 */
#include "editors/layout_marks.h"

#include <cmath>

#include "editors/plan_canvas.h"
#include "editors/plan_pens.h"
#include "model/room.h"
#include "platform/dc.h"

void DrawWallMark(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens, const Point3D& foot)
{
    dc->SelectObject(&pens.pen[PlanPens::kBlue]);
    // Offsets are added after conversion to pixels, so the mark keeps its size at every zoom.
    const POINT f = canvas.WorldToScreen(foot.x, foot.y);
    dc->MoveTo(f.x - 4, f.y - 4);
    dc->LineTo(f.x + 4, f.y - 4);
    dc->LineTo(f.x + 4, f.y + 4);
    dc->LineTo(f.x - 4, f.y + 4);
    dc->LineTo(f.x - 4, f.y - 4);
}

void DrawCircle(CDC* dc, const CPlanCanvas& canvas, const Point3D& centre, double radius)
{
    const int steps = 72;
    Point3D previous(centre.x + radius, centre.y, 0);
    for (int i = 1; i <= steps; ++i) {
        // 72 chords of 5 degrees; the last ends back at the start.
        const double a = 6.283185307179586 * i / steps;
        const Point3D next(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0);
        canvas.DrawLine(dc, previous, next);
        previous = next;
    }
}

void DrawPlacement(CDC* dc, const CPlanCanvas& canvas, const CRoom& room, const LuminairePlacement& l)
{
    if (l.modelNumber < 1 || l.modelNumber > int(room.m_models.size())) return;
    const LuminaireModel& m = room.m_models[size_t(l.modelNumber - 1)];
    // Half of each dimension, scaled by a thousandth: 1200 gives 0.6.
    canvas.DrawLuminaire(dc, l, m.DIMX * 0.0005, m.DIMY * 0.0005);
}

void DrawLuminaires(CDC* dc, const CPlanCanvas& canvas, const CRoom& room, const Placements& list)
{
    for (const LuminairePlacement& l : list) DrawPlacement(dc, canvas, room, l);
}
