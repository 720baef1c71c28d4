/*
 * Works out the world box that fits a room, and pans and zooms the attached canvas. FitPlanBox is
 * static and needs no canvas, so it can run before one exists. Pan and zoom click both end in the
 * canvas's SetZoom with a percentage and a centre, then refresh the pick tolerance if the
 * configuration asks for it.
 */
#include "editors/plan_navigation.h"

#include <algorithm>
#include <cmath>

#include "editors/arc_chords.h"
#include "editors/plan_canvas.h"
#include "model/room.h"
#include "resources/resource_ids.h"
#include "roomview/color_edit.h"
#include "zkr/zkr.h"

namespace {

struct Extent {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    void Take(double x, double y)
    {
        // Infinity or NaN in one point would spoil the whole box.
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
};

// The outline's vertices and its arc walls' chord points. An arc number without its
// record, or on the first vertex, counts as the vertex alone.
Extent OutlineExtent(const CRoom& room)
{
    const std::vector<double>& v = room.m_outline;
    const std::vector<double>& arcs = room.m_arcs;
    Extent e;
    if (v.size() < 4) return e;
    // Starts at the first vertex because a zero Extent would pull the origin in: x from 10 to 14
    // would become 0 to 14.
    e = Extent{v[0], v[0], v[1], v[1]};
    for (size_t k = 0; 4 * k + 3 < v.size(); ++k) {
        const double* q = &v[4 * k];
        int arc = int(q[2]);
        // Arc numbers count from 1, four values a record: arc 2 needs at least 8 values and starts
        // at index 4. The arc leads from the previous vertex to this one, so the first vertex has
        // none.
        if (k > 0 && q[2] != 0 && arc >= 1 && size_t(4 * arc) <= arcs.size()) {
            const double* p = q - 4;
            const double* a = &arcs[size_t(4 * (arc - 1))];
            for (const Point3D& c : ArcChords(a[0], a[1], a[2], a[3], q[0], q[1], p[0], p[1])) e.Take(c.x, c.y);
        } else {
            e.Take(q[0], q[1]);
        }
    }
    return e;
}

}  // namespace

PlanBox PlanNavigation::FitPlanBox(double a, const CRoom& room, const CZKR* drawing)
{
    Extent e = OutlineExtent(room);
    if (drawing && !drawing->m_path.IsEmpty()) {
        const double f = drawing->UnitFactor();
        e.Take(drawing->m_minX * f, drawing->m_minY * f);
        e.Take(drawing->m_maxX * f, drawing->m_maxY * f);
    }
    double w = e.xMax - e.xMin, h = e.yMax - e.yMin;
    // Only when both sizes vanish is a substitute needed; one straight wall still has a usable
    // side.
    if (w < 1e-9 && h < 1e-9) {
        e = Extent{e.xMin - 0.5, e.xMin + 0.5, e.yMin - 0.5, e.yMin + 0.5};
        h = 1;
        w = 1;
    }
    PlanBox box;
    // The dominant side sets the box and the other is centred: 10 by 4 with a = 0.5 gives 5 > 4,
    // margin 0.125, width 10.25 and height 5.125.
    if (w * a > h) {
        double m = 0.025 * w * a;
        box.xMax = e.xMax + m;
        box.xMin = e.xMin - m;
        double mid = (e.yMin + e.yMax) / 2, half = a * (box.xMax - box.xMin) / 2;
        box.yMax = mid + half;
        box.yMin = mid - half;
    } else {
        double m = 0.025 * h;
        box.yMax = e.yMax + m;
        box.yMin = e.yMin - m;
        double mid = (e.xMin + e.xMax) / 2, half = (box.yMax - box.yMin) / a / 2;
        box.xMax = mid + half;
        box.xMin = mid - half;
    }
    return box;
}

int PlanNavigation::RulerZoneAt(int x, int y) const
{
    if (!m_canvas || !m_canvas->m_vRuler) return kRulerNone;
    int zone = m_canvas->m_vRuler->HitTest(x, y);
    return zone != kRulerNone ? zone : m_canvas->m_hRuler->HitTest(x, y);
}

void PlanNavigation::PanByTenth(int zone)
{
    CPlanCanvas& c = *m_canvas;
    const double w = c.m_xMax - c.m_xMin, h = c.m_yMax - c.m_yMin;
    // With x from 0 to 10, the right zone asks for centre 6 instead of 5, a tenth of the view.
    switch (zone) {
    case kRulerUp: c.SetZoom(c.m_zoomPercent, c.m_xMin + 0.5 * w, c.m_yMin + 0.6 * h); break;
    case kRulerDown: c.SetZoom(c.m_zoomPercent, c.m_xMin + 0.5 * w, c.m_yMax - 0.6 * h); break;
    case kRulerLeft: c.SetZoom(c.m_zoomPercent, c.m_xMax - 0.6 * w, c.m_yMin + 0.5 * h); break;
    case kRulerRight: c.SetZoom(c.m_zoomPercent, c.m_xMin + 0.6 * w, c.m_yMin + 0.5 * h); break;
    default: return;
    }
    if (m_config.refreshPickTolerance) UpdatePickTolerance();
}

void PlanNavigation::ZoomClick(const Point3D& p)
{
    double zoom = m_canvas->m_zoomPercent;
    // The limits test the zoom before the step, so 12000 still becomes 24000; beyond them SetZoom
    // still gets p.
    if (m_zoomOut == 0 && zoom <= 12000) zoom *= 2;
    else if (m_zoomOut == 1 && zoom >= 0.1) zoom /= 2;
    m_canvas->SetZoom(zoom, p.x, p.y);
    if (m_config.refreshPickTolerance) UpdatePickTolerance();
}

void PlanNavigation::UpdatePickTolerance()
{
    // If 800 pixels show 20 m, 10 pixels give a length of 0.25 and a tolerance of 0.375.
    // Subtracting two mapped points cancels the view's offset.
    int pixels = (m_canvas->m_plotRect.right - m_canvas->m_plotRect.left) / 80;
    m_pickLength = m_canvas->ScreenToWorld(pixels, 0).x - m_canvas->ScreenToWorld(0, 0).x;
    m_canvas->m_pickTolerance = 1.5 * m_pickLength;
}

UINT PlanNavigation::CursorFor(int rulerZone, int tool) const
{
    static const UINT rulers[] = {IDC_RULER_UP, IDC_RULER_DOWN, IDC_RULER_LEFT, IDC_RULER_RIGHT};
    // A ruler wins over the tool; the index relies on the zones being numbered from 1 in the
    // table's order.
    if (rulerZone >= kRulerUp && rulerZone <= kRulerRight) return rulers[rulerZone - 1];
    if (tool != m_config.zoomTool) return 0;
    return m_zoomOut == 0 ? IDC_ZOOM_IN_CURSOR : IDC_ZOOM_OUT_CURSOR;
}

bool PlanNavigation::SetGridStep(const char* text)
{
    double step = LeadingDecimal(text);
    // Written as a negation so that NaN is refused too.
    if (!(step >= 0.1 && step <= 100)) return false;
    m_canvas->m_gridStep = step;
    return true;
}

CString PlanNavigation::GridStepText() const
{
    return pv::FormatDouble(m_canvas->m_gridStep, 2);
}

CString PlanNavigation::CoordinateText(int x, int y) const
{
    Point3D p = m_canvas->ScreenToWorld(x, y);
    CString text;
    // The configured format must take exactly two doubles, x then y.
    text.Format(m_config.coordinateFormat, p.x, p.y);
    return text;
}
