/*
 * Expands environment references in a program path and starts a program directly with posix_spawn,
 * blocking the caller until the child has ended. The child inherits this process's environment but
 * gets its own working folder, so the updater's current directory stays as it is.
 */
#include "updater/program_runner.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace pv::update {

CString ExpandEnvironment(const CString& text)
{
    const std::string& s = text.str();
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        const size_t close = s[i] == '%' ? s.find('%', i + 1) : std::string::npos;
        // A percent sign without a partner, or an empty pair, is copied one character at a time:
        // "50%" and "%%" both come out unchanged.
        if (close == std::string::npos || close == i + 1) {
            out += s[i++];
            continue;
        }
        const char* value = std::getenv(s.substr(i + 1, close - i - 1).c_str());
        out += value ? std::string(value) : s.substr(i, close - i + 1);
        i = close + 1;
    }
    return CString(out);
}

bool RunAndWait(const std::string& fsPath, const std::string& fsWorkDir)
{
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(fsPath.c_str()), nullptr};
    int rc = posix_spawn_file_actions_addchdir_np(&actions, fsWorkDir.c_str());
    if (rc == 0) rc = posix_spawn(&pid, fsPath.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    // A signal can interrupt the wait, so it is repeated on EINTR. The program's exit status does
    // not affect the result.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace pv::update
