#include "resources/resources.h"

#include "resources/resource_tables.h"

namespace pv {

void RegisterProgramResources()
{
    RegisterShellDialogs();
    RegisterExportDialogs();
    RegisterShellPictures();
    RegisterShellMenus();
    RegisterShellStrings();
    RegisterShellAccelerators();
    RegisterShellToolbar();
    RegisterEditorResources();
    RegisterRoomDialogs();
}

}  // namespace pv
