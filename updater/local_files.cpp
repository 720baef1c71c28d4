/*
 * Reads files in blocks up to a limit, and compares resolved paths to tell whether one lies below
 * a folder.
 */
#include "updater/local_files.h"

#include <filesystem>

#include "platform/file.h"

namespace pv::update {

bool ReadFileBytes(const CString& path, std::string& bytes, size_t limit)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    bytes.clear();
    char block[65536];
    while (bytes.size() < limit) {
        const UINT n = file.Read(block, UINT(std::min(sizeof block, limit - bytes.size())));
        if (n == 0) break;
        bytes.append(block, n);
    }
    return true;
}

bool LiesInside(const std::string& fsFolder, const std::string& fsPath)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::canonical(fsFolder, ec);
    if (ec) return false;
    // Unlike canonical, this accepts a path whose last parts do not exist yet.
    const fs::path path = fs::weakly_canonical(fsPath, ec);
    if (ec) return false;
    auto f = folder.begin();
    auto p = path.begin();
    // Comparing whole components keeps "/app2" from counting as inside "/app".
    for (; f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return p != path.end();
}

}  // namespace pv::update
