/*
 * Writes the result files of a room, reads them back through CCalcResults, and checks how project
 * and room names become folder names. SmallRoom() gives a consistent set of results that the tests
 * alter as needed, and WriteMarker() is the callback that stores the room record. Folder() hands
 * out a temporary path with nothing at it, so what is found there afterwards comes from the test
 * itself. The reading tests get their input from the writer, so a failure in the layout test can
 * explain failures further down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "lighting/calc_results.h"
#include "lighting/result_files.h"
#include "lighting_fixtures.h"
#include "model/room.h"
#include "platform/file.h"

using namespace lighting_test;
namespace fs = std::filesystem;

namespace {

bool WriteMarker(const char* path)
{
    CFile f;
    return f.Open(path, CFile::modeCreate | CFile::modeWrite) && f.Write("ROOM", 4) && f.Close();
}

// Grid 2 x 2, two routes of 3 points, two control points.
RoomResultFiles SmallRoom()
{
    RoomResultFiles r;
    r.gridPoints = 2;
    r.routePoints = 3;
    // Values and flags run in parallel. A flag of 1 marks an unreached point, which the reader
    // leaves out of its statistics.
    r.gridValues = {1.5, 2.0, 0.5, 4.0};
    r.gridFlags = {0, 1, 0, 0};
    r.routeValues = {{2.0, 0.5, 1.5}, {4.0, 4.0, 4.0}};
    r.routeFlags = {{0, 0, 1}, {1, 1, 1}};
    r.controlValues = {0.5, 1.5};
    r.controlFlags = {0, 0};
    return r;
}

std::string Folder(const std::string& name)
{
    const std::string f = ProcessTempDir().File(name);
    fs::remove_all(f);
    return f;
}

}  // namespace

TEST(RoomResultFiles, FilesHoldTheLayoutByteForByte)
{
    const std::string folder = Folder("layout") + "/Calculos/Project/Room";
    ASSERT_TRUE(SmallRoom().Write(folder.c_str(), WriteMarker));
    // 1.5, 2.0, 0.5 and 4.0 as little-endian IEEE-754 doubles.
    const std::string d15("\0\0\0\0\0\0\xf8\x3f", 8), d2("\0\0\0\0\0\0\x00\x40", 8), d05("\0\0\0\0\0\0\xe0\x3f", 8),
        d4("\0\0\0\0\0\0\x10\x40", 8);
    struct Case {
        const char* file;
        std::string bytes;
    };
    // Strings with zero bytes need an explicit length, or they would end at the first one.
    // puntos.dat starts with the grid side 2 and the route length 3 as 4-byte little-endian
    // integers. A value file takes 8 bytes per point, its F counterpart 1.
    const Case cases[] = {
        {"puntos.dat", std::string("\x02\0\0\0\x03\0\0\0\x02\0\0\0", 12)},
        {"pro.dat", "ROOM"},
        {"recinto.dat", d15 + d2 + d05 + d4},
        {"R00000.dat", d2 + d05 + d15},
        {"R00001.dat", d4 + d4 + d4},
        {"info.dat", d05 + d15},
        {"Frecinto.dat", std::string("\0\x01\0\0", 4)},
        {"FR00000.dat", std::string("\0\0\x01", 3)},
        {"FR00001.dat", "\x01\x01\x01"},
        {"Finfo.dat", std::string("\0\0", 2)},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAll(folder + "/" + c.file), c.bytes) << c.file;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 10);
}

TEST(RoomResultFiles, FailuresAreReported)
{
    {  // the room record cannot be written
        const std::string folder = Folder("norecord");
        // A failed room record makes the result false but does not stop the other files: Finfo.dat
        // must still be there.
        EXPECT_FALSE(SmallRoom().Write(folder.c_str(), [](const char*) { return false; }));
        EXPECT_TRUE(fs::exists(folder + "/Finfo.dat"));
    }
    {  // a value file cannot be created
        const std::string folder = Folder("blocked");
        fs::create_directories(folder + "/recinto.dat");
        EXPECT_FALSE(SmallRoom().Write(folder.c_str(), WriteMarker));
    }
    {  // the folder cannot be made
        const std::string folder = Folder("nofolder");
        // An ordinary file now has the parent's name, so no folder can be made beneath it.
        WriteTemp("nofolder", "a file");
        EXPECT_FALSE(SmallRoom().Write((folder + "/Room").c_str(), WriteMarker));
    }
    struct Case {
        const char* what;
        void (*change)(RoomResultFiles&);
    };
    // Sizes are compared before anything is created, which is why the folder must not exist
    // afterwards. The sign needs a check of its own: (-2) * (-2) is 4, which would match the four
    // grid values.
    const Case cases[] = {
        {"grid values short", [](RoomResultFiles& r) { r.gridValues.pop_back(); }},
        {"grid flags short", [](RoomResultFiles& r) { r.gridFlags.pop_back(); }},
        {"route of the wrong length", [](RoomResultFiles& r) { r.routeValues[1].push_back(1); }},
        {"route flags missing", [](RoomResultFiles& r) { r.routeFlags.pop_back(); }},
        {"control flags short", [](RoomResultFiles& r) { r.controlFlags.pop_back(); }},
        {"negative grid count", [](RoomResultFiles& r) { r.gridPoints = -2; }},
    };
    for (const Case& c : cases) {
        RoomResultFiles r = SmallRoom();
        c.change(r);
        const std::string folder = Folder("mismatch");
        EXPECT_FALSE(r.Write(folder.c_str(), WriteMarker)) << c.what;
        EXPECT_FALSE(fs::exists(folder)) << c.what;
    }
}

TEST(ResultFolderName, NamesStayInsideTheResultsFolder)
{
    struct Case {
        const char* name;
        const char* folder;
    };
    // Path separators and control characters become underscores one for one. Dots stay within a
    // longer name, but a name made of nothing else has each one replaced, since `.` and `..` are
    // folders to the file system. An empty name becomes one underscore, so its folder level is not
    // lost.
    const Case cases[] = {
        {"Sala 1", "Sala 1"},
        {"Ba\xf1o", "Ba\xf1o"},
        {"..", "__"},
        {".", "_"},
        {"...", "___"},
        {"", "_"},
        {"../x", ".._x"},
        {"a/b", "a_b"},
        {"a\\b", "a_b"},
        {"..\\..\\etc", ".._.._etc"},
        {"tab\there", "tab_here"},
        {"line\nend\x7f", "line_end_"},
        {"a..b", "a..b"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResultFolderName(c.name), c.folder) << c.name;
    EXPECT_EQ(RoomResultFolder("/prog", "Calculos", "../..", "a/b"), "/prog\\Calculos\\.._..\\a_b");

    const std::string program = Folder("escape");
    // Project and room are converted separately: `..` becomes `__` and `../../x` becomes
    // `.._.._x`. If either kept its meaning as a path, puntos.dat would not be found where it is
    // looked for below.
    const CString folder = RoomResultFolder(program.c_str(), "TCalculos", "..", "../../x");
    ASSERT_TRUE(SmallRoom().Write(folder, WriteMarker));
    EXPECT_TRUE(fs::exists(program + "/TCalculos/__/.._.._x/puntos.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator(program), fs::directory_iterator()), 1);
}

TEST(CalcResults, ReadsAPointSetBack)
{
    const std::string folder = Folder("read");
    RoomResultFiles r = SmallRoom();
    // With no flag set all four points count, so the mean is (1.5 + 2 + 0.5 + 4) / 4 = 2.
    r.gridFlags = {0, 0, 0, 0};
    r.gridValues = {1.5, 2.0, 0.5, 4.0};  // a, b, c, d
    ASSERT_TRUE(r.Write(folder.c_str(), WriteMarker));
    CRoom room;
    room.m_minX = 1;
    room.m_maxX = 7;
    room.m_minY = -2;
    room.m_maxY = 2;
    CCalcResults results;
    results.m_folder = folder.c_str();
    // The extents come from the room's bounds: 7 - 1 = 6 and 2 - (-2) = 4. This is a plain
    // pointer, so the room has to outlive the read.
    results.m_room = &room;
    ASSERT_EQ(results.ReadResultFile(0, CCalcResults::kindGrid), 1);
    EXPECT_EQ(results.m_values, (std::vector<double>{2.0, 1.5, 4.0, 0.5}));  // held as b, a, d, c
    EXPECT_EQ(results.m_columns, 2);
    EXPECT_EQ(results.m_rows, 2);
    EXPECT_EQ(results.m_minimum, 0.5);
    EXPECT_EQ(results.m_maximum, 4.0);
    EXPECT_EQ(results.m_mean, 2.0);
    EXPECT_EQ(results.m_reachedCount, 4);
    EXPECT_EQ(results.m_extentX, 6);
    EXPECT_EQ(results.m_extentY, 4);
}

TEST(CalcResults, StatisticsOfEachSet)
{
    struct Case {
        const char* what;
        std::vector<double> values;
        std::vector<BYTE> flags;
        std::vector<double> held;
        double minimum, maximum, mean;
    };
    // Unreached points stay out of the statistics and then show the minimum: in {3, 1, 6} the 1 is
    // flagged, so the minimum is 3 and the mean 9 / 2. With nothing reached there is no minimum to
    // show, and 9e34 is held instead. When the reached values are equal the maximum is set 0.001
    // higher, which keeps the range above zero.
    const Case cases[] = {
        {"nothing reached", {3, 4, 5}, {1, 1, 1}, {9e34, 9e34, 9e34}, 0, 0.001, 0},
        {"all reached values equal", {2, 2, 7}, {0, 0, 1}, {2, 2, 2}, 2, 2.001, 2},
        {"an unreached point shows the minimum", {3, 1, 6}, {0, 1, 0}, {3, 3, 6}, 3, 6, 4.5},
        {"negative and not-a-number values become 0", {-4, NAN, 8}, {0, 0, 0}, {0, 0, 8}, 0, 8, 8.0 / 3},
        {"no points", {}, {}, {}, 0, 0.001, 0},
    };
    for (const Case& c : cases) {
        const std::string folder = Folder("stats");
        RoomResultFiles r = SmallRoom();
        r.controlValues = c.values;
        r.controlFlags = c.flags;
        ASSERT_TRUE(r.Write(folder.c_str(), WriteMarker));
        CCalcResults results;
        results.m_folder = folder.c_str();
        ASSERT_EQ(results.ReadResultFile(0, CCalcResults::kindControlPoints), 1) << c.what;
        EXPECT_EQ(results.m_values, c.held) << c.what;
        EXPECT_EQ(results.m_flags, c.flags) << c.what;
        EXPECT_EQ(results.m_columns, int(c.values.size())) << c.what;
        EXPECT_EQ(results.m_rows, 1) << c.what;
        EXPECT_EQ(results.m_minimum, c.minimum) << c.what;
        EXPECT_EQ(results.m_maximum, c.maximum) << c.what;
        EXPECT_DOUBLE_EQ(results.m_mean, c.mean) << c.what;
    }
}

TEST(CalcResults, UnreadableSetsFailAndKeepTheValues)
{
    struct Case {
        const char* what;
        int index, kind;
        void (*damage)(const std::string& folder);
    };
    // The cut files miss by one byte: 31 of the 32 for four doubles, 1 of 2 flags, 11 of 12 for
    // puntos.dat. The absurd count is 2147483647, whose square does not fit in 32 bits. Two routes
    // have the indices 0 and 1, so 2 is the first one beyond them.
    const Case cases[] = {
        {"route beyond the routes", 2, CCalcResults::kindRoute, [](const std::string&) {}},
        {"grid with another index", 1, CCalcResults::kindGrid, [](const std::string&) {}},
        {"unknown kind", 0, 3, [](const std::string&) {}},
        {"missing puntos.dat", 0, CCalcResults::kindGrid, [](const std::string& f) { fs::remove(f + "/puntos.dat"); }},
        {"missing flag file", 1, CCalcResults::kindRoute, [](const std::string& f) { fs::remove(f + "/FR00001.dat"); }},
        {"value file shorter than its points", 0, CCalcResults::kindGrid,
         [](const std::string& f) { fs::resize_file(f + "/recinto.dat", 31); }},
        {"flag file shorter than its points", 0, CCalcResults::kindControlPoints,
         [](const std::string& f) { fs::resize_file(f + "/Finfo.dat", 1); }},
        {"absurd grid count", 0, CCalcResults::kindGrid,
         [](const std::string& f) { std::ofstream(f + "/puntos.dat", std::ios::binary) << std::string("\xff\xff\xff\x7f\x03\0\0\0\x02\0\0\0", 12); }},
        {"negative route count", 0, CCalcResults::kindRoute,
         [](const std::string& f) { std::ofstream(f + "/puntos.dat", std::ios::binary) << std::string("\x02\0\0\0\xfd\xff\xff\xff\x02\0\0\0", 12); }},
        {"puntos.dat cut short", 0, CCalcResults::kindGrid,
         [](const std::string& f) { fs::resize_file(f + "/puntos.dat", 11); }},
    };
    for (const Case& c : cases) {
        const std::string folder = Folder("unreadable");
        ASSERT_TRUE(SmallRoom().Write(folder.c_str(), WriteMarker));
        c.damage(folder);
        CCalcResults results;
        results.m_folder = folder.c_str();
        // A marker value: a failed read must leave m_values as it was, so the member may not be
        // overwritten before the files have proved readable.
        results.m_values = {42};
        EXPECT_EQ(results.ReadResultFile(c.index, c.kind), 0) << c.what;
        EXPECT_EQ(results.m_values, std::vector<double>{42}) << c.what;
    }
    // A route that exists reads its own values.
    const std::string folder = Folder("route");
    ASSERT_TRUE(SmallRoom().Write(folder.c_str(), WriteMarker));
    CCalcResults results;
    results.m_folder = folder.c_str();
    ASSERT_EQ(results.ReadResultFile(0, CCalcResults::kindRoute), 1);
    // The third point of route 0 is flagged, so its 1.5 gives way to the minimum 0.5.
    EXPECT_EQ(results.m_values, (std::vector<double>{2.0, 0.5, 0.5}));
    EXPECT_EQ(results.m_columns, 3);
}
