// Builds the installation's luminaire catalogue from the readable sources:
//   pv_catalogue <source folder> <program folder>
// writes Tessaro/Luminarias.vqd (Spanish), Tessaro/Luminarias1.vqd (English),
// the photometry files in Tessaro/Luminarias/ and the photos in Tessaro/Fotos/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <QString>

#include "tools/catalogue/photo_painter.h"
#include "tools/catalogue/photometry_writer.h"
#include "tools/catalogue/source_blocks.h"
#include "tools/catalogue/table_writer.h"

namespace {

// The order here is the column order of both tables: records are filled by walking this list, and
// the same list goes to WriteTableFile. Each luminaire block must have all of these keys.
const std::vector<std::string> kFields = {"FAMILIA", "MODELO", "DESCRIPCION", "NORMATIVA", "FOTO", "POLAR",
                                          "DIMX", "DIMY", "DIMZ", "PRECIO", "BATERIA", "ALIMENTACION",
                                          "AUTONOMIA", "POTENCIA", "FLUJO", "COMBINADA", "PERMANENTE",
                                          "LAMPARAEM", "LAMPARASE", "IP", "IK"};

// Returns the exit status, so that main can report and leave in one statement.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "pv_catalogue: %s\n", message.c_str());
    return 1;
}

// The value of one language (0 Spanish, 1 English) of "Spanish | English", in Windows-1252.
CString InLanguage(const std::string& value, int language)
{
    // The separator includes its spaces, three characters in all: "Pared | Wall" gives "Pared" and
    // "Wall". A value without it, such as a number or file name, serves both languages.
    const size_t bar = value.find(" | ");
    std::string text = bar == std::string::npos ? value : language == 0 ? value.substr(0, bar) : value.substr(bar + 3);
    return CString::FromUnicode(QString::fromUtf8(text.c_str()));
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // Binary mode keeps the bytes as they were made, without translating line ends.
    std::ofstream out(path, std::ios::binary);
    return bool(out << bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return Fail("usage: pv_catalogue <source folder> <program folder>");
    const std::filesystem::path source = argv[1], data = std::filesystem::path(argv[2]) / "Tessaro";
    std::vector<SourceBlock> models, optics;
    std::string error;
    if (!ReadSourceFile((source / "luminaires.txt").string(), models, error) ||
        !ReadSourceFile((source / "photometry.txt").string(), optics, error))
        return Fail(error);
    // A folder that already exists is no error, so the tool can run again over its earlier result.
    std::filesystem::create_directories(data / "Luminarias");
    std::filesystem::create_directories(data / "Fotos");

    // Names of the photometry files written so far. They are made before the luminaires are
    // handled, because each luminaire must name one of them in POLAR.
    std::set<std::string> optic;
    for (const SourceBlock& block : optics) {
        CatalogPhotometry ph;
        std::string bytes;
        if (!MakeCatalogPhotometry(block, ph, error) || !WriteCatalogPhotometry(ph, bytes, error))
            return Fail(block.name + ": " + error);
        if (!WriteBytes(data / "Luminarias" / block.name, bytes)) return Fail("cannot write " + block.name);
        optic.insert(block.name);
    }

    // Index 0 is Spanish and 1 English, as in InLanguage; both receive one row per luminaire in
    // the same order.
    std::vector<std::vector<CString>> records[2];
    for (const SourceBlock& block : models) {
        // Checked before any value is taken, so that a missing key stops the run with the names of
        // the block and the key.
        for (const std::string& key : kFields)
            if (std::none_of(block.values.begin(), block.values.end(), [&](const auto& kv) { return kv.first == key; }))
                return Fail(block.name + ": no " + key);
        if (!optic.count(block.Get("POLAR"))) return Fail(block.name + ": no photometry " + block.Get("POLAR"));
        for (int language = 0; language < 2; ++language) {
            records[language].emplace_back();
            for (const std::string& key : kFields) records[language].back().push_back(InLanguage(block.Get(key), language));
        }
        // "@photo" is an instruction to the painter: it is not in kFields, so it is neither
        // required above nor written to the tables.
        std::string style = block.Get("@photo");
        const size_t space = style.find(' ');
        // "downlight 2" gives style downlight and variant 2; "sign" alone gives variant 1, and
        // substr then takes the whole text.
        const int variant = space == std::string::npos ? 1 : std::atoi(style.c_str() + space + 1);
        if (!PaintCatalogPhoto(style.substr(0, space), variant, (data / "Fotos" / block.Get("FOTO")).string(), error))
            return Fail(block.name + ": " + error);
    }
    // Written only after every luminaire has passed, so an error in one leaves earlier tables as
    // they were, although photometry files and photos may already be new.
    const char* tables[2] = {"Luminarias.vqd", "Luminarias1.vqd"};
    for (int language = 0; language < 2; ++language) {
        std::string bytes;
        if (!WriteTableFile(kFields, records[language], bytes, error)) return Fail(error);
        if (!WriteBytes(data / tables[language], bytes)) return Fail(std::string("cannot write ") + tables[language]);
    }
    return 0;
}
