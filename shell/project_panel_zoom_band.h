// The rubber band that the project panel's plan is dragged with to choose a zoom
// window, and the window in metres that a finished band gives a room.
#pragma once

#include <array>
#include <optional>

#include "platform/types.h"

class CDC;
class CRoom;
class PlanViewport;

// Client pixels: left, bottom, width, height (the layout of a room's zoom band).
using ZoomBandBox = std::array<int, 4>;

class ZoomBand {
public:
    bool Active() const { return m_active; }
    void Start(POINT p);
    // Moves the free corner; the area to repaint (the band drawn last and the new
    // one), nothing while no band is dragged.
    std::optional<RECT> MoveTo(POINT p);
    // Ends the drag at p; the band when one was dragged and it has an area.
    std::optional<ZoomBandBox> Finish(POINT p);
    // The band's outline with the selected pen.
    void Draw(CDC* dc) const;

private:
    bool m_active = false;
    POINT m_anchor{};
    POINT m_current{};
};

// The room's zoom band as its zoom window in metres, mapped through the viewport of
// the box the band was dragged in; only while the room's zoom flag is 1. A viewport
// without a mapping switches the zoom off.
void SetZoomWindowOf(CRoom& room, const PlanViewport& viewport);
