// Files and paths. Paths may be written the Windows way: backslashes become
// slashes, and where a path does not exist as written each component is matched
// without regard to case. Paths are 1252 text; the file system sees UTF-8.
#pragma once

#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/cstring.h"

struct CFileStatus {
    int64_t m_size = 0;
    time_t m_mtime = 0;
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    BOOL Open(const char* path, UINT flags);
    UINT Read(void* buffer, UINT count);
    // TRUE when every byte was written.
    BOOL Write(const void* buffer, UINT count);
    int64_t Seek(int64_t offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    int64_t SeekToEnd() { return Seek(0, end); }
    int64_t GetLength() const;
    int64_t GetPosition() const;
    BOOL Flush();
    // FALSE when a write could not be completed on close.
    BOOL Close();
    BOOL GetStatus(CFileStatus& status) const;
    const CString& GetFilePath() const { return m_path; }

    static BOOL GetStatus(const char* path, CFileStatus& status);
    static BOOL Remove(const char* path);
    static BOOL Rename(const char* oldPath, const char* newPath);

protected:
    int m_fd = -1;
    CString m_path;
};

// Text lines; ReadString drops the line end (LF or CR LF), WriteString writes as given.
class CStdioFile : public CFile {
public:
    BOOL ReadString(CString& line);
    BOOL WriteString(const char* text) { return Write(text, UINT(std::strlen(text))); }

private:
    std::string m_pending;
    bool m_eof = false;
};

namespace pv {

// The path the file system knows for a program path (see the top of this file).
std::string ResolvePath(const char* path);
// 1252 text <-> the UTF-8 of file names.
std::string ToFileSystem(const char* text);
CString FromFileSystem(const std::string& name);

bool FileExists(const char* path);   // a regular file
bool IsDirectory(const char* path);
// One level, as written; FALSE when it exists already or cannot be made.
BOOL CreateDirectory(const char* path);
// Every missing level; TRUE when the folder exists afterwards.
BOOL CreateDirectories(const char* path);
BOOL RemoveDirectory(const char* path);
// Names (not paths) in a folder matching a pattern such as "*.txt", without regard to case, sorted.
std::vector<CString> FindFiles(const char* folder, const char* pattern);

// How ReplaceFileBytes ended.
enum ReplaceResult {
    kReplaced = 0,
    kReplaceCannotCreate = 1,   // no new file can be made beside the target
    kReplaceWriteFailed = 2,    // writing, flushing or renaming failed (disk full, ...)
    kReplaceReadOnly = 3,       // the target is a read-only file: it stays as it is
};

// Writes the bytes to a new file beside fsTarget (a file system path) and renames it
// over fsTarget, so a failed write leaves the old file as it was. The new file is
// made exclusively under a name of its own and never through a link. A replaced file
// keeps its mode bits. One of ReplaceResult.
int ReplaceFileBytes(const std::string& fsTarget, const std::string& bytes);

}  // namespace pv
