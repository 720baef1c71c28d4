// The publisher's key file "update.pem" on any contents.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "updater/package_signature.h"

namespace {

// Checks on arbitrary text that ParsePublicKeys does not report success with an empty key list.
const std::string kKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MCowBQYDK2VwAyEAXjizU9thCBdulpAYDdUaXhJDdyAyMwbi6BDRYt49q04=\n"
    "-----END PUBLIC KEY-----\n";

}  // namespace

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    // The cut at 40 characters keeps the 26 of the BEGIN line, its line feed and 13 of the base64
    // text, with no END line.
    for (const std::string& s : {kKey, kKey + kKey, kKey.substr(0, 40)}) seeds.emplace_back(s.begin(), s.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string pem(reinterpret_cast<const char*>(data), size);
    std::vector<pv::update::PublicKey> keys;
    if (pv::update::ParsePublicKeys(pem, keys) && keys.empty()) std::abort();
    return 0;
}
