// The objects editor's working list: room objects by value with selection operations.
#pragma once

#include <vector>

#include "model/point3d.h"
#include "model/records.h"

struct NearestObject {
    int index = -1;
    int notFound = -1;
};

class CObjectSelectionArray {
public:
    virtual ~CObjectSelectionArray() = default;

    // Selected flag 0 on every object; the count of objects.
    int ClearSelection();
    // Flips the flag of index when found and within the list.
    int ToggleSelection(int index, int notFound);
    // The object whose position lies nearest to (x, y), closer than the square root of
    // 0.5 m; equal distances keep the earlier object.
    NearestObject FindNearest(double x, double y) const;
    // Selects exactly the objects strictly inside the box of a and b; how many.
    int SelectInBox(const Point3D& a, const Point3D& b);
    // Clears the selection and appends an unselected copy; its index.
    int AddCopy(const RoomObject& object);
    void RemoveAt(int index);
    // Replaces the list by unselected copies of source's objects, in order.
    void CopyFrom(const std::vector<RoomObject>& source);
    int SelectedCount() const;

    // The same objects in the same order; selection flags do not count.
    bool operator==(const CObjectSelectionArray& other) const;
    bool SameObjects(const std::vector<RoomObject>& other) const;

    std::vector<RoomObject> m_items;
};

// Every field the editor changes but the selected flag.
bool SameObject(const RoomObject& a, const RoomObject& b);
