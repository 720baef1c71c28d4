/*
 * Checks how intensities are looked up in a photometric table: by gamma within one plane, by C
 * angle, and by the direction from a luminaire to a point. Table() fills a CPhotometry by hand and
 * normalises it, so no file is involved. Expected values of the gamma lookup come from Cubic(),
 * while several direction tests take theirs from IntensityAt(), so a fault in the gamma lookup can
 * carry over into them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>

#include "lighting/photometry.h"
#include "model/room.h"

// The tolerance of this file's comparisons of computed values.
constexpr double kTolerance = 1e-9;

namespace {

// A normalised object of `planes` planes over gamma 0-180, value f(C, gamma).
CPhotometry Table(int planes, double gammaStep, const std::function<double(double, double)>& f)
{
    CPhotometry ph;
    ph.m_planeCount = planes;
    ph.m_gammaStep = gammaStep;
    ph.m_gammaCount = int(180 / gammaStep) + 1;
    ph.m_lastGamma = 180;
    const double cStep = planes == 1 ? 180 : 360.0 / planes;
    for (int p = 0; p < planes; ++p) {
        ph.m_cAngles.push_back(p * cStep);
        for (int g = 0; g < ph.m_gammaCount; ++g) ph.m_intensity.push_back(f(p * cStep, g * gammaStep));
    }
    ph.m_cStep = cStep;
    // A single plane comes out of this as two, hence the 2 expected below. That check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    ph.NormalizePhotometry();
    EXPECT_EQ(ph.m_planeCount, planes == 1 ? 2 : planes);
    return ph;
}

// The cubic through (-1, q0), (0, q1), (1, q2), (2, q3), in Lagrange's basis.
double Cubic(double q0, double q1, double q2, double q3, double t)
{
    return -q0 * t * (t - 1) * (t - 2) / 6 + q1 * (t + 1) * (t - 1) * (t - 2) / 2 -
           q2 * (t + 1) * t * (t - 2) / 2 + q3 * (t + 1) * t * (t - 1) / 6;
}

double Sample(const CPhotometry& ph, int plane, int g) { return ph.m_intensity[size_t(plane * ph.m_gammaCount + g)]; }

}  // namespace

TEST(IntensityAt, SamplesAndCubic)
{
    // Plane C0: 100, 120, 130, 125 at 5..20 degrees; C180 differs, so taking the wrong plane shows.
    const double c0[] = {90, 100, 120, 130, 125};
    CPhotometry ph = Table(2, 5, [&](double c, double g) {
        const int i = int(g / 5);
        if (c == 0) return i < 5 ? c0[i] : 200.0 - g;
        return 80.0 + g;
    });
    struct Case {
        const char* what;
        double gamma;
        double expected;
    };
    // For 12.7 the base sample is 10 degrees and the fraction 2.7 / 5 = 0.54, so the four samples
    // are those at 5, 10, 15 and 20. For 2 the sample before gamma 0 comes from the opposite
    // plane: C180 at 5 degrees, which is 80 + 5 = 85.
    const Case cases[] = {
        {"worked example at 12.7", 12.7, Cubic(100, 120, 130, 125, 0.54)},
        {"on a sample", 10, 120},
        {"below the first step: across the nadir", 2, Cubic(Sample(ph, 1, 1), 90, 100, 120, 0.4)},
        {"near 180: across the zenith", 178,
         Cubic(Sample(ph, 0, 34), Sample(ph, 0, 35), Sample(ph, 0, 36), Sample(ph, 1, 36), 0.6)},
    };
    for (const Case& c : cases) EXPECT_NEAR(ph.IntensityAt(c.gamma, 0), c.expected, kTolerance) << c.what;
    EXPECT_NEAR(ph.IntensityAt(12.7, 0), 126.96, 0.005);
    EXPECT_EQ(ph.IntensityAt(10, 2), 0.0);
    EXPECT_EQ(ph.IntensityAt(NAN, 0), 0.0);
}

TEST(IntensityAt, StepBelowOneDegreeAndNegativeCubic)
{
    // A cubic through four samples reproduces a quadratic exactly, so the value expected at 9.7 is
    // also 1000 - 9.7 * 9.7 = 905.91.
    CPhotometry fine = Table(1, 0.5, [](double, double g) { return 1000 - g * g; });
    // gamma 9.7: truncated to 9, base index 18, fraction 1.4.
    EXPECT_NEAR(fine.IntensityAt(9.7, 0),
                Cubic(1000 - 8.5 * 8.5, 1000 - 81, 1000 - 9.5 * 9.5, 1000 - 100, 1.4), kTolerance);
    // 100, 0, 0, 100 around a point: the cubic dips below zero there and 0 is returned.
    CPhotometry dip = Table(1, 5, [](double, double g) { return (g == 20 || g == 35) ? 100.0 : 0.0; });
    // The outer samples contribute -6.25 each, -12.5 in all. Checking this first shows that the 0
    // below is a limit being applied and not the cubic's own value.
    EXPECT_LT(Cubic(100, 0, 0, 100, 0.5), 0);
    EXPECT_EQ(dip.IntensityAt(27.5, 0), 0.0);
}

TEST(FindCPlane, WithinATenthOfADegree)
{
    CPhotometry ph = Table(24, 5, [](double, double) { return 1.0; });
    struct Case {
        double c;
        int plane;
    };
    // A tenth of a degree still matches, 0.11 does not. Angles above 180 are expected at the plane
    // half a turn back: 270 gives plane 6 (C90), and 359.95 becomes 179.95, close enough to plane
    // 12 (C180).
    const Case cases[] = {{90, 6}, {270, 6}, {90.1, 6}, {90.11, -1}, {359.95, 12}, {0, 0}, {7.5, -1}};
    for (const Case& c : cases) EXPECT_EQ(ph.FindCPlane(c.c), c.plane) << c.c;
    EXPECT_EQ(CPhotometry().FindCPlane(0), -1);
}

TEST(IntensityTowards, DirectionsOfAnUnturnedLuminaire)
{
    // Each plane its own level, so the plane used shows in the result.
    CPhotometry ph = Table(24, 5, [](double c, double g) { return 10 * (c / 15 + 1) + g / 10; });
    // The luminaire is 3 above a point 1 to the side: the distance is sqrt(10) and gamma about
    // 18.43 degrees.
    const double gammaOffAxis = std::acos(3 / std::sqrt(10.0)) / 0.017453292519943;
    struct Case {
        const char* what;
        double px, py, pz;
        double expected;
        double tolerance;
    };
    // C is the direction's angle in the xy plane plus 90 degrees: -y lies at -90, hence C0, and
    // -82.5 gives C7.5, halfway between the first two planes. At -97.5 C is 352.5, so the blend
    // has to wrap from plane 23 to plane 0. Straight up or down there is no horizontal direction,
    // and C90 is expected.
    const Case cases[] = {
        {"towards +x: plane C90", 1, 0, 0, ph.IntensityAt(gammaOffAxis, 6), kTolerance},
        {"towards -y: plane C0", 0, -1, 0, ph.IntensityAt(gammaOffAxis, 0), 1e-3},
        {"towards +y: plane C180", 0, 1, 0, ph.IntensityAt(gammaOffAxis, 12), 1e-3},
        {"towards -x: plane C270", -1, 0, 0, ph.IntensityAt(gammaOffAxis, 18), 1e-3},
        {"straight below: gamma 0 of C90", 0, 0, 0, ph.IntensityAt(0, 6), 0},
        {"straight above: gamma 180 of C90", 0, 0, 5, ph.IntensityAt(180, 6), kTolerance},
        {"halfway between C0 and C15", std::cos(-82.5 * M_PI / 180), std::sin(-82.5 * M_PI / 180), 0,
         (ph.IntensityAt(gammaOffAxis, 0) + ph.IntensityAt(gammaOffAxis, 1)) / 2, 1e-3},
        {"between the last plane and C0", std::cos(-97.5 * M_PI / 180), std::sin(-97.5 * M_PI / 180), 0,
         (ph.IntensityAt(gammaOffAxis, 23) + ph.IntensityAt(gammaOffAxis, 0)) / 2, 1e-3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ph.IntensityTowards(0, 0, 3, c.px, c.py, c.pz, 0, 0, 0, 0), c.expected, c.tolerance) << c.what;
}

TEST(IntensityTowards, TurnedLuminaireSeesItsOwnPlanes)
{
    // C0 starts at 10 and its neighbour C345 at 240, so a tiny error in the angle is multiplied by
    // 230 at C0. The comparison there needs a wider tolerance than the others.
    CPhotometry ph = Table(24, 5, [](double c, double g) { return 10 * (c / 15 + 1) + g / 10; });
    // The worked example: turned 90 degrees about z, the point at +x lies in its C0 plane.
    const double gamma = std::acos(3 / std::sqrt(10.0)) / 0.017453292519943;
    // (pi taken as 3.141592 leaves a weight of 0.99999.. on C0 against C345)
    EXPECT_NEAR(ph.IntensityTowards(0, 0, 3, 1, 0, 0, 0, 0, 90, 0), ph.IntensityAt(gamma, 0), 2e-3);
    // A rotation order outside 0-5 turns nothing.
    EXPECT_EQ(ph.IntensityTowards(0, 0, 3, 1, 0, 0, 0, 0, 90, 7), ph.IntensityTowards(0, 0, 3, 1, 0, 0, 0, 0, 0, 0));

    // A smooth asymmetric distribution seen along local directions turned by the
    // room's own placement transform gives what the unturned luminaire gives.
    CPhotometry smooth = Table(24, 5, [](double c, double g) {
        const double r = c * M_PI / 180;
        return 100 + 40 * std::cos(r) + 20 * std::sin(2 * r) + g;
    });
    const Point3D L(2, 3, 2.5);
    const Point3D local[] = {{0.3, -0.4, -1}, {-0.7, 0.2, -0.5}, {0.1, 0.9, -0.3}, {0.5, 0.5, 0.4}};
    for (int order = 0; order < 6; ++order)
        for (const Point3D& v : local) {
            // p is where v ends up once the luminaire stands at L and is turned. Undoing the turn
            // must lead back to v, so both lookups read the same spot of the table and its coarse
            // 15-degree planes do not matter.
            const Point3D p = CRoom::TransformLocalPoint(v, L, 30, -20, 50, order);
            const double unturned = smooth.IntensityTowards(0, 0, 0, v.x, v.y, v.z, 0, 0, 0, 0);
            EXPECT_NEAR(smooth.IntensityTowards(L.x, L.y, L.z, p.x, p.y, p.z, 30, -20, 50, order), unturned,
                        1e-5 * unturned)
                << "order " << order;
        }
}

TEST(IntensityTowards, TwoPlanesIgnoreCAndEmptyGivesZero)
{
    CPhotometry ph = Table(1, 5, [](double, double g) { return 500 - g; });
    const double below = ph.IntensityTowards(0, 0, 3, 1, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(ph.IntensityTowards(0, 0, 3, -1, 1, 0, 0, 0, 0, 0), below);
    EXPECT_EQ(ph.IntensityTowards(0, 0, 3, 1, -1, 0, 0, 0, 0, 0), below);
    EXPECT_EQ(CPhotometry().IntensityTowards(0, 0, 3, 1, 1, 0, 0, 0, 0, 0), 0.0);
    EXPECT_EQ(ph.IntensityTowards(0, 0, 3, 0, 0, 3, 0, 0, 0, 0), 0.0);  // the luminaire's own position
}

TEST(IntensityTowards, SameResultsFromManyThreads)
{
    const CPhotometry ph = Table(24, 5, [](double c, double g) { return 100 + c + g * 2; });
    auto sweep = [&](std::vector<double>& out) {
        for (int i = 0; i < 2000; ++i)
            out.push_back(ph.IntensityTowards(0, 0, 3, std::sin(i * 0.37) * 5, std::cos(i * 0.11) * 5, i % 4, 10, 5,
                                              i % 360, i % 6));
    };
    std::vector<double> serial;
    sweep(serial);
    // Sized before the threads start: each thread holds a reference to its own element, and
    // growing the outer vector later could move them.
    std::vector<std::vector<double>> results(8);
    std::vector<std::thread> threads;
    for (auto& r : results) threads.emplace_back(sweep, std::ref(r));
    for (auto& t : threads) t.join();
    for (const auto& r : results) EXPECT_EQ(r, serial);
}
