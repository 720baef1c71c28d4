// For fuzz targets whose reader takes a path: a scratch folder for the run, removed
// at exit, and the input written as a file in it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/zkr/zkr_test_util.h"

namespace pvtest {

inline const std::string& FuzzFolder()
{
    static const TempDir scratch;
    return scratch.Path();
}

// The bytes as the file `name` of the scratch folder; its path.
inline std::string WriteFuzzFile(const char* name, const void* data, size_t size)
{
    const std::string path = FuzzFolder() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path;
}

}  // namespace pvtest
