// Layout editor, 3D view: a drag with either button moves the room's camera.
#pragma once

#include <functional>

#include "editors/tools/drag_3d_tool.h"

class CRoom;

class Camera3DTool : public Drag3DTool {
public:
    // moved: after each step of the camera (panel values, repaint of the 3D view).
    Camera3DTool(CRoom*& room, std::function<void()> moved) : m_room(room), m_moved(std::move(moved)) {}
    void Move(const PlanInput& in) override;

private:
    CRoom*& m_room;
    std::function<void()> m_moved;
};
