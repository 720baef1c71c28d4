/*
 * Draws the room in three dimensions with immediate-mode GL in whichever context is current;
 * PaintRoomScene supplies one for a single paint. DrawRoomScene sets projection, background and
 * camera first, then calls the helpers, which emit world coordinates in metres. Back faces are
 * drawn as points, so the order of a face's corners decides from which side it looks solid. The
 * helpers share GL's colour and polygon modes, so one that changes a mode has to put it back for
 * those after it.
 */
#include "roomview/room_gl_scene.h"

#include <algorithm>

#include "model/room.h"
#include "platform/gl.h"
#include "roomview/gl_child.h"

namespace {

void Colour255(const int* rgb)
{
    glColor3d(rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0);
}

// Triple k after the walls' triples of the wall-colour list (0 floor, 1 ceiling);
// a list cut short gives grey.
void SurfaceColour(const CRoom& room, int k)
{
    // With 4 walls the ceiling's triple starts at 15, so the list needs at least 18 numbers.
    size_t at = size_t(3 * (std::max(room.m_wallCount, 0) + k));
    if (at + 3 > room.m_wallColours.size()) {
        glColor3d(0.5, 0.5, 0.5);
        return;
    }
    Colour255(&room.m_wallColours[at]);
}

void Vertex(const Point3D& p)
{
    glVertex3d(p.x, p.y, p.z);
}

void DrawLuminaires(const CRoom& room, const std::vector<LuminairePlacement>& luminaires)
{
    const RoomDisplaySettings& show = room.m_display;
    for (const LuminairePlacement& p : luminaires) {
        if (p.modelNumber < 1 || p.modelNumber > int(room.m_models.size())) continue;
        const LuminaireModel& model = room.m_models[size_t(p.modelNumber - 1)];
        const int* colour = p.selected != 0 ? show.selectedColour : show.luminaireColour;
        Colour255(colour);
        double hx = model.DIMX * 0.0005, hy = model.DIMY * 0.0005;
        std::vector<Point3D> body;
        // A zero DIMY means a round body, drawn as an octagon of radius hx; 0.7071 is the sine and
        // cosine of 45 degrees.
        if (model.DIMY != 0) {
            body = {{hx, hy, 0}, {hx, -hy, 0}, {-hx, -hy, 0}, {-hx, hy, 0}};
        } else {
            hy = hx;
            const double d = 0.7071;
            body = {{hx, 0, 0},  {d * hx, d * hy, 0},   {0, hy, 0},  {-d * hx, d * hy, 0},
                    {-hx, 0, 0}, {-d * hx, -d * hy, 0}, {0, -hy, 0}, {d * hx, -d * hy, 0}};
        }
        // The corners are replaced by their world positions, so both polygons below use the same
        // turned points.
        for (Point3D& q : body)
            q = CRoom::TransformLocalPoint(q, p.position, p.angles.x, p.angles.y, p.angles.z, p.rotationOrder);
        glBegin(GL_POLYGON);
        for (const Point3D& q : body) Vertex(q);
        glEnd();
        // The same corners in reverse order give a second face, so the body looks solid from above
        // and from below.
        glBegin(GL_POLYGON);
        for (auto q = body.rbegin(); q != body.rend(); ++q) Vertex(*q);
        glEnd();
        // Mode 2 draws the line for every luminaire, mode 1 for those whose selected is exactly 1;
        // an aimingCode of -99 suppresses it in both.
        bool aimed = show.aimingLines == 2 || (show.aimingLines == 1 && p.selected == 1);
        if (aimed && p.aimingCode != -99) {
            Colour255(colour);
            glBegin(GL_LINES);
            Vertex(p.position);
            Vertex(p.aimingPoint);
            glEnd();
        }
    }
}

void DrawWalls(const CRoom& room, bool filled)
{
    static const int kOrderMinus[4] = {0, 1, 2, 3}, kOrderPlus[4] = {0, 3, 2, 1};
    // Both orders start at corner 0 and run opposite ways round, so the side that shows solid
    // follows the room's orientation.
    const int* order = room.m_orientation == -1 ? kOrderMinus : kOrderPlus;
    const RoomTriangulation& walls = room.m_walls;
    for (size_t q = 0; q < walls.quads.size(); ++q) {
        if (filled && 3 * q + 3 <= walls.quadColours.size()) Colour255(&walls.quadColours[3 * q]);
        else if (filled) glColor3d(0.5, 0.5, 0.5);
        else glColor3d(0, 0.5, 0);
        glBegin(filled ? GL_POLYGON : GL_LINE_LOOP);
        // Quad corners are stored without the walls' common offset, which is added here.
        for (int k = 0; k < 4; ++k) Vertex(walls.quads[q].corner[order[k]] + walls.offset);
        glEnd();
    }
}

void DrawFloorAndCeiling(const CRoom& room)
{
    // The same plan triangles serve at both heights, with their own z ignored; stored false
    // reverses the corners and so turns the face over.
    auto triangles = [&](double z, bool stored) {
        glBegin(GL_TRIANGLES);
        for (const MeshTriangle& t : room.m_floorTriangles)
            for (int k = 0; k < 3; ++k) {
                const Point3D& v = t.vertex[stored ? k : 2 - k];
                glVertex3d(v.x, v.y, z);
            }
        glEnd();
    };
    SurfaceColour(room, 0);
    // Floor and ceiling take opposite corner orders for orientations 1 and -1, so their solid
    // sides face opposite ways.
    triangles(0, room.m_orientation == 1);
    SurfaceColour(room, 1);
    triangles(room.m_height, room.m_orientation == -1);
}

void DrawPanels(const CRoom& room, bool filled)
{
    for (const RoomPanel& panel : room.m_panels) {
        glColor3d(GetRValue(panel.colour) / 255.0, GetGValue(panel.colour) / 255.0, GetBValue(panel.colour) / 255.0);
        const Point3D &a = panel.corner[0], &b = panel.corner[1];
        // The second corner's z is the height of the whole panel, which stands on z = 0.
        double h = b.z;
        glBegin(filled ? GL_QUADS : GL_LINE_LOOP);
        glVertex3d(a.x, a.y, 0);
        glVertex3d(b.x, b.y, 0);
        glVertex3d(b.x, b.y, h);
        glVertex3d(a.x, a.y, h);
        // In filled mode these four form a second quad over the same area with its corners
        // reversed, which makes the panel solid from both sides.
        glVertex3d(a.x, a.y, h);
        glVertex3d(b.x, b.y, h);
        glVertex3d(b.x, b.y, 0);
        glVertex3d(a.x, a.y, 0);
        glEnd();
    }
}

void DrawRoutesPointsDoors(const CRoom& room)
{
    glColor3d(0, 0, 1);
    for (const EvacuationRoute& route : room.m_routes) {
        glBegin(GL_LINE_STRIP);
        // Raised by 0.01 so that a route lying on the floor is not lost to it in the depth test;
        // the control points below are raised likewise.
        for (const Point3D& v : route.vertices) glVertex3d(v.x, v.y, v.z + 0.01);
        glEnd();
    }
    for (const ControlPoint& cp : room.m_controlPoints) {
        const Point3D& c = cp.position;
        glBegin(GL_QUADS);
        // Anticlockwise seen from above, so the 0.1 m square is solid from that side.
        glVertex3d(c.x - 0.05, c.y - 0.05, c.z + 0.01);
        glVertex3d(c.x + 0.05, c.y - 0.05, c.z + 0.01);
        glVertex3d(c.x + 0.05, c.y + 0.05, c.z + 0.01);
        glVertex3d(c.x - 0.05, c.y + 0.05, c.z + 0.01);
        glEnd();
    }
    glColor3d(0.5, 0.25, 0);
    // Doors lie in their wall's plane: outlined polygons pulled towards the eye stay in front of it.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glPolygonOffset(-1, -4);
    for (const RoomDoor& door : room.m_doors) {
        glBegin(GL_POLYGON);
        Vertex(door.hinge);
        Vertex(door.swingA);
        glVertex3d(door.swingA.x, door.swingA.y, door.swingA.z + door.height);
        glVertex3d(door.hinge.x, door.hinge.y, door.hinge.z + door.height);
        glEnd();
    }
    glDisable(GL_POLYGON_OFFSET_LINE);
    // Filled fronts and point backs return here, because the meshes drawn next depend on them and
    // DrawRoomScene itself sets only the back mode.
    glPolygonMode(GL_FRONT, GL_FILL);
    glPolygonMode(GL_BACK, GL_POINT);
}

void DrawMeshes(const CRoom& room)
{
    for (const ObjectMesh& mesh : room.m_objectMeshes) {
        glBegin(GL_TRIANGLES);
        for (const MeshTriangle& t : mesh.triangles) {
            // A triangle whose material has no colour is left out. Mesh colours go to GL as they
            // are, without the division by 255 used for the room's colours.
            if (t.material < 0 || size_t(t.material) >= mesh.materialColours.size()) continue;
            const Point3D& c = mesh.materialColours[size_t(t.material)];
            glColor3d(c.x, c.y, c.z);
            for (const Point3D& v : t.vertex) Vertex(v);
        }
        glEnd();
    }
}

}  // namespace

void DrawRoomScene(const CRoom& room, const std::vector<LuminairePlacement>& luminaires, double aspect)
{
    glPolygonMode(GL_BACK, GL_POINT);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(room.m_fov, aspect, room.m_near, room.m_far);
    const int* bg = room.m_display.background;
    glClearColor(GLclampf(bg[0] / 255.0), GLclampf(bg[1] / 255.0), GLclampf(bg[2] / 255.0), 0);
    // Clearing uses the colour set just before and also resets depth, without which the new
    // context's depth test would have no defined start.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The camera must be in place before the first vertex, since GL transforms each vertex as it
    // is given.
    gluLookAt(room.m_eye.x, room.m_eye.y, room.m_eye.z, room.m_target.x, room.m_target.y, room.m_target.z,
              room.m_up.x, room.m_up.y, room.m_up.z);
    DrawLuminaires(room, luminaires);
    bool filled = room.m_display.surfaceMode == 1;
    DrawWalls(room, filled);
    // In outline mode floor and ceiling are left out, so the view into the room stays open.
    if (filled) DrawFloorAndCeiling(room);
    DrawPanels(room, filled);
    DrawRoutesPointsDoors(room);
    if (room.m_display.showObjects == 1) DrawMeshes(room);
}

BOOL PaintRoomScene(CDC* dc, const CRoom& room, const std::vector<LuminairePlacement>& luminaires, int width,
                    int height)
{
    // A height of zero would divide by zero, so the aspect is then 1.
    return PaintWithGLContext(dc, [&] { DrawRoomScene(room, luminaires, height > 0 ? double(width) / height : 1.0); });
}
