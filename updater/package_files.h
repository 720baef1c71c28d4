// Readers of the small text files of an update: revision numbers, the sizes
// file, the index of a package, its command file, "ver.dat" and "update.dat".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cstring.h"

namespace pv::update {

// atoi of the first `count` bytes alone ("042" -> 42, "7\n" -> 7, "abc" -> 0).
int ParseLeadingNumber(const std::string& bytes, int count);

// The three 8-character sizes of a revision's n, d and e files.
struct PackageSizes {
    long n = 0;
    long d = 0;
    long e = 0;
};
PackageSizes ParseSizesFile(const std::string& bytes);

// One line of an index: where the file goes and its packed and unpacked sizes.
struct IndexEntry {
    CString path;
    uint32_t packedSize = 0;
    uint32_t unpackedSize = 0;
};
// The entries of an index, or false when its count, a line or a size is malformed.
bool ParseIndex(const std::string& bytes, std::vector<IndexEntry>& entries);

// A line of a command file that runs a program: 'R' in the program folder,
// 'W' at the path as written.
struct PackageCommand {
    char kind = 'R';
    CString path;
};
std::vector<PackageCommand> ParseCommands(const std::string& bytes);

// True when a package path stays inside the program folder by its text alone:
// relative, no drive, no "..", no empty segment, no control character.
bool IsSafePackagePath(const CString& path);

// "ver.dat" with its first line replaced by the revision in three digits.
std::string ReplaceRevisionLine(const std::string& verDat, int revision);

// The base address of "update.dat", trimmed; false unless http or https.
bool ParseBaseUrl(const std::string& bytes, CString& url);

}  // namespace pv::update
