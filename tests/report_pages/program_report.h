// The program started on the example project with the installation's texts,
// pictures and catalogue, for the report tests.
#pragma once

#include <QFile>
#include <filesystem>

#include "lighting/calculation.h"
#include "tests/lighting/test_calc_fixtures.h"
#include "tests/shell/program_fixture.h"

namespace report_test {

class ExampleProjectTest : public pv::testing::ProgramTest {
protected:
    // Links what the installation holds into the program folder and opens the example.
    void StartOnExample()
    {
        namespace fs = std::filesystem;
        const std::string base = std::string(folder.Path());
        const char* const languages[] = {"Nucleo/Nucleo.inx", "Nucleo/Nucleo.dat", "Nucleo/Nucleo1.inx",
                                         "Nucleo/Nucleo1.dat"};
        for (const char* f : languages) fs::remove(base + "/" + f);
        for (const char* f : languages) fs::create_symlink(std::string(PV_PROGRAM_DIR) + "/" + f, base + "/" + f);
        for (const char* f : {"Logo1.bmp", "Vuvod.bmp", "Back.bmp", "Tessaro", "obj"})
            fs::create_symlink(std::string(PV_PROGRAM_DIR) + "/" + f, base + "/" + f);
        pv::testing::StartAnswers answers;
        answers.openProject = true;
        answers.openPath = PV_PROGRAM_DIR "/Ejemplos/Ejemplo.pro";
        Start(answers);
    }

    // Every room calculated, as the calculation dialog runs it, and marked.
    void CalculateAll()
    {
        CalcRoomsJob job;
        job.rooms = view->m_panel.Rooms();
        job.programFolder = folder.Path();
        job.projectName = view->m_panel.ProjectName();
        calc_test::RecordingCalcHost host;
        job.host = &host;
        RunCalcRooms(job);
        for (const auto& done : host.done)
            if (done.written) view->m_panel.Rooms()[size_t(done.room)].m_results = 1;
    }
};

}  // namespace report_test
