/*
 * Finds the running program's path through /proc and derives its folder from it, unless a folder
 * override is set; one mutex guards the override.
 */
#include "platform/module.h"

#include <climits>
#include <mutex>
#include <unistd.h>

#include "platform/file.h"

namespace {

std::mutex g_mutex;
CString g_folderOverride;

}  // namespace

namespace pv {

CString ModuleFileName()
{
    char buf[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return CString();
    return FromFileSystem(std::string(buf, size_t(n)));
}

CString ProgramFolder()
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_folderOverride.IsEmpty()) return g_folderOverride;
    }
    CString exe = ModuleFileName();
    int slash = exe.ReverseFind('/');
    return slash > 0 ? exe.Left(slash) : CString("/");
}

void SetProgramFolderForTests(const char* folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_folderOverride = folder;
}

}  // namespace pv
