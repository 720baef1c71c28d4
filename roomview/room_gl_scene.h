// The 3D picture of a room as one paint of its GL window draws it: a context for
// the device context, the room through its camera, the buffers swapped, the
// context deleted. Usable on a window's GL surface and in an offscreen render.
#pragma once

#include <vector>

#include "platform/types.h"

class CDC;
class CRoom;
struct LuminairePlacement;

// FALSE when no rendering context could be made or made current (nothing drawn).
BOOL PaintRoomScene(CDC* dc, const CRoom& room, const std::vector<LuminairePlacement>& luminaires, int width,
                    int height);
// The scene's GL calls into the current context.
void DrawRoomScene(const CRoom& room, const std::vector<LuminairePlacement>& luminaires, double aspect);
