/*
 * Reads a table file whole into memory and answers queries on it through the sorted index stored
 * for each field. The bytes hold a magic and field count, the field descriptors, the record count,
 * the records, and then one list of record numbers per field. Navigation goes through m_selection,
 * a list of record numbers, with m_position as the place in it; LoadRecord decodes the record
 * found there into m_values. Query narrows the selection by binary search, and the comparisons
 * read m_values, so a record must be loaded before it is compared.
 */
#include "lighting/table_file.h"

#include <algorithm>
#include <cstring>

#include "model/binary_file.h"
#include "model/byte_stream.h"

namespace {

constexpr int kDescriptorSize = 27;
constexpr int kNameSize = 25;
constexpr int64_t kHeaderSize = 7;  // magic and field count

// The caller must have 4 readable bytes at p.
int32_t Int32At(const unsigned char* p)
{
    int v = 0;
    ByteReader(p, 4).Int(v);
    return v;
}

CString Upper(const char* text)
{
    CString s(text);
    s.MakeUpper();
    return s;
}

template <class T>
int Sign(T value, T key)
{
    if (value == key) return 0;
    return value > key ? 1 : -1;
}

}  // namespace

// Drops whatever a half-finished open has stored, so a failed open leaves the same state as Close.
int CTableFile::Fail(int code)
{
    Close();
    return code;
}

void CTableFile::Close()
{
    m_bytes.clear();
    m_fields.clear();
    m_selection.clear();
    m_values.clear();
    m_position = -1;
    m_fieldCount = m_recordCount = m_recordLength = 0;
    m_atEnd = 1;
    m_open = 0;
}

int CTableFile::Open(const char* path)
{
    Close();
    std::string bytes;
    // Only the result 1 ends here; after any other, the checks in OpenBytes decide.
    if (CBinaryFile::ReadWholeFile(path, bytes) == 1) return openCannotOpen;
    return OpenBytes(std::move(bytes));
}

int CTableFile::OpenBytes(std::string bytes)
{
    Close();
    m_bytes = std::move(bytes);
    const unsigned char* magic = BytesAt(0, 3);
    if (!magic || std::memcmp(magic, "VQD", 3) != 0) return Fail(openBadMagic);

    const int64_t length = int64_t(m_bytes.size());
    const unsigned char* count = BytesAt(3, 4);
    if (!count) return Fail(openInconsistent);
    const int32_t n = Int32At(count);
    // Computed in 64 bits, so a large n cannot overflow. Once this holds, every descriptor and the
    // record count behind them lie inside the file, which is why the BytesAt results below are
    // used without a null test.
    if (n < 0 || kHeaderSize + int64_t(n) * kDescriptorSize + 4 > length) return Fail(openInconsistent);
    int64_t recordLength = 0;
    for (int f = 0; f < n; ++f) {
        const unsigned char* d = BytesAt(kHeaderSize + int64_t(f) * kDescriptorSize, kDescriptorSize);
        // The extra byte ends a name that fills all 25.
        char name[kNameSize + 1] = {};
        std::memcpy(name, d, kNameSize);
        CTableFieldDef def{Upper(name), d[25], d[26]};
        // LoadRecord reads exactly 4 bytes for an integer and 8 for a real, so no other size may
        // pass.
        if (def.type > typeReal || (def.type == typeInt && def.size != 4) || (def.type == typeReal && def.size != 8))
            return Fail(openInconsistent);
        recordLength += def.size;
        m_fields.push_back(def);
    }
    const int64_t fixed = kHeaderSize + int64_t(n) * kDescriptorSize + 4;
    const int32_t records = Int32At(BytesAt(fixed - 4, 4));
    const int64_t perRecord = recordLength + 4 * int64_t(n);  // the record and its index entries
    // Dividing avoids the overflow that records x perRecord could cause. An integer and a real
    // field need 12 + 8 = 20 bytes per record: with 200 bytes left, 10 records pass and 11 fail,
    // as 200 / 11 is 18. perRecord is 0 only without fields, where no record can exist.
    if (records < 0 || (records > 0 && (perRecord == 0 || perRecord > (length - fixed) / records)))
        return Fail(openInconsistent);

    // IndexesFit works out its offsets from these members, so they are set before it runs.
    // m_values must also have its size before SelectFileOrder loads the first record.
    m_fieldCount = n;
    m_recordCount = records;
    m_recordLength = int(recordLength);
    m_values.assign(size_t(n), CTableFieldValue());
    if (!IndexesFit()) return Fail(openInconsistent);
    SelectFileOrder();
    m_open = 1;
    return openOk;
}

// Checks that each index lies in the file and names existing records. That the entries are sorted
// by their field is taken as given, and FindRun depends on it.
bool CTableFile::IndexesFit()
{
    std::vector<int> index;
    for (int f = 0; f < m_fieldCount; ++f)
        if (!ReadIndex(f, index)) return false;
    return true;
}

int64_t CTableFile::RecordsOffset() const
{
    return kHeaderSize + int64_t(kDescriptorSize) * m_fieldCount + 4;
}

// With an integer and a real field and 3 records, the records start at 7 + 54 + 4 = 65 and take 36
// bytes; index 0 is at 101 and index 1 at 113.
int64_t CTableFile::IndexOffset(int field) const
{
    return RecordsOffset() + int64_t(m_recordLength) * m_recordCount + 4 * int64_t(field) * m_recordCount;
}

const unsigned char* CTableFile::BytesAt(int64_t offset, int64_t size) const
{
    // Comparing size with the remainder avoids adding two large numbers. A size of 0 at the very
    // end is accepted, as the index of a table without records needs.
    if (offset < 0 || size < 0 || offset > int64_t(m_bytes.size()) || size > int64_t(m_bytes.size()) - offset)
        return nullptr;
    return reinterpret_cast<const unsigned char*>(m_bytes.data()) + offset;
}

// Overwrites index even when it fails, so a caller that passes its live selection has to drop it
// then, as OrderBy does.
bool CTableFile::ReadIndex(int field, std::vector<int>& index)
{
    index.assign(size_t(m_recordCount), 0);
    const unsigned char* bytes = BytesAt(IndexOffset(field), 4 * int64_t(m_recordCount));
    if (!bytes) return false;
    for (int i = 0; i < m_recordCount; ++i) {
        index[size_t(i)] = Int32At(bytes + size_t(i) * 4);
        if (index[size_t(i)] < 0 || index[size_t(i)] >= m_recordCount) return false;
    }
    return true;
}

void CTableFile::SelectFileOrder()
{
    m_selection.resize(size_t(m_recordCount));
    for (int i = 0; i < m_recordCount; ++i) m_selection[size_t(i)] = i;
    // Set before the load because LoadRecord changes them only on success: an empty table stays at
    // its end.
    m_atEnd = 1;
    m_position = -1;
    LoadRecord(0);
}

// Stored names are in upper case and the match is exact, so a name has to arrive in upper case.
int CTableFile::FieldIndex(const char* name) const
{
    for (int f = 0; f < m_fieldCount; ++f)
        if (m_fields[size_t(f)].name == name) return f;
    return -1;
}

// position counts within the selection, not within the file. On a return of 0 the values, the
// position and the end mark stay as they were.
int CTableFile::LoadRecord(int position)
{
    if (position < 0 || position >= GetSelectionCount()) return 0;
    const int64_t offset = RecordsOffset() + int64_t(m_selection[size_t(position)]) * m_recordLength;
    const unsigned char* p = BytesAt(offset, m_recordLength);
    if (!p) return 0;
    for (int f = 0; f < m_fieldCount; ++f) {
        const CTableFieldDef& def = m_fields[size_t(f)];
        CTableFieldValue& value = m_values[size_t(f)];
        if (def.type == typeText) {
            // Cut at the first NUL; a field of size 0 is empty.
            const unsigned char* end = std::find(p, p + def.size, 0);
            value.textValue = CString(reinterpret_cast<const char*>(p), int(end - p));
        } else if (def.type == typeInt) {
            value.intValue = Int32At(p);
        } else {
            ByteReader(p, 8).Double(value.realValue);
        }
        p += def.size;
    }
    m_position = position;
    m_atEnd = 0;
    return 1;
}

void CTableFile::ClearValues()
{
    for (CTableFieldValue& value : m_values) value = CTableFieldValue();
}

void CTableFile::Next()
{
    if (m_position + 1 < GetSelectionCount()) {
        LoadRecord(m_position + 1);
        return;
    }
    // Past the last record the values are emptied and the position rests one behind the selection,
    // so further calls change nothing.
    ClearValues();
    m_atEnd = 1;
    m_position = GetSelectionCount();
}

// A target beyond the end is pulled back to the last record: from position 3 of 5, a delta of 4
// loads position 4. A target before the first loads nothing and returns 0.
int CTableFile::Move(int delta)
{
    m_position += delta;
    if (m_position + 1 >= GetSelectionCount()) m_position = GetSelectionCount() - 1;
    return LoadRecord(m_position);
}

// Selects all records again in the field's index order, discarding any narrower selection, but
// loads none. The position is left behind the last record: with 5 records, Move(-5) loads the
// first. An unknown field changes nothing.
void CTableFile::OrderBy(int field)
{
    if (field < 0 || field >= m_fieldCount) return;
    if (!ReadIndex(field, m_selection)) m_selection.clear();
    m_atEnd = 1;
    m_position = m_recordCount;
}

void CTableFile::OrderByName(const char* name)
{
    int field = FieldIndex(name);
    if (field >= 0) OrderBy(field);
}

// Compares bytes, and a text that is the start of a longer one sorts before it: "AB" comes before
// "ABC". The stored index has to follow this same order for the search to work.
int CTableFile::CompareText(int field, const CString& key) const
{
    const CString& value = m_values[size_t(field)].textValue;
    const int common = std::min(value.GetLength(), key.GetLength());
    const int c = std::memcmp(value.c_str(), key.c_str(), size_t(common));
    if (c != 0) return c > 0 ? 1 : -1;
    return Sign(value.GetLength(), key.GetLength());
}

int CTableFile::CompareInt(int field, int key) const { return Sign(m_values[size_t(field)].intValue, key); }

int CTableFile::CompareDouble(int field, double key) const { return Sign(m_values[size_t(field)].realValue, key); }

template <class Compare>
CTableFile::Run CTableFile::FindRun(Compare compare)
{
    // The selection must be ascending in the compared field. Both ends are tried first because the
    // halving only looks strictly between lo and hi. For values 2, 4, 4, 4, 7, 9 and key 4, the
    // ends miss, mid = 2 hits, and the run grows to first 1, count 3.
    const int s = GetSelectionCount();
    if (s == 0) return {};
    int lo = 0, hi = s - 1, found = -1;
    if (LoadRecord(0) && compare() == 0) found = 0;
    else if (LoadRecord(hi) && compare() == 0) found = hi;
    while (found < 0 && hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (!LoadRecord(mid)) break;
        const int c = compare();
        if (c == 0) found = mid;
        else if (c > 0) hi = mid;
        else lo = mid;
    }
    if (found < 0) return {};
    // The hit can lie anywhere in a run of equal values, so it is widened record by record both
    // ways. This leaves a neighbouring record loaded, and Query loads its own first record
    // afterwards.
    int first = found;
    while (first - 1 >= 0 && LoadRecord(first - 1) && compare() == 0) --first;
    int last = found;
    while (LoadRecord(last + 1) && compare() == 0) ++last;
    return {first, last - first + 1};
}

CTableFile::Run CTableFile::FindTextRun(int field, const CString& key)
{
    return FindRun([&] { return CompareText(field, key); });
}

CTableFile::Run CTableFile::FindIntRun(int field, int key)
{
    return FindRun([&] { return CompareInt(field, key); });
}

CTableFile::Run CTableFile::FindDoubleRun(int field, double key)
{
    return FindRun([&] { return CompareDouble(field, key); });
}

// Takes FIELD=value, optionally followed by @ and a second field that orders the matches. In
// "CODE=12@NAME" the '=' is at 4 and the '@' at 7, so the value is the 2 characters from 5. A
// value cannot contain '@'. Without '=' or with an unknown field, all records are selected in file
// order.
void CTableFile::Query(const char* query)
{
    const CString q(query);
    const int equals = q.Find('=');
    const int f = equals < 0 ? -1 : FieldIndex(Upper(q.Left(equals)));
    if (f < 0) {
        SelectFileOrder();
        return;
    }
    const int at = q.Find('@', equals + 1);
    const CString value = at < 0 ? q.Mid(equals + 1) : q.Mid(equals + 1, at - equals - 1);
    const CString second = at < 0 ? CString() : q.Mid(at + 1);
    const int g = second.IsEmpty() ? -1 : FieldIndex(second);

    // Must come before the search: it supplies the sorted order, and the run found is a range
    // within this selection.
    OrderBy(f);
    Run run;
    switch (m_fields[size_t(f)].type) {
    case typeText: run = FindTextRun(f, value); break;
    case typeInt: run = FindIntRun(f, pv::ParseInt(value)); break;
    default: run = FindDoubleRun(f, pv::ParseDouble(value)); break;
    }
    // No match leaves an empty selection at its end, where Move returns 0.
    if (run.count == 0) {
        m_selection.clear();
        m_atEnd = 1;
        m_position = m_recordCount;
        return;
    }
    std::vector<int> selection(m_selection.begin() + run.first, m_selection.begin() + run.first + run.count);
    std::vector<int> order;
    // Walks the second field's index and keeps only the matches, which orders them without a sort:
    // matches 4, 1, 3 and index 3, 0, 1, 4, 2 give 3, 1, 4. If that index cannot be read, the
    // first order stays.
    if (g != -1 && g != f && run.count > 1 && ReadIndex(g, order)) {
        std::vector<bool> member(size_t(m_recordCount), false);
        for (int r : selection) member[size_t(r)] = true;
        std::vector<int> ordered;
        for (size_t i = 0; i < order.size() && ordered.size() < selection.size(); ++i)
            if (member[size_t(order[i])]) ordered.push_back(order[i]);
        selection = std::move(ordered);
    }
    m_selection = std::move(selection);
    LoadRecord(0);
}

// LoadRecord fills textValue for text fields only, so a number field gives an empty string, as
// does an unknown name.
CString CTableFile::GetValueText(const char* name) const
{
    const int f = FieldIndex(name);
    return f < 0 ? CString() : m_values[size_t(f)].textValue;
}
