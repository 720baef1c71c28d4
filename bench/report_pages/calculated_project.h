// The example project calculated in a program folder of its own, and a project
// made of copies of its rooms, for the report benchmarks.
#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/KPWDLL.h"
#include "lighting/calculation.h"
#include "lighting/result_files.h"
#include "model/project.h"
#include "model/project_file.h"
#include "platform/file.h"
#include "reports/print/report_page.h"

namespace bench_report {

namespace fs = std::filesystem;

class QuietHost : public CalcRoomsHost {
public:
    std::atomic<int>& RunState() override { return state; }
    CString LanguageText(int) override { return ""; }
    bool IsRoomSelected(int) override { return true; }
    void SetStatusText(const CString&) override {}
    void SetRoomProgressRange(int) override {}
    void SetRoomProgress(int) override {}
    void SetTotalProgress(int) override {}
    void StepTotalProgress() override {}
    void UpdateRunButton() override {}
    void ShowMessage(const CString&) override {}
    void RoomDone(int room, const std::vector<int>&, bool written) override
    {
        if (written) done.push_back(room);
    }
    std::atomic<int> state{runRunning};
    std::vector<int> done;
};

// The example project calculated in a program folder of its own; `copies` rooms made
// from its rooms in turn, each with the results of the room it copies.
struct CalculatedProject {
    std::string folder;
    CProject project;
    std::vector<CRoom> rooms;
    std::vector<int> options = std::vector<int>(14, 1);
    ReportPagination pagination;

    explicit CalculatedProject(int copies)
    {
        char pattern[] = "/tmp/pv_bench_XXXXXX";
        folder = mkdtemp(pattern);
        fs::create_directories(folder + "/Nucleo");
        for (const char* f : {"Nucleo/Nucleo.inx", "Nucleo/Nucleo.dat", "Logo1.bmp", "Vuvod.bmp", "Back.bmp", "Tessaro", "obj"})
            fs::create_symlink(std::string(PV_PROGRAM_DIR) + "/" + f, folder + "/" + f);
        KPWidioma = (folder + "/Nucleo/Nucleo").c_str();
        project.m_baseFolder = folder.c_str();
        ProjectFileMessage message;
        std::vector<CRoom> example;
        LoadProjectFile(PV_PROGRAM_DIR "/Ejemplos/Ejemplo.pro", project, example, message);
        project.m_baseFolder = folder.c_str();
        const CString name = "EJEMPLO.PRO";
        CalcRoomsJob job;
        job.rooms = example;
        job.programFolder = project.m_baseFolder;
        job.projectName = name;
        QuietHost host;
        job.host = &host;
        RunCalcRooms(job);
        // The example keeps its names; copies are renamed and given their results.
        const bool renamed = copies != int(example.size());
        for (int r = 0; r < copies; ++r) {
            CRoom room = example[size_t(r) % example.size()];
            room.m_results = 1;
            if (renamed) {
                const CString source = RoomResultFolder(project.m_baseFolder, "Calculos", name, room.m_name);
                room.m_name.Format("Sala %d", r + 1);
                const CString target = RoomResultFolder(project.m_baseFolder, "Calculos", name, room.m_name);
                fs::copy(pv::ResolvePath(source), pv::ResolvePath(target), fs::copy_options::recursive);
            }
            rooms.push_back(room);
        }
    }
    ~CalculatedProject() { fs::remove_all(folder); }

    ReportDocument Document()
    {
        pagination = PaginateRooms(rooms, options.data());
        ReportDocument doc;
        doc.project = &project;
        doc.rooms = &rooms;
        doc.projectName = "EJEMPLO.PRO";
        doc.options = options.data();
        doc.pageList = &pagination.pageList;
        doc.summary = &pagination.summary;
        return doc;
    }
};

// The example project, and 50 rooms made from its rooms, made once.
inline CalculatedProject& Example()
{
    static CalculatedProject project(3);
    return project;
}

inline CalculatedProject& FiftyRooms()
{
    static CalculatedProject project(50);
    return project;
}

}  // namespace bench_report
