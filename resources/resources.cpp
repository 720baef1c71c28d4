/*
 * Fills the window layer's tables by calling the registration function of one resource area after
 * another.
 */
#include "resources/resources.h"

#include "resources/resource_tables.h"

namespace pv {

void RegisterProgramResources()
{
    RegisterShellDialogs();
    RegisterExportDialogs();
    RegisterLuminaireDialogs();
    RegisterReportDialogs();
    RegisterShellPictures();
    RegisterShellMenus();
    RegisterShellStrings();
    RegisterShellAccelerators();
    RegisterShellToolbar();
    // This call registers the plan editors' dialog templates too, through RegisterEditorDialogs.
    RegisterEditorResources();
    RegisterObjectEditorResources();
    RegisterRoomEditorDialogs();
    RegisterRoomDialogs();
    RegisterLayoutEditorResources();
    RegisterCalculationDialogs();
    RegisterObjectDialogs();
    RegisterLuminaireToolDialogs();
}

}  // namespace pv
