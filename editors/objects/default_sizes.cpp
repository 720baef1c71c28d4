/*
 * Turns fixed-column text lines into a table of sizes indexed by line, which At reads and Set
 * overrides or extends in memory, without writing back to the file.
 */
#include "editors/objects/default_sizes.h"

#include "platform/file.h"
#include "roomview/color_edit.h"

namespace {

const Point3D kUnitSize(1.0, 1.0, 1.0);

double Field(const CString& line, int first)
{
    // A line of 10 characters has x and y, but z starts at column 12 and becomes 0.
    return line.GetLength() > first ? LeadingDecimal(line.Mid(first, 5)) : 0.0;
}

}  // namespace

Point3D ParseDefaultSizeLine(const CString& line)
{
    return Point3D(Field(line, 0), Field(line, 6), Field(line, 12));
}

bool DefaultSizeTable::Load(const CString& path)
{
    m_sizes.clear();
    CStdioFile f;
    if (!f.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeText)) return false;
    CString line;
    while (f.ReadString(line)) m_sizes.push_back(ParseDefaultSizeLine(line));
    return true;
}

Point3D DefaultSizeTable::At(int index) const
{
    return index >= 0 && index < Count() ? m_sizes[size_t(index)] : kUnitSize;
}

void DefaultSizeTable::Set(int index, const Point3D& size)
{
    if (index < 0) return;
    // With 3 entries, setting index 5 grows the table to 6, and entries 3 and 4 get the unit size.
    if (index >= Count()) m_sizes.resize(size_t(index) + 1, kUnitSize);
    m_sizes[size_t(index)] = size;
}
