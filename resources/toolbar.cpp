// The main window's toolbar: 23 buttons of 16 x 15 from its strip bitmap.
#include "resources/resource_tables.h"

#include "platform/toolbar.h"
#include "resources/command_ids.h"
#include "resources/resource_ids.h"

namespace {

// The first id names the toolbar and the second its bitmap. A zero separates groups and is not
// counted among the 23 buttons. Ids ending in _BUTTON differ from those of the matching menu
// entries, so a command on both needs both ids handled; new, open, save, print and about share
// one.
const ToolbarTemplate kMainToolbar{
    IDR_MAINFRAME, IDR_MAINFRAME, 16, 15,
    {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_REPORT_CONTENTS_BUTTON, ID_FILE_PRINT, 0,
     ID_PROJECT_PROPERTIES_BUTTON, 0,
     ID_DXF_LINK_BUTTON, 0,
     ID_ROOM_NEW_BUTTON, ID_ROOM_EDIT_BUTTON, ID_ROOM_DELETE_BUTTON, 0,
     ID_ROOM_PROPERTIES_BUTTON, ID_ROOM_COLOURS_BUTTON, ID_ROOM_WORK_PLANE_BUTTON, 0,
     ID_LUMINAIRE_MODELS_ADD_BUTTON, ID_LUMINAIRE_LIST_BUTTON, ID_LUMINAIRES_DISTRIBUTE_BUTTON, 0,
     ID_ROOM_OBJECTS_BUTTON, 0,
     ID_ROUTES_AND_CONTROL_POINTS_BUTTON, 0,
     ID_ROOM_RECOVER_BUTTON, 0,
     ID_CALCULATE_ROOMS_BUTTON, ID_INVERSE_CALCULATION_BUTTON, 0,
     ID_APP_ABOUT, ID_REFERENCE_MANUAL_BUTTON}};

}  // namespace

namespace pv {

void RegisterShellToolbar()
{
    RegisterToolbarTemplate(&kMainToolbar);
}

}  // namespace pv
