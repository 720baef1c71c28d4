// The result pages of one read point set: the value plan, the isolux plan, the
// grey-level map, a route's profile and the control-point list. Every page draws
// through the given device context alone, so the screen, a printed page (y
// growing upwards, vertical direction -1) and any other surface get the same
// picture; a set that was not read, or whose counts do not match its arrays,
// draws nothing.
#pragma once

#include <vector>

#include "lighting/calc_results.h"
#include "platform/types.h"

class CDC;
class CPlanRenderer;

class CCalcResultPages : public CCalcResults {
public:
    static constexpr int kGreyMapSide = 496;

    // Plan pages: `top` is the device y at which the room's smallest y is drawn
    // (the box's bottom edge on the screen); the width is the box's side and the
    // height is not used. The view kind is 0 (the floor) in every use.
    void DrawValues(CDC* dc, int viewKind, int left, int top, int width, int height);
    void DrawIsolux(CDC* dc, int viewKind, int left, int top, int width, int height);
    void DrawGreyMap(CDC* dc, int viewKind, int left, int top, int width, int height);
    // The grey map as a kGreyMapSide-square 8-bit picture of the grey palette,
    // copied into `bits` bottom row first, kGreyMapSide bytes a row.
    void RenderGreyMapDib(CDC* reference, int viewKind, BYTE* bits);
    // The profile of route `route` framed by (left, top) - (left + width, top +
    // height); the height is negative on a page whose y grows upwards. lineHeight
    // spaces the text rows.
    void DrawRouteProfile(CDC* dc, int lineHeight, int route, int left, int top, int width, int height);
    // One line per control point from (left, top) down, 15 units apart.
    void DrawControlPointList(CDC* dc, int viewKind, int left, int top, int width, int height);

    // The grey levels of the grid, stored rows bottom-up (row 0 at the largest
    // y): black at the minimum, white at the maximum. Empty without a grid.
    std::vector<BYTE> GreyMapImage() const;

private:
    bool HoldsGrid() const;
    bool HoldsValues(int count) const;
    CPlanRenderer Renderer(int left, int top, int width) const;
    // Luminaires, objects and panels, and doors, each as its switch says.
    void DrawPlanItems(CDC* dc, CPlanRenderer& renderer) const;
    void ClipToOutline(CDC* dc, const CPlanRenderer& renderer, bool closeFigure) const;
};
