// Opening a local file with the desktop's default program (the manual in the browser).
#pragma once

#include "platform/cstring.h"

#include <functional>
#include <string>

// The path goes through the file layer's resolver first.
void OpenWithDesktop(const CString& path);
// Tests see the resolved paths instead of a browser starting; an empty function restores it.
void SetDesktopOpenerForTests(std::function<void(const std::string&)> opener);
