// The test of an outline read from an outline file: is it closed, and does a wall
// cross, touch or fold back onto another? Straight walls are segments, arc walls 20
// chords each. Only x and y of the points take part.
#pragma once

#include <array>
#include <vector>

#include "model/point3d.h"

// An arc wall: its centre, the point it passes through, its end (the vertex holding
// the arc number) and its start.
struct ArcWall {
    Point3D centre;
    Point3D through;
    Point3D end;
    Point3D start;
};

using ArcChords = std::array<Point3D, 21>;

// Modes of a pair of walls.
constexpr int kAdjacentWalls = 0;  // they share a vertex
constexpr int kApartWalls = 1;

// True when p and r lie on the same half-line from q.
bool IsOnSameRay(const Point3D& p, const Point3D& q, const Point3D& r);
// Segment a-b against c-d; with touchCounts a shared end counts as a crossing, without
// it only a fold back along each other does.
bool SegmentsCross(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d, bool touchCounts);
// x * 10000 + 0.5 truncated toward zero, times 0.0001.
double Round4(double x);
// Points 0 (at the start) to 20 (at the end) of the arc's 20 chords.
ArcChords ArcChordPoints(const ArcWall& arc);
// How many chords of the arc meet segment s1-s2, counting up to 2.
int ArcSegmentCrossings(const ArcWall& arc, const Point3D& s1, const Point3D& s2, int mode);
bool ArcsCross(const ArcWall& arc1, const ArcWall& arc2, int mode);

// The outline (four doubles per vertex, stored closed) and its arcs (four doubles per
// arc): 0 when it passes, else the language text of the first fault: 73 when it is not
// closed, 72 when two walls cross.
int CheckImportedOutline(const std::vector<double>& outline, const std::vector<double>& arcs);
