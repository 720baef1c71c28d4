// Coding of the 8-byte groups in which the catalogue's photometry files hold
// their C angles and intensities. One coder serves the writer tool and the reader.
//
// A group is the decimal text of a value, right-aligned in 8 characters. Variant 0
// keeps it as it is; variant 1 replaces character c at position i (c from space
// to '}') by the byte 33 + ((c - 32 + 7 i + 13) mod 94); variant 3 codes the same
// way and stores the coded characters in reverse order.
#pragma once

#include "platform/cstring.h"

constexpr int kPhotometryGroupSize = 8;
// The fixed-width text header in front of the groups.
constexpr int kCatalogHeaderSize = 127;

// The decimal text that a group holds. Bytes that no coding produces decode to
// "?", which ends the number.
CString DecodePhotometryGroup(const char* group, int variant);

// Writes the group of `value` with two decimals; false (group untouched) when the
// text does not fit in 8 characters or the value is not finite.
bool EncodePhotometryGroup(double value, int variant, char* group);
