// The updater's dialog templates, icon, picture and strings.
#pragma once

#include "platform/types.h"

constexpr UINT kUpdaterIcon = 128;
constexpr UINT kAboutPicture = 129;
constexpr UINT kAboutMenuString = 101;
// The system-menu command that opens the about box.
constexpr UINT kAboutCommand = 16;

// Controls of the main dialog.
constexpr UINT IDC_UPDATER_PROGRESS = 1000;
constexpr UINT IDC_UPDATER_STEP = 1001;
constexpr UINT IDC_UPDATER_LOG = 1002;
constexpr UINT IDC_UPDATER_LANGUAGE_LABEL = 1003;
constexpr UINT IDC_UPDATER_LANGUAGE = 1004;

// Registers everything above with the window layer; once per process.
void RegisterUpdaterResources();
