// An advisory lock on a file that a running program holds for its lifetime.
// The system drops it when the process ends, so a crash leaves no stale lock.
#pragma once

#include "platform/cstring.h"

namespace pv {

// The lock file of the main program, in the program folder.
inline constexpr const char* kMainProgramLockFile = "palvendo.lock";

class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock() { Release(); }

    // Takes the lock on the file (created when missing) without waiting; false
    // when another holder has it or the file cannot be opened.
    bool Take(const char* path);
    bool IsHeld() const { return m_fd >= 0; }
    void Release();

    // True when some other open of the file holds its lock now.
    static bool IsHeldByAnother(const char* path);

private:
    int m_fd = -1;
};

// The main program's lock file in a program folder.
CString MainProgramLockPath(const char* programFolder);

}  // namespace pv
