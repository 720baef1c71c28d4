// Shared by the reader fuzz targets: the input goes through a file of this process.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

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

}  // namespace lighting_fuzz
