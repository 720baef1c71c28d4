// Starts a post-install program without a shell and waits until it ends.
#pragma once

#include <string>

#include "platform/cstring.h"

namespace pv::update {

// %NAME% replaced by the environment variable NAME; unknown names stay as written.
CString ExpandEnvironment(const CString& text);

// Runs the file at fsPath with no arguments in the folder fsWorkDir and waits for
// it; false when it could not be started.
bool RunAndWait(const std::string& fsPath, const std::string& fsWorkDir);

}  // namespace pv::update
