// The typed little-endian file stream of the program's binary files.
#pragma once

#include <string>

#include "platform/cstring.h"
#include "platform/file.h"
#include "platform/types.h"

class CBinaryFile : public CFile {
public:
    // Each write is TRUE when every byte was written; each read is TRUE when
    // the whole item was there (a string longer than the rest of the file is
    // not read).
    BOOL WriteString(const CString& s);
    BOOL ReadString(CString& s);
    BOOL WriteDouble(const double* v) { return Write(v, 8); }
    BOOL ReadDouble(double* v) { return Read(v, 8) == 8; }
    BOOL WriteInt(const int* v) { return Write(v, 4); }
    BOOL ReadInt(int* v) { return Read(v, 4) == 4; }
    BOOL WriteByte(const BYTE* v) { return Write(v, 1); }
    BOOL ReadByte(BYTE* v) { return Read(v, 1) == 1; }
    void SetFilePath(const char* path) { m_path = path; }

    // The whole file: 0 read, 1 it cannot be opened, 2 it could not be read whole.
    static int ReadWholeFile(const char* path, std::string& bytes);
    // Writes a file in full beside the old one, then puts it in the old one's
    // place, so a failed write leaves the old file as it was. 0 written, 1 it
    // cannot be created, 2 a write failed, 3 the old file is read-only
    // (pv::ReplaceFileBytes).
    static int ReplaceFile(const char* path, const std::string& bytes);
    // Appends to a file, creating it when missing: 0, 1 or 2 as above.
    static int AppendToFile(const char* path, const std::string& bytes);
};
