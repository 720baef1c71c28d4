// One interaction of a plan editor (select, draw a route, zoom, ...). The editor's
// dialog forwards the mouse to its current tool with the point already mapped; the
// tool changes the editor's model and asks the host for repaints and dialogs.
#pragma once

#include "model/point3d.h"
#include "platform/types.h"

class CDC;
class CPlanCanvas;
struct PlanPens;

struct PlanInput {
    POINT pixel{};    // client pixel of the event
    UINT flags = 0;   // MK_ flags of the event
    Point3D world;    // ScreenToWorld of the pixel, never snapped
    Point3D taken;    // the grid point when the editor snaps, else world
    bool snapped = false;  // the editor snaps: taken is a grid point
};

class PlanTool {
public:
    virtual ~PlanTool() = default;
    // The tool's button was pressed.
    virtual void Begin() {}
    virtual void Press(const PlanInput& in) { (void)in; }
    virtual void Move(const PlanInput& in) { (void)in; }
    virtual void Release(const PlanInput& in) { (void)in; }
    // A right press; inside tells whether it lies in the plot.
    virtual void RightPress(const PlanInput& in, bool inside) { (void)in; (void)inside; }
    // A tool that drags keeps the mouse from its press to its release.
    virtual bool CapturesMouse() const { return false; }
    // The mouse capture was lost in the middle of an interaction.
    virtual void CaptureLost() {}
    // What the tool shows over the plan while it is active, in the project's pens.
    virtual void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
    {
        (void)dc;
        (void)canvas;
        (void)pens;
    }
    // The mouse moved over the editor outside the plot.
    virtual void MoveOutside() {}
    // The explanation text of the tool; -1 for an empty box.
    virtual int Explanation() const { return -1; }
};
