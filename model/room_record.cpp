/*
 * Stores a room as one flat run of strings, ints and doubles and reads it back. The record carries
 * no field names, so RoomRecord::Write and RoomRecord::Read must list the same fields in the same
 * order, and a change to one needs the same change in the other. WriteRecord builds all the bytes
 * in memory before it touches the file. ReadRecord fills a copy of the room and moves it into
 * place only after the whole record has been read. Room fields outside the record, such as the
 * flattened outline and the object meshes, therefore keep their earlier values after a read.
 */
#include "model/room_record.h"

#include <cmath>

#include "model/binary_file.h"
#include "model/room.h"

namespace {

// Smallest stored size of each kind of element, for bounding counts.
constexpr size_t kObjectBytes = 4 + 7 * 8 + 4 + 4;
// Fifteen strings counted at 4 bytes each, three doubles and seven ints make 112 bytes. These
// sizes must follow the fields Write puts out: one set too large could turn away a valid count.
constexpr size_t kModelBytes = 15 * 4 + 3 * 8 + 7 * 4;
constexpr size_t kPlacementBytes = 6 * 8 + 2 * 4;
// Name, vertex count and illuminance only: a route may have no vertices, so they are not part of
// the minimum.
constexpr size_t kRouteBytes = 4 + 4 + 8;
constexpr size_t kControlPointBytes = 4 + 7 * 8;
constexpr size_t kPanelBytes = 6 * 8 + 4;
constexpr size_t kDoorBytes = 11 * 8 + 4;

void Put(ByteWriter& w, const Point3D& p)
{
    w.Double(p.x);
    w.Double(p.y);
    w.Double(p.z);
}

bool Get(ByteReader& r, Point3D& p)
{
    return r.Double(p.x) && r.Double(p.y) && r.Double(p.z);
}

// Colours are written as int, so they are read as int and cast back. c is left alone when the read
// fails.
bool Get(ByteReader& r, COLORREF& c)
{
    int v;
    if (!r.Int(v)) return false;
    c = COLORREF(v);
    return true;
}

// Gathers the thirteen camera values so that they can be checked, saved and taken over as a whole.
// CameraOf fills it by position, so the order of the members matters: two doubles swapped here
// would still compile.
struct Camera {
    double fov, nearPlane, farPlane;
    Point3D eye, target, up;
    double distance;

    bool Finite() const
    {
        for (double v : {fov, nearPlane, farPlane, eye.x, eye.y, eye.z, target.x, target.y, target.z, up.x,
                         up.y, up.z, distance})
            if (!std::isfinite(v)) return false;
        return true;
    }
};

Camera CameraOf(const CRoom& r)
{
    return Camera{r.m_fov, r.m_near, r.m_far, r.m_eye, r.m_target, r.m_up, r.m_eyeDistance};
}

void SetCamera(CRoom& r, const Camera& c)
{
    r.m_fov = c.fov;
    r.m_near = c.nearPlane;
    r.m_far = c.farPlane;
    r.m_eye = c.eye;
    r.m_target = c.target;
    r.m_up = c.up;
    r.m_eyeDistance = c.distance;
}

// Reads a count and then that many elements, stopping at the first that fails. The items may be
// half filled at that point, so the caller has to give up the whole room.
template <class T, class ReadOne>
bool ReadArray(ByteReader& r, std::vector<T>& items, size_t elementBytes, ReadOne readOne)
{
    int n;
    if (!r.Count(n, elementBytes)) return false;
    // Clearing before the resize makes each element start from its defaults. Otherwise fields
    // outside the record, such as selected or a footprint, would survive from the elements of the
    // room that was copied.
    items.clear();
    items.resize(size_t(n));
    for (T& item : items)
        if (!readOne(item)) return false;
    return true;
}

// n has to come from a successful Count: a negative one would become a huge size in the cast.
bool ReadDoubles(ByteReader& r, std::vector<double>& v, int n)
{
    v.assign(size_t(n), 0.0);
    for (double& d : v)
        if (!r.Double(d)) return false;
    return true;
}

}  // namespace

void RoomRecord::Write(const CRoom& room, ByteWriter& w)
{
    w.String(room.m_name);
    w.String(room.m_description);
    w.Int(room.m_gridPoints);
    w.Int(room.m_routePoints);
    for (double v : {room.m_height, room.m_maxY, room.m_maxX, room.m_workPlane, room.m_maintenance}) w.Double(v);
    // A camera that is not finite is never saved: the new room's camera stands in.
    Camera c = CameraOf(room);
    // One value that is not finite replaces the whole camera, so eye, target and distance still
    // belong together.
    if (!c.Finite()) c = CameraOf(CRoom());
    w.Double(c.fov);
    w.Double(c.nearPlane);
    w.Double(c.farPlane);
    Put(w, c.eye);
    Put(w, c.target);
    Put(w, c.up);
    w.Double(c.distance);
    w.Double(room.m_targetPoints);
    w.Double(room.m_targetRoutes);
    w.Double(room.m_targetRoom);
    // The count is in doubles, not vertices: the closed square of a new room has 5 vertices and
    // writes 20. The arcs are counted the same way.
    w.Int(int(room.m_outline.size()));
    for (double v : room.m_outline) w.Double(v);
    w.Int(int(room.m_arcs.size()));
    for (double v : room.m_arcs) w.Double(v);
    w.Int(int(room.m_wallColours.size()));
    for (int v : room.m_wallColours) w.Int(v);
    w.Int(int(room.m_objects.size()));
    for (const RoomObject& o : room.m_objects) {
        w.Int(o.catalogueIndex);
        Put(w, o.position);
        Put(w, o.size);
        w.Double(o.angle);
        w.Int(int(o.colour));
        w.String(o.name);
    }
    w.Int(int(room.m_models.size()));
    for (const LuminaireModel& m : room.m_models) {
        // The order is that of the record, not of the struct: IK, COMBINADA and PERMANENTE follow
        // after the numbers.
        for (const CString* s : {&m.MODELO, &m.LAMPARAEM, &m.LAMPARASE, &m.IP, &m.AUTONOMIA, &m.ALIMENTACION,
                                 &m.BATERIA, &m.FAMILIA, &m.DESCRIPCION, &m.NORMATIVA, &m.POLAR, &m.FOTO})
            w.String(*s);
        for (double v : {m.FLUJO, m.PRECIO, m.POTENCIA}) w.Double(v);
        for (int v : {m.DIMX, m.DIMY, m.DIMZ, m.placedCount, m.fluxPercentage, m.photometrySource, m.spare})
            w.Int(v);
        for (const CString* s : {&m.IK, &m.COMBINADA, &m.PERMANENTE}) w.String(*s);
    }
    w.Int(int(room.m_placements.size()));
    // The aiming point and aiming code are not stored, so after a read they hold their defaults.
    for (const LuminairePlacement& p : room.m_placements) {
        Put(w, p.position);
        Put(w, p.angles);
        w.Int(p.rotationOrder);
        w.Int(p.modelNumber);
    }
    w.Int(int(room.m_routes.size()));
    for (const EvacuationRoute& r : room.m_routes) {
        w.String(r.name);
        // The count comes from the vertices themselves, so it always matches them.
        w.Int(int(r.vertices.size()));
        for (const Point3D& v : r.vertices) Put(w, v);
        w.Double(r.requiredIlluminance);
    }
    w.Int(int(room.m_controlPoints.size()));
    for (const ControlPoint& p : room.m_controlPoints) {
        w.String(p.name);
        Put(w, p.position);
        Put(w, p.normal);
        w.Double(p.requiredIlluminance);
    }
    w.Int(int(room.m_panels.size()));
    for (const RoomPanel& p : room.m_panels) {
        // Only the first two corners are stored; a read leaves corners 2 and 3 at their defaults.
        Put(w, p.corner[0]);
        Put(w, p.corner[1]);
        w.Int(int(p.colour));
    }
    // surfaceMode and showObjects are left out of the record, so a read keeps the settings the
    // room already has.
    const RoomDisplaySettings& d = room.m_display;
    w.Int(d.aimingLines);
    for (const int* rgb : {d.background, d.luminaireColour, d.selectedColour})
        for (int i = 0; i < 3; i++) w.Int(rgb[i]);
    w.Int(int(room.m_doors.size()));
    for (const RoomDoor& door : room.m_doors) {
        Put(w, door.hinge);
        Put(w, door.swingA);
        Put(w, door.swingB);
        w.Double(door.width);
        w.Double(door.height);
        // The door's flag is stored, unlike the selected flags of the other elements, because the
        // door template keeps its side in it.
        w.Int(door.selected);
    }
}

// Fills the room field by field and returns false at the first failure, with the earlier fields
// already overwritten. It should therefore be given a room that can be thrown away, as ReadRecord
// does.
bool RoomRecord::Read(ByteReader& r, CRoom& room)
{
    if (!r.String(room.m_name) || !r.String(room.m_description) || !r.Int(room.m_gridPoints) ||
        !r.Int(room.m_routePoints))
        return false;
    for (double* v : {&room.m_height, &room.m_maxY, &room.m_maxX, &room.m_workPlane, &room.m_maintenance})
        if (!r.Double(*v)) return false;
    Camera c;
    if (!r.Double(c.fov) || !r.Double(c.nearPlane) || !r.Double(c.farPlane) || !Get(r, c.eye) ||
        !Get(r, c.target) || !Get(r, c.up) || !r.Double(c.distance))
        return false;
    // A stored camera that is not finite is not taken: the room keeps its own.
    if (c.Finite()) SetCamera(room, c);
    if (!r.Double(room.m_targetPoints) || !r.Double(room.m_targetRoutes) || !r.Double(room.m_targetRoom))
        return false;
    int n;
    if (!r.Count(n, 8) || n % 4 != 0) return false;
    // The closing vertex repeats the first, so 20 doubles are 5 vertices but 4 walls.
    room.m_wallCount = n / 4 - 1;
    if (!ReadDoubles(r, room.m_outline, n)) return false;
    if (!r.Count(n, 8) || !ReadDoubles(r, room.m_arcs, n)) return false;
    if (!ReadArray(r, room.m_wallColours, 4, [&](int& v) { return r.Int(v); })) return false;
    bool ok = ReadArray(r, room.m_objects, kObjectBytes, [&](RoomObject& o) {
        return r.Int(o.catalogueIndex) && Get(r, o.position) && Get(r, o.size) && r.Double(o.angle) &&
               Get(r, o.colour) && r.String(o.name);
    });
    // Each later array is read only while ok holds: after a failure the reader no longer stands at
    // the start of a known field.
    ok = ok && ReadArray(r, room.m_models, kModelBytes, [&](LuminaireModel& m) {
        for (CString* s : {&m.MODELO, &m.LAMPARAEM, &m.LAMPARASE, &m.IP, &m.AUTONOMIA, &m.ALIMENTACION,
                           &m.BATERIA, &m.FAMILIA, &m.DESCRIPCION, &m.NORMATIVA, &m.POLAR, &m.FOTO})
            if (!r.String(*s)) return false;
        for (double* v : {&m.FLUJO, &m.PRECIO, &m.POTENCIA})
            if (!r.Double(*v)) return false;
        for (int* v : {&m.DIMX, &m.DIMY, &m.DIMZ, &m.placedCount, &m.fluxPercentage, &m.photometrySource, &m.spare})
            if (!r.Int(*v)) return false;
        return r.String(m.IK) && r.String(m.COMBINADA) && r.String(m.PERMANENTE);
    });
    ok = ok && ReadArray(r, room.m_placements, kPlacementBytes, [&](LuminairePlacement& p) {
        return Get(r, p.position) && Get(r, p.angles) && r.Int(p.rotationOrder) && r.Int(p.modelNumber);
    });
    ok = ok && ReadArray(r, room.m_routes, kRouteBytes, [&](EvacuationRoute& route) {
        // 24 bytes are the three doubles of a vertex. Reading the count straight into pointCount
        // keeps it equal to the size of vertices.
        if (!r.String(route.name) || !r.Count(route.pointCount, 24)) return false;
        route.vertices.assign(size_t(route.pointCount), Point3D());
        for (Point3D& v : route.vertices)
            if (!Get(r, v)) return false;
        return r.Double(route.requiredIlluminance);
    });
    ok = ok && ReadArray(r, room.m_controlPoints, kControlPointBytes, [&](ControlPoint& p) {
        return r.String(p.name) && Get(r, p.position) && Get(r, p.normal) && r.Double(p.requiredIlluminance);
    });
    ok = ok && ReadArray(r, room.m_panels, kPanelBytes, [&](RoomPanel& p) {
        return Get(r, p.corner[0]) && Get(r, p.corner[1]) && Get(r, p.colour);
    });
    if (!ok) return false;
    RoomDisplaySettings& d = room.m_display;
    if (!r.Int(d.aimingLines)) return false;
    for (int* rgb : {d.background, d.luminaireColour, d.selectedColour})
        for (int i = 0; i < 3; i++)
            if (!r.Int(rgb[i])) return false;
    return ReadArray(r, room.m_doors, kDoorBytes, [&](RoomDoor& door) {
        return Get(r, door.hinge) && Get(r, door.swingA) && Get(r, door.swingB) && r.Double(door.width) &&
               r.Double(door.height) && r.Int(door.selected);
    });
}

// Mode 1 replaces the file with this record; any other mode adds the record at its end.
int CRoom::WriteRecord(const char* path, int mode) const
{
    ByteWriter w;
    RoomRecord::Write(*this, w);
    return mode == 1 ? CBinaryFile::ReplaceFile(path, w.Bytes()) : CBinaryFile::AppendToFile(path, w.Bytes());
}

// Reading starts at the first byte of the file, and bytes after the record are not looked at.
int CRoom::ReadRecord(const char* path)
{
    std::string bytes;
    int code = CBinaryFile::ReadWholeFile(path, bytes);
    // Only code 1 means that the file could not be opened; every other failure is reported as 2,
    // like a damaged record.
    if (code == 1) return 1;
    ByteReader r(bytes);
    // Starting from a copy rather than a new room keeps the fields the record does not hold,
    // m_dataFolder among them. It also leaves this room untouched when Read fails halfway.
    CRoom fresh(*this);
    if (code != 0 || !RoomRecord::Read(r, fresh)) return 2;
    *this = std::move(fresh);
    return 0;
}
