// The updater's dialog templates, icon, picture and strings.
#pragma once

#include "platform/types.h"

constexpr UINT kUpdaterIcon = 128;
constexpr UINT kAboutPicture = 129;
constexpr UINT kAboutMenuString = 101;
// The system-menu command that opens the about box.
constexpr UINT kAboutCommand = 16;

// Registers everything above with the window layer; once per process.
void RegisterUpdaterResources();
