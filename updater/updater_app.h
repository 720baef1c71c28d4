// The updater's application object: one modal dialog, then the program ends.
#pragma once

#include "platform/types.h"

class CUpdaterApp {
public:
    // Runs the main dialog; FALSE, so that the program ends when it closes.
    BOOL InitInstance();
};

extern CUpdaterApp theApp;
