#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/instance_lock.h"
#include "tests/updater/test_support.h"

extern char** environ;

namespace {

// A process group holding `path` locked through flock(1) until it is killed
// (its command, started with -o, does not keep the lock).
pid_t HoldInAnotherProcess(const std::string& path)
{
    const char* argv[] = {"/usr/bin/flock", "-x", "-o", path.c_str(), "/bin/sleep", "30", nullptr};
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], nullptr, &attr, const_cast<char**>(argv), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return -1;
    for (int i = 0; i < 500 && !pv::InstanceLock::IsHeldByAnother(path.c_str()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return pid;
}

void Kill(pid_t pid, bool group = false)
{
    ::kill(group ? -pid : pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

}  // namespace

TEST(InstanceLock, OneHolderAtATime)
{
    pvtest::TempFolder temp;
    const CString path = pv::MainProgramLockPath(temp.path().c_str());
    EXPECT_FALSE(pv::InstanceLock::IsHeldByAnother(path));
    EXPECT_FALSE(pvtest::Exists(path.str())) << "a query creates no file";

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
    const pid_t holder = HoldInAnotherProcess(path.str());
    ASSERT_GT(holder, 0);
    ASSERT_TRUE(pv::InstanceLock::IsHeldByAnother(path));
    pv::InstanceLock lock;
    EXPECT_FALSE(lock.Take(path));
    Kill(holder, true);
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
    lock.Release();
    EXPECT_FALSE(pv::InstanceLock::IsHeldByAnother(path));
    Kill(child);
}
