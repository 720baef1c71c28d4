// Writes 3DS chunks: little-endian words, dwords, floats and names, each chunk
// opened by its id and closed once its payload is in, which fills in its length.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class L3DSChunkWriter {
public:
    std::vector<uint8_t> bytes;

    size_t Open(uint16_t id)
    {
        const size_t at = bytes.size();
        Word(id);
        Dword(0);
        return at;
    }
    void Close(size_t at)
    {
        const uint32_t length = uint32_t(bytes.size() - at);
        for (int i = 0; i < 4; ++i)
            bytes[at + 2 + size_t(i)] = uint8_t(length >> (8 * i));
    }
    void Word(uint16_t w)
    {
        bytes.push_back(uint8_t(w));
        bytes.push_back(uint8_t(w >> 8));
    }
    void Dword(uint32_t d)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(d >> (8 * i)));
    }
    void Float(float f)
    {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Dword(bits);
    }
    void Name(const std::string& s) { bytes.insert(bytes.end(), s.c_str(), s.c_str() + s.size() + 1); }
};
