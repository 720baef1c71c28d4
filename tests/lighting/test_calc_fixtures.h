// Small rooms, meshes and a recording dialog stand-in for the calculation tests.
#pragma once

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "lighting/calc_interface.h"
#include "model/room.h"
#include "tests/test_files.h"

namespace calc_test {

// An empty folder below the build tree for one test.
inline std::string FreshFolder(const std::string& name)
{
    const std::string path = std::string(PV_BINARY_DIR) + "/calc_tests/" + name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

inline std::vector<char> FileBytes(const std::string& path)
{
    const std::string bytes = ReadAll(path);
    return std::vector<char>(bytes.begin(), bytes.end());
}

// The stand-in for language text n: "<n>".
inline CString TextMarker(int number)
{
    CString s;
    s.Format("<%d>", number);
    return s;
}

// A room with the given closed outline (x, y pairs, first point repeated last),
// height and derived geometry rebuilt.
inline CRoom MakeRoom(std::initializer_list<std::pair<double, double>> outline, double height = 3.0)
{
    CRoom room;
    room.m_outline.clear();
    for (const auto& [x, y] : outline) {
        room.m_outline.insert(room.m_outline.end(), {x, y, 0.0, height});
    }
    room.m_wallCount = int(outline.size()) - 1;
    room.m_wallColours.assign(size_t(3 * (room.m_wallCount + 3)), 128);
    room.m_height = height;
    room.m_floorArea = room.ComputeFloorArea();
    room.FitCamera();
    return room;
}

inline CRoom SquareRoom(double side, double height = 3.0)
{
    return MakeRoom({{0, 0}, {0, side}, {side, side}, {side, 0}, {0, 0}}, height);
}

inline RoomPanel Panel(double ax, double ay, double bx, double by, double height)
{
    RoomPanel p;
    p.corner[0] = Point3D(ax, ay, 0.0);
    p.corner[1] = Point3D(bx, by, height);
    return p;
}

inline MeshTriangle Triangle(const Point3D& a, const Point3D& b, const Point3D& c)
{
    MeshTriangle t;
    t.vertex[0] = a;
    t.vertex[1] = b;
    t.vertex[2] = c;
    // The unit normal, as the room gives its loaded meshes.
    const Point3D u = b - a, v = c - a;
    const Point3D n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    t.normal = n.Scale(1 / length, 1 / length, 1 / length);
    return t;
}

// The twelve triangles of the box [x0, x1] x [y0, y1] x [z0, z1].
inline ObjectMesh BoxMesh(double x0, double x1, double y0, double y1, double z0, double z1)
{
    const Point3D p[8] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                          {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {3, 0, 4, 7}};
    ObjectMesh mesh;
    for (const auto& f : faces) {
        mesh.triangles.push_back(Triangle(p[f[0]], p[f[1]], p[f[2]]));
        mesh.triangles.push_back(Triangle(p[f[0]], p[f[2]], p[f[3]]));
    }
    return mesh;
}

// A model reading the isotropic EULUMDAT fixture: 1 cd/klm in every direction.
inline LuminaireModel IsotropicModel(const char* name, double flux, int dimx = 100, int dimy = 100)
{
    LuminaireModel m;
    m.MODELO = name;
    m.FLUJO = flux;
    m.fluxPercentage = 100;
    m.photometrySource = 1;
    m.POLAR = PV_FIXTURE_DIR "/photometry/1-2-1.ldt";
    m.DIMX = dimx;
    m.DIMY = dimy;
    return m;
}

inline LuminairePlacement Placement(double x, double y, double z, int model)
{
    LuminairePlacement p;
    p.position = Point3D(x, y, z);
    p.modelNumber = model;
    return p;
}

inline ControlPoint Control(const char* name, Point3D at, Point3D normal)
{
    ControlPoint c;
    c.name = name;
    c.position = at;
    c.normal = normal;
    return c;
}

inline EvacuationRoute Route(const char* name, std::initializer_list<Point3D> vertices)
{
    EvacuationRoute r;
    r.name = name;
    r.vertices = vertices;
    r.pointCount = int(r.vertices.size());
    return r;
}

// Records what the worker shows; answers the room-list selection from a table.
class RecordingCalcHost : public CalcRoomsHost {
public:
    std::atomic<int>& RunState() override { return state; }
    CString LanguageText(int number) override { return TextMarker(number); }
    bool IsRoomSelected(int room) override
    {
        return room < int(selected.size()) ? selected[size_t(room)] : true;
    }
    void SetStatusText(const CString& text) override { status.push_back(text); }
    void SetRoomProgressRange(int upper) override
    {
        roomRange = upper;
        if (++rangeCalls == stopAtRoomRange)
            state = runStopRequested;
    }
    void SetRoomProgress(int position) override
    {
        roomPosition = position;
        if (stopWithinRoom && position > 0 && position < roomRange)
            state = runStopRequested;
    }
    void SetTotalProgress(int position) override { totalPosition = position; }
    void StepTotalProgress() override { ++totalPosition; }
    void UpdateRunButton() override { ++runButtonUpdates; }
    void ShowMessage(const CString& text) override { messages.push_back(text); }
    void RoomDone(int room, const std::vector<int>& participation, bool resultsWritten) override
    {
        done.push_back({room, participation, resultsWritten});
    }

    struct Done {
        int room;
        std::vector<int> participation;
        bool written;
    };
    std::atomic<int> state{runRunning};
    std::vector<bool> selected;
    std::vector<CString> status;
    std::vector<CString> messages;
    std::vector<Done> done;
    int roomRange = -1;
    int roomPosition = -1;
    int totalPosition = 0;
    int runButtonUpdates = 0;
    int rangeCalls = 0;
    int stopAtRoomRange = 0;  // request a stop when the room bar's range is set for the n-th time
    bool stopWithinRoom = false;  // request a stop once the room bar stands between its ends
};

// Records what the inverse search shows and the models it finishes.
class RecordingInverseHost : public InverseCalcHost {
public:
    std::atomic<int>& RunState() override { return state; }
    CString LanguageText(int number) override { return TextMarker(number); }
    void SetStatusText(const CString& text) override { status.push_back(text); }
    void UpdateRunButton() override { ++runButtonUpdates; }
    void AddResultRows(const InverseModelResult& result) override
    {
        results.push_back(result);
        if (int(results.size()) == stopAfterResults)
            state = runStopRequested;
    }

    std::atomic<int> state{runRunning};
    std::vector<CString> status;
    std::vector<InverseModelResult> results;
    int runButtonUpdates = 0;
    int stopAfterResults = 0;  // request a stop once this many models are done
};

}  // namespace calc_test
