/*
 * Converts integers, doubles and length-prefixed strings to and from little-endian bytes in
 * memory. The writer grows its own buffer, while the reader moves a position through bytes it does
 * not own, so those must outlive it.
 */
#include "model/byte_stream.h"

#include <cstring>

void ByteWriter::Int(int v)
{
    uint32_t u = uint32_t(v);
    // Shifting makes the order independent of the host: 258 is stored as 02 01 00 00.
    for (int i = 0; i < 4; i++) m_bytes.push_back(char((u >> (8 * i)) & 0xFF));
}

void ByteWriter::Double(double v)
{
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; i++) m_bytes.push_back(char((u >> (8 * i)) & 0xFF));
}

void ByteWriter::String(const CString& s)
{
    Int(s.GetLength());
    m_bytes.append(s.str());
}

bool ByteReader::Int(int& v)
{
    if (Left() < 4) return false;
    uint32_t u = 0;
    for (int i = 0; i < 4; i++) u |= uint32_t(m_data[m_pos + size_t(i)]) << (8 * i);
    m_pos += 4;
    v = int32_t(u);
    return true;
}

bool ByteReader::Double(double& v)
{
    if (Left() < 8) return false;
    uint64_t u = 0;
    for (int i = 0; i < 8; i++) u |= uint64_t(m_data[m_pos + size_t(i)]) << (8 * i);
    m_pos += 8;
    std::memcpy(&v, &u, 8);
    return true;
}

bool ByteReader::Byte(uint8_t& v)
{
    if (Left() < 1) return false;
    v = m_data[m_pos++];
    return true;
}

bool ByteReader::String(CString& s)
{
    size_t start = m_pos;
    int n;
    if (!Int(n)) return false;
    if (n < 0 || size_t(n) > Left()) {
        // Int has already moved past the length, so the position goes back to make the failed read
        // consume nothing.
        m_pos = start;
        return false;
    }
    const char* text = reinterpret_cast<const char*>(m_data + m_pos);
    s = CString(text, int(strnlen(text, size_t(n))));
    // Skips the full stored length, even when the text ended earlier at a NUL.
    m_pos += size_t(n);
    return true;
}

bool ByteReader::Count(int& n, size_t elementBytes)
{
    size_t start = m_pos;
    if (!Int(n)) return false;
    // Dividing avoids an overflow of n * elementBytes: with 20 bytes left and 8 per element, 2
    // passes and 3 fails.
    if (n < 0 || (elementBytes > 0 && size_t(n) > Left() / elementBytes)) {
        m_pos = start;
        return false;
    }
    return true;
}
