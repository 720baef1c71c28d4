/*
 * Turns the bytes of an EULUMDAT or catalogue file into one intensity table, stored plane after
 * plane, with gamma running from 0 to 180 and C planes evenly stepped around the full turn. Each
 * parser clears the object, checks counts, angles and values, stores the fields and ends in
 * NormalizePhotometry, which fills in what the file left out. The EULUMDAT path first evens out
 * irregular angles and mirrors half-turn data in a PlaneSet. Input that is refused leaves the
 * object cleared apart from its path and coding variant, and the variant must be set before
 * catalogue data is decoded.
 */
#include "lighting/photometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "lighting/photometry_code.h"
#include "model/binary_file.h"

namespace {

// Bounds of what a file may ask for: steps below these are out of range.
constexpr double kPhotometryMinGammaStep = 0.1;
constexpr double kPhotometryMinCStep = 0.5;
// The two counts follow from the smallest steps: 360 / 0.5 gives 720 planes, and 180 / 0.1 + 1
// gives 1801 gamma values.
constexpr int kPhotometryMaxPlanes = 720;
constexpr int kPhotometryMaxGammaCount = 1801;
constexpr double kPhotometryAngleTolerance = 1e-6;
// Plane angles written with two decimals may stray this far from an even step.
constexpr double kPhotometryEvenTolerance = 0.01;

bool Near(double a, double b) { return std::fabs(a - b) <= kPhotometryAngleTolerance; }

// Lines of an EULUMDAT file, numbered from 1; carriage returns are left out.
class EulumdatLines {
public:
    // Keeps a reference to the bytes and not a copy, so the string must outlive this object.
    explicit EulumdatLines(const std::string& bytes) : m_bytes(bytes)
    {
        m_starts.push_back(0);
        for (size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n') m_starts.push_back(i + 1);
    }
    // One less than the number of lines, since text after the last line feed, even if empty,
    // counts as a line.
    int64_t LineFeeds() const { return int64_t(m_starts.size()) - 1; }
    bool Exists(int64_t line) const { return line >= 1 && line <= int64_t(m_starts.size()); }
    CString Text(int64_t line) const
    {
        // A line past the end reads as empty text, so callers for whom a missing line matters have
        // to ask Exists or LineFeeds first.
        if (!Exists(line)) return CString();
        std::string text;
        for (size_t i = m_starts[size_t(line - 1)]; i < m_bytes.size() && m_bytes[i] != '\n'; ++i)
            if (m_bytes[i] != '\r') text += m_bytes[i];
        return CString(text);
    }
    double Number(int64_t line) const { return pv::ParseDouble(Text(line)); }
    int Integer(int64_t line) const { return pv::ParseInt(Text(line)); }

private:
    const std::string& m_bytes;
    std::vector<size_t> m_starts;
};

// Held planes as read: angles (ascending, unwrapped past 360 where needed) and
// plane-major intensities of ng gamma values each.
struct PlaneSet {
    std::vector<double> angles;
    std::vector<double> values;
    int ng = 0;
    const double* Plane(size_t p) const { return values.data() + p * size_t(ng); }
};

// Plane angles of a held set are equally spaced.
bool EvenlySpaced(const std::vector<double>& angles)
{
    for (size_t i = 2; i < angles.size(); ++i)
        if (!Near(angles[i] - angles[i - 1], angles[1] - angles[0])) return false;
    return true;
}

// Resamples unevenly spaced planes to the smallest listed distance (shrunk so
// that it divides the span), interpolating linearly between neighbouring planes.
// With fullTurn the set wraps: the first plane stands again at first + 360.
bool ResampleEvenPlanes(PlaneSet& set, bool fullTurn)
{
    std::vector<double> angles = set.angles;
    std::vector<double> values = set.values;
    // The repeated first plane closes the circle, so the gap from the last plane back to the first
    // counts in the smallest distance and can be interpolated across.
    if (fullTurn) {
        angles.push_back(angles.front() + 360.0);
        values.insert(values.end(), set.values.begin(), set.values.begin() + set.ng);
    }
    double smallest = 360.0;
    for (size_t i = 1; i < angles.size(); ++i) smallest = std::min(smallest, angles[i] - angles[i - 1]);
    if (smallest < kPhotometryMinCStep) return false;
    const double first = angles.front(), span = angles.back() - first;
    // Planes at 0, 20, 50 and 90 have a smallest distance of 20; 90 / 20 rounds up to 5 steps of
    // 18. The 1e-9 stops a quotient a hair above a whole number from adding a step.
    const int steps = int(std::ceil(span / smallest - 1e-9));
    const double step = span / steps;
    // In a full turn the plane at first + 360 would repeat the first one, so it is left out; an
    // open span keeps both ends.
    const int planes = fullTurn ? steps : steps + 1;
    PlaneSet out;
    out.ng = set.ng;
    out.values.assign(size_t(planes) * size_t(set.ng), 0.0);
    // The target angles rise, so k only moves forward. The limit k + 2 keeps k + 1 a valid upper
    // neighbour even for the last target.
    size_t k = 0;
    for (int j = 0; j < planes; ++j) {
        const double c = first + j * step;
        while (k + 2 < angles.size() && angles[k + 1] <= c) ++k;
        const double w = std::clamp((c - angles[k]) / (angles[k + 1] - angles[k]), 0.0, 1.0);
        for (int g = 0; g < set.ng; ++g) {
            const double a = values[k * size_t(set.ng) + size_t(g)];
            const double b = values[(k + 1) * size_t(set.ng) + size_t(g)];
            out.values[size_t(j) * size_t(set.ng) + size_t(g)] = a + w * (b - a);
        }
        out.angles.push_back(c);
    }
    set = std::move(out);
    return true;
}

// Completes the held half of a symmetric file to a full turn from C0, each added
// plane the mirror image of a held one: about the C0-C180 plane, C(360 - c) = C(c)
// (symmetry 2), or about the C90-C270 plane, C(180 - c) = C(c), the held planes
// running from C270 through C0 to C90 (symmetry 3).
void MirrorToFullTurn(PlaneSet& set, int symmetry)
{
    // Needs at least two evenly spaced planes, which HeldSpanFits and the resampling before this
    // call provide.
    const double step = set.angles[1] - set.angles[0];
    const int n = int(std::lround(360.0 / step));
    const int held = int(set.angles.size());
    PlaneSet out;
    out.ng = set.ng;
    for (int j = 0; j < n; ++j) {
        const double c = j * step;
        double source;
        if (symmetry == 2) {
            // With planes every 30 degrees, C270 is taken from C90.
            source = c <= 180.0 + kPhotometryAngleTolerance ? c : 360.0 - c;
        } else {
            // The held angles run from 270 to 450, so those from C0 to C90 are looked up 360
            // higher. At a step of 30, C120 maps to 420, which is held plane 5 and stands for C60.
            source = c <= 90.0 + kPhotometryAngleTolerance ? c + 360.0
                   : c >= 270.0 - kPhotometryAngleTolerance ? c : 180.0 - c + 360.0;
        }
        const int p = std::clamp(int(std::lround((source - set.angles[0]) / step)), 0, held - 1);
        out.angles.push_back(c);
        out.values.insert(out.values.end(), set.Plane(size_t(p)), set.Plane(size_t(p)) + set.ng);
    }
    set = std::move(out);
}

// First and last present plane of each symmetry: first index (0-based) and count.
bool HeldPlanes(int symmetry, int mc, int& first, int& count)
{
    // The index refers to the file's list of mc angles. With mc = 12, symmetry 3 starts at entry 9
    // (C270) and takes 7 planes, running past the end of the list, so the caller wraps the index.
    switch (symmetry) {
    case 0: first = 0; count = mc; return true;
    case 1: first = 0; count = 1; return true;
    case 2: first = 0; count = mc / 2 + 1; return true;
    case 3: first = (mc / 4) * 3; count = mc / 2 + 1; return true;
    case 4: first = 0; count = mc / 4 + 1; return true;
    default: return false;
    }
}

// The held angles must span what the symmetry says they span.
bool HeldSpanFits(int symmetry, const std::vector<double>& angles)
{
    const double first = angles.front(), last = angles.back();
    switch (symmetry) {
    case 0: return Near(first, 0.0) && last < 360.0 - kPhotometryAngleTolerance;
    case 1: return true;
    case 2: return Near(first, 0.0) && Near(last, 180.0);
    case 3: return Near(first, 270.0) && Near(last, 450.0);
    default: return Near(first, 0.0) && Near(last, 90.0);
    }
}

// Reads the held planes' angles at their true positions; false when an angle is
// out of range or the angles do not ascend.
bool ReadPlaneAngles(const EulumdatLines& lines, int64_t firstLine, int symmetry, int mc,
                     std::vector<double>& angles)
{
    int first = 0, count = 0;
    if (!HeldPlanes(symmetry, mc, first, count) || count > mc) return false;
    for (int i = 0; i < count; ++i) {
        double a = lines.Number(firstLine + (first + i) % mc);
        if (!std::isfinite(a) || a < 0.0 || a >= 360.0) return false;
        if (symmetry == 1) a = 0.0;  // one plane stands for every direction
        // Going from C330 on to C0 lowers the angle, so 360 is added to keep the series ascending.
        // An angle still not above its predecessor is refused on the next line.
        if (!angles.empty() && a <= angles.back()) a += 360.0;
        if (!angles.empty() && a <= angles.back()) return false;
        angles.push_back(a);
    }
    // Testing the first gap is enough here: the later ones either equal it or are measured by
    // ResampleEvenPlanes.
    if (count > 1 && angles[1] - angles[0] < kPhotometryMinCStep) return false;
    return HeldSpanFits(symmetry, angles);
}

// Listed gamma angles: ascending, within 0..180.
bool GammaAnglesFit(const std::vector<double>& gammas)
{
    for (size_t i = 0; i < gammas.size(); ++i) {
        if (!std::isfinite(gammas[i]) || gammas[i] < 0.0 || gammas[i] > 180.0 + kPhotometryAngleTolerance)
            return false;
        // A repeated or descending angle gives a difference of zero or less and fails here too.
        if (i > 0 && gammas[i] - gammas[i - 1] < kPhotometryMinGammaStep) return false;
    }
    return true;
}

// Equal gamma steps from listed angles: the smallest listed distance, linear
// interpolation, the plane's last value beyond the list.
void ResampleGamma(PlaneSet& set, const std::vector<double>& listed, double& step)
{
    // Starts above any possible gap. A single listed angle leaves it at 365, which Normalizable
    // then refuses.
    step = 365.0;
    for (size_t i = 1; i < listed.size(); ++i) step = std::min(step, listed[i] - listed[i - 1]);
    const int ng = set.ng;
    // Angles 0, 10, 25 and 45 give a step of 10 and five values, at 0 to 40. The one at 20 lies
    // between 10 and 25 and takes two thirds of the way from the second value to the third.
    const int newNg = int((listed.back() - listed.front()) / step) + 1;
    std::vector<double> values(set.angles.size() * size_t(newNg));
    for (size_t p = 0; p < set.angles.size(); ++p) {
        const double* v = set.Plane(p);
        for (int j = 0; j < newNg; ++j) {
            const double gj = listed.front() + j * step;
            // Stands when no interval holds gj, as at the last listed angle itself, because the
            // intervals exclude their upper end.
            double value = v[ng - 1];
            for (int k = 0; k + 1 < ng; ++k) {
                if (listed[size_t(k)] <= gj && gj < listed[size_t(k) + 1]) {
                    value = v[k] + (gj - listed[size_t(k)]) * (v[k + 1] - v[k]) /
                                       (listed[size_t(k) + 1] - listed[size_t(k)]);
                    break;
                }
            }
            values[p * size_t(newNg) + size_t(j)] = value;
        }
    }
    set.values = std::move(values);
    set.ng = newNg;
}

// The header field at offset..offset+width, cut at its first "*".
CString CatalogField(const std::string& bytes, size_t offset, size_t width)
{
    // substr throws when the offset lies past the end, so the length of the header has to be
    // checked before fields are read.
    std::string field = bytes.substr(offset, width);
    size_t star = field.find('*');
    if (star != std::string::npos) field.resize(star);
    return CString(field);
}

}  // namespace

void CPhotometry::Clear()
{
    // Saved first because the assignment below resets every member to its default.
    const CString path = m_path;
    const int variant = m_codingVariant;
    *this = CPhotometry();
    m_path = path;
    m_codingVariant = variant;
}

int CPhotometry::ReadEulumdat(const char* path)
{
    // Set ahead of Clear, which carries it over, so the path is known even when reading fails.
    m_path = path;
    Clear();
    std::string bytes;
    if (CBinaryFile::ReadWholeFile(path, bytes) == 1) return eulumdatCannotOpen;
    return ParseEulumdat(bytes);
}

int CPhotometry::ParseEulumdat(const std::string& bytes)
{
    Clear();
    const EulumdatLines lines(bytes);
    if (lines.LineFeeds() < 42) return eulumdatUnreadable;
    const int symmetry = lines.Integer(3);
    const int mc = lines.Integer(4);
    const int ng = lines.Integer(6);
    const double dg = lines.Number(7);
    const int lampSets = lines.Integer(26);
    // The counts are bounded before they size any array. The step test is written as a negation so
    // that NaN is refused; a step of 0 means that the gamma angles are taken from the list.
    if (symmetry < 0 || symmetry > 4 || mc < 1 || mc > kPhotometryMaxPlanes || ng < 1 ||
        ng > kPhotometryMaxGammaCount || lampSets < 0 || lampSets > lines.LineFeeds() ||
        !(dg == 0.0 || (dg >= kPhotometryMinGammaStep && dg <= 180.0)))
        return eulumdatUnreadable;
    const int64_t cLine = 37 + 6 * int64_t(lampSets);
    const int64_t gammaLine = cLine + mc;
    const int64_t valueLine = gammaLine + ng;
    if (lines.LineFeeds() < gammaLine - 1 || lines.LineFeeds() < valueLine - 1) return eulumdatUnreadable;

    PlaneSet set;
    set.ng = ng;
    if (!ReadPlaneAngles(lines, cLine, symmetry, mc, set.angles)) return eulumdatUnreadable;
    std::vector<double> gammas;
    // With a constant step just the first angle is read and the last is computed from it, which is
    // enough for the range check below.
    for (int i = 0; i < (dg == 0.0 ? ng : 1); ++i) gammas.push_back(lines.Number(gammaLine + i));
    if (dg > 0.0 && ng > 1) gammas.push_back(gammas.front() + (ng - 1) * dg);
    if (!GammaAnglesFit(gammas)) return eulumdatUnreadable;
    // Intensities missing at the end of a short file stay 0 and are not an error; the angle lists,
    // by contrast, must be complete.
    set.values.assign(set.angles.size() * size_t(ng), 0.0);
    for (size_t i = 0; i < set.values.size() && lines.Exists(valueLine + int64_t(i)); ++i) {
        set.values[i] = lines.Number(valueLine + int64_t(i));
        if (!std::isfinite(set.values[i])) return eulumdatUnreadable;
    }

    m_luminaireName = lines.Text(9);
    m_length = lines.Integer(13);
    m_width = lines.Integer(14);
    m_height = lines.Integer(15);
    m_lightOutputRatio = lines.Text(23);
    // Each lamp set overwrites the one before, so the last set's data remain; without sets the
    // fields keep their defaults.
    for (int i = 0; i < lampSets; ++i) {
        const int64_t at = 27 + 6 * int64_t(i);
        m_lampCount = short(lines.Integer(at));
        m_lampType = lines.Text(at + 1);
        m_lampFlux = lines.Number(at + 2);
        m_colourTemperature = lines.Text(at + 3);
        m_colourRendering = lines.Text(at + 4);
        m_lampWattage = short(lines.Integer(at + 5));
    }

    int result = eulumdatRead;
    m_firstGamma = gammas.front();
    m_lastGamma = m_firstGamma + (ng - 1) * dg;
    m_gammaStep = dg;
    if (dg == 0.0) {
        ResampleGamma(set, gammas, m_gammaStep);
        m_lastGamma = gammas.back();
        result = eulumdatResampled;
    }
    // Must come before the mirroring, which finds planes by dividing by a single step. Symmetry 0
    // covers the whole turn and wraps, while the others keep their two end planes.
    if (set.angles.size() > 2 && !EvenlySpaced(set.angles) && !ResampleEvenPlanes(set, symmetry == 0)) {
        Clear();
        return eulumdatUnreadable;
    }
    // Symmetries 1 and 4 are completed by NormalizePhotometry instead.
    if (symmetry == 2 || symmetry == 3) MirrorToFullTurn(set, symmetry);

    m_gammaCount = set.ng;
    m_planeCount = int(set.angles.size());
    m_cAngles = std::move(set.angles);
    m_intensity = std::move(set.values);
    m_cStep = m_planeCount == 1 ? 180.0 : m_cAngles[1] - m_cAngles[0];
    NormalizePhotometry();
    // NormalizePhotometry returns nothing and refuses a table by clearing it, which shows here in
    // the plane count.
    return m_planeCount > 0 ? result : eulumdatUnreadable;
}

void CPhotometry::ReadCatalogPhotometry(const char* path)
{
    m_path = path;
    Clear();
    std::string bytes;
    if (CBinaryFile::ReadWholeFile(path, bytes) == 0) ParseCatalogPhotometry(bytes);
}

void CPhotometry::ParseCatalogPhotometry(const std::string& bytes)
{
    Clear();
    const int64_t length = int64_t(bytes.size());
    if (length < int64_t(kCatalogHeaderSize)) return;

    int planes = pv::ParseInt(CatalogField(bytes, 50, 2));
    // A zero in the two-character count sends the reader to the single character at 111.
    if (planes == 0) planes = pv::ParseInt(CatalogField(bytes, 111, 1));
    const double first = pv::ParseDouble(CatalogField(bytes, 112, 5));
    const double last = pv::ParseDouble(CatalogField(bytes, 117, 5));
    const double step = pv::ParseDouble(CatalogField(bytes, 122, 5));
    // Written as negated ranges so that NaN in a step or an angle is refused as well.
    if (planes < 1 || planes > kPhotometryMaxPlanes || !(step >= kPhotometryMinGammaStep && step <= 180.0) ||
        !(first >= 0.0 && last >= first && last <= 180.0))
        return;
    const int ng = int((last - first) / step) + 1;
    // Each plane is one group for its angle followed by ng for its values: 0 to 90 by 5 gives 19
    // values, so 4 planes take 80 groups. The length test below keeps the group pointer inside the
    // data.
    const int64_t groups = int64_t(ng + 1) * planes;
    if (length < int64_t(kCatalogHeaderSize) + groups * kPhotometryGroupSize) return;

    std::vector<double> angles(size_t(planes), 0.0), values(size_t(planes) * size_t(ng), 0.0);
    const char* group = bytes.data() + kCatalogHeaderSize;
    for (int p = 0; p < planes; ++p) {
        angles[size_t(p)] = pv::ParseDouble(DecodePhotometryGroup(group, m_codingVariant));
        group += kPhotometryGroupSize;
        for (int g = 0; g < ng; ++g, group += kPhotometryGroupSize)
            values[size_t(p) * size_t(ng) + size_t(g)] = pv::ParseDouble(DecodePhotometryGroup(group, m_codingVariant));
    }
    // One value that is not finite drops the whole table before any field is stored. Plane angles
    // are not tested here, since Normalizable refuses those.
    for (double v : values)
        if (!std::isfinite(v)) return;

    m_lampType = CatalogField(bytes, 0, 50);
    m_height = pv::ParseInt(CatalogField(bytes, 52, 5));
    m_length = pv::ParseInt(CatalogField(bytes, 60, 5));
    m_width = pv::ParseInt(CatalogField(bytes, 65, 5));
    m_colourTemperature = CatalogField(bytes, 70, 20);
    m_colourRendering = CatalogField(bytes, 90, 2);
    m_lightOutputRatio = CatalogField(bytes, 92, 4);
    m_lampWattage = short(pv::ParseInt(CatalogField(bytes, 96, 7)));
    m_lampFlux = pv::ParseDouble(CatalogField(bytes, 103, 7));
    m_lampCount = short(pv::ParseInt(CatalogField(bytes, 110, 1)));
    m_firstGamma = first;
    m_lastGamma = last;
    m_gammaStep = step;
    m_gammaCount = ng;
    m_planeCount = planes;
    m_cAngles = std::move(angles);
    m_intensity = std::move(values);
    m_cStep = planes == 1 ? 180.0 : m_cAngles[1] - m_cAngles[0];
    NormalizePhotometry();
}

namespace {

// Planes of the table are consistent, their angles ascend from C0 in a usable
// step, and the gamma series fits in 0..180.
bool Normalizable(const CPhotometry& ph)
{
    const int m = ph.m_planeCount, ng = ph.m_gammaCount;
    if (m < 1 || m > kPhotometryMaxPlanes || ng < 1 || ng > kPhotometryMaxGammaCount) return false;
    // The later steps index both arrays by plane and gamma without checks, so the sizes must match
    // the counts exactly.
    if (ph.m_intensity.size() != size_t(m) * size_t(ng) || ph.m_cAngles.size() != size_t(m)) return false;
    if (!(ph.m_gammaStep >= kPhotometryMinGammaStep && ph.m_gammaStep <= 180.0)) return false;
    if (!(ph.m_firstGamma >= 0.0 && ph.m_lastGamma <= 180.0 + kPhotometryAngleTolerance)) return false;
    if (!Near(ph.m_cAngles[0], 0.0)) return false;
    if (m == 1) return true;
    // Plane p must stand at p x C step: the intensity finds its planes that way.
    const double step = ph.m_cAngles[1] - ph.m_cAngles[0];
    if (!(step >= kPhotometryMinCStep)) return false;
    // Each angle is compared with p * step and not with its neighbour, so small deviations cannot
    // add up along the turn.
    for (int p = 1; p < m; ++p)
        if (!(std::fabs(ph.m_cAngles[size_t(p)] - p * step) <= kPhotometryEvenTolerance)) return false;
    // A plane at 360 would stand for C0 a second time.
    return ph.m_cAngles.back() < 360.0 - kPhotometryAngleTolerance;
}

// Re-lays the table for a new gamma count: each plane gets `leadingZeros` zeros
// in front, keeps as many of its values as fit and is padded with zeros.
void RelayGamma(std::vector<double>& table, int planes, int ng, int newNg, int leadingZeros)
{
    // A new table is needed because the distance between planes changes with the gamma count.
    // Three values with newNg 5 and two leading zeros become 0, 0, a, b, c.
    std::vector<double> out(size_t(planes) * size_t(newNg), 0.0);
    for (int p = 0; p < planes; ++p)
        for (int g = 0; g < ng && g + leadingZeros < newNg; ++g)
            out[size_t(p) * size_t(newNg) + size_t(g + leadingZeros)] = table[size_t(p) * size_t(ng) + size_t(g)];
    table = std::move(out);
}

}  // namespace

void CPhotometry::NormalizePhotometry()
{
    if (!Normalizable(*this)) {
        Clear();
        return;
    }
    // A series that starts above gamma 0 gets zeros below its first angle.
    if (m_firstGamma > 0.0) {
        // The first angle must be a whole number of steps above 0: 30 at a step of 5 gives 6
        // zeros, while 2.5 at that step falls between grid points and clears the object.
        const double steps = m_firstGamma / m_gammaStep;
        const int zeros = int(std::lround(steps));
        if (std::fabs(steps - zeros) > 1e-6 || m_gammaCount + zeros > kPhotometryMaxGammaCount) {
            Clear();
            return;
        }
        // m_gammaCount still has to be the old count here, as RelayGamma reads the old table with
        // it.
        RelayGamma(m_intensity, m_planeCount, m_gammaCount, m_gammaCount + zeros, zeros);
        m_gammaCount += zeros;
        m_firstGamma = 0.0;
    }
    if (m_lastGamma < 180.0) {
        // A series from 0 to 90 by 5 grows from 19 values to 37, the added ones being 0.
        const int newNg = int(180.0 / m_gammaStep) + 1;
        RelayGamma(m_intensity, m_planeCount, m_gammaCount, newNg, 0);
        m_gammaCount = newNg;
        m_lastGamma = 180.0;
    }

    // A single plane counts as half a turn, so it ends up as two equal planes at C0 and C180.
    const double x = m_planeCount == 1 ? 180.0 : m_cAngles[1] - m_cAngles[0];
    const int n = int(360.0 / x + 1e-9);
    const int m = m_planeCount;
    // Resizing to fewer planes would cut off data that was read, so such a table is refused.
    if (n < m) {
        Clear();
        return;
    }
    m_cStep = x;
    for (int j = m; j < n; ++j) m_cAngles.push_back(m_cAngles[size_t(j) - 1] + x);
    // The new planes can simply be appended because the gamma count is final by now; changing it
    // later would shift where each plane starts.
    m_intensity.resize(size_t(n) * size_t(m_gammaCount), 0.0);
    m_planeCount = n;
    RebuildOpposite();

    const size_t ng = size_t(m_gammaCount);
    auto copyPlane = [&](int to, int from) {
        std::copy_n(m_intensity.begin() + long(size_t(from) * ng), ng, m_intensity.begin() + long(size_t(to) * ng));
    };
    // Mirrors about the last held plane, which the pre-decrement skips. With C0, C30, C60 and C90
    // held, C120 is copied from C60 and C150 from C30.
    int k = m - 1;
    for (int j = m; j < n; ++j) {
        if (m_cAngles[size_t(j)] < 179.99 && k > 0) copyPlane(j, --k);
    }
    // Has to follow the first pass, because its sources may have been filled there: in the same
    // example C300 copies C120, which came from C60.
    for (int j = m; j < n; ++j) {
        if (m_cAngles[size_t(j)] >= 179.99) copyPlane(j, j - n / 2);
    }
}

void CPhotometry::RebuildOpposite()
{
    const int n = m_planeCount;
    m_opposite.resize(size_t(n));
    // Pairs planes half a turn apart, such as 2 and 8 of 12. The pairs depend on m_planeCount
    // alone and must be rebuilt whenever it changes.
    for (int j = 0; j < n; ++j) m_opposite[size_t(j)] = j < n / 2 ? j + n / 2 : j - n / 2;
}
