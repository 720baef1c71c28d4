// Message boxes. A test answers them from a queue (platform/testhooks.h) and never waits.
#pragma once

#include "platform/wnd.h"

// Caption: the application title. Without an icon flag, OK boxes get the exclamation
// icon and Yes/No boxes the question icon.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// Caption null: "Error".
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
// As MessageBox; the buttons are always in English.
int MessageBoxEx(HWND owner, const char* text, const char* caption, UINT type, WORD languageId);

namespace pv {

// The caption of boxes that do not give one: the application title.
void SetApplicationTitle(const char* title);

// Shows a box from any thread (a worker's box runs on the user-interface thread and
// the worker waits for the answer). A null caption gives the application title.
int ShowMessageBox(CWnd* owner, const char* text, const char* caption, UINT type);

// A message of the platform's own (context "pv" of the installed translations), as a
// 1252 string; the English text when no translation has it.
CString PlatformText(const char* english);

// TRUE when dialogs and boxes are answered by scripts instead of a person: under the
// offscreen platform, or after pv::test hooks turned it on.
bool IsScripted();

}  // namespace pv
