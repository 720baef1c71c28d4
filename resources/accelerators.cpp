// Accelerators of the main window. Only the keys whose commands the program handles
// are bound: the standard edit keys (Ctrl+C, Ctrl+V, ...) stay with the edit controls.
#include "resources/resource_tables.h"

#include "platform/app.h"
#include "resources/command_ids.h"
#include "resources/resource_ids.h"

namespace {

const AccelTable kMainKeys{
    IDR_MAINFRAME,
    {
        {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
        {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
        {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
        {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
    }};

}  // namespace

namespace pv {

void RegisterShellAccelerators()
{
    RegisterAcceleratorTable(&kMainKeys);
}

}  // namespace pv
