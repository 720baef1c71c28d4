// PalvendoVX: the main program.
#include <QApplication>

#include "platform/instance_lock.h"
#include "resources/resources.h"
#include "shell/app.h"
#include "shell/program_folder.h"

int main(int argc, char** argv)
{
    // Held while the program runs: the updater sees from it that the program is open.
    pv::InstanceLock lock;
    lock.Take(pv::MainProgramLockPath(RunningProgramFolder()));
    QApplication qt(argc, argv);
    // The resources, the application title among them, exist before the application starts.
    pv::RegisterProgramResources();
    CPalvendoVXApp app;
    return app.Run(argc, argv);
}
