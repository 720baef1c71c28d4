/*
 * Turns numbers into 8-character groups and back with a shift that depends on each character's
 * place. EncodeChar and DecodeChar are inverses over the same Shift, and both directions find the
 * stored place through CodedPosition, so a change to one side must be matched on the other.
 */
#include "lighting/photometry_code.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kFirstPrintable = 32;   // space; plain characters run from space to '}'
constexpr int kCodeCount = 94;        // coded characters run from '!' to '~'

int Shift(int position) { return (7 * position + 13) % kCodeCount; }

// For '5' at position 7 the shift is 62: 53 - 32 + 62 = 83 is stored as byte 116. DecodeChar takes
// 83 - 62 + 94 = 115, mod 94 = 21, and returns to 53.
char EncodeChar(char c, int position)
{
    int v = (static_cast<unsigned char>(c) - kFirstPrintable + Shift(position)) % kCodeCount;
    return char(33 + v);
}

char DecodeChar(char b, int position)
{
    int code = static_cast<unsigned char>(b) - 33;
    if (code < 0 || code >= kCodeCount) return '?';
    // code - Shift can fall to -93; adding 94 first keeps the remainder non-negative.
    int v = (code - Shift(position) + kCodeCount) % kCodeCount;
    return char(kFirstPrintable + v);
}

// Position inside the coded group of character i of the plain text.
int CodedPosition(int i, int variant) { return variant == 3 ? kPhotometryGroupSize - 1 - i : i; }

}  // namespace

CString DecodePhotometryGroup(const char* group, int variant)
{
    char text[kPhotometryGroupSize + 1] = {};
    for (int i = 0; i < kPhotometryGroupSize; ++i) {
        int at = CodedPosition(i, variant);
        text[i] = (variant == 1 || variant == 3) ? DecodeChar(group[at], i) : group[i];
        // A NUL, possible in an uncoded group, would end the CString early.
        if (text[i] == '\0') text[i] = '?';
    }
    return CString(text);
}

bool EncodePhotometryGroup(double value, int variant, char* group)
{
    if (!std::isfinite(value)) return false;
    CString text = pv::FormatDouble(value, 2);
    if (text.GetLength() > kPhotometryGroupSize) return false;
    CString padded = CString(' ', kPhotometryGroupSize - text.GetLength()) + text;
    // All characters are checked before the first one is written. '~' is refused because 126 - 32
    // = 94 would wrap onto the code of a space.
    for (int i = 0; i < kPhotometryGroupSize; ++i) {
        char c = padded[i];
        if (static_cast<unsigned char>(c) < kFirstPrintable ||
            static_cast<unsigned char>(c) >= kFirstPrintable + kCodeCount)
            return false;
    }
    for (int i = 0; i < kPhotometryGroupSize; ++i) {
        char c = padded[i];
        if (variant == 1 || variant == 3)
            group[CodedPosition(i, variant)] = EncodeChar(c, i);
        else
            group[i] = c;
    }
    return true;
}
