// PalvendoVX: the main program.
#include <QApplication>

#include "resources/resources.h"
#include "shell/app.h"
#include "shell/program_lock.h"

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    // The resources, the application title among them, exist before the application starts.
    pv::RegisterProgramResources();
    // Held while the program runs: the updater sees from it that the program is open.
    pv::InstanceLock lock;
    if (!TakeProgramLock(lock)) return 1;
    CPalvendoVXApp app;
    return app.Run(argc, argv);
}
