/*
 * Ties an exclusive flock to one open descriptor, kept in m_fd: closing the descriptor gives the
 * lock up, so m_fd alone tells whether it is held.
 */
#include "platform/instance_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/file.h"

namespace pv {

bool InstanceLock::Take(const char* path)
{
    // flock treats each open separately, so a repeated Take on the same path would otherwise be
    // refused by this object's own lock.
    Release();
    const int fd = ::open(ResolvePath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void InstanceLock::Release()
{
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

bool InstanceLock::IsHeldByAnother(const char* path)
{
    const int fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared request is refused with EWOULDBLOCK only while an exclusive lock exists; any other
    // failure counts as not held.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

CString MainProgramLockPath(const char* programFolder)
{
    return CString(programFolder) + "/" + kMainProgramLockFile;
}

}  // namespace pv
