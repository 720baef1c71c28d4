// PalvendoUpdater: brings the program folder up to the newest published revision.
#include "updater/updater_app.h"

int main(int argc, char** argv) { return theApp.Run(argc, argv); }
