// How the inverse search grows a layout step by step: the slot sequence, the grid
// sizes that follow the plan's proportions, and the luminaires built from the counts.
#pragma once

#include <vector>

#include "model/room.h"

enum InverseSlotKind { slotGrid = 0, slotRoute = 1, slotControlPoint = 2 };
enum InverseDistribution { distributionGrid = 0, distributionMixed = 1 };

struct LuminaireSlot {
    int index = 0;
    int kind = slotGrid;
};

// Growth state of one model's search.
struct InverseGrowth {
    int slotCounter = 1;
    int columns = 0;  // a: luminaires along x
    int rows = 0;     // b: luminaires along y
    std::vector<int> routeCounts;
    int controlPointCount = 0;

    explicit InverseGrowth(int routes = 0) : routeCounts(size_t(routes), 0) {}
};

// The slot of the next step; may increase the slot counter (a route slot with no routes).
LuminaireSlot NextLuminaireSlot(int distribution, int routes, int controlPoints, int& slotCounter);

// The grid size after (a, b) for a plan extent dx by dy.
void NextGridSize(double dx, double dy, int& a, int& b);

// One growth step of the working copy's layout.
void GrowLayout(InverseGrowth& growth, int distribution, const CRoom& working);

// Rebuilds the working copy's placements for the counts of `growth` at the
// mounting height, all of model 1, and removes those whose body lies outside.
void BuildInverseLayout(CRoom& working, const InverseGrowth& growth, double mountingHeight);
