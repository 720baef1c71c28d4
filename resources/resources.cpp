#include "resources/resources.h"

#include "resources/resource_tables.h"

namespace pv {

void RegisterProgramResources()
{
    RegisterShellDialogs();
    RegisterShellPictures();
    RegisterShellMenus();
    RegisterShellStrings();
    RegisterShellAccelerators();
    RegisterShellToolbar();
    RegisterEditorResources();
    RegisterRoomEditorDialogs();
    RegisterRoomDialogs();
}

}  // namespace pv
