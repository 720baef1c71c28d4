#include "lighting/calc_results.h"

#include <cstdint>
#include <string>

#include "lighting/result_files.h"
#include "model/byte_stream.h"
#include "model/room.h"
#include "platform/file.h"

namespace {

// The first `count` items of `size` bytes of a file; false when it cannot be
// opened or is shorter.
bool ReadItems(const CString& path, int64_t count, int size, std::string& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    if (file.GetLength() / size < count) return false;
    bytes.assign(size_t(count * size), '\0');
    return bytes.empty() || file.Read(bytes.data(), UINT(bytes.size())) == bytes.size();
}

}  // namespace

int CCalcResults::ReadResultFile(int index, int kind)
{
    std::string counts;
    if (!ReadItems(m_folder + "\\puntos.dat", 3, 4, counts)) return 0;
    ByteReader header(counts);
    int n = 0, m = 0, k = 0;
    header.Int(n);
    header.Int(m);
    header.Int(k);

    CString name;
    if (kind == kindGrid && index == 0) {
        name = "recinto.dat";
        m_columns = n;
        m_rows = n;
    } else if (kind == kindRoute) {
        name = RouteResultFileName(index);
        m_columns = m;
        m_rows = 1;
    } else if (kind == kindControlPoints) {
        name = "info.dat";
        m_columns = k;
        m_rows = 1;
    } else {
        return 0;
    }
    if (m_columns < 0 || m_rows < 0) return 0;
    const int64_t count = int64_t(m_columns) * m_rows;
    std::string valueBytes, flagBytes;
    if (!ReadItems(m_folder + "\\" + name, count, 8, valueBytes)) return 0;
    if (!ReadItems(m_folder + "\\F" + name, count, 1, flagBytes)) return 0;

    std::vector<double> values(size_t(count), 0.0);
    std::vector<BYTE> flags(size_t(count), 0);
    ByteReader valueReader(valueBytes);
    size_t item = 0;
    for (int c = 0; c < m_columns; ++c) {
        for (int i = 0; i < m_rows; ++i, ++item) {
            const size_t at = size_t(c) * size_t(m_rows) + size_t(m_rows - 1 - i);
            double v = 0.0;
            valueReader.Double(v);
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
