/*
 * Reads a point set as three byte strings (counts, values and flags) and turns them into the
 * member arrays and statistics. ReadResultFile only finds the names and loads the bytes;
 * ParseResultSet does the rest without touching the disk. The new arrays are built in locals and
 * moved in after the size checks, so a rejected set leaves m_values and m_flags alone.
 */
#include "lighting/calc_results.h"

#include <cstdint>
#include <string>

#include "lighting/result_files.h"
#include "model/binary_file.h"
#include "model/byte_stream.h"
#include "model/room.h"

namespace {

// The value file of a point set; empty for a kind and index that name none.
CString SetFileName(int index, int kind)
{
    // The grid needs index 0, a route passes its index on, and the control points ignore it.
    if (kind == CCalcResults::kindGrid && index == 0) return "recinto.dat";
    if (kind == CCalcResults::kindRoute) return RouteResultFileName(index);
    if (kind == CCalcResults::kindControlPoints) return "info.dat";
    return CString();
}

}  // namespace

int CCalcResults::ReadResultFile(int index, int kind)
{
    const CString name = SetFileName(index, kind);
    if (name.IsEmpty()) return 0;
    std::string counts, values, flags;
    if (CBinaryFile::ReadWholeFile(m_folder + "\\puntos.dat", counts) != 0 ||
        CBinaryFile::ReadWholeFile(m_folder + "\\" + name, values) != 0 ||
        CBinaryFile::ReadWholeFile(m_folder + "\\F" + name, flags) != 0)
        return 0;
    return ParseResultSet(kind, counts, values, flags);
}

int CCalcResults::ParseResultSet(int kind, const std::string& counts, const std::string& valueBytes,
                                 const std::string& flagBytes)
{
    ByteReader header(counts);
    int n = 0, m = 0, k = 0;
    if (!header.Int(n) || !header.Int(m) || !header.Int(k)) return 0;
    if (kind == kindGrid) {
        m_columns = n;
        m_rows = n;
    } else if (kind == kindRoute) {
        m_columns = m;
        m_rows = 1;
    } else if (kind == kindControlPoints) {
        m_columns = k;
        m_rows = 1;
    } else {
        return 0;
    }
    if (m_columns < 0 || m_rows < 0) return 0;
    const int64_t count = int64_t(m_columns) * m_rows;
    // Eight bytes per value and one per flag: a grid with n = 3 needs 72 and 9 bytes. Longer files
    // pass and the surplus is not read.
    if (int64_t(valueBytes.size()) / 8 < count || int64_t(flagBytes.size()) < count) return 0;

    std::vector<double> values(size_t(count), 0.0);
    std::vector<BYTE> flags(size_t(count), 0);
    ByteReader valueReader(valueBytes);
    size_t item = 0;
    for (int c = 0; c < m_columns; ++c) {
        for (int i = 0; i < m_rows; ++i, ++item) {
            // With 4 rows, the first value of column 1 (item 4 in the file) lands at 4 + 3 = 7.
            // Sets with one row keep their order.
            const size_t at = size_t(c) * size_t(m_rows) + size_t(m_rows - 1 - i);
            double v = 0.0;
            valueReader.Double(v);
            // The comparison is false for NaN too, so both NaN and negative values become 0.
            values[at] = v >= 0.0 ? v : 0.0;
            flags[at] = BYTE(flagBytes[item]);
        }
    }
    m_values = std::move(values);
    m_flags = std::move(flags);

    if (m_room) {
        m_extentX = m_room->m_maxX - m_room->m_minX;
        m_extentY = m_room->m_maxY - m_room->m_minY;
    }
    double maximum = -1.0, minimum = 9e34, sum = 0.0, reached = 0.0;
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (m_flags[i] != 0) continue;
        if (m_values[i] > maximum) maximum = m_values[i];
        if (m_values[i] < minimum) minimum = m_values[i];
        sum += m_values[i];
        reached += 1.0;
    }
    for (size_t i = 0; i < m_values.size(); ++i)
        if (m_flags[i] != 0) m_values[i] = minimum;
    m_reachedCount = reached;
    if (reached != 0.0) {
        // Keeps maximum above minimum when all reached points are equal: with 5 everywhere the
        // range is 5 to 5.001, while the mean stays 5.
        if (maximum == minimum) maximum += 0.001;
        m_mean = sum / reached;
    } else {
        maximum = 0.001;
        minimum = 0.0;
        m_mean = 0.0;
    }
    m_maximum = maximum;
    m_minimum = minimum;
    return 1;
}
