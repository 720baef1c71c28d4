/*
 * Implements a byte string over std::string whose bytes are Windows-1252 text, together with the
 * case, code page and number helpers it relies on. Searches and slices clamp or reject positions
 * outside the string instead of throwing, and null text is read as empty or as no match.
 * Formatting goes through FormatV, which runs under a per-thread "C" locale, so the numbers
 * written here can be read back by ParseDouble under any user locale. Text crosses to and from Qt
 * through one table for the bytes 0x80 to 0x9F.
 */
#include "platform/cstring.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <vector>

namespace {

// Indexed by byte - 0x80. The order matters in both directions, because UnicodeToCp1252 turns a
// matching index back into the byte.
const char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

locale_t CLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return loc;
}

// Runs f with the "C" locale for this thread only.
template <class F>
auto WithCLocale(F f)
{
    // uselocale switches only the calling thread, so other threads keep formatting in their own
    // locale.
    locale_t old = uselocale(CLocale());
    auto result = f();
    uselocale(old);
    return result;
}

// The range '\t' to '\r' also takes in line feed, vertical tab and form feed. The no-break space
// 0xA0 does not count, so trimming leaves it in place.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

namespace pv {

char32_t Cp1252ToUnicode(unsigned char byte)
{
    // Outside 0x80 to 0x9F the byte is its own code point. Byte 0x85 reads entry 5 and gives
    // 0x2026.
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

int UnicodeToCp1252(char32_t cp)
{
    // Code points 0x80 to 0x9F are left to the table search: 0x81 is found at entry 1 and gives
    // 0x81, while 0x80 is not in the table and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == cp) return 0x80 + i;
    return -1;
}

char ToUpper1252(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return char(u - 32);
    // 0xF7 is the division sign, which sits among the small letters but has no capital.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return char(u - 32);
    switch (u) {
    case 0x9A: return char(0x8A);
    case 0x9C: return char(0x8C);
    case 0x9E: return char(0x8E);
    // The capital of this letter is not 32 below it, as 0xDF is a small letter too.
    case 0xFF: return char(0x9F);
    default: return c;
    }
}

char ToLower1252(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return char(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return char(u + 32);
    switch (u) {
    case 0x8A: return char(0x9A);
    case 0x8C: return char(0x9C);
    case 0x8E: return char(0x9E);
    case 0x9F: return char(0xFF);
    default: return c;
    }
}

CString FormatDouble(double value, int decimals)
{
    CString s;
    s.Format("%.*f", decimals, value);
    return s;
}

double ParseDouble(const char* text)
{
    if (!text) return 0.0;
    return WithCLocale([&] { return strtod_l(text, nullptr, CLocale()); });
}

int ParseInt(const char* text)
{
    if (!text) return 0;
    long v = strtol(text, nullptr, 10);
    // strtol stops at the limits of long, which may be wider than int; with a 64-bit long,
    // "3000000000" ends up as INT_MAX here.
    return int(std::clamp<long>(v, INT_MIN, INT_MAX));
}

}  // namespace pv

int CString::Find(char ch, int start) const
{
    if (start < 0) start = 0;
    if (size_t(start) >= m_s.size()) return -1;
    size_t p = m_s.find(ch, size_t(start));
    return p == std::string::npos ? -1 : int(p);
}

int CString::Find(const char* sub, int start) const
{
    if (!sub) return -1;
    if (start < 0) start = 0;
    // A start equal to the length is allowed, unlike in the search for a character, so an empty
    // sub is found at the very end.
    if (size_t(start) > m_s.size()) return -1;
    size_t p = m_s.find(sub, size_t(start));
    return p == std::string::npos ? -1 : int(p);
}

int CString::ReverseFind(char ch) const
{
    size_t p = m_s.rfind(ch);
    return p == std::string::npos ? -1 : int(p);
}

int CString::FindOneOf(const char* set) const
{
    size_t p = m_s.find_first_of(set ? set : "");
    return p == std::string::npos ? -1 : int(p);
}

CString CString::Left(int n) const
{
    n = std::clamp(n, 0, GetLength());
    return CString(m_s.substr(0, size_t(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int n) const
{
    first = std::clamp(first, 0, GetLength());
    // Limits n to what is left after first: "abcdef" with first 4 and n 10 gives "ef". The
    // one-argument Mid passes the whole length and relies on this.
    n = std::clamp(n, 0, GetLength() - first);
    return CString(m_s.substr(size_t(first), size_t(n)));
}

CString CString::Right(int n) const
{
    n = std::clamp(n, 0, GetLength());
    return CString(m_s.substr(m_s.size() - size_t(n)));
}

CString CString::SpanIncluding(const char* set) const
{
    // When every character is in the set, p is npos and substr returns the whole string.
    size_t p = m_s.find_first_not_of(set ? set : "");
    return CString(m_s.substr(0, p));
}

CString CString::SpanExcluding(const char* set) const
{
    size_t p = m_s.find_first_of(set ? set : "");
    return CString(m_s.substr(0, p));
}

CString& CString::MakeUpper()
{
    for (char& c : m_s) c = pv::ToUpper1252(c);
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_s) c = pv::ToLower1252(c);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

CString& CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_s.size() && IsSpace(m_s[i])) ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_s.empty() && IsSpace(m_s.back())) m_s.pop_back();
    return *this;
}

CString& CString::TrimLeft(char ch)
{
    size_t i = 0;
    while (i < m_s.size() && m_s[i] == ch) ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight(char ch)
{
    while (!m_s.empty() && m_s.back() == ch) m_s.pop_back();
    return *this;
}

int CString::Replace(char from, char to)
{
    int n = 0;
    for (char& c : m_s)
        if (c == from) { c = to; ++n; }
    return n;
}

int CString::Replace(const char* from, const char* to)
{
    if (!from || !*from) return 0;
    std::string with = to ? to : "";
    size_t len = std::strlen(from);
    int n = 0;
    // The search goes on behind the inserted text, so a replacement that contains from is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa" and returns 2.
    for (size_t p = m_s.find(from); p != std::string::npos; p = m_s.find(from, p + with.size())) {
        m_s.replace(p, len, with);
        ++n;
    }
    return n;
}

int CString::Remove(char ch)
{
    size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return int(before - m_s.size());
}

int CString::Insert(int index, char ch)
{
    index = std::clamp(index, 0, GetLength());
    m_s.insert(size_t(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* s)
{
    index = std::clamp(index, 0, GetLength());
    m_s.insert(size_t(index), s ? s : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // An index outside the string is not clamped as in Insert; nothing is deleted and the length
    // comes back unchanged.
    if (index >= 0 && index < GetLength() && count > 0)
        m_s.erase(size_t(index), size_t(std::min(count, GetLength() - index)));
    return GetLength();
}

void CString::FormatV(const char* fmt, va_list args)
{
    // The member is assigned after the text is complete, so an argument may point into this same
    // string.
    m_s = WithCLocale([&] {
        va_list copy;
        // The measuring pass uses up its argument list, so it works on a copy and leaves args for
        // the second pass.
        va_copy(copy, args);
        int n = std::vsnprintf(nullptr, 0, fmt, copy);
        va_end(copy);
        std::string out;
        if (n > 0) {
            // vsnprintf also writes a closing NUL, so the buffer gets one byte more and is then
            // cut back: for "abc" n is 3 and the size goes from 4 to 3.
            out.resize(size_t(n) + 1);
            std::vsnprintf(out.data(), out.size(), fmt, args);
            out.resize(size_t(n));
        }
        return out;
    });
}

void CString::Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(const char* fmt, ...)
{
    CString tail;
    va_list args;
    va_start(args, fmt);
    tail.FormatV(fmt, args);
    va_end(args);
    m_s += tail.m_s;
}

int CString::Compare(const char* s) const
{
    // strcmp stops at the first NUL, whereas the comparison of two CString objects covers all
    // bytes.
    int c = std::strcmp(m_s.c_str(), s ? s : "");
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* s) const
{
    CString a(*this), b(s);
    // Lower-casing also settles the order: '_' (0x5F) sorts before 'a' to 'z'.
    a.MakeLower();
    b.MakeLower();
    return a.Compare(b);
}

char* CString::GetBuffer(int minLength)
{
    // The added bytes are NUL and count towards the length until ReleaseBuffer cuts them off. A
    // smaller minLength never shortens the text.
    if (minLength > GetLength()) m_s.resize(size_t(minLength));
    return m_s.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_s.resize(size_t(std::max(length, 0)));
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means the text ends at its first NUL. Other lengths are capped at the
    // current one, so this call never grows the string.
    if (newLength < 0) newLength = int(std::strlen(m_s.c_str()));
    m_s.resize(size_t(std::min(newLength, GetLength())));
}

QString CString::ToUnicode() const
{
    QString out;
    out.reserve(GetLength());
    for (unsigned char b : m_s) out.append(QChar(char16_t(pv::Cp1252ToUnicode(b))));
    return out;
}

CString CString::FromUnicode(const QString& s)
{
    std::string out;
    out.reserve(size_t(s.size()));
    // toUcs4 joins surrogate pairs, so a character beyond 0xFFFF becomes one '?' and not two.
    for (char32_t cp : s.toUcs4()) {
        int b = pv::UnicodeToCp1252(cp);
        out += char(b < 0 ? '?' : b);
    }
    return CString(out);
}
