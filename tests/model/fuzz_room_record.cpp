// Room records from untrusted bytes: read, then the geometry built from them.
#include <cstdint>
#include <vector>

#include "model/room.h"
#include "model/room_record.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    CRoom room;
    room.m_arcs = {5, 10, 5, 15};
    room.m_outline[10] = 1.0;
    room.m_objects.resize(1);
    room.m_models.resize(1);
    room.m_placements.resize(1);
    // Model numbers count from one, so this refers to the only model in the room.
    room.m_placements[0].modelNumber = 1;
    room.m_routes.resize(1);
    room.m_routes[0].vertices = {Point3D(1, 1, 1), Point3D(2, 3, 1)};
    room.m_controlPoints.resize(1);
    room.m_panels.resize(1);
    room.m_doors.resize(1);
    // A default room and a filled one, so that mutations start from both empty and populated
    // lists.
    for (const CRoom& r : {CRoom(), room}) {
        ByteWriter w;
        RoomRecord::Write(r, w);
        seeds.emplace_back(w.Bytes().begin(), w.Bytes().end());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ByteReader r(data, size);
    CRoom room;
    // The geometry below is only built from a record that was read whole.
    if (!RoomRecord::Read(r, room)) return 0;
    room.ComputeFloorArea();
    room.FitCamera();
    room.IsOutlineSimple();
    room.CountLuminairesPerModel();
    for (LuminairePlacement& p : room.m_placements) {
        room.TraceRay(p);
        room.CountLuminairePointsInside(p);
    }
    // The count comes from the bytes and could be huge; the remainder keeps it between -999 and
    // 999, so one input cannot take excessive time or memory. Zero and negative counts still get
    // through and are part of the test.
    for (EvacuationRoute& route : room.m_routes) route.Resample(room.m_routePoints % 1000);
    CPoint last(0, 0);
    room.OnCameraMouse(9, 3, 40, last);
    ByteWriter w;
    // Any room the reader accepts must also be writable. The result is not compared with the
    // input.
    RoomRecord::Write(room, w);
    return 0;
}
