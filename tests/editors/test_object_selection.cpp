// The objects editor's list operations: finding by position, the strict box, the
// paste anchor, moving a selection and the plane heights.
#include <gtest/gtest.h>

#include "editors/object_editing.h"

namespace {

// Each object has z = 0 and is unselected unless a test changes it; the height matters just for
// the plane tests, so it is the one size that can be chosen.
RoomObject At(double x, double y, double sizeZ = 1)
{
    RoomObject o;
    o.position = Point3D(x, y, 0);
    o.size = Point3D(1, 1, sizeZ);
    return o;
}

CObjectSelectionArray List(std::initializer_list<Point3D> points)
{
    CObjectSelectionArray a;
    for (const Point3D& p : points) a.m_items.push_back(At(p.x, p.y));
    return a;
}

TEST(ObjectSelection, FindNearestByPositionWithinTheCaptureDistance)
{
    struct Case {
        const char* what;
        Point3D click;
        int index;
    } cases[] = {
        {"a tie keeps the earlier object", {1.5, 0, 0}, 0},
        {"the nearer one", {1.9, 0.1, 0}, 1},
        {"exactly the capture distance from both is not found", {1.5, 0.5, 0}, -1},
        {"just inside it", {1.5, 0.4999, 0}, 0},
        {"far away", {9, 9, 0}, -1},
    };
    CObjectSelectionArray a = List({{1, 0, 0}, {2, 0, 0}});
    for (const Case& c : cases) {
        // The result carries both an index and a notFound flag, -1 for nothing found and 0
        // otherwise. The flag is the second argument of ToggleSelection further down.
        NearestObject n = a.FindNearest(c.click.x, c.click.y);
        EXPECT_EQ(n.index, c.index) << c.what;
        EXPECT_EQ(n.notFound, c.index < 0 ? -1 : 0) << c.what;
    }
}

TEST(ObjectSelection, BoxSelectsStrictlyInsideAndToggleFlips)
{
    CObjectSelectionArray a = List({{1, 1, 0}, {2, 2, 0}, {3, 1, 0}});
    // The corners come in mixed order, right before left, and still span 0 to 3 both ways. The
    // object at (3, 1) lies on the edge and stays out, which leaves two.
    EXPECT_EQ(a.SelectInBox(Point3D(3, 0, 0), Point3D(0, 3, 0)), 2) << "an object on the edge is not inside";
    EXPECT_EQ(a.m_items[2].selected, 0);
    EXPECT_EQ(a.SelectInBox(Point3D(2, 2, 0), Point3D(2, 2, 0)), 0) << "a box of no size clears the selection";
    EXPECT_EQ(a.SelectedCount(), 0);
    a.ToggleSelection(1, 0);
    a.ToggleSelection(2, -1);  // not found
    a.ToggleSelection(7, 0);   // beyond the list
    EXPECT_EQ(a.SelectedCount(), 1);
    a.ToggleSelection(1, 0);
    EXPECT_EQ(a.SelectedCount(), 0);
}

TEST(ObjectSelection, AddCopyAndRemoveKeepTheOrderAndCopiesComeUnselected)
{
    CObjectSelectionArray a = List({{1, 0, 0}, {2, 0, 0}});
    a.m_items[0].selected = 1;
    RoomObject selected = At(3, 0);
    selected.selected = 1;
    // AddCopy returns the index of the new last object. The count of 0 shows that the copy lost
    // its mark and that the object selected before was deselected too.
    EXPECT_EQ(a.AddCopy(selected), 2);
    EXPECT_EQ(a.SelectedCount(), 0);
    a.RemoveAt(0);
    ASSERT_EQ(a.m_items.size(), 2u);
    EXPECT_EQ(a.m_items[0].position.x, 2);
    EXPECT_EQ(a.m_items[1].position.x, 3);
    // Equality of lists ignores the selection.
    CObjectSelectionArray b = a;
    b.m_items[0].selected = 1;
    EXPECT_TRUE(a == b);
    b.m_items[1].angle = 1;
    EXPECT_FALSE(a == b);
}

TEST(ObjectSelection, PasteAnchorIsTheSmallestXThenTheLargestYThenTheEarliest)
{
    // In the third case all x are equal and y = 4 wins, at index 1. In the last, two objects share
    // x = 1 and y = 4, so the earlier one is taken. An empty list has no anchor and gives -1.
    struct Case {
        std::vector<Point3D> at;
        int anchor;
    } cases[] = {
        {{}, -1},
        {{{3, 0, 0}, {1, 5, 0}, {2, 9, 0}}, 1},
        {{{1, 0, 0}, {1, 4, 0}, {1, 2, 0}}, 1},
        {{{1, 4, 0}, {2, 0, 0}, {1, 4, 0}}, 0},
    };
    for (const Case& c : cases) {
        std::vector<RoomObject> objects;
        for (const Point3D& p : c.at) objects.push_back(At(p.x, p.y));
        EXPECT_EQ(PasteAnchor(objects), c.anchor);
    }
}

TEST(ObjectSelection, MovingTheGrabbedObjectMovesTheSelectionByTheSameOffset)
{
    std::vector<RoomObject> objects = {At(1, 1), At(2.3, 1.7), At(5, 5)};
    objects[0].selected = objects[1].selected = 1;
    objects[1].position.z = 0.4;
    // The grabbed object goes from (1, 1) to (3, 2), an offset of (2, 1), which takes the second
    // from (2.3, 1.7) to (4.3, 2.7). The target's z of 9 is ignored.
    MoveSelection(objects, 0, Point3D(3, 2, 9), true);
    EXPECT_EQ(objects[0].position, Point3D(3, 2, 0)) << "z never changes";
    EXPECT_NEAR(objects[1].position.x, 4.3, 1e-12);
    EXPECT_NEAR(objects[1].position.y, 2.7, 1e-12);
    EXPECT_EQ(objects[1].position.z, 0.4);
    EXPECT_EQ(objects[2].position, Point3D(5, 5, 0)) << "an unselected object stays";
}

TEST(ObjectSelection, PlanesStandAndHangOnlyTheSelection)
{
    ObjectEditing e;
    e.objects.m_items = {At(1, 1, 0.5), At(2, 2, 0.5)};
    e.objects.m_items[0].selected = 1;
    e.lowerPlane = 0.8;
    e.upperPlane = 3.0;
    EXPECT_TRUE(e.PutOnLowerPlane());
    EXPECT_DOUBLE_EQ(e.objects.m_items[0].position.z, 1.05);
    EXPECT_EQ(e.objects.m_items[1].position.z, 0);
    EXPECT_TRUE(e.HangFromUpperPlane());
    EXPECT_DOUBLE_EQ(e.objects.m_items[0].position.z, 2.75);
    // The object already hangs there, so the call reports no change. A step stored anyway would
    // make the undo below return 2.75 instead of 1.05, the height before the first hanging.
    EXPECT_FALSE(e.HangFromUpperPlane()) << "no change, no undo step";
    ASSERT_TRUE(e.undo.Undo(e.objects));
    EXPECT_DOUBLE_EQ(e.objects.m_items[0].position.z, 1.05);
}

}  // namespace
