// A room's record as bytes, items read back from bytes at given offsets, and
// copies with one item changed.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "model/room.h"
#include "model/room_record.h"

inline std::string RecordOf(const CRoom& room)
{
    ByteWriter w;
    RoomRecord::Write(room, w);
    return w.Bytes();
}

inline int IntAt(const std::string& b, size_t at)
{
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

inline double DoubleAt(const std::string& b, size_t at)
{
    double v;
    std::memcpy(&v, b.data() + at, 8);
    return v;
}

// The bytes with the int32 at `at` replaced by v.
inline std::string WithIntAt(std::string b, size_t at, int v)
{
    std::memcpy(&b[at], &v, 4);
    return b;
}
