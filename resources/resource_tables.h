// The parts of the program's resources, each registered by its own table file.
#pragma once

#include "platform/dlgtemplate.h"

namespace pv {

void RegisterShellDialogs();
void RegisterExportDialogs();
void RegisterShellPictures();
void RegisterShellMenus();
void RegisterShellStrings();
void RegisterShellAccelerators();
void RegisterShellToolbar();

}  // namespace pv
