// The default size of each catalogue entry, read from the object folder's default-size
// file: line i holds x in columns 0-4, y in 6-10 and z in 12-16, in metres.
#pragma once

#include <vector>

#include "model/point3d.h"
#include "platform/cstring.h"

class DefaultSizeTable {
public:
    // Replaces the table with the file's lines; FALSE (and an empty table) when the
    // file cannot be opened.
    bool Load(const CString& path);
    // The size of a catalogue index; (1, 1, 1) for an index the table does not hold.
    Point3D At(int index) const;
    // Stores the size of an index, growing the table with (1, 1, 1) entries up to it.
    void Set(int index, const Point3D& size);
    int Count() const { return int(m_sizes.size()); }

private:
    std::vector<Point3D> m_sizes;
};

// One line of the file: each field read as a leading number, a missing one as 0.
Point3D ParseDefaultSizeLine(const CString& line);
