// Packs files into the published form of one revision: index, data, commands,
// sizes and the signature over their manifest.
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"

namespace pv::publish {

struct PackageInput {
    CString path;  // relative to the program folder, with backslashes
    std::string bytes;
};

struct PackedRevision {
    std::string index;      // "dat%03dn.txt"
    std::string data;       // "dat%03dd.txt"
    std::string commands;   // "dat%03de.txt"
    std::string sizes;      // "dat%03dt.txt"
    std::string signature;  // "dat%03ds.txt"
};

// Every regular file below a folder, by path, sorted.
bool CollectFolder(const std::string& fsFolder, std::vector<PackageInput>& files, std::string& error);

bool PackRevision(int revision, const std::vector<PackageInput>& files, const std::string& commands,
                  const std::string& privateKeyPem, PackedRevision& packed, std::string& error);

// The hex signature of a manifest made with an Ed25519 private key in PEM form.
bool SignManifest(const std::string& manifest, const std::string& privateKeyPem, std::string& signature,
                  std::string& error);

// The five files of the revision into a folder.
bool WriteRevision(const std::string& fsFolder, int revision, const PackedRevision& packed, std::string& error);

}  // namespace pv::publish
