/*
 * Converts a room outline between its vertex and arc lists and one fixed-width record, in both
 * directions. The layout is "TK3", a count, three fields per vertex, a second count, four arc
 * fields per vertex and two heights, so each offset follows from the vertex count. Writing stops
 * at the first value that does not fit. Reading must settle the vertex count against the length
 * first, since the field readers take their offsets unchecked. Both directions fill a local result
 * and hand it over only on success.
 */
#include "editors/room/outline_file.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "model/binary_file.h"
#include "platform/cstring.h"
#include "platform/ddx.h"

namespace {

constexpr size_t kField = 10;
constexpr size_t kFixedBytes = 43;     // magic, two counts, two heights
// A triangle has 4 stored vertices, so its file is 43 + 4 * 70 = 323 bytes.
constexpr size_t kVertexBytes = 70;    // 3 fields of the vertex, 4 of its arc
constexpr size_t kMinVertices = 4;     // a triangle, stored closed

// Pads with NULs up to the width, which FieldText cuts off again. Text that is too long is refused
// before anything is appended.
bool AppendField(std::string& bytes, const CString& text, size_t width)
{
    if (size_t(text.GetLength()) > width) return false;
    bytes += static_cast<const char*>(text);
    bytes.append(width - size_t(text.GetLength()), '\0');
    return true;
}

// A value that rounds to zero is written without a sign: the reader refuses "-0.00".
double UnsignedZero(double value)
{
    return std::fabs(value) < 0.005 ? 0.0 : value;
}

// The format pads to 10 characters but lets longer numbers grow, so the length test is what
// refuses them: 9999999.99 fits, 10000000.00 does not.
bool AppendNumber(std::string& bytes, double value)
{
    CString text;
    text.Format("%10.2f", UnsignedZero(value));
    return size_t(text.GetLength()) == kField && AppendField(bytes, text, kField);
}

bool AppendCount(std::string& bytes, size_t count)
{
    CString text;
    text.Format("%010d", int(count));
    return AppendField(bytes, text, kField);
}

// The last byte stays a NUL, which leaves 9 characters for the number: 2.8 is stored as "2.80" and
// six NULs.
bool AppendHeight(std::string& bytes, double value)
{
    CString text;
    text.Format("%.2f", UnsignedZero(value));
    return AppendField(bytes, text, kField - 1) && AppendField(bytes, "", 1);
}

// The arc record an arc number names, when it names one.
const double* ArcRecord(double number, const std::vector<double>& arcs)
{
    if (number == 0.0) return nullptr;
    const size_t index = size_t(number) - 1;
    return arcs.data() + 4 * index;
}

// With 8 doubles in arcs, 0, 1 and 2 pass while 2.5 and 3 do not. ArcRecord does not check its
// index and relies on this test.
bool IsArcNumber(double number, const std::vector<double>& arcs)
{
    return number == 0.0 ||
           (number >= 1.0 && number == std::floor(number) && number * 4.0 <= double(arcs.size()));
}

// A field up to its first NUL.
std::string FieldText(const std::string& bytes, size_t at)
{
    const std::string field = bytes.substr(at, kField);
    return field.substr(0, field.find('\0'));
}

bool ReadNumber(const std::string& bytes, size_t at, double& value)
{
    return pv::ParseExchangeDouble(FieldText(bytes, at).c_str(), value) && std::isfinite(value);
}

bool ReadCount(const std::string& bytes, size_t at, int& value)
{
    return pv::ParseExchangeInt(FieldText(bytes, at).c_str(), value);
}

bool ReadNumbers(const std::string& bytes, size_t at, size_t count, std::vector<double>& numbers)
{
    numbers.resize(count);
    for (size_t i = 0; i < count; ++i)
        if (!ReadNumber(bytes, at + kField * i, numbers[i])) return false;
    return true;
}

// The vertex count the counts and the length agree on, or 0.
size_t VertexCount(const std::string& bytes)
{
    int n1 = 0;
    if (bytes.size() < kFixedBytes || bytes.compare(0, 3, "TK3") != 0 || !ReadCount(bytes, 3, n1)) return 0;
    if (n1 <= 0 || n1 % 3 != 0) return 0;
    const size_t vertices = size_t(n1 / 3);
    int n2 = 0;
    // The exact length must be known before the second count is read, because its offset depends
    // on the vertex count.
    if (vertices < kMinVertices || bytes.size() != kFixedBytes + kVertexBytes * vertices) return 0;
    if (!ReadCount(bytes, 13 + 30 * vertices, n2) || size_t(n2) != 4 * vertices) return 0;
    return vertices;
}

// Vertices in metres with height 0 and arcs numbered in wall order; the arc of a number
// is the arc-block entry of the last vertex holding it.
bool BuildOutline(const std::vector<double>& vertexBlock, const std::vector<double>& arcBlock,
                  OutlineFileData& data)
{
    const size_t vertices = vertexBlock.size() / 3;
    for (size_t j = 0; j < vertices; ++j) {
        const double number = vertexBlock[3 * j + 2];
        if (number < 0.0 || number != std::floor(number)) return false;
        // A number belongs to the wall ending at its vertex, and no wall in the list ends at
        // vertex 0, so a number there is dropped.
        const bool isArc = j > 0 && number != 0.0;
        data.outline.insert(data.outline.end(), {vertexBlock[3 * j] * 0.01, vertexBlock[3 * j + 1] * 0.01,
                                                 isArc ? double(data.arcs.size() / 4 + 1) : 0.0, 0.0});
        if (!isArc) continue;
        // If vertices 2 and 4 both hold 7, they become arcs 1 and 2, and both take their values
        // from entry 4 of the arc block.
        size_t last = j;
        for (size_t m = j + 1; m < vertices; ++m)
            if (vertexBlock[3 * m + 2] == number) last = m;
        for (size_t c = 0; c < 4; ++c) data.arcs.push_back(arcBlock[4 * last + c] * 0.01);
    }
    return true;
}

}  // namespace

bool FormatOutlineFile(const OutlineFileData& data, std::string& bytes)
{
    const size_t vertices = data.outline.size() / 4;
    std::string out = "TK3";
    bool fits = AppendCount(out, 3 * vertices);
    for (size_t i = 0; i < vertices && fits; ++i) {
        const double* v = data.outline.data() + 4 * i;
        fits = IsArcNumber(v[2], data.arcs) && AppendNumber(out, v[0] * 100.0) && AppendNumber(out, v[1] * 100.0) &&
               AppendNumber(out, v[2]);
    }
    fits = fits && AppendCount(out, 4 * vertices);
    // Reached with fits still true only when the loop above has checked each arc number. A vertex
    // without an arc gets four zeros, which keeps the block at four fields per vertex.
    for (size_t i = 0; i < vertices && fits; ++i) {
        const double* arc = ArcRecord(data.outline[4 * i + 2], data.arcs);
        for (size_t c = 0; c < 4 && fits; ++c) fits = AppendNumber(out, arc ? arc[c] * 100.0 : 0.0);
    }
    fits = fits && AppendHeight(out, data.roomHeight) && AppendHeight(out, data.workPlaneHeight);
    if (fits) bytes = out;
    return fits;
}

bool ParseOutlineFile(const std::string& bytes, OutlineFileData& data)
{
    const size_t vertices = VertexCount(bytes);
    if (vertices == 0) return false;
    std::vector<double> vertexBlock;
    std::vector<double> arcBlock;
    OutlineFileData read;
    const size_t arcsAt = 23 + 30 * vertices;
    const size_t heightsAt = 23 + 70 * vertices;
    if (!ReadNumbers(bytes, 13, 3 * vertices, vertexBlock) || !ReadNumbers(bytes, arcsAt, 4 * vertices, arcBlock) ||
        !ReadNumber(bytes, heightsAt, read.roomHeight) || !ReadNumber(bytes, heightsAt + kField, read.workPlaneHeight) ||
        !BuildOutline(vertexBlock, arcBlock, read))
        return false;
    data = std::move(read);
    return true;
}

int ReadOutlineFile(const char* path, OutlineFileData& data)
{
    std::string bytes;
    if (CBinaryFile::ReadWholeFile(path, bytes) != 0) return 49;
    return ParseOutlineFile(bytes, data) ? 0 : 71;
}

int WriteOutlineFile(const char* path, const OutlineFileData& data)
{
    std::string bytes;
    // Formatting comes first, so an outline that does not fit never reaches the file.
    return FormatOutlineFile(data, bytes) && CBinaryFile::ReplaceFile(path, bytes) == 0 ? 0 : 423;
}
