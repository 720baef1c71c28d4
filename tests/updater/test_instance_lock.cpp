/*
 * Tests that InstanceLock has one holder at a time, across objects and processes. The lock must
 * end with its holder: after Release, after a SIGKILL that runs no destructor, and even while a
 * program started by the holder still runs. Each test locks a path derived from its own temporary
 * folder, so the tests don't disturb each other.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/instance_lock.h"
#include "tests/updater/test_support.h"

extern char** environ;

namespace {

void Kill(pid_t pid)
{
    ::kill(pid, SIGKILL);
    int status = 0;
    // Reaps the child, so it has ended and its descriptors are closed on return; a wait
    // interrupted by a signal is repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// A child process that takes the lock on `path` and waits to be killed.
pid_t HoldInAnotherProcess(const char* path)
{
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        pv::InstanceLock lock;
        const char taken = lock.Take(path) ? 1 : 0;
        (void)!::write(ready[1], &taken, 1);
        // Keeps the child out of the rest of the test program and its lock alive until the kill.
        for (;;) ::pause();
    }
    char taken = 0;
    // The read blocks until the child has tried the lock, so the parent can't query it too early.
    // After a failed fork the pid is -1 and the read is skipped.
    const bool ok = pid > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 1;
    ::close(ready[0]);
    ::close(ready[1]);
    if (!ok && pid > 0) Kill(pid);
    return ok ? pid : -1;
}

}  // namespace

TEST(InstanceLock, OneHolderAtATime)
{
    pvtest::TempFolder temp;
    const CString path = pv::MainProgramLockPath(temp.path().c_str());
    EXPECT_FALSE(pv::InstanceLock::IsHeldByAnother(path));
    EXPECT_FALSE(pvtest::Exists(path.str())) << "a query creates no file";

    // Both objects live in one process, so the lock must exclude a second taker there too.
    pv::InstanceLock first, second;
    ASSERT_TRUE(first.Take(path));
    EXPECT_TRUE(first.IsHeld());
    EXPECT_TRUE(pv::InstanceLock::IsHeldByAnother(path));
    EXPECT_FALSE(second.Take(path));
    EXPECT_FALSE(second.IsHeld());
    first.Release();
    EXPECT_FALSE(pv::InstanceLock::IsHeldByAnother(path));
    EXPECT_TRUE(second.Take(path));
}

TEST(InstanceLock, AKilledHolderLeavesNoStaleLock)
{
    pvtest::TempFolder temp;
    const CString path = pv::MainProgramLockPath(temp.path().c_str());
    const pid_t holder = HoldInAnotherProcess(path);
    ASSERT_GT(holder, 0);
    ASSERT_TRUE(pv::InstanceLock::IsHeldByAnother(path));
    pv::InstanceLock lock;
    EXPECT_FALSE(lock.Take(path));
    Kill(holder);
    EXPECT_TRUE(lock.Take(path));
}

TEST(InstanceLock, ProgramsStartedByTheHolderDoNotKeepIt)
{
    pvtest::TempFolder temp;
    const CString path = pv::MainProgramLockPath(temp.path().c_str());
    pv::InstanceLock lock;
    ASSERT_TRUE(lock.Take(path));
    const char* argv[] = {"/bin/sleep", "30", nullptr};
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    // The child sleeps for 30 seconds and still runs here; a lock it had inherited would keep the
    // path held.
    lock.Release();
    EXPECT_FALSE(pv::InstanceLock::IsHeldByAnother(path));
    Kill(child);
}
