// Opening a local file with the desktop's default program (the manual in the browser).
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>
#include <string>

// The path goes through the file layer's resolver first. FALSE when no program took it.
BOOL OpenWithDesktop(const CString& path);
// Tests see the resolved paths instead of a browser starting, and answer whether a program
// took it; an empty function restores the desktop.
void SetDesktopOpenerForTests(std::function<bool(const std::string&)> opener);
