// Little-endian items of the binary files in memory: writing appends to a
// buffer, reading checks every item against the bytes left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/cstring.h"

class ByteWriter {
public:
    void Int(int v);
    void Double(double v);
    void Byte(uint8_t v) { m_bytes.push_back(char(v)); }
    void String(const CString& s);

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

class ByteReader {
public:
    ByteReader(const void* data, size_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(size) {}
    explicit ByteReader(const std::string& bytes) : ByteReader(bytes.data(), bytes.size()) {}

    // Each returns false, reading nothing, when the item runs past the end.
    bool Int(int& v);
    bool Double(double& v);
    bool Byte(uint8_t& v);
    // The text ends at its first NUL byte, as stored strings are read.
    bool String(CString& s);
    // A count of elements of at least elementBytes each: false when negative
    // or when that many elements cannot fit in the bytes left.
    bool Count(int& n, size_t elementBytes);

    size_t Left() const { return m_size - m_pos; }
    size_t Position() const { return m_pos; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};
