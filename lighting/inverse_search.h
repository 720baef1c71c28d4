// The inverse search: for each model to try, grow a layout step by step until
// the light on every point set meets its objective (the steps: inverse_steps.h).
#pragma once

#include <vector>

#include "lighting/calc_interface.h"
#include "lighting/calculation.h"
#include "lighting/inverse_layout.h"
#include "lighting/table_file.h"

// The working copy of the room for the search: its geometry, settings, routes,
// control points, placements and models; no objects, doors, panels or meshes.
CRoom PrepareWorkingRoom(const CRoom& room);

// The catalogue's models of a family in MODELO order, as the search tries them:
// flux percentage 100, catalogue photometry, the yes/no fields as yesText or noText.
std::vector<LuminaireModel> FamilyModels(CTableFile& catalogue, const CString& family, const CString& yesText,
                                         const CString& noText);

// What the search needs, taken on the user-interface thread when it starts.
struct InverseSearchJob {
    CRoom room;      // the room being designed: obstacles and objectives
    CRoom working;   // PrepareWorkingRoom (room)
    std::vector<LuminaireModel> models;  // in the order they are tried
    CString baseFolder;
    CString projectName;
    double mountingHeight = 0.0;
    int distribution = distributionGrid;
    int transparentObjects = 0;
    int threads = 0;         // 0: one per hardware thread
    bool faithful = false;
    InverseCalcHost* host = nullptr;
};

// The inverse worker; parameter: an InverseSearchJob. Always returns 0.
unsigned InverseCalcThreadProc(void* parameter);
void RunInverseSearch(InverseSearchJob& job);

// Statistics of every set of one step (values before the maintenance factor f),
// and whether every set meets its objective in `room`.
void ComputeStats(const CalcPointSets& sets, const std::vector<double>& values, const std::vector<BYTE>& reached,
                  double f, CalcPointSet& stats);
bool ObjectivesMet(const CRoom& room, const CalcPointSet& stats);
