// Whether a room still is the room its stored calculation was made for.
#pragma once

class CRoom;

// 1 when everything the calculation reads of the two rooms is equal (numbers
// exactly, texts byte by byte), else 0.
int RoomsEqual(const CRoom& a, const CRoom& b);
// 1 when the room equals the room record stored in the file; 0 when it differs
// or the file cannot be read whole.
int RoomMatchesFile(const CRoom& room, const char* path);
