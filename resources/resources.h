// The program's resources: dialog templates, menus, toolbar, accelerators, strings and
// pictures, registered by id with the window layer.
#pragma once

namespace pv {

// Registers every resource of the main program; safe to call more than once.
void RegisterProgramResources();

}  // namespace pv
