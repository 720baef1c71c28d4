/*
 * Finds a text by number through an index of fixed-width offsets and cuts it out of a second file.
 * The lookup is written once against a reader function, so it works the same on files and on
 * strings in memory. A reader returns fewer bytes than asked when it runs past the end, and the
 * lookup treats a short index field as no text.
 */
#include "editors/explanation_texts.h"

#include <algorithm>
#include <functional>

#include "lib/KPWDLL.h"
#include "platform/file.h"

namespace {

constexpr int kField = 6;
constexpr int kSeparator = 6;

using ReadBytes = std::function<std::string(long long offset, int count)>;

// Text n from readers of the index and the texts; a field that cannot be read whole is
// no offset.
CString TextFrom(const ReadBytes& index, const ReadBytes& texts, int n)
{
    if (n < 0) return CString();
    // A record ends where the next one starts, so the last text needs one more index entry behind
    // it. For n = 2 the fields are at bytes 18 and 12.
    std::string endField = index((n + 1) * (long long)kField, kField);
    std::string startField = index(n * (long long)kField, kField);
    if (endField.size() != kField || startField.size() != kField) return CString();
    long long end = pv::ParseInt(endField.c_str()), start = pv::ParseInt(startField.c_str());
    // Offsets 100 and 206 give 206 - 100 - 6 = 100 bytes.
    long long length = end - start - kSeparator;
    if (start < 0 || length <= 0) return CString();
    std::string bytes = texts(start, int(std::min<long long>(length, kExplanationMaxLength)));
    return CString(bytes.substr(0, bytes.find('\0')).c_str());
}

ReadBytes FileReader(const CString& path)
{
    return [path](long long offset, int count) {
        CFile f;
        if (!f.Open(path, CFile::modeRead)) return std::string();
        std::string bytes(size_t(count), '\0');
        if (f.Seek(offset, CFile::begin) != offset) return std::string();
        bytes.resize(f.Read(bytes.data(), UINT(count)));
        return bytes;
    };
}

ReadBytes StringReader(const std::string& s)
{
    // Captures the string by reference, so it must outlive the reader.
    return [&s](long long offset, int count) {
        // substr throws when the offset is beyond the end.
        if (offset >= (long long)s.size()) return std::string();
        return s.substr(size_t(offset), size_t(count));
    };
}

}  // namespace

CString ExplanationTextOf(const std::string& index, const std::string& texts, int n)
{
    return TextFrom(StringReader(index), StringReader(texts), n);
}

CString ReadExplanationText(const CString& basePath, int n)
{
    return TextFrom(FileReader(basePath + ".exi"), FileReader(basePath + ".exp"), n);
}

CString ReadExplanationText(int n)
{
    return ReadExplanationText(KPWidioma, n);
}
