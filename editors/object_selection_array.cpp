/*
 * Edits and searches a list of room objects whose selection is a flag inside the object, so there
 * is no separate set of indexes to keep in step. A FindNearest result can go straight to
 * ToggleSelection, which ignores a miss. Box selection and adding a copy both drop the previous
 * selection first. Indexes are plain positions and may name another object once the list has been
 * changed.
 */
#include "editors/object_selection_array.h"

#include <algorithm>

int CObjectSelectionArray::ClearSelection()
{
    for (RoomObject& o : m_items) o.selected = 0;
    return int(m_items.size());
}

int CObjectSelectionArray::ToggleSelection(int index, int notFound)
{
    // A miss arrives as -1 in both values, and either of them is enough to leave the list
    // untouched.
    if (notFound == 0 && index >= 0 && index < int(m_items.size())) {
        int& flag = m_items[size_t(index)].selected;
        flag = flag == 1 ? 0 : 1;
    }
    return 0;
}

NearestObject CObjectSelectionArray::FindNearest(double x, double y) const
{
    NearestObject found;
    double best = 9.9e31;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Point3D& p = m_items[i].position;
        const double d = (y - p.y) * (y - p.y) + (x - p.x) * (x - p.x);
        // Squared distances are compared, so no root is needed. An object 0.7 away along x gives
        // 0.49 and is found; one 0.71 away gives 0.5041 and is not. The strict test against best
        // is what lets the earlier of two equals win.
        if (d < 0.5 && d < best) {
            found = NearestObject{int(i), 0};
            best = d;
        }
    }
    return found;
}

int CObjectSelectionArray::SelectInBox(const Point3D& a, const Point3D& b)
{
    ClearSelection();
    // The corners may come in any order, as a box can be dragged in any direction.
    const double xMin = std::min(a.x, b.x), xMax = std::max(a.x, b.x);
    const double yMin = std::min(a.y, b.y), yMax = std::max(a.y, b.y);
    int count = 0;
    for (RoomObject& o : m_items) {
        const Point3D& p = o.position;
        // An object exactly on an edge stays out, so a box without width or height selects
        // nothing.
        if (xMin < p.x && p.x < xMax && yMin < p.y && p.y < yMax) {
            o.selected = 1;
            ++count;
        }
    }
    return count;
}

int CObjectSelectionArray::AddCopy(const RoomObject& object)
{
    ClearSelection();
    m_items.emplace_back();
    m_items.back() = object;
    return int(m_items.size()) - 1;
}

void CObjectSelectionArray::RemoveAt(int index)
{
    // The index must lie within the list, as it is not checked here. Later objects move down by
    // one, so a loop removing several should run from the end.
    m_items.erase(m_items.begin() + index);
    m_items.shrink_to_fit();
}

void CObjectSelectionArray::CopyFrom(const std::vector<RoomObject>& source)
{
    // The list is emptied before source is read, so source must not be m_items itself.
    m_items.clear();
    for (const RoomObject& o : source) AddCopy(o);
}

int CObjectSelectionArray::SelectedCount() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](const RoomObject& o) { return o.selected == 1; }));
}

bool CObjectSelectionArray::operator==(const CObjectSelectionArray& other) const
{
    return SameObjects(other.m_items);
}

bool CObjectSelectionArray::SameObjects(const std::vector<RoomObject>& other) const
{
    // Passing both ends makes lists of different length unequal, without reading past the shorter
    // one.
    return std::equal(m_items.begin(), m_items.end(), other.begin(), other.end(), SameObject);
}

bool SameObject(const RoomObject& a, const RoomObject& b)
{
    return a.name == b.name && a.position == b.position && a.size == b.size && a.angle == b.angle &&
           a.catalogueIndex == b.catalogueIndex && a.footprint == b.footprint &&
           a.referencePoint == b.referencePoint && a.colour == b.colour;
}
