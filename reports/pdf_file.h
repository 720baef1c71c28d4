// A PDF file being assembled in memory: its bytes, the byte offset of every
// object as it is begun, and the cross-reference table and trailer at the end.
#pragma once

#include <string>
#include <vector>

class PdfFile {
public:
    explicit PdfFile(int objectCount) : m_offsets(size_t(objectCount), 0) {}

    void Write(const std::string& bytes) { m_bytes += bytes; }
    size_t Position() const { return m_bytes.size(); }
    // Object n (1-based) starts here.
    void BeginObject(int n);
    // Object n holding the number length.
    void WriteLengthObject(int n, int length);
    // A content stream of object n, its length in object n + 1: the dictionary,
    // the Flate-compressed bytes and the end of the object. False when zlib fails.
    bool WriteContentObject(int n, const std::string& content);
    // The cross-reference table, the trailer, startxref and the end marker.
    void WriteXref();

    const std::string& Bytes() const { return m_bytes; }
    int ObjectCount() const { return int(m_offsets.size()); }

private:
    std::string m_bytes;
    std::vector<size_t> m_offsets;
};

// zlib's compress of the bytes; false when it fails.
bool FlateCompress(const std::string& in, std::string& out);
