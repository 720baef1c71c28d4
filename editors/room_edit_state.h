// The room editor's working copies: the outline (four doubles per vertex, stored
// closed), the arc records, the doors and panels, and the selected vertex. Undo
// covers exactly these.
#pragma once

#include <vector>

#include "model/records.h"

class CRoom;

struct RoomEditState {
    std::vector<double> outline;
    std::vector<double> arcs;
    std::vector<RoomDoor> doors;
    std::vector<RoomPanel> panels;
    int selectedVertex = -1;

    // Equal geometry, doors and panels; the selections are no edit and are not compared.
    bool operator==(const RoomEditState& o) const;
    // The room's outline, arcs, doors (their selected flags cleared) and panels.
    static RoomEditState FromRoom(const CRoom& room);
    int VertexCount() const { return int(outline.size() / 4); }
    // The selected vertex as the tools use it: the closing copy stands for vertex 0,
    // an index beyond the outline (left by a replaced outline) for none.
    int SelectedVertex() const;
};
