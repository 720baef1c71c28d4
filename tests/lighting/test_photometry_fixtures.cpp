// The shared EULUMDAT files, each compared with an independent reading of its lines.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "lighting/photometry.h"
#include "photometry_checks.h"

using namespace lighting_test;

namespace {

std::string FixturePath(const std::string& name) { return std::string(PV_FIXTURE_DIR) + "/photometry/" + name; }

// The numbers of an EULUMDAT file as listed: every C angle, every gamma angle,
// the held planes' intensities.
struct RawEulumdat {
    // Reads the file by line position and does no mirroring or resampling, so it can serve as the
    // reference for what CPhotometry derives.
    int symmetry = 0, mc = 0, ng = 0;
    std::vector<double> cAngles, gammas;
    std::vector<std::vector<double>> planes;

    explicit RawEulumdat(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // Binary mode keeps the carriage return of CRLF files, so it is removed here.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        // Line numbers count from 1 as in the format. A missing line or text that is no number
        // throws, so a damaged fixture cannot pass as zeros.
        auto num = [&](size_t line) { return std::stod(lines.at(line - 1)); };
        symmetry = int(num(3));
        mc = int(num(4));
        ng = int(num(6));
        const size_t first = 37 + 6 * size_t(num(26));
        for (int i = 0; i < mc; ++i) cAngles.push_back(num(first + size_t(i)));
        for (int i = 0; i < ng; ++i) gammas.push_back(num(first + size_t(mc + i)));
        // Indexed by the symmetry code, which must be 0 to 4. With 72 planes, code 0 holds all 72,
        // code 1 one, codes 2 and 3 hold 37, and code 4 holds 19.
        const int held[] = {mc, 1, mc / 2 + 1, mc / 2 + 1, mc / 4 + 1};
        // The intensities follow both angle lists, plane after plane, so a single running line
        // number is enough.
        size_t at = first + size_t(mc + ng);
        for (int p = 0; p < held[symmetry]; ++p) {
            planes.emplace_back();
            for (int g = 0; g < ng; ++g) planes.back().push_back(num(at++));
        }
    }
};

// Value of the plane at angle c at the listed gamma angle.
double At(const CPhotometry& ph, double c, double gamma)
{
    // The remainder brings C360 back to plane 0.
    const int p = int(std::lround(c / ph.m_cStep)) % ph.m_planeCount;
    // Rounding would accept any angle, so this check and the one for gamma make sure that the
    // requested direction really is a stored one.
    EXPECT_NEAR(ph.m_cAngles[size_t(p)], c, 1e-9);
    const int g = int(std::lround(gamma / ph.m_gammaStep));
    EXPECT_NEAR(g * ph.m_gammaStep, gamma, 1e-9);
    // Values lie plane by plane. With 5 degree planes and 181 gammas, C10 at gamma 30 is entry 2 x
    // 181 + 30 = 392.
    return ph.m_intensity[size_t(p * ph.m_gammaCount + g)];
}

// Intensity towards the point at (x, y, -1) from an unturned luminaire at the origin.
double Towards(const CPhotometry& ph, double x, double y)
{
    return ph.IntensityTowards(0, 0, 0, x, y, -1, 0, 0, 0, 0);
}

}  // namespace

TEST(PhotometryFixtures, EveryFileReadsToAFullTurn)
{
    struct Case {
        const char* file;
        int result;
        int planes;
        double cStep;
        int gammaCount;
        double gammaStep;
    };
    // In each row planes times step is 360, and the last gamma is 180, as in 72 x 2.5. Result 4
    // appears for the three files whose later tests deal with interpolated or resampled angles.
    const Case cases[] = {
        {"0-0-0.ldt", 0, 24, 15, 37, 5},
        {"1-1-0.ldt", 0, 2, 180, 37, 5},
        {"wiki-batwing.ldt", 0, 2, 180, 37, 5},
        {"1-2-1.ldt", 0, 24, 15, 37, 5},
        {"1-3-2.ldt", 0, 24, 15, 37, 5},
        {"1-4-0.ldt", 0, 24, 15, 37, 5},
        {"road_luminaire.ldt", 4, 72, 5, 73, 2.5},
        {"projector.ldt", 4, 72, 5, 181, 1},
        {"floor_uplight.ldt", 4, 24, 15, 91, 2},
        {"4058075580657_FL_MAX_LUM_900W_757_ASYM_50X110_WAL.ldt", 0, 8, 45, 37, 5},
    };
    for (const Case& c : cases) {
        CPhotometry ph;
        EXPECT_EQ(ph.ReadEulumdat(FixturePath(c.file).c_str()), c.result) << c.file;
        EXPECT_EQ(ph.m_planeCount, c.planes) << c.file;
        EXPECT_DOUBLE_EQ(ph.m_cStep, c.cStep) << c.file;
        EXPECT_EQ(ph.m_gammaCount, c.gammaCount) << c.file;
        EXPECT_DOUBLE_EQ(ph.m_gammaStep, c.gammaStep) << c.file;
        EXPECT_EQ(ph.m_firstGamma, 0) << c.file;
        EXPECT_GE(ph.m_lastGamma, 180) << c.file;
        // One value per plane and gamma angle, mirrored planes included.
        EXPECT_EQ(ph.m_intensity.size(), size_t(c.planes * c.gammaCount)) << c.file;
        ASSERT_EQ(ph.m_opposite.size(), size_t(c.planes)) << c.file;
        for (int p = 0; p < c.planes; ++p) EXPECT_DOUBLE_EQ(ph.m_cAngles[size_t(p)], p * c.cStep) << c.file;
    }
}

TEST(PhotometryFixtures, IsotropicFilesGiveOneEverywhereTheyCover)
{
    // These files hold 1.0 in every listed direction; 1-3-2 lists gamma 90 to 180 only.
    const char* files[] = {"0-0-0.ldt", "1-1-0.ldt", "1-2-1.ldt", "1-3-2.ldt", "1-4-0.ldt"};
    for (const char* file : files) {
        CPhotometry ph;
        ph.ReadEulumdat(FixturePath(file).c_str());
        const RawEulumdat raw(FixturePath(file));
        for (int p = 0; p < ph.m_planeCount; ++p)
            for (int g = 0; g < ph.m_gammaCount; ++g) {
                const double gamma = g * ph.m_gammaStep;
                // Directions outside the listed range must be 0, not extended from the nearest
                // value: in 1-3-2 gamma 85 gives 0 and gamma 90 gives 1. The small margin absorbs
                // rounding in the step.
                const bool listed = gamma >= raw.gammas.front() - 1e-9 && gamma <= raw.gammas.back() + 1e-9;
                EXPECT_EQ(ph.m_intensity[size_t(p * ph.m_gammaCount + g)], listed ? 1.0 : 0.0)
                    << file << " plane " << p << " gamma " << gamma;
            }
    }
}

TEST(PhotometryFixtures, SymmetryAboutC0C180MirrorsTheHeldHalf)
{
    CPhotometry ph;
    ph.ReadEulumdat(FixturePath("projector.ldt").c_str());
    const RawEulumdat raw(FixturePath("projector.ldt"));
    ASSERT_EQ(raw.symmetry, 2);
    for (size_t p = 0; p < raw.planes.size(); ++p)
        for (size_t g = 0; g < raw.gammas.size(); ++g) {
            // A listed angle that is no multiple of the step has no entry of its own in the
            // resampled table, and At would report it as an error.
            if (std::fmod(raw.gammas[g], ph.m_gammaStep) != 0) continue;  // between resampled angles
            const double c = raw.cAngles[p];
            EXPECT_DOUBLE_EQ(At(ph, c, raw.gammas[g]), raw.planes[p][g]) << c;
            // C30 must equal C330. The remainder turns the mirror of C0 from 360 into 0, and C180
            // mirrors onto itself.
            EXPECT_DOUBLE_EQ(At(ph, std::fmod(360 - c, 360), raw.gammas[g]), raw.planes[p][g]) << c;
        }
    // Mirrored across x = 0 the light is the same; front and back differ.
    const double directions[][2] = {{0.3, 0.1}, {0.05, -0.2}, {0.4, 0.3}, {0.1, 0.02}};
    // One direction that differs by more than 1 is enough. Without it, light that is equal on all
    // sides would also pass the mirror check.
    bool asymmetric = false;
    for (const auto& d : directions) {
        EXPECT_NEAR(Towards(ph, d[0], d[1]), Towards(ph, -d[0], d[1]), 1e-5 * Towards(ph, d[0], d[1]));  // the direction uses pi as 3.141592
        asymmetric |= std::fabs(Towards(ph, d[0], d[1]) - Towards(ph, d[0], -d[1])) > 1;
    }
    EXPECT_TRUE(asymmetric);
}

TEST(PhotometryFixtures, SymmetryAboutC90C270KeepsTrueAnglesAndMirrors)
{
    CPhotometry ph;
    ASSERT_EQ(ph.ReadEulumdat(FixturePath("road_luminaire.ldt").c_str()), 4);
    const RawEulumdat raw(FixturePath("road_luminaire.ldt"));
    ASSERT_EQ(raw.symmetry, 3);
    // Held planes start at the file's plane (Mc / 4) x 3 + 1 and run through C0 to C90.
    const int first = (raw.mc / 4) * 3;
    ASSERT_EQ(raw.cAngles[size_t(first)], 270);
    for (size_t h = 0; h < raw.planes.size(); ++h) {
        // The held planes pass the end of the angle list, from C270 up to C0 and on to C90, so the
        // index wraps at mc.
        const double c = raw.cAngles[(size_t(first) + h) % size_t(raw.mc)];
        // The mirror of C50 is C130, and C270 stays itself. Adding 360 first is needed because
        // fmod keeps the sign of a negative angle.
        const double mirror = std::fmod(180 - c + 360, 360);
        for (size_t g = 0; g < raw.gammas.size(); ++g) {
            EXPECT_DOUBLE_EQ(At(ph, c, raw.gammas[g]), raw.planes[h][g]) << c << " " << raw.gammas[g];
            EXPECT_DOUBLE_EQ(At(ph, mirror, raw.gammas[g]), raw.planes[h][g]) << mirror << " " << raw.gammas[g];
        }
    }
    // C55 was not listed: halfway between the listed C50 and C60.
    ASSERT_EQ(raw.cAngles[10], 50);
    ASSERT_EQ(raw.cAngles[11], 60);
    // Held planes begin at C270, so mc - first is the position of C0 among them, and ten further
    // is C50.
    const size_t h50 = size_t(raw.mc - first) + 10;
    // Gamma index 3 stands for the 30 degrees asked for, so just the C angle is interpolated here.
    EXPECT_DOUBLE_EQ(At(ph, 55, 30), (raw.planes[h50][3] + raw.planes[h50 + 1][3]) / 2);
    // Mirrored across y = 0 the light is the same; the two sides of the road differ.
    const double directions[][2] = {{1.5, 0.5}, {-0.5, 2}, {2, -1}, {-1, -0.3}};
    bool asymmetric = false;
    for (const auto& d : directions) {
        EXPECT_NEAR(Towards(ph, d[0], d[1]), Towards(ph, d[0], -d[1]), 1e-5 * Towards(ph, d[0], d[1]));  // the direction uses pi as 3.141592
        asymmetric |= std::fabs(Towards(ph, d[0], d[1]) - Towards(ph, -d[0], d[1])) > 1;
    }
    EXPECT_TRUE(asymmetric);
}

TEST(PhotometryFixtures, ListedGammaWithAGapIsInterpolated)
{
    CPhotometry ph;
    ASSERT_EQ(ph.ReadEulumdat(FixturePath("floor_uplight.ldt").c_str()), 4);
    const RawEulumdat raw(FixturePath("floor_uplight.ldt"));
    ASSERT_EQ(raw.gammas[0], 0);
    ASSERT_EQ(raw.gammas[1], 90);
    for (size_t p = 0; p < raw.planes.size(); ++p) {
        const double c = raw.cAngles[p];
        // 46 is a multiple of the 2 degree step, which 45 is not, and it lies inside the gap from
        // 0 to 90. With 100 at gamma 0 and 10 at gamma 90 the result would be 100 - 90 x 46 / 90 =
        // 54.
        EXPECT_DOUBLE_EQ(At(ph, c, 46), raw.planes[p][0] + (raw.planes[p][1] - raw.planes[p][0]) * 46 / 90) << c;
        for (size_t g = 0; g < raw.gammas.size(); ++g) EXPECT_DOUBLE_EQ(At(ph, c, raw.gammas[g]), raw.planes[p][g]);
    }
}

TEST(PhotometryFixtures, MeasuredFileFluxAgreesWithItsLightOutputRatio)
{
    CPhotometry ph;
    ASSERT_EQ(ph.ReadEulumdat(FixturePath("4058075580657_FL_MAX_LUM_900W_757_ASYM_50X110_WAL.ldt").c_str()), 0);
    const RawEulumdat raw(FixturePath("4058075580657_FL_MAX_LUM_900W_757_ASYM_50X110_WAL.ldt"));
    for (size_t p = 0; p < raw.planes.size(); ++p)
        for (size_t g = 0; g < raw.gammas.size(); ++g) EXPECT_EQ(At(ph, raw.cAngles[p], raw.gammas[g]), raw.planes[p][g]);
    // The ratio is kept as text and has to be parsed before it can be used.
    const double lor = pv::ParseDouble(ph.m_lightOutputRatio);
    EXPECT_EQ(lor, 99.8);
    // EULUMDAT intensities are per 1000 lumens, so a ratio of 99.8 percent means a flux of 998,
    // and the integral may differ from it by 1 percent, or 9.98.
    EXPECT_NEAR(FluxIntegral(ph), 10 * lor, 0.01 * 10 * lor);
}
