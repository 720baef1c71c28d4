// The language text reader on any pair of index and text files. The input holds the
// index, a 0x1E byte, then the texts; seeds are language files as the program ships them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/kpw_texts.h"
#include "tests/fuzz_driver/fuzz_file.h"

namespace {

// Index and texts of a language file with these texts.
std::string LanguageInput(const std::vector<std::string>& texts)
{
    std::string index, dat;
    char field[16];
    for (const std::string& t : texts) {
        std::snprintf(field, sizeof field, "%06d", int(dat.size()));
        index += field;
        dat += t + "\r\n";
    }
    std::snprintf(field, sizeof field, "%06d", int(dat.size()));
    return index + field + '\x1E' + dat;
}

}  // namespace

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    for (const std::string& s :
         {LanguageInput({"", "Proyecto", "Recintos", "Hay valores no v\xE1lidos o fuera de rango."}),
          LanguageInput({"L\xEDnea uno\\nL\xEDnea dos", std::string(200, 'x'), "%d luminarias"}), LanguageInput({})})
        seeds.emplace_back(s.begin(), s.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\x1E');
    const std::string index = bytes.substr(0, split);
    const std::string texts = split == std::string::npos ? std::string() : bytes.substr(split + 1);
    pvtest::WriteFuzzFile("Nucleo.inx", index.data(), index.size());
    pvtest::WriteFuzzFile("Nucleo.dat", texts.data(), texts.size());
    KPWidioma = (pvtest::FuzzFolder() + "/Nucleo").c_str();
    const int fields = int(split == std::string::npos ? size : split) / 6;
    for (int n : {-1, 0, 1, fields / 2, fields - 2, fields - 1, fields, 1 << 30})
        if (KPWT(n).GetLength() > KPW_MAX_TEXT) std::abort();
    return 0;
}
