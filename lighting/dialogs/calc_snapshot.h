// Rooms as a calculation takes them at its start: copies, each with the meshes of
// its objects loaded (a room that was never shown has none yet).
#pragma once

#include <vector>

#include "model/room.h"

// Copies of the rooms; those with fewer meshes than objects get their meshes from
// programFolder\obj.
std::vector<CRoom> CalculationCopies(const std::vector<CRoom>& rooms, const CString& programFolder);
