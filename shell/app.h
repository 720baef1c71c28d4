// The application object: registers the single-document template and starts the program.
#pragma once

#include "platform/app.h"

class CPalvendoVXApp : public CWinApp {
public:
    CPalvendoVXApp();
    BOOL InitInstance() override;

private:
    void OnAppAbout();
};
