// The start files a user's folder may hold in any state: the server address of
// "update.dat" and "ver.dat" with its revision line replaced.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "updater/package_files.h"

namespace {

void CheckAddress(const std::string& bytes)
{
    CString url;
    if (!pv::update::ParseBaseUrl(bytes, url)) return;
    CString lower = url;
    lower.MakeLower();
    const std::string& u = lower.str();
    if (u.size() > 259 || (u.rfind("http://", 0) != 0 && u.rfind("https://", 0) != 0)) std::abort();
    for (unsigned char c : u)
        if (c <= 0x20 || c == 0x7F) std::abort();
}

void CheckVersion(const std::string& bytes, int revision)
{
    const std::string out = pv::update::ReplaceRevisionLine(bytes, revision);
    if (pv::update::ParseLeadingNumber(out, 3) != revision) std::abort();
    // Only the first line changes.
    const size_t end = bytes.find('\n');
    if (end != std::string::npos) {
        // The cut falls before the line end, CR included: for "7\n2.0\n" it is 1, and the output
        // after its three digits must equal "\n2.0\n".
        const size_t cut = end > 0 && bytes[end - 1] == '\r' ? end - 1 : end;
        if (out.substr(3) != bytes.substr(cut)) std::abort();
    }
}

}  // namespace

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    for (const std::string s : {"http://127.0.0.1:8080/pv\r\n", "https://updates.example/pv", "045\r\n2.0\r\n1.5\r\n",
                                "7\n2.0\n", "file:///etc/passwd"})
        seeds.emplace_back(s.begin(), s.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckAddress(bytes);
    // The modulus keeps the revision within 0 to 999, which three digits can hold.
    CheckVersion(bytes, size % 1000);
    return 0;
}
