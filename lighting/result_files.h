// The files in which a calculation stores the results of one room, below
// "Calculos" (illuminance calculation) or "TCalculos" (inverse calculation):
//   puntos.dat    int32 N (grid points per side), M (points per route), K (control points)
//   pro.dat       the room as calculated
//   recinto.dat   N x N doubles, grid column j (x) and row k (y) at j x N + k
//   R%05d.dat     M doubles per route (0-based route index)
//   info.dat      K doubles, the control points in order
//   Frecinto.dat, FR%05d.dat, Finfo.dat: one byte per point, 0 reached, 1 not reached
// Little-endian, no header.
#pragma once

#include <functional>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

// The folder name that a project or room name becomes. Separators, control
// characters and names made only of dots cannot leave the results folder: they
// are replaced by "_" (an empty name becomes "_").
CString ResultFolderName(const CString& name);

// programFolder + "\" + top + "\" + project + "\" + room, the two names through
// ResultFolderName; top is "Calculos" or "TCalculos". No trailing separator.
CString RoomResultFolder(const CString& programFolder, const char* top, const CString& projectName,
                         const CString& roomName);

// Name of the value file of route `index` ("R00000.dat" for the first); "F" in
// front names its flag file.
CString RouteResultFileName(int index);

struct RoomResultFiles {
    int gridPoints = 0;    // N
    int routePoints = 0;   // M
    // Values in lux, the maintenance factor already applied; flags 0 reached, 1 not.
    std::vector<double> gridValues;                 // N x N
    std::vector<BYTE> gridFlags;
    std::vector<std::vector<double>> routeValues;   // M per route
    std::vector<std::vector<BYTE>> routeFlags;
    std::vector<double> controlValues;              // K
    std::vector<BYTE> controlFlags;

    // Creates the folder (with any missing parents) and writes every file of the
    // room, in the order listed above; writeRoomRecord writes "pro.dat" at the
    // path it is given and reports success. True only when every file was
    // written whole. Sets whose sizes disagree with N, M and K write nothing.
    bool Write(const CString& folder, const std::function<bool(const char* path)>& writeRoomRecord) const;
};
