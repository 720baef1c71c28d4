// The parts of the program's resources, each registered by its own table file.
#pragma once

#include "platform/dlgtemplate.h"

namespace pv {

void RegisterShellDialogs();
void RegisterExportDialogs();
void RegisterLuminaireDialogs();
void RegisterShellPictures();
void RegisterShellMenus();
void RegisterShellStrings();
void RegisterShellAccelerators();
void RegisterShellToolbar();
// The plan editors' dialogs, cursors and pictures.
void RegisterEditorDialogs();
void RegisterEditorResources();
void RegisterObjectEditorResources();
void RegisterRoomEditorDialogs();
void RegisterRoomDialogs();
void RegisterLayoutEditorResources();
// The calculation dialogs' templates and icons.
void RegisterCalculationDialogs();
void RegisterCalculationPictures();
void RegisterObjectDialogs();
void RegisterLuminaireToolDialogs();
void RegisterReportDialogs();

}  // namespace pv
