#include "updater/local_files.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file.h"

namespace pv::update {

namespace {

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

bool ReadFileBytes(const CString& path, std::string& bytes, size_t limit)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    bytes.clear();
    char block[65536];
    while (bytes.size() < limit) {
        const UINT n = file.Read(block, UINT(std::min(sizeof block, limit - bytes.size())));
        if (n == 0) break;
        bytes.append(block, n);
    }
    return true;
}

bool ReplaceFile(const std::string& fsTarget, const std::string& bytes)
{
    static std::atomic<unsigned> counter{0};
    const std::string temp =
        fsTarget + ".pv" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat old {};
    bool ok = WriteAll(fd, bytes);
    if (ok && ::stat(fsTarget.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), fsTarget.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool LiesInside(const std::string& fsFolder, const std::string& fsPath)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::canonical(fsFolder, ec);
    if (ec) return false;
    const fs::path path = fs::weakly_canonical(fsPath, ec);
    if (ec) return false;
    auto f = folder.begin();
    auto p = path.begin();
    for (; f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return p != path.end();
}

}  // namespace pv::update
