// Editing a room outline held as four doubles per vertex {x, y, arc number, height},
// stored closed, with arc records {centre x, centre y, through x, through y}. Wall j
// runs from vertex j to vertex j + 1 and is an arc when vertex j + 1 carries arc
// number k >= 1, record k; numbers run 1, 2, 3 ... in wall order.
#pragma once

#include <cstddef>
#include <vector>

#include "model/point3d.h"

struct OutlineRef {
    std::vector<double>& v;
    std::vector<double>& arcs;

    int Count() const { return int(v.size() / 4); }
    Point3D At(int i) const { return Point3D(v[std::size_t(4 * i)], v[std::size_t(4 * i + 1)], 0.0); }
    int Arc(int i) const { return int(v[std::size_t(4 * i + 2)]); }

    // Wall ending at vertex i becomes straight; later arcs are renumbered down.
    void Straighten(int i);
    // Drag: vertex i (never the closing copy) takes (x, y); both walls at it straighten.
    void Move(int i, double x, double y);
    // Bends the wall ending at vertex i (0: the closing wall) through p; three points
    // on a line (or coinciding) straighten it instead.
    void Bend(int i, const Point3D& p);
    // A straight vertex inserted after vertex `wall` on that wall; its index.
    int Insert(int wall, const Point3D& p);
    // Removes vertex i with the arcs of both its walls; false below four stored vertices.
    bool Remove(int i);
    // Typed coordinates of vertex i: the vertex moves, and each arc wall at it keeps its
    // through point, its centre recomputed through the new ends (straight when it cannot).
    void Place(int i, double x, double y);
};

// The centre of the circle through a, b and c; false when two coincide or the three
// lie on a line (or so nearly that the centre would be far beyond them).
bool CircleThroughPoints(const Point3D& a, const Point3D& b, const Point3D& c, Point3D& centre);
// The perpendicular foot of p on the wall s-e and its distance; false when the foot
// lies outside the wall (bounds inclusive).
bool ProjectOntoWall(const Point3D& p, const Point3D& s, const Point3D& e, Point3D& foot, double& distance);
// The vertex nearest to p inside the open square of side `size` around it, no farther
// than half its diagonal; -1 for none. The earlier vertex wins a tie.
int PickVertex(const std::vector<double>& outline, const Point3D& p, double size);
// The straight wall nearest to p whose foot lies on it, and that foot; -1 for none.
int NearestStraightWall(const std::vector<double>& outline, const Point3D& p, Point3D& foot);
