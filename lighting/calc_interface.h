// What the two calculation workers need of their dialogs. The dialogs implement
// these calls by sending messages to their controls, so every call runs on the
// user-interface thread; tests implement them directly.
#pragma once

#include <atomic>
#include <vector>

#include "model/records.h"
#include "platform/cstring.h"

// Run state shared by a dialog and its worker.
enum CalcRunState { runIdle = 0, runRunning = 1, runStopRequested = 2, runStopped = 3 };

class CalcRoomsHost {
public:
    virtual ~CalcRoomsHost() = default;

    virtual std::atomic<int>& RunState() = 0;
    virtual CString LanguageText(int number) = 0;
    // Selection of entry `room` of the room list, read when the worker reaches the room.
    virtual bool IsRoomSelected(int room) = 0;
    virtual void SetStatusText(const CString& text) = 0;
    // Room progress bar: range 0 .. upper, step 1.
    virtual void SetRoomProgressRange(int upper) = 0;
    virtual void SetRoomProgress(int position) = 0;
    virtual void SetTotalProgress(int position) = 0;
    virtual void StepTotalProgress() = 0;
    virtual void UpdateRunButton() = 0;
    virtual void ShowMessage(const CString& text) = 0;
    // A room is done: participation[i] is the mark of placement i; resultsWritten
    // tells whether every result file was written (the room's results flag is then 1).
    virtual void RoomDone(int room, const std::vector<int>& participation, bool resultsWritten) = 0;
};

// One record per point set of the inverse search.
struct CalcSetStats {
    int reachedCount = 0;   // points reached by at least one luminaire
    double maximum = 0.0;   // maintenance factor applied
    double minimum = 0.0;
    double mean = 0.0;
    int points = 0;
    int reachedPoints = 0;
};

class CalcPointSet {
public:
    virtual ~CalcPointSet() = default;
    void Reset();

    std::vector<CalcSetStats> sets;
};

// A model whose search has finished: the model as tried, its layout and the
// statistics of each point set (floor grid, routes, control points one by one).
struct InverseModelResult {
    LuminaireModel model;
    std::vector<LuminairePlacement> layout;
    CalcPointSet stats;
};

class InverseCalcHost {
public:
    virtual ~InverseCalcHost() = default;

    virtual std::atomic<int>& RunState() = 0;
    virtual CString LanguageText(int number) = 0;
    virtual void SetStatusText(const CString& text) = 0;
    virtual void UpdateRunButton() = 0;
    // Appends the rows of a finished model to the results list.
    virtual void AddResultRows(const InverseModelResult& result) = 0;
};
