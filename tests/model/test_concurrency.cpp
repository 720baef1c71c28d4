/*
 * Checks that several threads can query one room at the same time and get the answers a single
 * thread gets. Answers puts every result into one list of numbers, so two runs can be compared as
 * a whole. The expected list is computed before the workers start, and the room is checked for
 * changes after they have been joined.
 */
#include <gtest/gtest.h>

#include <thread>

#include "model/room.h"

namespace {

// Everything the calculation workers ask of a room, over a grid of points.
std::vector<double> Answers(const CRoom& room)
{
    std::vector<double> out;
    for (int i = 0; i <= 40; i++) {
        for (int j = 0; j <= 40; j++) {
            // Steps of 0.25 from 0 to 10 cover the room's bounding square, so the points fall
            // inside, outside and exactly on its walls.
            double x = i * 0.25, y = j * 0.25;
            out.push_back(room.IsPointInside(x, y, 1.0));
            // Reset for each point, so that the sum pushed below has a defined value even if the
            // call finds no crossing and leaves them alone.
            double mx = 0, my = 0;
            out.push_back(CRoom::IntersectLines(5, 5, x, y, 0, 2, 10, 3, mx, my));
            out.push_back(mx + my);
            LuminairePlacement p;
            p.modelNumber = 1;
            p.position = Point3D(x, y, 2);
            p.angles = Point3D(i, j, i + j);
            out.push_back(room.CountLuminairePointsInside(p));
        }
    }
    // ResampledPoints returns its points instead of storing them in the route, which the last
    // check of the test relies on.
    for (const EvacuationRoute& r : room.m_routes)
        for (const Point3D& p : r.ResampledPoints(37)) out.insert(out.end(), {p.x, p.y, p.z});
    return out;
}

}  // namespace

TEST(Concurrency, WorkersShareOneRoomWithoutChangingIt)
{
    CRoom room;
    // An L with a vertex straight below many grid points, so the point test turns its outline.
    room.m_outline = {0, 0, 0, 3, 0, 10, 0, 3, 5, 10, 0, 3, 5, 5, 0, 3, 10, 5, 0, 3, 10, 0, 0, 3, 0, 0, 0, 3};
    // The outline has seven points of four values each; the last repeats the first to close the L,
    // which leaves six walls.
    room.m_wallCount = 6;
    room.m_wallColours.assign(27, 1);
    room.ComputeFloorArea();
    room.m_models.resize(1);
    room.m_models[0].DIMX = 400;
    room.m_models[0].DIMY = 100;
    room.m_routes.resize(1);
    room.m_routes[0].vertices = {Point3D(1, 1, 1), Point3D(1, 9, 1), Point3D(4, 9, 1)};
    // The workers see the room through a const reference, so only const members can be called on
    // it.
    const CRoom& shared = room;
    const std::vector<double> expected = Answers(shared);
    const CRoom before = room;

    // All eight lists exist before the first thread starts and the outer vector is not resized
    // later, so the reference each worker holds stays valid and no two workers write to the same
    // list.
    std::vector<std::vector<double>> results(8);
    std::vector<std::thread> workers;
    for (auto& r : results) workers.emplace_back([&shared, &r] { r = Answers(shared); });
    // Every worker must have finished before its list or the room is read here.
    for (std::thread& t : workers) t.join();
    for (const auto& r : results) EXPECT_EQ(r, expected);
    EXPECT_EQ(room.m_intersectX, before.m_intersectX);
    EXPECT_TRUE(room.m_routes[0].resampled.empty());
}
