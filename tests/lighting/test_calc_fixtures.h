// Recording dialog stand-ins and result folders for the calculation tests;
// the rooms come from tests/test_rooms.h.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "lighting/calc_interface.h"
#include "model/room.h"
#include "tests/test_files.h"
#include "tests/test_rooms.h"

namespace calc_test {

// An empty folder below the build tree for one test.
inline std::string FreshFolder(const std::string& name)
{
    const std::string path = std::string(PV_BINARY_DIR) + "/calc_tests/" + name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

inline std::vector<char> FileBytes(const std::string& path)
{
    const std::string bytes = ReadAll(path);
    return std::vector<char>(bytes.begin(), bytes.end());
}

// The stand-in for language text n: "<n>".
inline CString TextMarker(int number)
{
    CString s;
    s.Format("<%d>", number);
    return s;
}

// Records what the worker shows; answers the room-list selection from a table.
class RecordingCalcHost : public CalcRoomsHost {
public:
    std::atomic<int>& RunState() override { return state; }
    CString LanguageText(int number) override { return TextMarker(number); }
    bool IsRoomSelected(int room) override
    {
        return room < int(selected.size()) ? selected[size_t(room)] : true;
    }
    void SetStatusText(const CString& text) override { status.push_back(text); }
    void SetRoomProgressRange(int upper) override
    {
        roomRange = upper;
        if (++rangeCalls == stopAtRoomRange)
            state = runStopRequested;
    }
    void SetRoomProgress(int position) override
    {
        roomPosition = position;
        if (stopWithinRoom && position > 0 && position < roomRange)
            state = runStopRequested;
    }
    void SetTotalProgress(int position) override { totalPosition = position; }
    void StepTotalProgress() override { ++totalPosition; }
    void UpdateRunButton() override { ++runButtonUpdates; }
    void ShowMessage(const CString& text) override { messages.push_back(text); }
    void RoomDone(int room, const std::vector<int>& participation, bool resultsWritten) override
    {
        done.push_back({room, participation, resultsWritten});
    }

    struct Done {
        int room;
        std::vector<int> participation;
        bool written;
    };
    std::atomic<int> state{runRunning};
    std::vector<bool> selected;
    std::vector<CString> status;
    std::vector<CString> messages;
    std::vector<Done> done;
    int roomRange = -1;
    int roomPosition = -1;
    int totalPosition = 0;
    int runButtonUpdates = 0;
    int rangeCalls = 0;
    int stopAtRoomRange = 0;  // request a stop when the room bar's range is set for the n-th time
    bool stopWithinRoom = false;  // request a stop once the room bar stands between its ends
};

// Records what the inverse search shows and the models it finishes.
class RecordingInverseHost : public InverseCalcHost {
public:
    std::atomic<int>& RunState() override { return state; }
    CString LanguageText(int number) override { return TextMarker(number); }
    void SetStatusText(const CString& text) override { status.push_back(text); }
    void UpdateRunButton() override { ++runButtonUpdates; }
    void AddResultRows(const InverseModelResult& result) override
    {
        results.push_back(result);
        if (int(results.size()) == stopAfterResults)
            state = runStopRequested;
    }

    std::atomic<int> state{runRunning};
    std::vector<CString> status;
    std::vector<InverseModelResult> results;
    int runButtonUpdates = 0;
    int stopAfterResults = 0;  // request a stop once this many models are done
};

}  // namespace calc_test
