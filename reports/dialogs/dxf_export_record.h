// The export record of chosen luminaire models: one block per model name, one
// insert per placement of a chosen model.
#pragma once

#include <vector>

#include "model/room.h"
#include "zkr/zkr.h"

// A model chosen for export: the room's index and the model's number (1-based) in it.
struct ChosenModel {
    int room = 0;
    int model = 0;
};

// Block names are the models' names in upper case, shared by every room that
// uses the name; inserts follow the chosen models, each in its room's placement
// order, at the placements' positions in metres. A model without placements adds
// neither block nor insert; choices out of range are skipped.
CDXF_EXPORT BuildDxfExport(const CString& name, const std::vector<CRoom>& rooms,
                           const std::vector<ChosenModel>& chosen);
