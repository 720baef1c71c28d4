/*
 * Pins down the binary form in which a room is stored, and what reading it back may change.
 * EveryKind() builds a room holding one of each element; RecordOf() turns a room into bytes, which
 * the tests compare with fixed offsets or with a Layout put together by hand. The other tests go
 * through WriteRecord() and ReadRecord() on a temporary file, or give bytes straight to
 * RoomRecord::Read(). The return codes expected are 0 for success, 1 for a path that cannot be
 * opened and 2 for a damaged record, which must leave the room untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/room.h"
#include "model/room_record.h"
#include "tests/model/record_bytes.h"
#include "tests/test_files.h"

namespace {

// Little-endian items laid out by hand, independently of the writer.
struct Layout {
    std::string b;
    // Copies the integer's bytes as they lie in memory, so the expected layout is little-endian
    // only on a little-endian machine. Each helper returns the Layout itself, which lets a whole
    // element be written as one chain.
    Layout& I(int32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); return *this; }
    Layout& D(double v) { b.append(reinterpret_cast<const char*>(&v), 8); return *this; }
    // A text is its length as a 4-byte integer and then its characters, with no closing NUL: "cp"
    // takes 6 bytes.
    Layout& S(const char* s) { I(int(std::strlen(s))); b.append(s); return *this; }
    Layout& P(double x, double y, double z) { return D(x).D(y).D(z); }
};

// A room with one element of every kind, every stored field set to its own value.
CRoom EveryKind()
{
    CRoom room;
    room.m_name = "Hall";
    room.m_description = "ground floor";
    room.m_arcs = {5, 10, 5, 15};
    // Differs from the default outline in one number, so a reader that kept its own outline would
    // be noticed.
    room.m_outline[10] = 1.0;
    RoomObject o;
    o.catalogueIndex = 3;
    o.position = Point3D(1, 2, 3);
    o.size = Point3D(4, 5, 6);
    o.angle = 7;
    o.colour = 0x0A0B0C;
    o.name = "table";
    room.m_objects.push_back(o);
    LuminaireModel m;
    const char* texts[15] = {"MOD", "LEM", "LSE", "IP65", "1h", "230V", "NiCd", "FAM", "desc", "EN", "p.ldt",
                             "f.jpg", "IK07", "comb", "perm"};
    CString* fields[15] = {&m.MODELO, &m.LAMPARAEM, &m.LAMPARASE, &m.IP, &m.AUTONOMIA, &m.ALIMENTACION,
                           &m.BATERIA, &m.FAMILIA, &m.DESCRIPCION, &m.NORMATIVA, &m.POLAR, &m.FOTO,
                           &m.IK, &m.COMBINADA, &m.PERMANENTE};
    // Pairs the two arrays by index, so they must keep the same order and length. The last three
    // texts are stored after the model's numbers, not with the first twelve.
    for (int i = 0; i < 15; i++) *fields[i] = texts[i];
    m.FLUJO = 100;
    m.PRECIO = 55.5;
    m.POTENCIA = 8;
    m.DIMX = 300;
    m.DIMY = 200;
    m.DIMZ = 50;
    m.placedCount = 1;
    m.fluxPercentage = 90;
    m.photometrySource = 1;
    m.spare = 4;
    room.m_models.push_back(m);
    LuminairePlacement p;
    p.position = Point3D(5, 5, 2.5);
    p.angles = Point3D(10, 20, 30);
    p.rotationOrder = 4;
    p.modelNumber = 1;
    room.m_placements.push_back(p);
    EvacuationRoute r;
    r.name = "exit";
    r.vertices = {Point3D(1, 1, 1), Point3D(9, 1, 1)};
    // Has to agree with the two vertices above, because the record puts this count in front of the
    // points.
    r.pointCount = 2;
    r.requiredIlluminance = 1.5;
    room.m_routes.push_back(r);
    ControlPoint c;
    c.name = "cp";
    c.position = Point3D(2, 2, 1);
    c.normal = Point3D(0, 0, 1);
    c.requiredIlluminance = 5;
    room.m_controlPoints.push_back(c);
    RoomPanel panel;
    panel.corner[0] = Point3D(3, 3, 0);
    panel.corner[1] = Point3D(4, 3, 2);
    panel.colour = 0xC0C0C0;
    room.m_panels.push_back(panel);
    RoomDoor d;
    d.hinge = Point3D(0, 1, 0);
    d.swingA = Point3D(0, 1.8, 0);
    d.swingB = Point3D(0.8, 1, 0);
    d.selected = 1;
    room.m_doors.push_back(d);
    room.m_display.aimingLines = 2;
    room.m_display.background[1] = 7;
    return room;
}

}  // namespace

TEST(RoomRecord, DefaultRoomIs517BytesWithFieldsInPlace)
{
    // The offsets below hold only for the default 9-letter name and empty description: 4 + 9 + 4
    // bytes bring the two integers to 17 and 21 and the first double to 25. A longer name would
    // move everything after it.
    std::string b = RecordOf(CRoom());
    // Stops the test on a wrong size, since the reads below use offsets up to 513.
    ASSERT_EQ(b.size(), 517u);
    EXPECT_EQ(IntAt(b, 0), 9);
    EXPECT_EQ(b.substr(4, 9), "Recinto 1");
    EXPECT_EQ(IntAt(b, 13), 0);
    EXPECT_EQ(IntAt(b, 17), 20);
    EXPECT_EQ(IntAt(b, 21), 20);
    const struct {
        size_t at;
        double value;
    } doubles[] = {{25, 3.0},  {33, 10.0},  {41, 10.0},  {49, 0.0},  {57, 1.0},  {65, 45.0}, {73, 0.1},
                   {81, 5000}, {89, 14},    {105, 14},   {113, 0},   {153, 1.0}, {161, 25},  {169, 5.0},
                   {177, 1.0}, {185, 0.5},  {197, 0.0},  {205, 0.0}, {221, 3.0}, {229, 0.0}, {237, 10.0}};
    // Compared exactly, since a double stored as its 8 bytes loses nothing.
    for (const auto& d : doubles) EXPECT_EQ(DoubleAt(b, d.at), d.value) << "offset " << d.at;
    // The 21 doubles from 25 end at 25 + 21 * 8 = 193. The 20 outline doubles then fill 197 to
    // 356, four to a vertex, which puts the arc count at 357.
    EXPECT_EQ(IntAt(b, 193), 20);   // outline doubles
    EXPECT_EQ(IntAt(b, 357), 0);    // arcs
    EXPECT_EQ(IntAt(b, 361), 21);   // colours
    EXPECT_EQ(IntAt(b, 365), 192);
    EXPECT_EQ(IntAt(b, 365 + 4 * 14), 130);
    // Six element counts, all 0 in a new room: objects, models, placements, routes, control points
    // and panels. The doors are counted apart, after the display settings.
    for (size_t at = 449; at < 473; at += 4) EXPECT_EQ(IntAt(b, at), 0) << "offset " << at;
    const int display[10] = {1, 255, 255, 255, 0, 0, 0, 255, 0, 0};
    for (int i = 0; i < 10; i++) EXPECT_EQ(IntAt(b, 473 + size_t(4 * i)), display[i]);
    EXPECT_EQ(IntAt(b, 513), 0);    // doors
}

TEST(RoomRecord, ElementsAreLaidOutInTheirOrder)
{
    std::string b = RecordOf(EveryKind());
    // Everything after the colours, laid out item by item.
    Layout e;
    // Each kind starts with its count, here 1, followed by the fields of its single element.
    e.I(1).I(3).P(1, 2, 3).P(4, 5, 6).D(7).I(0x0A0B0C).S("table");
    e.I(1).S("MOD").S("LEM").S("LSE").S("IP65").S("1h").S("230V").S("NiCd").S("FAM").S("desc").S("EN").S("p.ldt")
        .S("f.jpg").D(100).D(55.5).D(8).I(300).I(200).I(50).I(1).I(90).I(1).I(4).S("IK07").S("comb").S("perm");
    e.I(1).P(5, 5, 2.5).P(10, 20, 30).I(4).I(1);
    e.I(1).S("exit").I(2).P(1, 1, 1).P(9, 1, 1).D(1.5);
    e.I(1).S("cp").P(2, 2, 1).P(0, 0, 1).D(5);
    e.I(1).P(3, 3, 0).P(4, 3, 2).I(0xC0C0C0);
    // The ten display integers have no count in front. Only the first and third differ from a new
    // room's, being aimingLines and background[1].
    e.I(2).I(255).I(7).I(255).I(0).I(0).I(0).I(255).I(0).I(0);
    // The doubles 0.8 and 2.1 are expected although EveryKind() sets no such fields on the door.
    e.I(1).P(0, 1, 0).P(0, 1.8, 0).P(0.8, 1, 0).D(0.8).D(2.1).I(1);
    // Keeps the subtraction below from wrapping round when the record is shorter than the expected
    // tail.
    ASSERT_GE(b.size(), e.b.size());
    EXPECT_EQ(b.substr(b.size() - e.b.size()), e.b);
}

TEST(RoomRecord, RoundTripsByteForByte)
{
    TempDir dir;
    std::string path = dir.File("pro.dat");
    CRoom room = EveryKind();
    ASSERT_EQ(room.WriteRecord(path.c_str(), 1), 0);
    std::string first = ReadAll(path);
    EXPECT_EQ(first, RecordOf(room));

    CRoom back;
    ASSERT_EQ(back.ReadRecord(path.c_str()), 0);
    // Writing the room again and comparing bytes checks all the stored fields at once, including
    // those with no line of their own here.
    EXPECT_EQ(RecordOf(back), first);
    // Derived on reading rather than stored: 20 outline doubles make 5 vertices, and the wall
    // count is one less.
    EXPECT_EQ(back.m_wallCount, 4);
    EXPECT_EQ(back.m_routes[0].pointCount, 2);
    EXPECT_EQ(back.m_models[0].COMBINADA, "comb");
    // Not stored: left as a new room has them.
    EXPECT_EQ(back.m_objects[0].selected, 0);
    EXPECT_TRUE(back.m_objects[0].footprint.empty());
    EXPECT_EQ(back.m_placements[0].aimingCode, 0);
    EXPECT_EQ(back.m_display.surfaceMode, 1);
    EXPECT_EQ(back.m_panels[0].selected, 0);
}

TEST(RoomRecord, WriteModes)
{
    TempDir dir;
    std::string path = dir.File("pro.dat");
    CRoom room;
    ASSERT_EQ(room.WriteRecord(path.c_str(), 1), 0);
    // Mode 1 replaces the file, so a second write still leaves 517 bytes. Mode 0 appends, giving 2
    // * 517 = 1034, and creates the file if there is none.
    ASSERT_EQ(room.WriteRecord(path.c_str(), 1), 0);
    EXPECT_EQ(ReadAll(path).size(), 517u);
    ASSERT_EQ(room.WriteRecord(path.c_str(), 0), 0);
    EXPECT_EQ(ReadAll(path).size(), 1034u);
    std::string fresh = dir.File("new.dat");
    ASSERT_EQ(room.WriteRecord(fresh.c_str(), 0), 0);
    EXPECT_EQ(ReadAll(fresh).size(), 517u);
    EXPECT_EQ(room.WriteRecord(dir.File("no/such/folder/pro.dat").c_str(), 1), 1);
    EXPECT_EQ(room.ReadRecord(dir.File("missing.dat").c_str()), 1);
}

TEST(RoomRecord, ReadingReplacesElementsAndCutsTextsAtNul)
{
    TempDir dir;
    std::string path = dir.File("pro.dat");
    CRoom stored = EveryKind();
    // The explicit length keeps the NUL and the "cd" behind it in the string. The writer stores
    // all 5 characters; the reader keeps those before the NUL.
    stored.m_name = CString("ab\0cd", 5);
    ASSERT_EQ(stored.WriteRecord(path.c_str(), 1), 0);
    EXPECT_EQ(IntAt(ReadAll(path), 0), 5);

    CRoom room;
    // Three marked objects against one in the file: the test fails if reading appends to the list,
    // or reuses an old element with its selection and footprint.
    room.m_objects.resize(3);
    for (RoomObject& o : room.m_objects) {
        o.selected = 1;
        o.footprint.assign(4, Point3D(1, 1, 0));
    }
    room.m_results = 1;
    room.m_print = 0;
    ASSERT_EQ(room.ReadRecord(path.c_str()), 0);
    EXPECT_EQ(room.m_name, "ab");
    ASSERT_EQ(room.m_objects.size(), 1u);
    EXPECT_EQ(room.m_objects[0].selected, 0);
    EXPECT_TRUE(room.m_objects[0].footprint.empty());
    EXPECT_EQ(room.m_results, 1);  // not in the record
    EXPECT_EQ(room.m_print, 0);
}

TEST(RoomRecord, WallCountFollowsTheStoredOutline)
{
    // With 0 vertices the wall count becomes -1, so code that loops over walls or indexes by this
    // count must allow for a negative value. 3 and 7 vertices give 2 and 6.
    for (int vertices : {0, 3, 7}) {
        CRoom room;
        room.m_outline.assign(size_t(4 * vertices), 1.0);
        std::string b = RecordOf(room);
        ByteReader r(b);
        CRoom back;
        ASSERT_TRUE(RoomRecord::Read(r, back));
        EXPECT_EQ(back.m_wallCount, vertices - 1);
        back.ComputeFloorArea();  // the geometry copes with it
    }
}

TEST(RoomRecord, CameraThatIsNotFiniteIsNeitherSavedNorRead)
{
    CRoom room;
    room.m_eye.x = std::nan("");
    room.m_eyeDistance = INFINITY;
    std::string b = RecordOf(room);
    // The bad values are replaced on writing by those a new room has, 14 and 25.
    EXPECT_EQ(DoubleAt(b, 89), 14.0);
    EXPECT_EQ(DoubleAt(b, 161), 25.0);

    // A file holding one reads with the room's own camera.
    std::string bad = RecordOf(CRoom());
    double nan = std::nan("");
    // Offset 97 is the second coordinate of the eye, which starts at 89. memcpy is used because
    // that address need not be aligned for a double.
    std::memcpy(&bad[97], &nan, 8);
    CRoom back;
    back.m_eye = Point3D(1, 2, 3);
    ByteReader r(bad);
    ASSERT_TRUE(RoomRecord::Read(r, back));
    // The eye is taken or refused as a whole: the file's first coordinate is a good 14, yet x
    // stays 1. The read itself still succeeds.
    EXPECT_EQ(back.m_eye, Point3D(1, 2, 3));
}

TEST(RoomRecord, DamagedRecordsAreRefusedAndLeaveTheRoomAsItWas)
{
    const std::string good = RecordOf(EveryKind());
    auto patchInt = [&](size_t at, int v) { return WithIntAt(good, at, v); };
    // Offsets in the record of EveryKind(): the name's length, then the
    // description's, the outline count and the object count.
    const size_t nameLength = 0, descriptionLength = 8, outlineCount = 8 + 4 + 12 + 8 + 21 * 8;
    const size_t arcsCount = outlineCount + 4 + 20 * 8, colourCount = arcsCount + 4 + 4 * 8;
    const size_t objectCount = colourCount + 4 + 21 * 4;
    // Checks the offsets themselves, as a patch in the wrong place could be refused for another
    // reason and prove nothing.
    ASSERT_EQ(IntAt(good, outlineCount), 20);
    ASSERT_EQ(IntAt(good, colourCount), 21);
    ASSERT_EQ(IntAt(good, objectCount), 1);
    // The huge counts also test the size arithmetic: 0x40000000 colours of 4 bytes are 2^32 bytes,
    // which is 0 in 32 bits. An outline count of -4 is a multiple of four, so only a check of the
    // sign refuses it; 19 is positive but not a multiple.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"negative name length", patchInt(nameLength, -1)},
        {"name past the end", patchInt(nameLength, 0x7FFFFFFF)},
        {"description past the end", patchInt(descriptionLength, int(good.size()))},
        {"negative outline count", patchInt(outlineCount, -4)},
        {"outline count past the end", patchInt(outlineCount, 0x10000000)},
        {"outline of a partial vertex", patchInt(outlineCount, 19)},
        {"negative arc count", patchInt(arcsCount, -1)},
        {"huge colour count", patchInt(colourCount, 0x40000000)},
        {"huge object count", patchInt(objectCount, 0x7FFFFFFF)},
        {"negative object count", patchInt(objectCount, -1)},
    };
    TempDir dir;
    std::string path = dir.File("pro.dat");
    auto check = [&](const std::string& what, const std::string& bytes) {
        WriteAll(path, bytes);
        CRoom room = EveryKind();
        // The file says "Hall", so a name taken over before the damage was found would show.
        room.m_name = "before";
        room.m_results = 1;
        const std::string before = RecordOf(room);
        EXPECT_EQ(room.ReadRecord(path.c_str()), 2) << what;
        EXPECT_EQ(RecordOf(room), before) << what;
        // Checked separately because m_results is not part of the record compared above.
        EXPECT_EQ(room.m_results, 1) << what;
    };
    for (const Case& c : cases) check(c.what, c.bytes);
    // Tries every proper prefix, down to a record lacking only its last byte, so no field may be
    // read without checking that its bytes are there.
    for (size_t cut = 0; cut < good.size(); cut++) check("cut at " + std::to_string(cut), good.substr(0, cut));
}
