// PalvendoUpdater: brings the program folder up to the newest published revision.
#include <QApplication>
#include <clocale>

#include "platform/msgbox.h"
#include "updater/updater_app.h"
#include "updater/updater_resources.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    pv::SetApplicationTitle("PalvendoUpdater");
    RegisterUpdaterResources();
    theApp.InitInstance();
    return 0;
}
