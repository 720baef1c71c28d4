// Checks on a read photometry shared by the lighting tests.
#pragma once

#include <cmath>

#include "lighting/photometry.h"

namespace lighting_test {

// Luminous flux of the table in lm per klm of lamp flux: the intensity
// integrated over the sphere, trapezoids along gamma, each plane standing for
// one C step.
inline double FluxIntegral(const CPhotometry& ph)
{
    const double rad = M_PI / 180;
    double sum = 0;
    for (int p = 0; p < ph.m_planeCount; ++p)
        for (int g = 0; g + 1 < ph.m_gammaCount; ++g) {
            const double g0 = (ph.m_firstGamma + g * ph.m_gammaStep) * rad, g1 = g0 + ph.m_gammaStep * rad;
            const double i0 = ph.m_intensity[size_t(p * ph.m_gammaCount + g)];
            const double i1 = ph.m_intensity[size_t(p * ph.m_gammaCount + g + 1)];
            sum += 0.5 * (i0 * std::sin(g0) + i1 * std::sin(g1)) * (g1 - g0) * ph.m_cStep * rad;
        }
    return sum;
}

}  // namespace lighting_test
