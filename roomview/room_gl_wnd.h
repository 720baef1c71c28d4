// The child window that shows a room in 3D through its camera; dragging with the
// left button turns the camera, with Ctrl and the left button zooms it.
#pragma once

#include <vector>

#include "model/room.h"
#include "platform/wnd.h"

namespace pv {
class GLWidget;
}

class CRoomGLWnd : public CWnd {
public:
    CRoomGLWnd() = default;

    // The room shown is rooms[index]: the window follows the array wherever it
    // moves; an index outside it shows nothing.
    void SetRoom(std::vector<CRoom>* rooms, int index);
    CRoom* Room() const;
    // The luminaires drawn: the list's contents at each paint; null draws the room's own.
    void SetLuminaires(const std::vector<LuminairePlacement>* list) { m_luminaires = list; }

    // Asks for a double-buffered RGBA format with a depth buffer; FALSE (with a
    // message) when the window cannot get one.
    BOOL SetupPixelFormat(CDC* dc);

    int OnCreate(void* createStruct) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint p) override;
    void OnRButtonDown(UINT flags, CPoint p) override;
    void OnMouseMove(UINT flags, CPoint p) override;

    RECT viewRect{};
    POINT lastMouse{};
    int currentLuminaire = -1;

private:
    void OnMouseButtonDown(CPoint p);
    void PaintScene(CDC* dc);

    std::vector<CRoom>* m_rooms = nullptr;
    int m_index = -1;
    const std::vector<LuminairePlacement>* m_luminaires = nullptr;
    pv::GLWidget* m_surface = nullptr;
};
