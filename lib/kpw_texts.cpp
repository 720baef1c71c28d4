#include "lib/kpw_texts.h"

#include <cstdint>

#include "platform/file.h"

CString KPWidioma;

namespace {

constexpr int kFieldWidth = 6;

// Reads the offsets of text n and text n + 1 from the index; false when the
// index has no complete pair of fields for n.
bool ReadOffsets(int n, int64_t& start, int64_t& end)
{
    CFile inx;
    if (!inx.Open(KPWidioma + ".inx", CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return false;
    const int64_t at = int64_t(n) * kFieldWidth;
    if (at + 2 * kFieldWidth > inx.GetLength() || inx.Seek(at, CFile::begin) != at)
        return false;
    char fields[2 * kFieldWidth];
    if (inx.Read(fields, sizeof fields) != sizeof fields)
        return false;
    start = pv::ParseInt(CString(fields, kFieldWidth));
    end = pv::ParseInt(CString(fields + kFieldWidth, kFieldWidth));
    return true;
}

// The bytes of the text from start up to the CR LF before end, at most KPW_MAX_TEXT.
CString ReadText(int64_t start, int64_t end)
{
    CFile dat;
    if (!dat.Open(KPWidioma + ".dat", CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return CString();
    if (start < 0 || end < start + 2 || end > dat.GetLength() || dat.Seek(start, CFile::begin) != start)
        return CString();
    int64_t length = end - start - 2;
    if (length > KPW_MAX_TEXT)
        length = KPW_MAX_TEXT;
    char buffer[KPW_MAX_TEXT + 1];
    const UINT got = dat.Read(buffer, UINT(length));
    buffer[got] = '\0';
    return CString(buffer);
}

}  // namespace

CString KPWT(int n)
{
    if (KPWidioma.IsEmpty() || n < 0)
        return CString();
    int64_t start = 0;
    int64_t end = 0;
    if (!ReadOffsets(n, start, end))
        return CString();
    CString text = ReadText(start, end);
    const int pair = text.Find("\\n");
    if (pair >= 0) {
        text.SetAt(pair, ' ');
        text.SetAt(pair + 1, '\n');
    }
    return text;
}
