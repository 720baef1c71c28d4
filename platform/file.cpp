/*
 * Gives Windows-style file access on top of POSIX calls. Paths given as text pass through
 * ResolvePath, which turns backslashes into slashes and finds existing entries whatever the case
 * of their letters, before they reach the system. CFile holds one descriptor, with m_fd below 0
 * meaning closed; CStdioFile reads lines on top of CFile::Read through the buffer m_pending.
 * ReplaceFileBytes stands apart: it takes a path already in file system form and swaps in new
 * contents by way of a temporary file and a rename.
 */
#include "platform/file.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const std::string& p)
{
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// Empty components are dropped: "/a//b/" gives "a" and "b".
std::vector<std::string> SplitComponents(const std::string& p)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        if (slash == std::string::npos) slash = p.size();
        if (slash > start) parts.push_back(p.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The entry of dir whose name equals name without regard to case, or name itself.
std::string MatchInFolder(const std::string& dir, const std::string& name)
{
    if (name == "." || name == "..") return name;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    CString wanted = pv::FromFileSystem(name);
    std::string found = name;
    while (dirent* e = ::readdir(d)) {
        if (pv::FromFileSystem(e->d_name).CompareNoCase(wanted) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

}  // namespace

namespace pv {

std::string ToFileSystem(const char* text)
{
    return CString(text).ToUnicode().toUtf8().toStdString();
}

CString FromFileSystem(const std::string& name)
{
    return CString::FromUnicode(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

std::string ResolvePath(const char* path)
{
    std::string p = ToFileSystem(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    // A path that exists as written is taken unchanged, so an exact match beats one that differs
    // in case.
    if (p.empty() || Exists(p)) return p;
    bool absolute = p[0] == '/';
    std::string out = absolute ? "/" : "";
    bool matching = true;
    // Once a component is found in no spelling, the rest is appended as written, since nothing
    // below it can exist. With only data/maps on disk, "Data\Maps\New.txt" becomes
    // "data/maps/New.txt", so a new file lands in the existing folder.
    for (const std::string& part : SplitComponents(p)) {
        std::string name = part;
        if (matching) {
            std::string here = out.empty() ? "." : out;
            if (!Exists(here + "/" + name)) name = MatchInFolder(out, name);
            matching = Exists(here + "/" + name);
        }
        if (!out.empty() && out.back() != '/') out += '/';
        out += name;
    }
    if (p.size() > 1 && p.back() == '/') out += '/';
    return out;
}

bool FileExists(const char* path)
{
    struct stat st;
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const char* path)
{
    struct stat st;
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

BOOL CreateDirectory(const char* path)
{
    return ::mkdir(ResolvePath(path).c_str(), 0777) == 0;
}

BOOL CreateDirectories(const char* path)
{
    std::string p = ResolvePath(path);
    // Starting at 1 keeps the leading slash of an absolute path from being taken as an empty
    // level: "a/b" makes "a", then "a/b".
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            std::string level = p.substr(0, i);
            if (::mkdir(level.c_str(), 0777) != 0 && errno != EEXIST) return FALSE;
        }
    }
    // EEXIST is accepted above for a plain file as well, so the end result is checked to be a
    // directory.
    return IsDirectory(path);
}

BOOL RemoveDirectory(const char* path)
{
    return ::rmdir(ResolvePath(path).c_str()) == 0;
}

std::vector<CString> FindFiles(const char* folder, const char* pattern)
{
    std::vector<CString> names;
    DIR* d = ::opendir(ResolvePath(folder).c_str());
    if (!d) return names;
    std::string pat = ToFileSystem(pattern);
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        if (::fnmatch(pat.c_str(), n.c_str(), FNM_CASEFOLD) == 0) names.push_back(FromFileSystem(n));
    }
    ::closedir(d);
    // readdir gives no fixed order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace pv

CFile::~CFile()
{
    Close();
}

BOOL CFile::Open(const char* path, UINT flags)
{
    Close();
    int access = (flags & modeReadWrite) ? O_RDWR : (flags & modeWrite) ? O_WRONLY : O_RDONLY;
    int oflags = access | O_CLOEXEC;
    if (flags & modeCreate) {
        oflags |= O_CREAT;
        if (!(flags & modeNoTruncate)) oflags |= O_TRUNC;
    }
    std::string real = pv::ResolvePath(path);
    m_fd = ::open(real.c_str(), oflags, 0666);
    if (m_fd < 0) return FALSE;
    struct stat st;
    // open succeeds on a directory for reading, so directories are turned away here.
    if (::fstat(m_fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        return FALSE;
    }
    m_path = path;
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0) return 0;
    size_t done = 0;
    char* out = static_cast<char*>(buffer);
    // read may deliver less than asked, so the loop goes on until count bytes, the end of the file
    // or an error; a call interrupted by a signal is just retried. The caller sees an error only
    // as a short count.
    while (done < count) {
        ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    return UINT(done);
}

BOOL CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0) return FALSE;
    size_t done = 0;
    const char* in = static_cast<const char*>(buffer);
    while (done < count) {
        ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return FALSE;
        done += size_t(n);
    }
    return TRUE;
}

int64_t CFile::Seek(int64_t offset, UINT from)
{
    if (m_fd < 0) return -1;
    int whence = from == end ? SEEK_END : from == current ? SEEK_CUR : SEEK_SET;
    return ::lseek(m_fd, off_t(offset), whence);
}

int64_t CFile::GetLength() const
{
    struct stat st;
    return (m_fd >= 0 && ::fstat(m_fd, &st) == 0) ? int64_t(st.st_size) : 0;
}

int64_t CFile::GetPosition() const
{
    return m_fd >= 0 ? int64_t(::lseek(m_fd, 0, SEEK_CUR)) : 0;
}

BOOL CFile::Flush()
{
    return m_fd >= 0 && ::fsync(m_fd) == 0;
}

BOOL CFile::Close()
{
    if (m_fd < 0) return TRUE;
    int r = ::close(m_fd);
    // Cleared even when close fails, as the number may soon belong to another file and must not be
    // closed twice.
    m_fd = -1;
    return r == 0;
}

BOOL CFile::GetStatus(CFileStatus& status) const
{
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return FALSE;
    status.m_size = st.st_size;
    status.m_mtime = st.st_mtime;
    return TRUE;
}

BOOL CFile::GetStatus(const char* path, CFileStatus& status)
{
    struct stat st;
    if (::stat(pv::ResolvePath(path).c_str(), &st) != 0) return FALSE;
    status.m_size = st.st_size;
    status.m_mtime = st.st_mtime;
    return TRUE;
}

BOOL CFile::Remove(const char* path)
{
    return ::unlink(pv::ResolvePath(path).c_str()) == 0;
}

BOOL CFile::Rename(const char* oldPath, const char* newPath)
{
    return ::rename(pv::ResolvePath(oldPath).c_str(), pv::ResolvePath(newPath).c_str()) == 0;
}

// Returns one line without its line end, reading 4096 bytes at a time until a newline turns up;
// bytes past it wait in m_pending for the next call. A file holding "a\r\nb" gives "a", then "b"
// although no newline follows it, then FALSE.
BOOL CStdioFile::ReadString(CString& line)
{
    line.Empty();
    for (;;) {
        size_t nl = m_pending.find('\n');
        if (nl != std::string::npos) {
            std::string text = m_pending.substr(0, nl);
            m_pending.erase(0, nl + 1);
            if (!text.empty() && text.back() == '\r') text.pop_back();
            line = CString(text);
            return TRUE;
        }
        if (m_eof) break;
        char buf[4096];
        UINT n = Read(buf, sizeof buf);
        if (n == 0) m_eof = true;
        m_pending.append(buf, n);
    }
    if (m_pending.empty()) return FALSE;
    line = CString(m_pending);
    m_pending.clear();
    return TRUE;
}

namespace pv {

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

// A new file beside the target, opened for writing; -1 when none can be made.
int CreateTemporaryBeside(const std::string& fsTarget, std::string& temp)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = fsTarget + "." + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".tmp~";
        // The file is made in the target's own folder so that the later rename stays within one
        // file system. O_EXCL makes open fail on a name already taken, and only that failure is
        // worth another number.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

int ReplaceFileBytes(const std::string& fsTarget, const std::string& bytes)
{
    struct stat old {};
    const bool replacing = ::stat(fsTarget.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // rename needs write permission on the folder, not on the file, so a file without any write
    // bit, such as mode 0444, has to be refused here.
    if (replacing && (old.st_mode & 0222) == 0) return kReplaceReadOnly;
    std::string temp;
    const int fd = CreateTemporaryBeside(fsTarget, temp);
    if (fd < 0) return kReplaceCannotCreate;
    bool ok = WriteAll(fd, bytes);
    if (ok && replacing) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // fsync and close stand to the left of ok so that both run after an earlier failure too. The
    // contents are flushed before the rename, so the target name is not given to data still
    // waiting to be written.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // rename swaps the file in one step; until then the target keeps its old contents, and on
    // failure the temporary file is removed.
    ok = ok && ::rename(temp.c_str(), fsTarget.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok ? kReplaced : kReplaceWriteFailed;
}

}  // namespace pv
