// Accelerators 128 of the main window. Only the keys whose commands the program handles
// are bound: the standard edit keys (Ctrl+C, Ctrl+V, ...) stay with the edit controls.
#include "resources/resource_tables.h"

#include "platform/app.h"

namespace {

const AccelTable kMainKeys128{
    128,
    {
        {FVIRTKEY | FCONTROL, 'N', 57600},
        {FVIRTKEY | FCONTROL, 'O', 57601},
        {FVIRTKEY | FCONTROL, 'S', 57603},
        {FVIRTKEY | FCONTROL, 'P', 57607},
    }};

}  // namespace

namespace pv {

void RegisterShellAccelerators()
{
    RegisterAcceleratorTable(&kMainKeys128);
}

}  // namespace pv
