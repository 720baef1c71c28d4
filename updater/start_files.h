// The files of the program folder the updater reads at start.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "updater/package_signature.h"

namespace pv::update {

// The publisher's public keys, beside "update.dat".
inline constexpr const char* kPublicKeyFile = "update.pem";

struct StartFiles {
    int language = 0;            // "preferencias.dat", its first two bytes; 0 without it
    int installedRevision = 0;   // "ver.dat", its first three bytes
    CString baseUrl;             // "update.dat"
    std::vector<PublicKey> keys; // kPublicKeyFile
    // False when a file is missing or unusable: no run may start.
    bool usable = false;
};

StartFiles ReadStartFiles(const CString& folder);

}  // namespace pv::update
