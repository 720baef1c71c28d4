/*
 * Tests the small value types of the model and the angle between two points. It pins the defaults
 * of new records, the arithmetic of points and the unusual assignment of RoomObject, which other
 * code can come to rely on without noticing.
 */
#include <gtest/gtest.h>

#include "model/direction_angle.h"
#include "model/records.h"

TEST(Point3D, ScaleSumDifferenceAndDot)
{
    Point3D p(1, 1, 1);
    EXPECT_EQ(p.Scale(2, 3, 4), Point3D(2, 3, 4));
    EXPECT_EQ(Point3D(1, 2, 3) + Point3D(4, 5, 6), Point3D(5, 7, 9));
    EXPECT_EQ(Point3D(1, 2, 3) - Point3D(4, 6, 8), Point3D(-3, -4, -5));
    EXPECT_DOUBLE_EQ(Dot3(1, 2, 3, 4, 5, 6), 32.0);
    Point3D q;
    EXPECT_EQ(q, Point3D(0, 0, 0));
    // Set returns the point itself, so calls can be chained.
    EXPECT_EQ(&q.Set(7, 8, 9), &q);
    EXPECT_EQ(q, Point3D(7, 8, 9));
}

TEST(Records, NewElementsHaveTheirDefaults)
{
    RoomDoor door;
    EXPECT_EQ(door.width, 0.8);
    EXPECT_EQ(door.height, 2.1);
    EXPECT_EQ(door.selected, 0);
    EXPECT_EQ(door.hinge, Point3D());

    RoomDisplaySettings d;
    // Three switches, then three colours as red, green and blue: a white background, black
    // luminaires and red for the selected ones.
    const int expected[12] = {1, 1, 1, 255, 255, 255, 0, 0, 0, 255, 0, 0};
    const int actual[12] = {d.surfaceMode, d.showObjects, d.aimingLines, d.background[0], d.background[1],
                            d.background[2], d.luminaireColour[0], d.luminaireColour[1], d.luminaireColour[2],
                            d.selectedColour[0], d.selectedColour[1], d.selectedColour[2]};
    for (int i = 0; i < 12; i++) EXPECT_EQ(actual[i], expected[i]) << "display int " << i + 1;

    RoomObject o;
    EXPECT_TRUE(o.name.IsEmpty());
    EXPECT_TRUE(o.footprint.empty());
    EXPECT_EQ(o.selected, 0);
    EXPECT_EQ(o.catalogueIndex, 0);
    EXPECT_EQ(o.colour, 0u);

    LuminairePlacement p;
    EXPECT_EQ(p.angles, Point3D());
    EXPECT_EQ(p.rotationOrder, 0);
    EXPECT_EQ(p.selected, 0);

    EvacuationRoute r;
    EXPECT_TRUE(r.name.IsEmpty());
    EXPECT_TRUE(r.vertices.empty());
    EXPECT_TRUE(r.resampled.empty());
}

// Assignment copies everything except the selected flag, which belongs to the place in the list
// and not to the data.
TEST(RoomObject, AssignmentKeepsTheTargetsSelectionAndTakesTheSourcesFootprint)
{
    RoomObject source;
    source.name = "C:\\mesh.3ds";
    source.position = Point3D(1, 2, 3);
    source.size = Point3D(2, 2, 2);
    source.angle = 30;
    source.catalogueIndex = -1;
    source.colour = 0x123456;
    source.referencePoint = Point3D(0.5, 0.5, 0);
    source.footprint = {Point3D(0, 0, 0), Point3D(1, 0, 0)};
    source.selected = 0;

    RoomObject target;
    target.selected = 1;
    // Six old points against two new ones show that the footprint is replaced and not merged.
    target.footprint.assign(6, Point3D(9, 9, 0));
    target = source;
    EXPECT_EQ(target.selected, 1);
    EXPECT_EQ(target.footprint, source.footprint);
    EXPECT_EQ(target.name, source.name);
    EXPECT_EQ(target.position, source.position);
    EXPECT_EQ(target.size, source.size);
    EXPECT_EQ(target.angle, 30);
    EXPECT_EQ(target.catalogueIndex, -1);
    EXPECT_EQ(target.colour, 0x123456u);
    EXPECT_EQ(target.referencePoint, source.referencePoint);

    // Growing an array moves its elements whole: selection survives.
    std::vector<RoomObject> list(1);
    list[0].selected = 1;
    // Growth relocates elements by constructing new ones, not by assigning, so the constructors
    // must carry the selected flag although assignment does not.
    for (int i = 0; i < 100; i++) list.emplace_back();
    EXPECT_EQ(list[0].selected, 1);
}

// The function uses 3.141592 for half a turn, so the expected values are built from that and not
// from full pi. For (-1, 1) the angle is 3.141592 - 0.785398 = 2.356194. A last argument of 1 asks
// for radians and 0 for degrees, with 180 / 3.141592 as the factor, which makes this about 135.
TEST(DirectionAngle, QuadrantsAxesAndUnits)
{
    struct Case {
        double dx, dy, radians;
    } cases[] = {
        {1, 1, 0.7853981633974483},     {-1, 1, 3.141592 - 0.7853981633974483},
        {-1, -1, 3.141592 + 0.7853981633974483}, {1, -1, 6.283184 - 0.7853981633974483},
        {2, 0, 0.0},                    {-2, 0, 3.141592},
        {0, 3, 1.570796},               {0, -3, 4.712388},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DirectionAngle(1, 1, 1 + c.dx, 1 + c.dy, 1), c.radians) << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(DirectionAngle(1, 1, 1 + c.dx, 1 + c.dy, 0), c.radians * 57.29579143313326);
    }
    // A vanishing negative dy stays below the full turn.
    double r = DirectionAngle(0, 0, 1, -1e-300, 1);
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 6.283184);
}
