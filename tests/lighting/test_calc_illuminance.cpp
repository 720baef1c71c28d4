// Illuminance of isotropic luminaires (1 cd/klm in every direction) against the
// inverse-square cosine law: E = flux / 1000 x (r . n) / |r|^3.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "lighting/calculation.h"
#include "lighting/worker_pool.h"
#include "test_calc_fixtures.h"

using namespace calc_test;

namespace {

// Flux / 1000 x cos / d^2 for a luminaire at L lighting point P with normal n.
double Law(double flux, Point3D L, Point3D P, Point3D n)
{
    // r points from the lit point to the luminaire. One of the three divisions by d turns r into a
    // direction, the other two give the inverse square. For 1000 lm, 2.5 m straight above: 2.5 /
    // 15.625 = 0.16. n is not normalised, and the result is negative for a point facing away, so
    // such cases state 0 themselves.
    const Point3D r = L - P;
    const double d = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return flux / 1000.0 * (r.x * n.x + r.y * n.y + r.z * n.z) / (d * d * d);
}

const Point3D kUp(0, 0, 1);

// A 4 x 4 m room, 3 m high, with a 2 x 2 floor grid and an isotropic luminaire of
// 1000 lm at (2, 2, 2.5).
CRoom OneLuminaireRoom()
{
    CRoom room = SquareRoom(4);
    // Gives four floor values, which stand before the control points in the results.
    room.m_gridPoints = 2;
    room.m_models.push_back(IsotropicModel("ISO", 1000));
    // The last argument is the model's number, counted from 1, so this is m_models[0].
    room.m_placements.push_back(Placement(2, 2, 2.5, 1));
    // Comes after the placement is added, since the count depends on it. A case that adds another
    // luminaire calls it again.
    room.CountLuminairesPerModel();
    return room;
}

// A control point's value and reached flag: the last set of the results.
struct PointValue {
    double value;
    BYTE reached;
};

using RoomCalc = std::function<RoomCalcResult(const CRoom&, const RoomCalcOptions&)>;

// Both calculations behind one signature, so each test runs the same checks on both and names the
// one that failed.
std::vector<std::pair<const char*, RoomCalc>> Calculations()
{
    // Static, because the returned "fast" function still uses the pool after this function has
    // ended. A static also needs no capture in the lambda.
    static WorkerPool pool(3);
    return {{"faithful", [](const CRoom& r, const RoomCalcOptions& o) { return CalculateRoomFaithful(r, o); }},
            {"fast", [](const CRoom& r, const RoomCalcOptions& o) { return CalculateRoomFast(r, o, pool); }}};
}

// The control points are the tail of the values, so their start is found by counting back from the
// end: with a 2 x 2 grid, no routes and one control point there are 5 values and the first control
// point is at index 4. The room must be the one that was calculated.
std::vector<PointValue> ControlValues(const RoomCalcResult& result, const CRoom& room)
{
    std::vector<PointValue> out;
    const size_t first = result.values.size() - room.m_controlPoints.size();
    for (size_t i = first; i < result.values.size(); ++i)
        out.push_back({result.values[i], result.reached[i]});
    return out;
}

// An empty build means the one-luminaire room is used as it is.
struct LawCase {
    const char* what;
    std::function<void(CRoom&)> build;   // adds what the case needs to the one-luminaire room
    Point3D at, normal;                  // the control point examined
    double expected;                     // lux; 0 with reached false when nothing arrives
    bool reached;
};

TEST(CalcIlluminance, InverseSquareCosineLaw)
{
    const Point3D L(2, 2, 2.5);
    // The obstacle cases are chosen by where the light's segment passes. Towards (0.5, 2, 0) it
    // crosses the panel's plane x = 1 after two thirds of its way, at z = 0.83, below the panel's
    // height of 2; the second panel starts at y = 2.5 and misses the segment at y = 2. Towards
    // (3.5, 2, 0) it enters the box through its top at x = 2.9, z = 1.
    const LawCase cases[] = {
        {"straight below", {}, {2, 2, 0}, kUp, 1.0 / (2.5 * 2.5), true},
        {"off axis on the floor", {}, {0.5, 3, 0}, kUp, Law(1000, L, {0.5, 3, 0}, kUp), true},
        {"normal along +x", {}, {1, 2, 1}, {1, 0, 0}, Law(1000, L, {1, 2, 1}, {1, 0, 0}), true},
        {"unnormalised normal scales the value", {}, {1, 2, 1}, {2, 0, 0}, 2 * Law(1000, L, {1, 2, 1}, {1, 0, 0}), true},
        {"facing away", {}, {2, 2, 0}, {0, 0, -1}, 0.0, false},
        {"at the luminaire's height", {}, {3, 2, 2.5}, kUp, 0.0, false},
        {"outside the room", {}, {5, 2, 0}, kUp, 0.0, false},
        {"above the ceiling", {}, {3, 3, 3.5}, {0, 0, -1}, 0.0, false},
        {"two luminaires add",
         [](CRoom& r) {
             // At (3, 1, 0) both luminaires contribute, each at its own distance and angle, so the
             // expected value is the sum of two laws.
             r.m_placements.push_back(Placement(1, 1, 2, 1));
             r.CountLuminairesPerModel();
         },
         {3, 1, 0}, kUp, Law(1000, L, {3, 1, 0}, kUp) + Law(1000, {1, 1, 2}, {3, 1, 0}, kUp), true},
        {"flux percentage and flux",
         [](CRoom& r) {
             // Both factors apply to the flux: 50 % of 240 lm is 120 lm, and 0.12 / 6.25 = 0.0192.
             r.m_models[0].fluxPercentage = 50;
             r.m_models[0].FLUJO = 240;
         },
         {2, 2, 0}, kUp, 0.5 * 240 / 1000.0 / (2.5 * 2.5), true},
        {"panel in between", [](CRoom& r) { r.m_panels.push_back(Panel(1, 0.5, 1, 3.5, 2)); }, {0.5, 2, 0}, kUp,
         0.0, false},
        {"panel beside the segment", [](CRoom& r) { r.m_panels.push_back(Panel(1, 2.5, 1, 3.5, 2)); }, {0.5, 2, 0},
         kUp, Law(1000, L, {0.5, 2, 0}, kUp), true},
        {"object box in between", [](CRoom& r) { r.m_objectMeshes.push_back(BoxMesh(2.5, 3, 1.5, 2.5, 0, 1)); },
         {3.5, 2, 0}, kUp, 0.0, false},
        {"object box beside the segment",
         [](CRoom& r) { r.m_objectMeshes.push_back(BoxMesh(2.5, 3, 3, 3.5, 0, 1)); }, {3.5, 2, 0}, kUp,
         Law(1000, L, {3.5, 2, 0}, kUp), true},
    };
    for (const auto& [name, calc] : Calculations()) {
        for (const LawCase& c : cases) {
            // A new room for each case, since build changes it.
            CRoom room = OneLuminaireRoom();
            // Calling an empty std::function would throw.
            if (c.build)
                c.build(room);
            // The only control point in the room, so it is the entry read with at(0) below.
            room.m_controlPoints.push_back(Control("P", c.at, c.normal));
            RecordingCalcHost host;
            const RoomCalcResult result = calc(room, {"", false, &host});
            const PointValue v = ControlValues(result, room).at(0);
            // Equal to within 4 units in the last place, as the expected value may be rounded in
            // another order than the calculation's.
            EXPECT_DOUBLE_EQ(v.value, c.expected) << name << ": " << c.what;
            EXPECT_EQ(v.reached, c.reached ? 1 : 0) << name << ": " << c.what;
        }
    }
}

TEST(CalcIlluminance, FloorGridPointsAreCellCentres)
{
    // Off both centre lines, so the four points lie at four different distances and a swap of rows
    // and columns would show.
    const Point3D L(1.2, 2.6, 2.5);
    for (const auto& [name, calc] : Calculations()) {
        CRoom room = OneLuminaireRoom();
        room.m_placements[0].position = L;
        // Raises the grid to z = 0.5, which leaves 2 m of height to the luminaire instead of 2.5.
        room.m_workPlane = 0.5;
        RecordingCalcHost host;
        const RoomCalcResult result = calc(room, {"", false, &host});
        ASSERT_EQ(result.values.size(), 4u) << name;  // the grid and an empty control-point set
        // Index j x N + k: column j along x, row k along y.
        const Point3D centres[4] = {{1, 1, 0.5}, {1, 3, 0.5}, {3, 1, 0.5}, {3, 3, 0.5}};
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(result.values[size_t(i)], Law(1000, L, centres[i], kUp)) << name << " point " << i;
    }
}

// An L-shaped room: the luminaire in the upper arm lights points there, and the
// reflex corner's walls hide the far end of the lower arm.
TEST(CalcIlluminance, WallsInPlanCastShadows)
{
    for (const auto& [name, calc] : Calculations()) {
        // The outline repeats its first corner to close. The notch is x > 5, y > 5.
        CRoom room = MakeRoom({{0, 0}, {0, 10}, {5, 10}, {5, 5}, {10, 5}, {10, 0}, {0, 0}});
        room.m_gridPoints = 1;
        room.m_models.push_back(IsotropicModel("ISO", 1000, 0, 0));
        room.m_placements.push_back(Placement(2.5, 8, 2.5, 1));
        room.CountLuminairesPerModel();
        // Straight down the left arm at x = 2.5, with no wall between: 6 m along the floor and 2.5
        // m down make d = 6.5.
        room.m_controlPoints.push_back(Control("seen", {2.5, 2, 0}, kUp));
        // From (2.5, 8) the segment meets the wall x = 5 at y = 5.7, above the reflex corner at y
        // = 5, so it is blocked.
        room.m_controlPoints.push_back(Control("behind the corner", {9, 2, 0}, kUp));
        RecordingCalcHost host;
        const std::vector<PointValue> v = ControlValues(calc(room, {"", false, &host}), room);
        EXPECT_DOUBLE_EQ(v[0].value, Law(1000, {2.5, 8, 2.5}, {2.5, 2, 0}, kUp)) << name;
        EXPECT_EQ(v[1].value, 0.0) << name;
        EXPECT_EQ(v[1].reached, 0) << name;
    }
}

// With transparent objects, panels and objects block nothing; walls still do.
TEST(CalcIlluminance, TransparentObjectsLetLightThroughPanelsAndObjects)
{
    for (const auto& [name, calc] : Calculations()) {
        CRoom room = OneLuminaireRoom();
        // The same panel and box that block the light in the law test, so the full values below
        // come from the transparent option alone.
        room.m_panels.push_back(Panel(1, 0.5, 1, 3.5, 2));
        room.m_objectMeshes.push_back(BoxMesh(2.5, 3, 1.5, 2.5, 0, 1));
        room.m_controlPoints.push_back(Control("behind the panel", {0.5, 2, 0}, kUp));
        room.m_controlPoints.push_back(Control("behind the box", {3.5, 2, 0}, kUp));
        // Half a metre beyond the wall x = 4, which still blocks.
        room.m_controlPoints.push_back(Control("outside the room", {4.5, 2, 0}, kUp));
        RecordingCalcHost host;
        const std::vector<PointValue> v = ControlValues(calc(room, {"", true, &host}), room);
        EXPECT_DOUBLE_EQ(v[0].value, Law(1000, {2, 2, 2.5}, {0.5, 2, 0}, kUp)) << name;
        EXPECT_DOUBLE_EQ(v[1].value, Law(1000, {2, 2, 2.5}, {3.5, 2, 0}, kUp)) << name;
        EXPECT_EQ(v[2].reached, 0) << name;
    }
}

// participation is the expected entry for the room's one luminaire. It can be 1 although no light
// arrives: a model whose photometry fails to load still counts, while zero flux or a body outside
// the room gives 0.
struct DropCase {
    const char* what;
    std::function<void(CRoom&)> change;
    int participation;
    bool reportedUnreadable;
};

// Luminaires that take no part: nothing reaches the point below them.
TEST(CalcIlluminance, LuminairesThatDropOut)
{
    const DropCase cases[] = {
        {"flux percentage 0, its missing file never read",
         [](CRoom& r) {
             r.m_models[0].fluxPercentage = 0;
             r.m_models[0].POLAR = "/nonexistent/none.ldt";
         },
         0, false},
        {"body outside the room", [](CRoom& r) { r.m_placements[0].position = Point3D(5, 2, 2.5); }, 0, false},
        {"photometry that cannot be read", [](CRoom& r) { r.m_models[0].POLAR = "/nonexistent/none.ldt"; }, 1, true},
        {"photometry source unknown", [](CRoom& r) { r.m_models[0].photometrySource = 7; }, 1, true},
        {"placed count above the placements",
         [](CRoom& r) {
             // The only luminaire moves to the second model, while the first claims one luminaire
             // that it no longer has. The counts are set by hand because a recount would remove
             // the mismatch.
             r.m_placements[0].modelNumber = 2;
             r.m_models.push_back(r.m_models[0]);
             r.m_models[0].placedCount = 1;
             r.m_models[1].placedCount = 0;
         },
         1, false},
    };
    for (const auto& [name, calc] : Calculations()) {
        for (const DropCase& c : cases) {
            CRoom room = OneLuminaireRoom();
            c.change(room);
            room.m_controlPoints.push_back(Control("below", {2, 2, 0}, kUp));
            RecordingCalcHost host;
            const RoomCalcResult result = calc(room, {"", false, &host});
            // The vector follows the placements, not the models: the last case has two models and
            // one luminaire, and still expects one entry.
            EXPECT_EQ(result.participation, std::vector<int>{c.participation}) << name << ": " << c.what;
            EXPECT_EQ(ControlValues(result, room)[0].reached, 0) << name << ": " << c.what;
            EXPECT_EQ(result.unreadableModels.size(), c.reportedUnreadable ? 1u : 0u) << name << ": " << c.what;
        }
    }
}

// A model read after one whose file is missing uses its own data, not the earlier model's.
TEST(CalcIlluminance, UnreadableModelLeavesNoDataForTheNext)
{
    for (const auto& [name, calc] : Calculations()) {
        CRoom room = OneLuminaireRoom();
        LuminaireModel broken = IsotropicModel("BROKEN", 1000);
        broken.POLAR = "/nonexistent/none.ldt";
        room.m_models.push_back(broken);
        // This luminaire belongs to the broken second model. With the first model's data it would
        // add light at the point below, so an unchanged 0.16 shows that it gives none.
        room.m_placements.push_back(Placement(1, 1, 2.5, 2));
        room.CountLuminairesPerModel();
        room.m_controlPoints.push_back(Control("below", {2, 2, 0}, kUp));
        RecordingCalcHost host;
        const RoomCalcResult result = calc(room, {"", false, &host});
        EXPECT_DOUBLE_EQ(ControlValues(result, room)[0].value, 1.0 / (2.5 * 2.5)) << name;
        // Must hold before element 0 is read.
        ASSERT_EQ(result.unreadableModels.size(), 1u) << name;
        EXPECT_EQ(result.unreadableModels[0], CString("BROKEN")) << name;
    }
}

}  // namespace
