// The values of the luminaire properties dialog and how its callers write them into
// placements in each of its three modes.
#pragma once

#include "model/records.h"

enum class LuminairePropsMode {
    One,        // the one selected luminaire: every value
    Several,    // the selected luminaires: height, and model and order when chosen
    DxfPoints,  // luminaires made from the points of the linked drawing
};

struct LuminairePropsValues {
    double x = 0.0, y = 0.0, z = 0.0;
    double rotX = 0.0, rotY = 0.0, rotZ = 0.0;
    int ignoreRotations = 1;
    int rotationOrder = -1;  // 0-5, -1 leaves each luminaire's own
    int modelIndex = -1;     // 0-based, -1 leaves each luminaire's own
};

// Writes the values into one placement as the mode says. The rotations go in only in
// the one-luminaire mode or with "ignore rotations" off; a model index or order outside
// the room's models or the six orders is never taken.
void ApplyLuminaireProps(const LuminairePropsValues& v, LuminairePropsMode mode, int modelCount,
                         LuminairePlacement& p);
