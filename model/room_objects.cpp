// Room objects: catalogue lines, figure paths, display names and footprints.
#include <vector>

#include "model/object_catalogue.h"
#include "model/records.h"
#include "platform/file.h"

namespace {

// upTo is the index of the last line wanted, so 2 reads at most three lines and a negative value
// reads them all. A file that cannot be opened gives an empty list.
std::vector<CString> ReadLines(const CString& path, int upTo)
{
    std::vector<CString> lines;
    CStdioFile f;
    if (!f.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeText)) return lines;
    CString line;
    while ((upTo < 0 || int(lines.size()) <= upTo) && f.ReadString(line)) lines.push_back(line);
    return lines;
}

// A footprint number: leading blanks, an optional sign, digits and a decimal
// point; reading stops at the first other character.
double FootprintNumber(const char* field, int width)
{
    int i = 0;
    while (i < width && field[i] == ' ') i++;
    double sign = 1.0;
    if (i < width && (field[i] == '-' || field[i] == '+')) sign = field[i++] == '-' ? -1.0 : 1.0;
    double value = 0.0;
    // Once the point is met, scale is the weight of the last digit read: "12.5" reaches 12, then
    // adds 5 * 0.1. A second point ends the number, and a blank field gives 0.
    double scale = 0.0;  // 0 before the decimal point
    for (; i < width; i++) {
        char c = field[i];
        if (c == '.' && scale == 0.0) {
            scale = 1.0;
        } else if (c >= '0' && c <= '9') {
            if (scale == 0.0) {
                value = value * 10 + (c - '0');
            } else {
                scale /= 10;
                value += (c - '0') * scale;
            }
        } else {
            break;
        }
    }
    return sign * value;
}

// The file holds a reference point and then the segment ends, each as two numbers of five
// characters. The old footprint is cleared first, so a failed load leaves none.
bool LoadFootprintFile(RoomObject& o, const CString& path)
{
    o.footprint.clear();
    CFile f;
    if (!f.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return false;
    int64_t length = f.GetLength();
    // 30 bytes are the reference point and one segment of two ends, the shortest file accepted.
    if (length < 30) return false;
    std::string bytes(size_t(length), ' ');
    if (f.Read(bytes.data(), UINT(length)) != UINT(length)) return false;
    o.referencePoint = Point3D(FootprintNumber(&bytes[0], 5), FootprintNumber(&bytes[5], 5), 0.0);
    // The points must form whole segments of 20 bytes: 50 bytes hold two segments, while 45 fail
    // with the reference point already set.
    if ((length - 10) % 20 != 0) return false;
    for (size_t at = 10; at < size_t(length); at += 10)
        o.footprint.emplace_back(FootprintNumber(&bytes[at], 5), FootprintNumber(&bytes[at + 5], 5), 0.0);
    return true;
}

}  // namespace

// A negative index or one past the last line gives an empty string. The file is opened again on
// each call, unlike the list an ObjectCatalogue keeps.
CString ReadCatalogueLine(const CString& path, int index)
{
    if (index < 0) return CString();
    std::vector<CString> lines = ReadLines(path, index);
    return int(lines.size()) > index ? lines[size_t(index)] : CString();
}

ObjectCatalogue::ObjectCatalogue(const CString& folder)
    : m_folder(folder), m_figures(ReadLines(folder + "\\Objetos.fig", -1))
{
}

CString ObjectCatalogue::FigureName(int index) const
{
    return index >= 0 && index < int(m_figures.size()) ? m_figures[size_t(index)] : CString();
}

CString RoomObject::GetFigurePath(const CString& folder) const
{
    // Only -1 returns the object's own path; an index without a line gives just the folder and a
    // backslash.
    if (catalogueIndex == -1) return name;
    return folder + "\\" + ReadCatalogueLine(folder + "\\Objetos.fig", catalogueIndex);
}

CString RoomObject::GetFigurePath(const ObjectCatalogue& catalogue) const
{
    if (catalogueIndex == -1) return name;
    return catalogue.Folder() + "\\" + catalogue.FigureName(catalogueIndex);
}

CString RoomObject::GetDisplayName(const CString& folder, int language) const
{
    if (catalogueIndex == -1) return name;
    const char* const files[3] = {"\\Objetos.dat", "\\Objetos1.dat", "\\Objetos2.dat"};
    // This test has to come before files is indexed. The same line number is used in each
    // language's file, so their lines must run parallel to those of Objetos.fig.
    if (language < 0 || language > 2) return CString();
    return ReadCatalogueLine(folder + files[language], catalogueIndex);
}

bool RoomObject::LoadFootprint(const CString& folder)
{
    return LoadFootprint(ObjectCatalogue(folder));
}

bool RoomObject::LoadFootprint(const ObjectCatalogue& catalogue)
{
    // The footprint's file name is the figure's with a p added, so "a.3ds" leads to "a.3dsp".
    // Objects with a negative index share one file in the catalogue folder, whatever their own
    // path.
    CString path = catalogueIndex < 0 ? catalogue.Folder() + "\\imported.3dsp" : GetFigurePath(catalogue) + "p";
    return LoadFootprintFile(*this, path);
}
