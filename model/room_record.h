// One room in binary form: the whole of "pro.dat", and each room of a project file.
#pragma once

#include "model/byte_stream.h"

class CRoom;

struct RoomRecord {
    // The smallest record: empty texts, outline and arrays.
    static constexpr size_t kMinBytes = 2 * 4 + 2 * 4 + 21 * 8 + 3 * 4 + 6 * 4 + 10 * 4 + 4;
    static void Write(const CRoom& room, ByteWriter& out);
    // Reads one record into room, whose fields outside the record stay. False
    // when the record is damaged; room is then partly read, so callers read
    // into a copy.
    static bool Read(ByteReader& in, CRoom& room);
};
