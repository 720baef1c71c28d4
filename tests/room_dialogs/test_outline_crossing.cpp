/*
 * Checks the geometry that decides whether an outline can be used, from whole outlines down to
 * single segments. Outlines go through CheckImportedOutline, which answers 0 or the number of the
 * text to show. Below that come the pairwise tests: segment with segment, arc with segment and arc
 * with arc, where an arc is treated as a run of chords. Whether two walls are neighbours matters
 * throughout, since neighbours share an end without crossing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editors/room/outline_crossing.h"
#include "tests/room_dialogs/outline_builder.h"

namespace {

Point3D P(double x, double y) { return Point3D(x, y, 0.0); }

// One outline and the answer expected for it. An arc takes four numbers in arcs, the x and y of
// its centre and then of a point it passes through. A vertex's arc number counts from 1 and
// belongs to the wall that arrives at that vertex.
struct OutlineCase {
    const char* name;
    std::vector<OutlinePoint> points;
    std::vector<double> arcs;
    int message;
};

TEST(OutlineCrossing, ReadOutlinesPassOrGetTheTextOfTheirFirstFault)
{
    // Text 73 is for an outline that is empty or not closed, and closing is exact: 1e-9 off is
    // refused. Text 72 is for walls that cross, touch or overlap. In the far-wall case the centre
    // x is 121/24 and the radius 169/24, so the arc passes through (10, 0), (10, 10) and (-2, 5),
    // beyond the wall at x = 0.
    const OutlineCase cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {}, 0},
        {"last vertex off by 1e-9", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 1e-9}}, {}, 73},
        {"no vertex", {}, {}, 73},
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}, {}, 72},
        {"pinch to a point", {{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}, {2, 2}, {0, 0}}, {}, 72},
        {"three collinear vertices", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {}, 0},
        {"spike back along a wall", {{0, 0}, {10, 0}, {10, 10}, {10, 5}, {0, 10}, {0, 0}}, {}, 72},
        {"wall lying on a wall it does not meet",
         {{0, 0}, {10, 0}, {10, 10}, {4, 10}, {4, 2}, {6, 2}, {6, 10}, {1, 10}, {0, 10}, {0, 0}},
         {}, 72},
        {"sloped wall lying on a wall it does not meet",
         {{0, 0}, {10, 10}, {10, 12}, {8, 12}, {8, 8}, {3, 3}, {3, -2}, {0, 0}}, {}, 72},
        {"half-disc", {{0, 0}, {10, 0}, {0, 0, 1}}, {5, 0, 5, 5}, 0},
        {"lens of two arcs bulging apart", {{0, 0}, {10, 0, 1}, {0, 0, 2}}, {5, 0, 5, -5, 5, 0, 5, 5}, 0},
        {"arc bulging across the far wall",
         {{0, 0}, {10, 0}, {10, 10, 1}, {0, 10}, {0, 0}}, {121.0 / 24.0, 5, -2, 5}, 72},
        {"arc number naming no arc is a straight wall", {{0, 0}, {10, 0}, {10, 10, 3}, {0, 10}, {0, 0}}, {}, 0},
    };
    for (const OutlineCase& c : cases)
        EXPECT_EQ(CheckImportedOutline(Outline(c.points), c.arcs), c.message) << c.name;
}

// Two segments, a-b and c-d. touchCounts says whether a mere meeting of ends counts as a crossing;
// a fold back over the other segment counts even when it is false.
struct SegmentCase {
    const char* name;
    Point3D a, b, c, d;
    bool touchCounts;
    bool crosses;
};

TEST(OutlineCrossing, SegmentsCrossAsTheirEndsAndSlopesDecide)
{
    // Vertical, horizontal and equal-slope pairs have rows of their own because slopes alone
    // cannot settle them. In "vertical through a sloped one" the sloped segment is at y = 1 where
    // x = 5, inside the vertical's -5 to 5; at x = 15 it has already ended.
    const SegmentCase cases[] = {
        {"X", P(0, 0), P(10, 10), P(0, 10), P(10, 0), false, true},
        {"apart", P(0, 0), P(1, 0), P(0, 1), P(1, 2), true, false},
        {"straight on at a shared end", P(0, 0), P(1, 0), P(1, 0), P(2, 0), false, false},
        {"shared end when touching counts", P(0, 0), P(1, 0), P(1, 0), P(2, 5), true, true},
        {"fold at a shared end", P(0, 0), P(2, 0), P(2, 0), P(1, 0), false, true},
        {"collinear overlap at slope 1", P(0, 0), P(2, 2), P(1, 1), P(3, 3), true, true},
        {"parallel at slope 1 on two lines", P(0, 0), P(2, 2), P(0, 1), P(2, 3), true, false},
        {"vertical overlap", P(0, 0), P(0, 2), P(0, 1), P(0, 3), true, true},
        {"verticals on two lines", P(0, 0), P(0, 2), P(1, 1), P(1, 3), true, false},
        {"sloped end on a horizontal", P(0, 0), P(10, 0), P(5, 0), P(6, 5), true, true},
        {"vertical end on a horizontal", P(0, 0), P(10, 0), P(5, -5), P(5, 0), true, false},
        {"vertical through a sloped one", P(5, -5), P(5, 5), P(0, 0), P(10, 2), true, true},
        {"vertical beside a sloped one", P(15, -5), P(15, 5), P(0, 0), P(10, 2), true, false},
    };
    for (const SegmentCase& c : cases) {
        EXPECT_EQ(SegmentsCross(c.a, c.b, c.c, c.d, c.touchCounts), c.crosses) << c.name;
        // The answer must not depend on which segment is given first.
        EXPECT_EQ(SegmentsCross(c.c, c.d, c.a, c.b, c.touchCounts), c.crosses) << c.name << " swapped";
    }
}

// An arc's points are given as centre, through, end, start. The 21 chord points run from index 0
// at the start to 20 at the end, with 10 at the through point in these half circles. Moving the
// through point from (0, 5) to (0, -5) turns the run the other way round.
TEST(OutlineCrossing, ChordPointsRunFromStartToEndThroughTheThroughPoint)
{
    const ArcChords ccw = ArcChordPoints({P(0, 0), P(0, 5), P(-5, 0), P(5, 0)});
    EXPECT_NEAR(ccw[0].x, 5, 1e-9);
    EXPECT_NEAR(ccw[10].y, 5, 1e-4);
    EXPECT_NEAR(ccw[20].x, -5, 1e-4);
    const ArcChords cw = ArcChordPoints({P(0, 0), P(0, -5), P(-5, 0), P(5, 0)});
    EXPECT_NEAR(cw[10].y, -5, 1e-4);
    EXPECT_DOUBLE_EQ(Round4(1.23456), 1.2346);
    // Rounding is not symmetric about zero. The value fits adding a half and cutting towards zero:
    // -12345.6 + 0.5 = -12345.1, which gives -1.2345.
    EXPECT_DOUBLE_EQ(Round4(-1.23456), -1.2345);
}

TEST(OutlineCrossing, ArcsCountTheChordsTheyMeet)
{
    // The upper half of a circle of radius 5. The line y = 3 meets it at x = -4 and x = 4, hence
    // 2; the line y = 8 passes above it.
    const ArcWall upper{P(0, 0), P(0, 5), P(-5, 0), P(5, 0)};
    EXPECT_EQ(ArcSegmentCrossings(upper, P(-10, 3), P(10, 3), kApartWalls), 2);
    // Meets the arc at its top, where two chords join, and must still count once.
    EXPECT_EQ(ArcSegmentCrossings(upper, P(0, 0), P(0, 10), kApartWalls), 1);
    EXPECT_EQ(ArcSegmentCrossings(upper, P(-10, 8), P(10, 8), kApartWalls), 0);
    // A wall meeting the arc at its start touches it; as its neighbour it does not.
    EXPECT_EQ(ArcSegmentCrossings(upper, P(5, 0), P(5, -5), kApartWalls), 1);
    EXPECT_EQ(ArcSegmentCrossings(upper, P(5, 0), P(5, -5), kAdjacentWalls), 0);
    // This neighbour shares the arc's end at (-5, 0), which is not counted, but meets it again
    // near (4.17, 2.75), which is.
    EXPECT_EQ(ArcSegmentCrossings(upper, P(-5, 0), P(5, 3), kAdjacentWalls), 1);

    // The lower half of a circle about (0, 5). It meets the upper arc at y = 2.5, on both sides;
    // raised by 20, its lowest point is at 20, far above the other's top at 5.
    const ArcWall lower{P(0, 5), P(0, 0), P(-5, 5), P(5, 5)};
    EXPECT_TRUE(ArcsCross(upper, lower, kApartWalls));
    ArcWall far = lower;
    for (Point3D* p : {&far.centre, &far.through, &far.end, &far.start}) p->y += 20;
    EXPECT_FALSE(ArcsCross(upper, far, kApartWalls));
    // The same pair that crosses as kApartWalls gives false for a relation of 7.
    EXPECT_FALSE(ArcsCross(upper, lower, 7));
}

}  // namespace
