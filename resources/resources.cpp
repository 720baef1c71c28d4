#include "resources/resources.h"

#include "resources/resource_tables.h"

namespace pv {

void RegisterProgramResources()
{
    RegisterShellDialogs();
    RegisterLuminaireDialogs();
    RegisterShellPictures();
    RegisterShellMenus();
    RegisterShellStrings();
    RegisterShellAccelerators();
    RegisterShellToolbar();
    RegisterEditorResources();
    RegisterRoomDialogs();
    RegisterLayoutEditorResources();
    RegisterCalculationDialogs();
    RegisterObjectDialogs();
    RegisterLuminaireToolDialogs();
}

}  // namespace pv
