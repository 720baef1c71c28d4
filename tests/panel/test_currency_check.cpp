// Which edits make a room's stored calculation stale, and reading the stored room back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

#include "shell/currency_check.h"
#include "tests/test_rooms.h"

namespace {

// Pins down which changes to a room make its stored calculation out of date. Each Edit names a
// change, applies it to a copy of the base room and says whether RoomsEqual must still call the
// two equal. A second test writes a room to disk and checks that RoomMatchesFile accepts only the
// same room from a complete file. A new field that the calculation reads needs a row with false
// here, and one that it ignores needs a row with true.
struct Edit {
    const char* what;
    std::function<void(CRoom&)> apply;
    bool staysEqual;
};

// The edits index straight into the lists, so the base room must have at least one object, panel,
// control point and route, and two models and two placements. The outline holds four numbers per
// vertex, which makes m_outline[4] the first number of the second vertex. The NaN row guards
// against a comparison by difference: a test such as |a - b| > limit is false for NaN and would
// call the rooms equal.
const Edit kEdits[] = {
    // What the calculation reads.
    {"outline vertex moved", [](CRoom& r) { r.m_outline[4] += 0.001; }, false},
    {"vertex added", [](CRoom& r) { r.m_outline.insert(r.m_outline.end(), {0, 0, 0, 3}); }, false},
    {"arc through-point", [](CRoom& r) { r.m_arcs[2] = 12.5; }, false},
    {"room height", [](CRoom& r) { r.m_height = 3.1; }, false},
    {"working plane", [](CRoom& r) { r.m_workPlane = 0.85; }, false},
    {"maintenance factor", [](CRoom& r) { r.m_maintenance = 0.8; }, false},
    {"object name", [](CRoom& r) { r.m_objects[0].name = "mesa"; }, false},
    {"object angle", [](CRoom& r) { r.m_objects[0].angle = 45; }, false},
    {"object size z", [](CRoom& r) { r.m_objects[0].size.z = 2; }, false},
    {"object catalogue line", [](CRoom& r) { r.m_objects[0].catalogueIndex = 3; }, false},
    {"object position y", [](CRoom& r) { r.m_objects[0].position.y += 1; }, false},
    {"panel foot point", [](CRoom& r) { r.m_panels[0].corner[0].x = 1.5; }, false},
    {"panel height", [](CRoom& r) { r.m_panels[0].corner[1].z = 2.5; }, false},
    {"model name", [](CRoom& r) { r.m_models[0].MODELO = "OTHER"; }, false},
    {"model flux", [](CRoom& r) { r.m_models[0].FLUJO = 120; }, false},
    {"model photometry file", [](CRoom& r) { r.m_models[0].POLAR = "other.ldt"; }, false},
    {"model photometry source", [](CRoom& r) { r.m_models[0].photometrySource = 1; }, false},
    {"model spare", [](CRoom& r) { r.m_models[0].spare = 7; }, false},
    {"model flux percentage", [](CRoom& r) { r.m_models[1].fluxPercentage = 50; }, false},
    {"luminaire moved by a millimetre", [](CRoom& r) { r.m_placements[0].position.x += 0.001; }, false},
    {"luminaire turned", [](CRoom& r) { r.m_placements[1].angles.x = 10; }, false},
    {"luminaire model", [](CRoom& r) { r.m_placements[1].modelNumber = 1; }, false},
    {"rotation order", [](CRoom& r) { r.m_placements[0].rotationOrder = 0; }, false},
    {"luminaire removed", [](CRoom& r) { r.m_placements.pop_back(); }, false},
    {"control point normal", [](CRoom& r) { r.m_controlPoints[0].normal = Point3D(1, 0, 0); }, false},
    {"control point target", [](CRoom& r) { r.m_controlPoints[0].requiredIlluminance = 6; }, false},
    {"control point name", [](CRoom& r) { r.m_controlPoints[0].name = "P2"; }, false},
    {"route target", [](CRoom& r) { r.m_routes[0].requiredIlluminance = 2; }, false},
    {"route name", [](CRoom& r) { r.m_routes[0].name = "salida"; }, false},
    {"route vertex", [](CRoom& r) { r.m_routes[0].vertices[1].z = 0.1; }, false},
    {"route point count", [](CRoom& r) { r.m_routes[0].pointCount = 2; }, false},
    {"room target", [](CRoom& r) { r.m_targetRoom = 1; }, false},
    {"grid points", [](CRoom& r) { r.m_gridPoints = 21; }, false},
    {"route points", [](CRoom& r) { r.m_routePoints = 10; }, false},
    {"not a number never equals", [](CRoom& r) { r.m_height = std::nan(""); }, false},
    // What it does not read.
    {"room name", [](CRoom& r) { r.m_name = "Otro"; }, true},
    {"description", [](CRoom& r) { r.m_description = "x"; }, true},
    {"wall colours", [](CRoom& r) { r.m_wallColours[0] = 1; }, true},
    {"doors", [](CRoom& r) { r.m_doors.clear(); }, true},
    {"control point target of the room", [](CRoom& r) { r.m_targetPoints = 9; }, true},
    {"route target of the room", [](CRoom& r) { r.m_targetRoutes = 9; }, true},
    {"model price and placed count", [](CRoom& r) { r.m_models[0].PRECIO = 9; r.m_models[0].placedCount = 5; }, true},
    {"selection and aiming", [](CRoom& r) {
         // Several fields can share one row when the rooms must stay equal, since any single field
         // that counted would make them differ. The position, angles, model number and rotation
         // order of the same placement do count.
         r.m_placements[0].selected = 1;
         r.m_placements[0].aimingCode = 3;
         r.m_placements[0].aimingPoint = Point3D(1, 1, 1);
     }, true},
    {"object colour and footprint", [](CRoom& r) {
         // The footprint is left out of the comparison, but the object's name and catalogue line
         // are in it, so choosing another catalogue object is still noticed.
         r.m_objects[0].colour = 5;
         r.m_objects[0].footprint.clear();
         r.m_objects[0].referencePoint = Point3D(1, 0, 0);
     }, true},
    {"panel's further corners, colour, selection", [](CRoom& r) {
         // Only part of a panel matters: corner[0].x and corner[1].z have rows of their own above
         // that expect a difference, while corner[2] is ignored.
         r.m_panels[0].corner[2].x = 9;
         r.m_panels[0].colour = 1;
         r.m_panels[0].selected = 1;
     }, true},
    {"display, camera, zoom and print", [](CRoom& r) {
         // How the room is looked at or printed must not make its results stale, or turning the
         // camera would ask for a new calculation.
         r.m_display.surfaceMode = 0;
         r.m_eye = Point3D(1, 2, 3);
         r.m_zoom = 1;
         r.m_print = 0;
         r.m_floorArea = 1;
     }, true},
};

TEST(CurrencyCheck, RoomsEqualComparesWhatTheCalculationReads)
{
    const CRoom base = LShapedRoom();
    EXPECT_EQ(RoomsEqual(base, base), 1);
    for (const Edit& e : kEdits) {
        // A fresh copy for each row keeps the edits from adding up, so a failure points to one
        // change.
        CRoom edited = base;
        e.apply(edited);
        EXPECT_EQ(RoomsEqual(base, edited), e.staysEqual ? 1 : 0) << e.what;
        // Asked both ways because a comparison that walked only one room's list could miss a
        // shorter one. With the last luminaire removed, every luminaire left in the edited room
        // still matches its partner in the base.
        EXPECT_EQ(RoomsEqual(edited, base), e.staysEqual ? 1 : 0) << e.what << " (other way round)";
    }
}

TEST(CurrencyCheck, RoomMatchesFile)
{
    QTemporaryDir dir;
    const CRoom room = LShapedRoom();
    QByteArray stored = dir.filePath("pro.dat").toUtf8();
    // WriteRecord returns 0 on success. The test stops here otherwise, as the cases below need the
    // file.
    ASSERT_EQ(room.WriteRecord(stored, 1), 0);
    QFile whole(QString::fromUtf8(stored));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QByteArray bytes = whole.readAll();
    QFile cut(dir.filePath("cut.dat"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Drops the last nine bytes, so the record begins like the whole one and ends too early: 1000
    // bytes would leave 991.
    cut.write(bytes.left(bytes.size() - 9));
    // QFile buffers its writes. Closing puts the bytes on disk before RoomMatchesFile opens the
    // same path.
    cut.close();
    CRoom defaults;
    struct Case {
        const char* what;
        // A reference, so each room named in the table must live until the loop has finished.
        const CRoom& room;
        QString file;
        int expected;
    } cases[] = {
        {"the room as stored", room, "pro.dat", 1},
        {"a moved luminaire", [&]() -> const CRoom& {
             // Static because the lambda returns a reference. A plain local would be gone before
             // the loop reads it.
             static CRoom moved = LShapedRoom();
             moved.m_placements[0].position.y = 3;
             return moved;
         }(), "pro.dat", 0},
        {"missing file", room, "none.dat", 0},
        // A room left at the defaults must not match a file that is not there.
        {"default room and a missing file", defaults, "none.dat", 0},
        {"file cut short", room, "cut.dat", 0},
    };
    // Apart from the first case the answer is 0 throughout: a file that is missing or cut short
    // counts as a mismatch, just like a changed room.
    for (const Case& c : cases)
        EXPECT_EQ(RoomMatchesFile(c.room, dir.filePath(c.file).toUtf8()), c.expected) << c.what;
}

}  // namespace
