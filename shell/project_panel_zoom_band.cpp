/*
 * Follows a rubber band in client pixels and turns the finished box into a room's square zoom
 * window in metres. Start fixes the anchor, MoveTo shifts the opposite corner and Finish hands out
 * the box; they share the active flag, so a move or finish without a start yields nothing.
 * SetZoomWindowOf works later, from the box stored in the room.
 */
#include "shell/project_panel_zoom_band.h"

#include <algorithm>
#include <cstdlib>

#include "model/room.h"
#include "platform/dc.h"
#include "roomview/plan_viewport.h"

namespace {

RECT NormalisedBand(POINT a, POINT b)
{
    // RECT leaves out its right and bottom edges, hence the + 1: corners (10,20) and (4,30) give
    // {4,20,11,31}.
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

}  // namespace

void ZoomBand::Start(POINT p)
{
    m_active = true;
    m_anchor = m_current = p;
}

std::optional<RECT> ZoomBand::MoveTo(POINT p)
{
    if (!m_active) return std::nullopt;
    RECT before = NormalisedBand(m_anchor, m_current);
    m_current = p;
    RECT now = NormalisedBand(m_anchor, p);
    return RECT{std::min(before.left, now.left), std::min(before.top, now.top), std::max(before.right, now.right),
                std::max(before.bottom, now.bottom)};
}

std::optional<ZoomBandBox> ZoomBand::Finish(POINT p)
{
    bool dragged = m_active && p.x != m_anchor.x && p.y != m_anchor.y;
    m_active = false;
    if (!dragged) return std::nullopt;
    // Client y grows downwards, so the larger y is the bottom: (10,40) to (30,15) gives
    // {10,40,20,25}.
    return ZoomBandBox{std::min(p.x, m_anchor.x), std::max(p.y, m_anchor.y), std::abs(p.x - m_anchor.x),
                       std::abs(p.y - m_anchor.y)};
}

void ZoomBand::Draw(CDC* dc) const
{
    dc->MoveTo(m_anchor);
    dc->LineTo(m_anchor.x, m_current.y);
    dc->LineTo(m_current);
    dc->LineTo(m_current.x, m_anchor.y);
    dc->LineTo(m_anchor);
}

void SetZoomWindowOf(CRoom& room, const PlanViewport& viewport)
{
    if (room.m_zoom != 1) return;
    const int* band = room.m_zoomBand;
    std::optional<WorldPoint> corner = viewport.MovedTo(room.m_minX, room.m_minY).ToWorld(band[0], band[1]);
    if (!viewport.Maps() || !corner) {
        // A room without extent has no window to zoom into.
        room.m_zoom = 0;
        return;
    }
    // The longer side decides: 200 by 120 pixels at scale 50 gives a side of 4.
    room.m_zoomSide = std::max(band[2], band[3]) / viewport.Scale();
    room.m_zoomOriginX = corner->x;
    room.m_zoomOriginY = corner->y;
}
