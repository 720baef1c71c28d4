// Shared by the reader fuzz targets: the input goes through a file of this process.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace lighting_fuzz {

inline std::string TempPath(const char* name)
{
    return "/tmp/pv_fuzz_" + std::to_string(getpid()) + "_" + name;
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

}  // namespace lighting_fuzz
