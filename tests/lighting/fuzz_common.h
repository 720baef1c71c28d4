// Shared by the photometry fuzz targets.
#pragma once

#include <cstddef>

#include "lighting/photometry.h"

namespace lighting_fuzz {

// A read object is consistent whatever the file held, and every query stays inside it.
inline void QueryAll(const CPhotometry& ph)
{
    if (ph.m_intensity.size() != size_t(ph.m_planeCount) * size_t(ph.m_gammaCount) ||
        ph.m_opposite.size() != size_t(ph.m_planeCount))
        __builtin_trap();
    for (double gamma = 0; gamma <= 180; gamma += 7.3)
        for (int p = 0; p < ph.m_planeCount; ++p) ph.IntensityAt(gamma, p);
    for (int k = 0; k < 64; ++k)
        ph.IntensityTowards(0, 0, 0, (k % 5) - 2, (k % 7) - 3, (k % 3) - 1, k * 11, k * 7, k * 5, k % 7);
}

}  // namespace lighting_fuzz
