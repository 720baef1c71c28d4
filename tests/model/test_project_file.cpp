/*
 * Tests the project file format and the functions that save, check, parse and load it, plus the
 * defaults of a new project. The layout tests compare ProjectFileBytes with expected bytes, while
 * the others go through real files in a temporary folder. Such a test usually fills a Fixture,
 * saves it, varies the bytes or the files around them, and then checks the return code, the
 * message and what is left in the project and its rooms. Each function has its own set of return
 * codes: a load answers 1 where the check tells 2, 3 and 4 apart.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

#include "model/project.h"
#include "model/project_file.h"
#include "model/room_record.h"
#include "tests/file_size_limit.h"
#include "tests/model/record_bytes.h"
#include "tests/test_files.h"

namespace {

// Two lines on layers "A" and "B", in drawing units.
const char kDrawing[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\nA\n10\n0.0\n20\n0.0\n30\n0.0\n11\n1.0\n21\n0.0\n31\n0.0\n"
    "0\nLINE\n8\nB\n10\n0.0\n20\n0.0\n30\n0.0\n11\n0.0\n21\n2.0\n31\n0.0\n"
    "0\nENDSEC\n0\nEOF\n";

// A base folder with a catalogue of one figure and its footprint, and an
// imported mesh file.
struct Fixture {
    // Must stay ahead of mesh: members are built in declaration order, and mesh calls dir.File in
    // its initialiser.
    TempDir dir;
    CProject project;
    std::vector<CRoom> rooms;
    std::string mesh = dir.File("mesh.3ds");

    Fixture()
    {
        std::filesystem::create_directory(dir.File("obj"));
        WriteAll(dir.File("obj/Objetos.fig"), "a.3ds\r\n");
        // Each number takes five characters: x and y of the reference point, then x and y of both
        // ends of a segment. This one gives the point (0.5, 0.5) and a segment from (0, 0) to (1,
        // 0).
        WriteAll(dir.File("obj/a.3dsp"), "  0.5  0.5  0.0  0.0  1.0  0.0");
        WriteAll(dir.File("obj/imported.3dsp"), "  0.0  0.0  0.0  0.0  2.0  2.0");
        WriteAll(mesh, "not read here");
        project.m_baseFolder = dir.File("").c_str();
        // Cuts off the last character, so that the base folder carries no trailing separator.
        project.m_baseFolder = project.m_baseFolder.Left(project.m_baseFolder.GetLength() - 1);
    }

    // A project with properties, a catalogue object and an imported one.
    void Fill()
    {
        // Every value is exactly ten characters long, and RefusedFiles computes its byte offsets
        // from that. A longer text here would shift them.
        for (int i = 0; i < CProject::kPropertyCount; i++) project.Property(i)->Format("property %d", i);
        CRoom room;
        room.m_name = "Hall";
        room.m_objects.resize(2);
        room.m_objects[0].catalogueIndex = 0;
        // An index of -1 marks an imported object, whose name is the path of its mesh. Object 0 is
        // found by its line in the catalogue instead and needs no name.
        room.m_objects[1].catalogueIndex = -1;
        room.m_objects[1].name = mesh.c_str();
        rooms = {room, CRoom()};
    }

    std::string Save(const char* name)
    {
        std::string path = dir.File(name);
        // EXPECT is used because a fatal ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_EQ(SaveProjectFile(path.c_str(), project, rooms), 0);
        return path;
    }
};

}  // namespace

// The fixed part is a length of 3, the letters QZM and fourteen 4-byte integers: nine property
// lengths, the drawing path's length, the layer count, units, setting and the room count. That
// makes 7 + 14 * 4 = 63 bytes, with the room count at offset 59. A default room adds 517.
TEST(ProjectFile, EmptyProjectIs63BytesAnd580WithOneRoom)
{
    CProject project;
    std::string b = ProjectFileBytes(project, {});
    ASSERT_EQ(b.size(), 63u);
    EXPECT_EQ(IntAt(b, 0), 3);
    EXPECT_EQ(b.substr(4, 3), "QZM");
    for (size_t at = 7; at < 63; at += 4) EXPECT_EQ(IntAt(b, at), 0) << "offset " << at;

    std::string one = ProjectFileBytes(project, {CRoom()});
    ASSERT_EQ(one.size(), 580u);
    EXPECT_EQ(IntAt(one, 59), 1);
    EXPECT_EQ(one.substr(63), RecordOf(CRoom()));
}

TEST(ProjectFile, HeaderFieldsInOrder)
{
    CProject project;
    project.m_name = "N";
    project.m_date = "01/02/2026";
    project.m_email = "e@x";
    project.m_zkr.m_path = "plan.dxf";
    project.m_zkr.m_layerFlags = {1, 0, 1};
    project.m_zkr.m_units = 2;
    project.m_zkr.m_setting = 7;
    std::string b = ProjectFileBytes(project, {});
    // Explicit lengths keep the embedded zero bytes, at which a plain C string would end. The
    // escapes are octal, so \12 is 10 and \10 is 8. The date stands in a literal of its own
    // because its leading digits would otherwise join the \0 before it. The four zeros are the
    // empty property 1, the twenty are properties 3 to 7, and the e-mail is property 8.
    std::string e = std::string("\3\0\0\0QZM", 7) + std::string("\1\0\0\0N", 5) + std::string(4, '\0') +
                    std::string("\12\0\0\0" "01/02/2026", 14) + std::string(4 * 5, '\0') + std::string("\3\0\0\0e@x", 7) +
                    std::string("\10\0\0\0plan.dxf", 12) + std::string("\3\0\0\0\1\0\1", 7) +
                    std::string("\2\0\0\0\7\0\0\0\0\0\0\0", 12);
    EXPECT_EQ(b, e);
}

TEST(ProjectFile, SaveLoadSaveGivesTheSameFile)
{
    Fixture f;
    f.Fill();
    std::string first = f.Save("a.pro");

    Fixture g;
    // The second fixture has a temporary folder of its own, but must look up footprints in the
    // first one's, where the saved project has its catalogue.
    g.project.m_baseFolder = f.project.m_baseFolder;
    ProjectFileMessage message;
    ASSERT_EQ(LoadProjectFile(first.c_str(), g.project, g.rooms, message), 0);
    EXPECT_EQ(message.text, 0);
    // The client is property 3, so Fill gave it this text.
    EXPECT_EQ(g.project.m_client, "property 3");
    ASSERT_EQ(g.rooms.size(), 2u);
    EXPECT_EQ(g.rooms[0].m_name, "Hall");
    // Footprints come from the catalogue and the imported objects' file.
    EXPECT_EQ(g.rooms[0].m_objects[0].referencePoint, Point3D(0.5, 0.5, 0));
    EXPECT_EQ(g.rooms[0].m_objects[0].footprint.size(), 2u);
    EXPECT_EQ(g.rooms[0].m_objects[1].footprint.back(), Point3D(2, 2, 0));

    std::string second = g.dir.File("b.pro");
    ASSERT_EQ(SaveProjectFile(second.c_str(), g.project, g.rooms), 0);
    // Comparing whole files also covers the fields that have no expectation of their own above.
    EXPECT_EQ(ReadAll(second), ReadAll(first));
}

TEST(ProjectFile, RefusedFiles)
{
    Fixture f;
    f.Fill();
    const std::string good = ReadAll(f.Save("good.pro"));
    auto withInt = [&](size_t at, int v) { return WithIntAt(good, at, v); };
    // With nine ten-character properties and no drawing, the path length is at 7 + 36 + 90 = 133,
    // the layer count at 137, units at 141, the setting at 145 and the room count at 149. The
    // assertion below guards this sum, since a wrong offset would damage some other field and
    // could still be refused.
    const size_t roomCount = 7 + 9 * 4 + 9 * 10 + 4 + 4 + 4 + 4;
    ASSERT_EQ(IntAt(good, roomCount), 2);
    struct Case {
        const char* what;
        std::string bytes;
        int code, text;
    } cases[] = {
        {"lower-case magic", std::string("\3\0\0\0qzm", 7) + good.substr(7), 2, 253},
        {"other letters", std::string("\3\0\0\0ABC", 7) + good.substr(7), 2, 253},
        {"magic of four letters", std::string("\4\0\0\0QZMX", 8) + good.substr(7), 2, 253},
        {"empty file", "", 2, 253},
        {"two bytes", "\3\0", 2, 253},
        {"negative property length", withInt(7, -5), 4, 253},
        {"negative layer count", withInt(7 + 9 * 4 + 9 * 10 + 4, -1), 4, 253},
        {"layer count past the end", withInt(7 + 9 * 4 + 9 * 10 + 4, 1 << 30), 4, 253},
        {"negative room count", withInt(roomCount, -1), 4, 253},
        {"more rooms than bytes", withInt(roomCount, 3), 4, 253},
        {"huge room count", withInt(roomCount, 0x7FFFFFFF), 4, 253},
        {"truncated room", good.substr(0, good.size() - 1), 4, 253},
        {"truncated header", good.substr(0, 60), 4, 253},
    };
    // Runs one damaged file through both entry points. The check reports the precise code, the
    // load reports 1 for any of them, and a refused load must leave the caller's project and rooms
    // as they were; the name "kept" and the three rooms are there to show that.
    auto check = [&](const std::string& what, const std::string& bytes, int code, int text) {
        std::string path = f.dir.File("bad.pro");
        WriteAll(path, bytes);
        ProjectFileMessage message;
        EXPECT_EQ(CheckProjectFile(path.c_str(), message), code) << what;
        EXPECT_EQ(message.text, text) << what;
        CProject project;
        project.m_name = "kept";
        std::vector<CRoom> rooms(3);
        EXPECT_EQ(LoadProjectFile(path.c_str(), project, rooms, message), 1) << what;
        EXPECT_EQ(project.m_name, "kept") << what;
        EXPECT_EQ(rooms.size(), 3u) << what;
    };
    for (const Case& c : cases) check(c.what, c.bytes, c.code, c.text);
    // Starting at 7 leaves the magic whole, so each cut is refused with 4 for its contents and not
    // with 2 for its magic. The step of 13 makes the cuts fall at varying places inside the 4-byte
    // fields.
    for (size_t cut = 7; cut < good.size(); cut += 13) check("cut at " + std::to_string(cut), good.substr(0, cut), 4, 253);

    ProjectFileMessage message;
    // A file that cannot be found has its own code and the same text, 231, as a missing mesh.
    EXPECT_EQ(CheckProjectFile(f.dir.File("missing.pro").c_str(), message), 1);
    EXPECT_EQ(message.text, 231);
}

TEST(ProjectFile, ImportedMeshMustBeARegularFile)
{
    Fixture f;
    f.Fill();
    std::string upper = f.dir.File("MESH.3DS");
    std::string fifo = f.dir.File("fifo.3ds");
    // Opening a FIFO for reading normally blocks until a writer appears, so a check that simply
    // opened the mesh would hang here instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string name;
        int code;
    } cases[] = {
        {"present", f.mesh, 0},
        {"other letter case", upper, 0},
        {"missing", f.dir.File("gone.3ds"), 3},
        {"a fifo", fifo, 3},
        {"a folder", f.dir.File("obj"), 3},
    };
    for (const Case& c : cases) {
        // Room 0 keeps its valid mesh from Fill, so the outcome depends on this single object in
        // room 1.
        f.rooms[1].m_objects.resize(1);
        f.rooms[1].m_objects[0].catalogueIndex = -1;
        f.rooms[1].m_objects[0].name = c.name.c_str();
        std::string path = f.Save("mesh.pro");
        ProjectFileMessage message;
        EXPECT_EQ(CheckProjectFile(path.c_str(), message), c.code) << c.what;
        // Accepted meshes are done here; the rest of the loop is about the message and the refused
        // load.
        if (c.code == 0) continue;
        EXPECT_EQ(message.text, 231) << c.what;
        EXPECT_EQ(message.before, CString(c.name.c_str()) + "\n") << c.what;
        CProject project;
        std::vector<CRoom> rooms;
        EXPECT_EQ(LoadProjectFile(path.c_str(), project, rooms, message), 1) << c.what;
        EXPECT_TRUE(rooms.empty()) << c.what;
    }
    // Catalogue objects are not looked for.
    f.rooms[1].m_objects[0].catalogueIndex = 5;
    std::string path = f.Save("catalogue.pro");
    ProjectFileMessage message;
    EXPECT_EQ(CheckProjectFile(path.c_str(), message), 0);
}

// A drawing that cannot be read does not stop the load: the result is still 0, the message names
// the path, and the stored flags stay. When it can be read, the flags apply only if their count
// equals the drawing's layers. Flags {0, 1} hide layer A and leave the 2 end points of B's line;
// three flags for two layers are replaced by {1, 1}, which gives 4 points.
TEST(ProjectFile, LinkedDrawingAndItsLayerFlags)
{
    Fixture f;
    std::string drawing = f.dir.File("plan.dxf");
    WriteAll(drawing, kDrawing);
    std::string binary = f.dir.File("binary.dxf");
    // The length of 32 counts the zero bytes inside and at the end of the text.
    WriteAll(binary, std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0", 32));
    std::string notDxf = f.dir.File("notes.dxf");
    WriteAll(notDxf, "just some text\n");
    struct Case {
        const char* what;
        std::string path;
        std::vector<BYTE> flags;
        int loaded, text;
        std::vector<BYTE> expectedFlags;
        size_t points;
        bool dialog;
    } cases[] = {
        {"stored flags taken", drawing, {0, 1}, 0, 0, {0, 1}, 2, true},
        {"stored count differs", drawing, {0, 0, 0}, 0, 0, {1, 1}, 4, true},
        {"drawing missing", f.dir.File("gone.dxf"), {1, 0}, 0, 381, {1, 0}, 0, false},
        {"binary drawing", binary, {1, 0}, 0, 437, {1, 0}, 0, false},
        {"no DXF at all", notDxf, {0, 1, 1}, 0, 381, {0, 1, 1}, 0, false},
        {"no drawing", "", {1}, 0, 0, {}, 0, false},
    };
    for (const Case& c : cases) {
        CProject saved;
        saved.m_zkr.m_path = c.path.c_str();
        saved.m_zkr.m_layerFlags = c.flags;
        saved.m_zkr.m_units = 1;
        saved.m_zkr.m_setting = 9;
        std::string path = f.dir.File("dxf.pro");
        ASSERT_EQ(SaveProjectFile(path.c_str(), saved, {CRoom()}), 0);

        CProject project;
        project.m_language = 2;
        // Five leftover points show whether the load clears the old drawing even when no new one
        // is read.
        project.m_dxf.points.resize(5);
        std::vector<CRoom> rooms;
        ProjectFileMessage message;
        bool dialog = false;
        // The callback runs only when a drawing was really loaded, which the dialog flag records.
        EXPECT_EQ(LoadProjectFile(path.c_str(), project, rooms, message, [&](CZKR&) { dialog = true; }), c.loaded)
            << c.what;
        EXPECT_EQ(message.text, c.text) << c.what;
        if (c.text != 0) {
            EXPECT_EQ(message.after, CString("\n") + c.path.c_str()) << c.what;
        }
        EXPECT_EQ(project.m_zkr.m_layerFlags, c.expectedFlags) << c.what;
        EXPECT_EQ(project.m_zkr.m_path, CString(c.path.c_str())) << c.what;
        EXPECT_EQ(project.m_zkr.m_units, 1) << c.what;
        EXPECT_EQ(project.m_zkr.m_setting, 9) << c.what;
        EXPECT_EQ(project.m_zkr.m_language, 2) << c.what;
        EXPECT_EQ(project.m_dxf.points.size(), c.points) << c.what;
        EXPECT_EQ(dialog, c.dialog) << c.what;
        EXPECT_EQ(rooms.size(), 1u) << c.what;
        // Saved again, the project keeps the link and the flags it was opened with.
        ASSERT_EQ(SaveProjectFile(path.c_str(), project, rooms), 0) << c.what;
        ProjectFileContent again;
        ASSERT_EQ(ParseProjectFile(ReadAll(path), again), 0) << c.what;
        EXPECT_EQ(again.dxfPath, CString(c.path.c_str())) << c.what;
        // Compared only where the drawing could not be read. After a successful load the flags may
        // rightly differ from the stored ones, as {0, 0, 0} became {1, 1}.
        if (c.text != 0) EXPECT_EQ(again.layerFlags, c.flags) << c.what;
    }
}

TEST(ProjectFile, ASaveWritesNothingThroughALinkBesideTheFile)
{
    Fixture f;
    f.Fill();
    const std::string path = f.Save("linked.pro");
    const std::string victim = f.dir.File("victim.txt");
    WriteAll(victim, "keep");
    // Sits at the name with the ending .tmp~ that a save might use for its new file. Writing
    // through the link would overwrite the victim, and renaming the link over the project would
    // turn the project into a link.
    std::filesystem::create_symlink(victim, path + ".tmp~");
    ASSERT_EQ(SaveProjectFile(path.c_str(), f.project, f.rooms), 0);
    EXPECT_EQ(ReadAll(victim), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(ReadAll(path), ReadAll(f.Save("plain.pro")));
}

TEST(ProjectFile, FailedSaveKeepsTheOldFile)
{
    Fixture f;
    f.Fill();
    std::string path = f.Save("keep.pro");
    const std::string old = ReadAll(path);
    f.rooms.push_back(CRoom());
    {
        // The disk fills up while the new file is written.
        pvtest::FileSizeLimit full(old.size() / 2);
        EXPECT_EQ(SaveProjectFile(path.c_str(), f.project, f.rooms), 2);
    }
    EXPECT_EQ(ReadAll(path), old);
    // A read-only project file is not replaced.
    ::chmod(path.c_str(), 0444);
    // The three failures have their own codes: 2 when writing breaks off, 3 for a read-only target
    // and 1 when the folder does not exist.
    EXPECT_EQ(SaveProjectFile(path.c_str(), f.project, f.rooms), 3);
    EXPECT_EQ(ReadAll(path), old);
    ::chmod(path.c_str(), 0640);

    EXPECT_EQ(SaveProjectFile(f.dir.File("no/folder/x.pro").c_str(), f.project, f.rooms), 1);
    ASSERT_EQ(SaveProjectFile(path.c_str(), f.project, f.rooms), 0);
    // One default room was added since the first save, and its record is 517 bytes long, the
    // difference between 580 and 63.
    EXPECT_EQ(ReadAll(path).size(), old.size() + 517);
    // Neither the failed saves nor the successful ones may leave a temporary file behind.
    for (const auto& entry : std::filesystem::directory_iterator(f.dir.File("")))
        EXPECT_EQ(entry.path().string().find(".tmp~"), std::string::npos);
}

TEST(Project, NewProject)
{
    CProject p;
    for (int i = 0; i < CProject::kPropertyCount; i++) EXPECT_TRUE(p.Property(i)->IsEmpty());
    // The valid indexes are 0 to 8, and one past the end gives a null pointer that callers have to
    // expect.
    EXPECT_EQ(p.Property(9), nullptr);
    EXPECT_EQ(p.Property(2), &p.m_date);
    EXPECT_EQ(p.Property(3), &p.m_client);
    EXPECT_EQ(p.m_doorSide, 0);
    // The project's door differs from a new RoomDoor, which starts at 0.8 by 2.1.
    EXPECT_EQ(p.m_doorWidth, 0.9);
    EXPECT_EQ(p.m_doorHeight, 2.2);
    EXPECT_EQ(p.m_showDxf, 0);
    EXPECT_EQ(p.m_isoluxNumbers, 1);
    EXPECT_EQ(p.m_wallNumbers, 1);
    EXPECT_TRUE(p.m_dxf.points.empty());
    EXPECT_TRUE(p.m_dxf.segments.empty());
    int dashed = 0;
    // The comparison counts as 1 or 0, so the sum is the number of dashed pens.
    for (const PlanPen& pen : p.m_pens) dashed += pen.style == PlanPen::kDash;
    EXPECT_EQ(dashed, 4);
    EXPECT_EQ(p.m_pens[15].style, PlanPen::kDash);
    EXPECT_EQ(p.m_pens[10].colour, RGB(243, 194, 82));
    EXPECT_EQ(p.m_pens[17].colour, RGB(0, 0, 255));
    EXPECT_EQ(p.m_brushes[8], RGB(0, 128, 0));
    EXPECT_EQ(p.m_brushes[7], RGB(192, 192, 192));
}
