/*
 * Tests how a room object finds its figure file, its display name and its footprint. An object
 * with an index from 0 up is looked up by line in the catalogue's files, while one with index -1
 * is imported and carries its own path. Each test writes a small catalogue into a temporary
 * folder, so the expected values can be read off the file contents.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "model/object_catalogue.h"
#include "model/records.h"
#include "tests/test_files.h"

namespace {

// An object folder: three figures with CR LF lines, names in two languages.
struct ObjectFolder {
    TempDir dir;
    CString folder;

    ObjectFolder()
    {
        // Has to be set before the first call of File, which builds its paths from it.
        folder = dir.File("obj").c_str();
        std::filesystem::create_directory(folder.c_str());
        WriteAll(File("Objetos.fig"), "a.3ds\r\nb.3ds\r\nc.3ds\r\n");
        WriteAll(File("Objetos.dat"), "Mesa\r\nSilla\r\nArmario\r\n");
        WriteAll(File("Objetos1.dat"), "Table\r\nChair\r\nCabinet\r\n");
    }
    std::string File(const std::string& name) const { return std::string(folder) + "/" + name; }
};

// Fixed-width footprint fields, each given as its five characters.
std::string Fields(std::initializer_list<const char*> fields)
{
    std::string s;
    for (const char* f : fields) s += std::string(f).substr(0, 5) + std::string(5 - std::min<size_t>(5, std::strlen(f)), ' ');
    return s;
}

RoomObject Catalogue(int index)
{
    RoomObject o;
    o.catalogueIndex = index;
    return o;
}

}  // namespace

// Language 0 reads Objetos.dat and language 1 Objetos1.dat. A missing language file or an index
// past the last line gives an empty name, and past the last line the figure path is just the
// folder with its backslash. Both forms of GetFigurePath must agree.
TEST(RoomObjects, FigurePathsAndDisplayNames)
{
    ObjectFolder f;
    RoomObject imported = Catalogue(-1);
    imported.name = "/home/u/My Mesh.3ds";
    struct Case {
        RoomObject object;
        int language;
        CString figure, display;
    } cases[] = {
        {Catalogue(0), 0, f.folder + "\\a.3ds", "Mesa"},
        {Catalogue(2), 1, f.folder + "\\c.3ds", "Cabinet"},
        {Catalogue(1), 2, f.folder + "\\b.3ds", ""},  // no third-language file
        {Catalogue(1), 3, f.folder + "\\b.3ds", ""},
        {Catalogue(3), 0, f.folder + "\\", ""},  // beyond the last line
        {imported, 1, imported.name, imported.name},
    };
    ObjectCatalogue catalogue(f.folder);
    for (const Case& c : cases) {
        EXPECT_EQ(c.object.GetFigurePath(f.folder), c.figure) << c.object.catalogueIndex;
        EXPECT_EQ(c.object.GetFigurePath(catalogue), c.figure) << c.object.catalogueIndex;
        EXPECT_EQ(c.object.GetDisplayName(f.folder, c.language), c.display) << c.object.catalogueIndex;
    }
    ObjectCatalogue none("/no/such/folder");
    EXPECT_EQ(Catalogue(0).GetFigurePath(none), "/no/such/folder\\");
}

// The file is a run of five-character fields: two for the reference point, then four for each
// segment. One segment takes 6 * 5 = 30 bytes and two take 50. Numbers are read up to the first
// character that does not fit, so " 12ab" is 12 and "  1e3" is 1, while "  nan" and "  inf" become
// 0.
TEST(RoomObjects, Footprints)
{
    ObjectFolder f;
    const std::string oneSegment = Fields({"  0.0", "  0.0", "  0.0", "  0.0", "  1.0", "  0.0"});
    ASSERT_EQ(oneSegment.size(), 30u);
    struct Case {
        const char* what;
        std::string file;  // written as c.3dsp, the footprint of catalogue object 2
        bool valid;
        Point3D reference;
        std::vector<Point3D> points;
    } cases[] = {
        {"one segment", oneSegment, true, {0, 0, 0}, {{0, 0, 0}, {1, 0, 0}}},
        {"two segments", Fields({"  0.5", " -0.5", " -1.0", " -1.0", "  1.0", " -1.0", "  1.0", " -1.0", "  1.0", "  1.0"}),
         true, {0.5, -0.5, 0}, {{-1, -1, 0}, {1, -1, 0}, {1, -1, 0}, {1, 1, 0}}},
        {"lenient numbers", Fields({" -1.5", "+2.25", " 12ab", "  3.x", "  -.5", "  1e3"}), true, {-1.5, 2.25, 0},
         {{12, 3, 0}, {-0.5, 1, 0}}},
        {"fields without digits", Fields({"  abc", "     ", "  - .", "  nan", "  inf", " 0x10"}), true, {0, 0, 0},
         {{0, 0, 0}, {0, 0, 0}}},
        {"40 bytes", oneSegment + "    1.0  1.0", false, {0, 0, 0}, {}},
        {"trailing line end", oneSegment + "\n", false, {0, 0, 0}, {}},
        {"29 bytes", oneSegment.substr(0, 29), false, {9, 9, 9}, {}},
    };
    for (const Case& c : cases) {
        WriteAll(f.File("c.3dsp"), c.file);
        RoomObject o = Catalogue(2);
        // Old values show what a failed load does: the footprint is emptied every time, but with
        // 29 bytes the reference point stays as it was.
        o.referencePoint = Point3D(9, 9, 9);
        o.footprint.assign(3, Point3D(5, 5, 5));
        EXPECT_EQ(o.LoadFootprint(f.folder), c.valid) << c.what;
        EXPECT_EQ(o.referencePoint, c.reference) << c.what;
        EXPECT_EQ(o.footprint, c.points) << c.what;
    }
}

TEST(RoomObjects, FootprintNumbersIgnoreTheLocale)
{
    ObjectFolder f;
    WriteAll(f.File("imported.3dsp"), "  0.5  1.5  0.0  0.0  1.0  0.0");
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // A copy is needed because a later setlocale call may overwrite the text that the pointer
    // refers to.
    std::string saved = old ? old : "C";
    // A Spanish locale writes decimals with a comma, so a locale-aware conversion would stop at
    // the point and read 0.5 as 0. If the locale cannot be set, the old one remains in force and
    // nothing needs restoring.
    if (!std::setlocale(LC_NUMERIC, "es_ES.utf8")) GTEST_SKIP() << "no Spanish locale";
    RoomObject o = Catalogue(-1);
    bool valid = o.LoadFootprint(f.folder);
    // Restored before the expectations, so that the tests that follow run in the old locale
    // whatever the result.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(valid);
    EXPECT_EQ(o.referencePoint, Point3D(0.5, 1.5, 0));
    RoomObject missing = Catalogue(0);  // a.3dsp does not exist
    EXPECT_FALSE(missing.LoadFootprint(f.folder));
}
