/*
 * Stores strings as a four-byte length followed by the bytes without a terminator, and reads,
 * replaces or extends whole files through CFile. The whole-file functions return a code, with 0
 * for success.
 */
#include "model/binary_file.h"

#include <vector>

BOOL CBinaryFile::WriteString(const CString& s)
{
    int n = s.GetLength();
    return WriteInt(&n) && Write(s.c_str(), UINT(n));
}

BOOL CBinaryFile::ReadString(CString& s)
{
    int n;
    if (!ReadInt(&n)) return FALSE;
    // The length is checked against the rest of the file before it sizes the buffer. A refused
    // string leaves the position after its length.
    if (n < 0 || n > GetLength() - GetPosition()) return FALSE;
    std::vector<char> buffer(size_t(n) + 1, '\0');
    if (Read(buffer.data(), UINT(n)) != UINT(n)) return FALSE;
    // The assignment stops at the first NUL, though all n bytes have been consumed.
    s = buffer.data();
    return TRUE;
}

int CBinaryFile::ReadWholeFile(const char* path, std::string& bytes)
{
    CFile f;
    if (!f.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return 1;
    int64_t length = f.GetLength();
    if (length < 0) return 2;
    bytes.assign(size_t(length), '\0');
    return f.Read(bytes.data(), UINT(length)) == UINT(length) ? 0 : 2;
}

int CBinaryFile::ReplaceFile(const char* path, const std::string& bytes)
{
    return pv::ReplaceFileBytes(pv::ResolvePath(path), bytes);
}

int CBinaryFile::AppendToFile(const char* path, const std::string& bytes)
{
    CFile f;
    if (!f.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyNone |
                          CFile::typeBinary))
        return 1;
    f.SeekToEnd();
    bool written = f.Write(bytes.data(), UINT(bytes.size()));
    // Close runs first, so the file is closed even after a failed write, and its own failure also
    // gives 2.
    return f.Close() && written ? 0 : 2;
}
