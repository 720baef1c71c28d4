/*
 * Checks how photometric data gets into a CPhotometry: from EULUMDAT text, from a catalogue file,
 * and by normalising fields set by hand. The EULUMDAT tests build an Eulumdat in memory, write its
 * text to a temporary file and read that; the catalogue tests assemble a header with fixed offsets
 * followed by coded groups. After a good read the object holds evenly spaced planes over the full
 * turn and gammas from 0 to 180. After a failed one it is empty but still names the path it was
 * given. The last tests cover the group coding by itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lighting/photometry.h"
#include "lighting/photometry_code.h"
#include "lighting_fixtures.h"

using namespace lighting_test;

namespace {

// Isotropic-in-C distribution of one plane whose value at gamma g is 100 + g.
Eulumdat OnePlane(double lastGamma, double step)
{
    Eulumdat e;
    e.symmetry = 1;
    e.mc = 1;
    e.ng = int(lastGamma / step) + 1;
    e.dg = step;
    e.cAngles = {0};
    e.gammas = Steps(0, step, e.ng);
    for (double g : e.gammas) e.values.push_back(100 + g);
    return e;
}

// Full set of planes 0, 15, ..., 345 with value 10 x plane + gamma / 10.
Eulumdat TwentyFourPlanes(int symmetry, int held)
{
    Eulumdat e;
    e.symmetry = symmetry;
    e.mc = 24;
    e.dc = 15;
    e.ng = 37;
    e.dg = 5;
    e.cAngles = Steps(0, 15, 24);
    e.gammas = Steps(0, 5, 37);
    // Mc and the C angles announce 24 planes, but intensities are written for the first `held`
    // blocks alone, as a EULUMDAT file with symmetry does. The value names its block: block 6 at
    // gamma 20 is 10 * 6 + 2 = 62.
    for (int p = 0; p < held; ++p)
        for (double g : e.gammas) e.values.push_back(10 * p + g / 10);
    return e;
}

double Value(const CPhotometry& ph, int plane, int g) { return ph.m_intensity[size_t(plane * ph.m_gammaCount + g)]; }

int ReadText(CPhotometry& ph, const std::string& text)
{
    // The same file name serves each call, so a text replaces the one before it. The tests expect
    // 0 for a good read, 1 for unreadable content, 3 for a missing file and 4 for the unevenly
    // listed gamma series.
    return ph.ReadEulumdat(WriteTemp("read.ldt", text).c_str());
}

}  // namespace

TEST(EulumdatRead, ShortOrMissingFileIsRefusedAndClearsTheObject)
{
    struct Case {
        const char* what;
        std::string text;
        int result;
    };
    std::string fortyTwo;
    for (int i = 0; i < 42; ++i) fortyTwo += i == 2 ? "1\n" : i == 3 ? "1\n" : i == 5 ? "19\n" : i == 6 ? "10\n" : "0\n";
    // The header keeps Ng at 19 while one gamma and the whole set of intensities are dropped, so
    // the text ends before the first intensity.
    Eulumdat noLastIntensityLine = OnePlane(90, 5);
    noLastIntensityLine.values.clear();
    noLastIntensityLine.gammas.resize(18);
    const Case cases[] = {
        {"fewer than 42 line feeds", "1\n2\n3\n", 1},
        {"42 line feeds but Mc 1 and Ng 19 need 56", fortyTwo, 1},
        {"line of the first intensity missing", noLastIntensityLine.Text(), 1},
    };
    for (const Case& c : cases) {
        CPhotometry ph;
        // A good read first gives the object something to lose. Without it the checks for
        // emptiness would pass even if nothing were cleared.
        ASSERT_EQ(ReadText(ph, OnePlane(90, 5).Text()), 0);
        EXPECT_EQ(ReadText(ph, c.text), c.result) << c.what;
        EXPECT_EQ(ph.m_planeCount, 0) << c.what;
        EXPECT_TRUE(ph.m_intensity.empty()) << c.what;
        EXPECT_EQ(ph.m_path, ProcessTempDir().File("read.ldt").c_str()) << c.what;
    }
    CPhotometry ph;
    ASSERT_EQ(ReadText(ph, OnePlane(90, 5).Text()), 0);
    EXPECT_EQ(ph.ReadEulumdat(ProcessTempDir().File("missing.ldt").c_str()), 3);
    EXPECT_EQ(ph.m_planeCount, 0);
    EXPECT_EQ(ph.IntensityTowards(0, 0, 3, 0, 0, 0, 0, 0, 0, 0), 0.0);
}

TEST(EulumdatRead, OutOfRangeHeadersAreUnreadable)
{
    struct Case {
        const char* what;
        void (*change)(Eulumdat&);
    };
    // With Dg at 0 the listed gammas count, so the cases about their order set it: gammas[5] = 1
    // then follows 20. With Dg 5, a first gamma of 100 puts the 19th at 190. Symmetry 2 stores Mc
    // / 2 + 1 planes, here 0, 45 and 90, which stops short of C180.
    const Case cases[] = {
        {"symmetry 5", [](Eulumdat& e) { e.symmetry = 5; }},
        {"symmetry -1", [](Eulumdat& e) { e.symmetry = -1; }},
        {"Mc 0", [](Eulumdat& e) { e.mc = 0; e.cAngles.clear(); }},
        {"Mc negative", [](Eulumdat& e) { e.mc = -24; }},
        {"Mc huge", [](Eulumdat& e) { e.mc = 2000000000; }},
        {"Ng 0", [](Eulumdat& e) { e.ng = 0; }},
        {"Ng huge", [](Eulumdat& e) { e.ng = 2000000000; }},
        {"Ng negative", [](Eulumdat& e) { e.ng = -5; }},
        {"Dg negative", [](Eulumdat& e) { e.dg = -5; }},
        {"lamp sets negative", [](Eulumdat& e) { e.lamps.clear(); }},
        {"gamma beyond 180", [](Eulumdat& e) { e.gammas[0] = 100; }},
        {"gamma negative", [](Eulumdat& e) { e.gammas[0] = -5; }},
        {"listed gammas descending", [](Eulumdat& e) { e.dg = 0; e.gammas[5] = 1; }},
        {"listed gammas repeated", [](Eulumdat& e) { e.dg = 0; e.gammas[5] = e.gammas[4]; }},
        {"C angle out of range", [](Eulumdat& e) { e.symmetry = 0; e.mc = 2; e.cAngles = {0, 400}; }},
        {"C angles descending", [](Eulumdat& e) { e.symmetry = 0; e.mc = 3; e.cAngles = {0, 120, 60}; }},
        {"symmetry 2 half not ending at C180",
         [](Eulumdat& e) { e.symmetry = 2; e.mc = 4; e.cAngles = {0, 45, 90, 135}; }},
        {"intensity not a number", [](Eulumdat& e) { e.values[3] = NAN; }},
    };
    for (const Case& c : cases) {
        Eulumdat e = OnePlane(90, 5);
        c.change(e);
        std::string text = e.Text();
        // A vector cannot have a negative number of lamp sets, so this count is patched into the
        // finished text.
        if (std::string(c.what) == "lamp sets negative") {
            // Put -1 on line 26.
            size_t at = 0;
            for (int line = 1; line < 26; ++line) at = text.find('\n', at) + 1;
            text.replace(at, text.find('\n', at) - at, "-1");
        }
        CPhotometry ph;
        EXPECT_EQ(ReadText(ph, text), 1) << c.what;
        EXPECT_EQ(ph.m_planeCount, 0) << c.what;
        EXPECT_TRUE(ph.m_intensity.empty() && ph.m_cAngles.empty() && ph.m_opposite.empty()) << c.what;
    }
}

TEST(EulumdatRead, HeaderFieldsAndLastLampSet)
{
    Eulumdat e = OnePlane(180, 5);
    e.name = "Bulkhead 200";
    e.lightOutputRatio = "87.5";
    e.length = 340;
    e.width = 110;
    e.height = 60;
    // The two sets differ in each field, and no sum of the two equals the second, so the checks
    // below can tell that the last set alone is kept.
    e.lamps = {LampSet{2, "LED A", 500, "3000K", "70", 4}, LampSet{3, "LED B", 750, "5000K", "90", 6}};
    // With CR LF line ends, a carriage return left on a text field would make comparisons such as
    // that of the luminaire name fail.
    e.lineEnd = "\r\n";
    CPhotometry ph;
    ASSERT_EQ(ReadText(ph, e.Text()), 0);
    EXPECT_EQ(ph.m_luminaireName, "Bulkhead 200");
    EXPECT_EQ(ph.m_lightOutputRatio, "87.5");
    EXPECT_EQ(ph.m_length, 340);
    EXPECT_EQ(ph.m_width, 110);
    EXPECT_EQ(ph.m_height, 60);
    EXPECT_EQ(ph.m_lampCount, 3);
    EXPECT_EQ(ph.m_lampType, "LED B");
    EXPECT_EQ(ph.m_lampFlux, 750);
    EXPECT_EQ(ph.m_colourTemperature, "5000K");
    EXPECT_EQ(ph.m_colourRendering, "90");
    EXPECT_EQ(ph.m_lampWattage, 6);
}

TEST(EulumdatRead, GammaSeriesNormalised)
{
    {  // gamma 0-90 in steps of 5: 37 values, zeros above 90, two equal planes
        CPhotometry ph;
        ASSERT_EQ(ReadText(ph, OnePlane(90, 5).Text()), 0);
        EXPECT_EQ(ph.m_gammaCount, 37);
        EXPECT_EQ(ph.m_planeCount, 2);
        EXPECT_EQ(ph.m_cStep, 180);
        EXPECT_EQ(ph.m_lastGamma, 180);
        for (int g = 0; g < 37; ++g) {
            EXPECT_EQ(Value(ph, 0, g), g <= 18 ? 100 + 5 * g : 0) << g;
            EXPECT_EQ(Value(ph, 1, g), Value(ph, 0, g)) << g;
        }
        EXPECT_EQ(ph.m_opposite, (std::vector<int>{1, 0}));
    }
    {  // listed gammas 0, 5, 10, 15, 17.5, 20 ... 180: step 2.5, 73 values, result 4
        Eulumdat e = OnePlane(180, 5);
        e.dg = 0;
        e.gammas = {0, 5, 10, 15, 17.5};
        for (double g = 20; g <= 180; g += 5) e.gammas.push_back(g);
        e.ng = int(e.gammas.size());
        e.values.clear();
        for (double g : e.gammas) e.values.push_back(100 + 2 * g);
        CPhotometry ph;
        // The smallest gap, 15 to 17.5, sets the step for the whole series: 180 / 2.5 + 1 = 73
        // values. Index 1 is gamma 2.5, absent from the file, and gets the mean of 100 and 110;
        // index 7 is 17.5 itself and keeps its 135.
        ASSERT_EQ(ReadText(ph, e.Text()), 4);
        EXPECT_EQ(ph.m_gammaStep, 2.5);
        EXPECT_EQ(ph.m_gammaCount, 73);
        EXPECT_DOUBLE_EQ(Value(ph, 0, 1), (100 + 110) / 2.0);
        EXPECT_DOUBLE_EQ(Value(ph, 0, 7), 100 + 2 * 17.5);
        EXPECT_DOUBLE_EQ(Value(ph, 0, 72), 460);
    }
    {  // a series from gamma 90 gets zeros from 0 up
        Eulumdat e = OnePlane(180, 5);
        e.gammas = Steps(90, 5, 19);
        e.ng = 19;
        e.values.assign(19, 7.0);
        CPhotometry ph;
        // Index 18 is gamma 90, so the 18 values before it are filled in and m_firstGamma moves
        // from 90 to 0.
        ASSERT_EQ(ReadText(ph, e.Text()), 0);
        EXPECT_EQ(ph.m_firstGamma, 0);
        EXPECT_EQ(ph.m_gammaCount, 37);
        for (int g = 0; g < 37; ++g) EXPECT_EQ(Value(ph, 0, g), g < 18 ? 0 : 7) << g;
    }
}

TEST(EulumdatRead, SymmetryCompletion)
{
    // Expected source plane (index of the held plane, 15-degree steps) of each of the 24 planes.
    struct Case {
        int symmetry;
        int held;
        std::vector<int> source;
    };
    // For symmetry 4, plane 13 (C195) takes held plane 1 (C15), two mirrorings away. For symmetry
    // 3, plane 0 takes held plane 6, since 270 + 6 * 15 = 360, and plane 18 (C270) takes held
    // plane 0.
    const Case cases[] = {
        {0, 24, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        // Both planes: C105..C165 = C75..C15, C180 = C0, C195..C345 = C15..C165 (= C165..C15).
        {4, 7, {0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1}},
        // About C0-C180: C(360 - c) = C(c).
        {2, 13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        // About C90-C270, held planes C270..C345, C0..C90 (held index 0 is C270): C(180 - c) = C(c).
        {3, 13, {6, 7, 8, 9, 10, 11, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        Eulumdat e = TwentyFourPlanes(c.symmetry, c.held);
        CPhotometry ph;
        ASSERT_EQ(ReadText(ph, e.Text()), 0) << c.symmetry;
        ASSERT_EQ(ph.m_planeCount, 24) << c.symmetry;
        EXPECT_EQ(ph.m_cStep, 15);
        for (int p = 0; p < 24; ++p) {
            EXPECT_EQ(ph.m_cAngles[size_t(p)], 15 * p);
            EXPECT_EQ(ph.m_opposite[size_t(p)], (p + 12) % 24);
            // Gamma index 4 is 20 degrees, which adds 20 / 10 = 2; the rest of the value names the
            // source plane.
            EXPECT_EQ(Value(ph, p, 4), 10 * c.source[size_t(p)] + 2) << "symmetry " << c.symmetry << " plane " << p;
        }
    }
}

TEST(EulumdatRead, SymmetryOneIgnoresItsPlaneAngle)
{
    Eulumdat e = OnePlane(90, 5);
    // With symmetry 1 the one plane stands for the full turn, so its own angle carries no
    // information. It must not shift the result, whose planes lie at 0 and 180.
    e.cAngles = {30};
    CPhotometry ph;
    ASSERT_EQ(ReadText(ph, e.Text()), 0);
    EXPECT_EQ(ph.m_cAngles, (std::vector<double>{0, 180}));
}

TEST(EulumdatRead, UnevenPlanesResampledToTheSmallestStep)
{
    // No symmetry: planes at 0, 90, 135, 180, 270; the smallest distance is 45.
    Eulumdat e;
    e.symmetry = 0;
    e.mc = 5;
    e.ng = 19;
    e.dg = 5;
    e.cAngles = {0, 90, 135, 180, 270};
    e.gammas = Steps(0, 5, 19);
    const double plane[5] = {10, 20, 30, 40, 50};
    // Each plane is constant over gamma, so one gamma index is enough to check the blend over C:
    // C45 lies midway between 10 and 20 and becomes 15, C225 between 40 and 50 becomes 45.
    for (double v : plane) e.values.insert(e.values.end(), 19, v);
    CPhotometry ph;
    ASSERT_EQ(ReadText(ph, e.Text()), 0);
    ASSERT_EQ(ph.m_planeCount, 8);
    EXPECT_EQ(ph.m_cStep, 45);
    const double expected[8] = {10, 15, 20, 30, 40, 45, 50, 30};  // C315 halfway from C270 back to C0
    for (int p = 0; p < 8; ++p) EXPECT_DOUBLE_EQ(Value(ph, p, 3), expected[p]) << p;
}

TEST(CatalogRead, HeaderFieldsAndPlaneCount)
{
    struct Case {
        const char* what;
        std::string planeField;  // 2 bytes at offset 50
        char digit;              // offset 111
        int planes;
    };
    // The digit 9 at offset 111 would give nine planes if it were used. It has to be ignored as
    // long as the two-byte field holds a count above zero.
    const Case cases[] = {
        {"count with star", "1*", '9', 1},
        {"count taken whole", " 2", '9', 2},
        {"zero: the digit at 111", "0*", '2', 2},
    };
    for (const Case& c : cases) {
        std::string h(kCatalogHeaderSize, ' ');
        auto put = [&](size_t at, const std::string& text) { h.replace(at, text.size(), text); };
        // A star ends a field and what follows is ignored, as in `12*xx`. A field without one ends
        // at its full width, so the 80 at offset 90 must not run on into the 95 at offset 92.
        put(0, "LED 1 W*filler");
        put(50, c.planeField);
        put(52, "60*");
        put(60, "12*xx");
        put(65, "  7");
        put(70, "6500K*");
        put(90, "80");
        put(92, "95*");
        put(96, "2*");
        put(103, "123.5*");
        // The lamp count is this one byte. The plane digit follows directly, so reading two bytes
        // would give 19 or 12 instead of 1.
        put(110, "1");
        h[111] = c.digit;
        put(112, "0*");
        put(117, "90*");
        put(122, "5*");
        std::string body;
        char group[kPhotometryGroupSize];
        // A plane is one group for its C angle and then 19 for gamma 0 to 90 in steps of 5. Adding
        // p tells a second plane that was read (201 at gamma 0) from one copied from the first
        // (200).
        for (int p = 0; p < c.planes; ++p) {
            ASSERT_TRUE(EncodePhotometryGroup(p * 180.0, 1, group));
            body.append(group, kPhotometryGroupSize);
            for (int g = 0; g < 19; ++g) {
                ASSERT_TRUE(EncodePhotometryGroup(200 - g + p, 1, group));
                body.append(group, kPhotometryGroupSize);
            }
        }
        CPhotometry ph;
        ph.ReadCatalogPhotometry(WriteTemp("cat.dat", h + body).c_str());
        EXPECT_EQ(ph.m_lampType, "LED 1 W") << c.what;
        EXPECT_EQ(ph.m_height, 60) << c.what;
        EXPECT_EQ(ph.m_length, 12) << c.what;
        EXPECT_EQ(ph.m_width, 7) << c.what;
        EXPECT_EQ(ph.m_colourTemperature, "6500K") << c.what;
        EXPECT_EQ(ph.m_colourRendering, "80") << c.what;
        EXPECT_EQ(ph.m_lightOutputRatio, "95") << c.what;
        EXPECT_EQ(ph.m_lampWattage, 2) << c.what;
        EXPECT_EQ(ph.m_lampFlux, 123.5) << c.what;
        EXPECT_EQ(ph.m_lampCount, 1) << c.what;
        ASSERT_EQ(ph.m_planeCount, 2) << c.what;
        EXPECT_EQ(ph.m_gammaCount, 37) << c.what;
        EXPECT_EQ(Value(ph, 0, 18), 182) << c.what;
        EXPECT_EQ(Value(ph, 1, 0), c.planes == 1 ? 200 : 201) << c.what;
        EXPECT_EQ(Value(ph, 0, 19), 0) << c.what;
    }
}

TEST(CatalogRead, BadFilesLeaveTheObjectCleared)
{
    auto header = [](const std::string& planes, const std::string& first, const std::string& last,
                     const std::string& step) {
        std::string h(kCatalogHeaderSize, ' ');
        h.replace(50, planes.size(), planes);
        h.replace(112, first.size(), first);
        h.replace(117, last.size(), last);
        h.replace(122, step.size(), step);
        return h;
    };
    std::string groups;
    char group[kPhotometryGroupSize];
    // One C angle of 0 and 19 intensities of 100 are what a single plane from 0 to 90 in steps of
    // 5 needs. The 80 bytes kept for the case of missing groups are 10 of these 20.
    for (int i = 0; i < 20; ++i) {
        EncodePhotometryGroup(i == 0 ? 0 : 100, 1, group);
        groups.append(group, kPhotometryGroupSize);
    }
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"shorter than the header", "LED*"},
        {"groups missing", header("1*", "0*", "90*", "5*") + groups.substr(0, 80)},
        {"gamma step 0", header("1*", "0*", "90*", "0*") + groups},
        {"gamma step negative", header("1*", "0*", "90*", "-5*") + groups},
        {"last gamma below the first", header("1*", "90*", "0*", "5*") + groups},
        {"last gamma beyond 180", header("1*", "0*", "270*", "5*") + groups},
        {"no planes", header("0*", "0*", "90*", "5*") + groups},
    };
    for (const Case& c : cases) {
        CPhotometry ph;
        ph.ReadCatalogPhotometry(WriteTemp("good.dat", header("1*", "0*", "90*", "5*") + groups).c_str());
        ASSERT_EQ(ph.m_planeCount, 2);
        // The outcome is judged by the object: a failed read shows as an empty one, and m_path
        // names the file tried last.
        ph.ReadCatalogPhotometry(WriteTemp("bad.dat", c.bytes).c_str());
        EXPECT_EQ(ph.m_planeCount, 0) << c.what;
        EXPECT_EQ(ph.m_gammaCount, 0) << c.what;
        EXPECT_TRUE(ph.m_intensity.empty() && ph.m_opposite.empty()) << c.what;
        EXPECT_EQ(ph.m_path, ProcessTempDir().File("bad.dat").c_str()) << c.what;
    }
    CPhotometry ph;
    ph.ReadCatalogPhotometry(ProcessTempDir().File("none.dat").c_str());
    EXPECT_EQ(ph.m_planeCount, 0);
    ph.ReadCatalogPhotometry(ProcessTempDir().Path().c_str());  // a folder
    EXPECT_EQ(ph.m_planeCount, 0);
}

TEST(Normalize, TwelvePlanesOfThirtyDegrees)
{
    CPhotometry ph;
    ph.m_planeCount = 12;
    ph.m_gammaCount = 37;
    ph.m_gammaStep = 5;
    ph.m_lastGamma = 180;
    ph.m_cAngles = Steps(0, 30, 12);
    ph.m_intensity.assign(12 * 37, 1.0);
    // m_cStep and m_opposite were not set above, so they are derived here. The opposite plane is
    // half the plane count further on: (2 + 6) % 12 = 8, and from 8 back to 2.
    ph.NormalizePhotometry();
    EXPECT_EQ(ph.m_planeCount, 12);
    EXPECT_EQ(ph.m_cStep, 30);
    EXPECT_EQ(ph.m_opposite[2], 8);
    EXPECT_EQ(ph.m_opposite[8], 2);
}

TEST(Normalize, InconsistentDataClearsTheObject)
{
    struct Case {
        const char* what;
        void (*change)(CPhotometry&);
    };
    // The starting object has 2 * 37 = 74 values, so one less is already too few. Planes at 0, 10
    // and 350 are first 10 and then 340 apart. Planes at 0, 170 and 340 are evenly spaced, but
    // three steps of 170 make 510 degrees, more than a turn.
    const Case cases[] = {
        {"table too small", [](CPhotometry& p) { p.m_intensity.pop_back(); }},
        {"first plane not at C0", [](CPhotometry& p) { p.m_cAngles = {10, 100}; }},
        {"C angles descending", [](CPhotometry& p) { p.m_cAngles = {0, -90}; }},
        {"gamma step 0", [](CPhotometry& p) { p.m_gammaStep = 0; }},
        {"first gamma off the step", [](CPhotometry& p) { p.m_firstGamma = 2.5; }},
        {"planes not evenly spaced", [](CPhotometry& p) {
             p.m_planeCount = 3;
             p.m_cAngles = {0, 10, 350};
             p.m_intensity.assign(3 * 37, 1.0);
         }},
        {"more planes than a turn", [](CPhotometry& p) {
             p.m_planeCount = 3;
             p.m_cAngles = {0, 170, 340};
             p.m_intensity.assign(3 * 37, 1.0);
         }},
    };
    for (const Case& c : cases) {
        CPhotometry ph;
        ph.m_planeCount = 2;
        ph.m_gammaCount = 37;
        ph.m_gammaStep = 5;
        ph.m_lastGamma = 180;
        ph.m_cAngles = {0, 90};
        ph.m_intensity.assign(2 * 37, 1.0);
        c.change(ph);
        ph.NormalizePhotometry();
        EXPECT_EQ(ph.m_planeCount, 0) << c.what;
        EXPECT_TRUE(ph.m_intensity.empty()) << c.what;
    }
}

TEST(PhotometryGroups, FixedCodingOfEachVariant)
{
    struct Case {
        int variant;
        double value;
        const char* group;
    };
    const Case cases[] = {
        {0, 1, "    1.00"},
        {1, 1, ".5<C[_ho"},
        {3, 1, "oh_[C<5."},
        {0, 12345.67, "12345.67"},
    };
    for (const Case& c : cases) {
        char group[kPhotometryGroupSize];
        ASSERT_TRUE(EncodePhotometryGroup(c.value, c.variant, group));
        // A group fills its buffer without a terminating zero, so the length has to be given when
        // a string is made from it.
        EXPECT_EQ(std::string(group, kPhotometryGroupSize), c.group) << c.variant;
        EXPECT_EQ(pv::ParseDouble(DecodePhotometryGroup(c.group, c.variant)), c.value) << c.variant;
    }
}

TEST(PhotometryGroups, RoundTripAndLimits)
{
    // These values have at most two decimals, the precision a group keeps, which is why exact
    // equality can be asked for after the round trip. 99999.99 uses all 8 characters.
    const double values[] = {0, 0.01, 7.5, 123.45, 359.99, 99999.99, -12.5};
    for (int variant : {0, 1, 3})
        for (double v : values) {
            char group[kPhotometryGroupSize];
            ASSERT_TRUE(EncodePhotometryGroup(v, variant, group)) << v;
            EXPECT_EQ(pv::ParseDouble(DecodePhotometryGroup(group, variant)), v) << variant << " " << v;
        }
    // Filled beforehand so that a refused value can be seen to leave the buffer untouched.
    // 100000.00 would need 9 characters.
    char group[kPhotometryGroupSize] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_FALSE(EncodePhotometryGroup(100000.0, 1, group));
    EXPECT_FALSE(EncodePhotometryGroup(INFINITY, 1, group));
    EXPECT_EQ(std::string(group, 8), "xxxxxxxx");
    // A byte that no coding produces ends the number.
    EXPECT_EQ(pv::ParseDouble(DecodePhotometryGroup(".5<C[\x01ho", 1)), 1.0);
}
