// The updater's application object: one modal dialog, then the program ends.
#pragma once

#include "platform/app.h"

class CUpdaterApp : public CWinApp {
public:
    CUpdaterApp() : CWinApp("PalvendoUpdater") {}
    // Runs the main dialog; FALSE, so that the program ends when it closes.
    BOOL InitInstance() override;
};

extern CUpdaterApp theApp;
