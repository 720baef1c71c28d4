// Shared by the reader fuzz targets: the input goes through a file of this process.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "lighting/photometry.h"

namespace lighting_fuzz {

// In memory where the system offers it: the targets write a file per input.
// They are removed when the target ends.
inline std::string TempPath(const char* name)
{
    struct Created {
        std::set<std::string> paths;
        ~Created()
        {
            std::error_code ignored;
            for (const std::string& p : paths) std::filesystem::remove_all(p, ignored);
        }
    };
    static Created created;
    static const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "/tmp/";
    const std::string path = base + "pv_fuzz_" + std::to_string(getpid()) + "_" + name;
    created.paths.insert(path.substr(0, path.find('/', base.size())));
    return path;
}

inline std::string WriteInput(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = TempPath(name);
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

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
