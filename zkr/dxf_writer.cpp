// Writing a luminaire export: one block per name, one insert per point.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

#include <dxflib/dl_dxf.h>

#include "platform/file.h"
#include "zkr/zkr.h"

namespace {

constexpr size_t kMaxNameLength = 31;
constexpr double kSymbolRadius = 0.1;  // metres

// A table name the oldest readers accept: A-Z, 0-9, $, -, _; at most 31 characters.
std::string SafeName(const CString& text, const char* fallback)
{
    // Characters outside the set become _, so "Spot 2x36" gives SPOT_2X36, and different texts can
    // end up equal. The fallback serves an empty text.
    std::string name;
    for (int i = 0; i < text.GetLength() && name.size() < kMaxNameLength; ++i) {
        const char c = pv::ToUpper1252(text[i]);
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '$' || c == '-' || c == '_';
        name += ok ? c : '_';
    }
    return name.empty() ? std::string(fallback) : name;
}

// Block names made safe, with a numeric suffix where two collide.
std::vector<std::string> BlockNames(const std::vector<CString>& names)
{
    // The result keeps the order of names, since inserts refer to blocks by index. "Spot A" and
    // "Spot.A" both become SPOT_A, so the second is named SPOT_A_2. A base of 31 characters is cut
    // to 29 before _2 is added, to stay within the limit.
    std::vector<std::string> out;
    for (const CString& n : names) {
        const std::string base = SafeName(n, "BLOCK");
        std::string name = base;
        for (int k = 2; std::find(out.begin(), out.end(), name) != out.end(); ++k) {
            const std::string suffix = "_" + std::to_string(k);
            name = base.substr(0, kMaxNameLength - suffix.size()) + suffix;
        }
        out.push_back(name);
    }
    return out;
}

// Runs before any file is made: WriteInserts uses the block index without a check of its own, and
// a coordinate that is not finite has no valid form in a DXF. A record with no inserts passes.
bool Usable(const CDXF_EXPORT& record)
{
    for (const CDXF_EXPORT::Insert& insert : record.m_inserts) {
        if (insert.block < 0 || size_t(insert.block) >= record.m_blockNames.size())
            return false;
        if (!std::isfinite(insert.point.x) || !std::isfinite(insert.point.y) || !std::isfinite(insert.point.z))
            return false;
    }
    return true;
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw, const std::string& layer)
{
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(1);
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    // Layer 0 is written in any case, so a record whose safe name is 0 must not list it twice; the
    // table's count follows.
    const bool own = layer != "0";
    dw.tableLayers(own ? 2 : 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
    if (own)
        dxf.writeLayer(dw, DL_LayerData(layer, 0), DL_Attributes("", 1, 0, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dw.sectionEnd();
}

// Each block is a small circle with a cross, the luminaire's mark.
void WriteBlocks(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<std::string>& names)
{
    const double r = kSymbolRadius;
    // Shapes on layer 0 with colour 256 (by layer) take the layer and colour of the insert that
    // places the block.
    const DL_Attributes attributes("0", 256, 0, "BYLAYER", 1.0);
    dw.sectionBlocks();
    for (const std::string& name : names) {
        dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeCircle(dw, DL_CircleData(0.0, 0.0, 0.0, r), attributes);
        dxf.writeLine(dw, DL_LineData(-r, 0.0, 0.0, r, 0.0, 0.0), attributes);
        dxf.writeLine(dw, DL_LineData(0.0, -r, 0.0, 0.0, r, 0.0), attributes);
        dxf.writeEndBlock(dw, name);
    }
    dw.sectionEnd();
}

void WriteInserts(DL_Dxf& dxf, DL_WriterA& dw, const CDXF_EXPORT& record, const std::vector<std::string>& names,
                  const std::string& layer)
{
    const DL_Attributes attributes(layer, 256, 0, "BYLAYER", 1.0);
    dw.sectionEntities();
    for (const CDXF_EXPORT::Insert& insert : record.m_inserts) {
        const CP3D& p = insert.point;
        // Full size, unrotated and a single copy; the block's base is the circle's centre, so the
        // mark sits centred on the point.
        dxf.writeInsert(dw,
                        DL_InsertData(names[size_t(insert.block)], p.x, p.y, p.z, 1.0, 1.0,
                                      1.0, 0.0, 1, 1, 0.0, 0.0),
                        attributes);
    }
    dw.sectionEnd();
}

// The writer opens its file by name: it writes into a folder of its own that no one
// else can enter, and the bytes then replace the target.
class PrivateFolder {
public:
    PrivateFolder()
    {
        // mkdtemp fills in the X's and makes a folder that only its owner can open. When it fails
        // m_path stays empty, which Made reports and the destructor heeds.
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pvdxf.XXXXXX";
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~PrivateFolder()
    {
        if (m_path.empty()) return;
        // rmdir takes only an empty folder, so the file goes first.
        std::remove(File().c_str());
        ::rmdir(m_path.c_str());
    }
    bool Made() const { return !m_path.empty(); }
    std::string File() const { return m_path + "/export.dxf"; }

private:
    std::string m_path;
};

// The whole file; the writer reports no output errors, so a complete file ends with
// the EOF marker.
bool ReadComplete(const std::string& file, std::string& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes.size() >= 4 && bytes.compare(bytes.size() - 4, 4, "EOF\n") == 0;
}

}  // namespace

// Returns 0 when the target is written, 1 for a record that is not usable and 2 for trouble with
// the files. The target is not touched until the finished export has been read back from the
// private folder.
int CZKR::Exportar(const CString& path, const CDXF_EXPORT& record) const
{
    if (!Usable(record))
        return 1;
    const std::string target = pv::ResolvePath(path);
    if (target.empty() || pv::IsDirectory(path))
        return 2;
    // Declared before dw, so on an early return the writer is destroyed first and the folder can
    // then delete its file.
    PrivateFolder folder;
    if (!folder.Made())
        return 2;
    const std::string temp = folder.File();
    const std::vector<std::string> names = BlockNames(record.m_blockNames);
    const std::string layer = SafeName(record.m_name, "0");

    DL_Dxf dxf;
    // AC1009 is the R12 format, whose names are short and plain; hence SafeName.
    std::unique_ptr<DL_WriterA> dw(dxf.out(temp.c_str(), DL_Codes::AC1009));
    if (!dw || dw->openFailed())
        return 2;
    dxf.writeHeader(*dw);
    // writeHeader leaves its section open for further variables, so it is closed here.
    dw->sectionEnd();
    WriteTables(dxf, *dw, layer);
    WriteBlocks(dxf, *dw, names);
    WriteInserts(dxf, *dw, record, names, layer);
    dw->dxfEOF();
    // Closing comes before the read, so that buffered output has reached the file.
    dw->close();
    dw.reset();

    std::string bytes;
    if (!ReadComplete(temp, bytes) || pv::ReplaceFileBytes(target, bytes) != pv::kReplaced)
        return 2;
    return 0;
}
