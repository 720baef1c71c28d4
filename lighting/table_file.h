// Read-only reader of the catalogue's binary table files ("VQD"):
//   "VQD", int32 n, n field descriptors (25-byte NUL-padded name, type byte, size
//   byte), int32 N, N fixed-length records, then one index per field: N record
//   numbers sorted by that field's value.
// A cursor walks a selection of records: file order, one field's order, or the
// result of a query FIELD=value[@FIELD2]. The whole file is held in memory and
// records are decoded one at a time from it. Used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cstring.h"

struct CTableFieldDef {
    CString name;  // upper case
    uint8_t type = 0;  // 0 text, 1 int32, 2 double
    uint8_t size = 0;  // bytes inside a record
};

struct CTableFieldValue {
    int intValue = 0;
    double realValue = 0.0;
    CString textValue;
};

class CTableFile {
public:
    enum { typeText = 0, typeInt = 1, typeReal = 2 };
    // Results of Open.
    enum { openOk = 0, openCannotOpen = 1, openBadMagic = 2, openInconsistent = 3 };

    CTableFile() = default;
    CTableFile(const CTableFile&) = delete;
    CTableFile& operator=(const CTableFile&) = delete;
    ~CTableFile() { Close(); }

    // 0 opened (the first record loaded); 1 cannot be opened; 2 not a table file;
    // 3 counts, sizes, types or index entries that do not fit the file. On any
    // failure the table stays closed and empty.
    int Open(const char* path);
    // The same for the bytes of a table file (never 1).
    int OpenBytes(std::string bytes);
    void Close();
    // Exact, case-sensitive; -1 when no field has that name.
    int FieldIndex(const char* name) const;
    // 1 when the record at that position of the selection was loaded, else 0.
    int LoadRecord(int position);
    int First() { return LoadRecord(0); }
    void Next();
    int Move(int delta);
    int AtEnd() const { return m_atEnd; }
    void OrderBy(int field);
    void OrderByName(const char* name);
    void Query(const char* query);
    CString GetValueText(const char* name) const;

    int GetSelectionCount() const { return int(m_selection.size()); }
    int GetPosition() const { return m_position; }

private:
    struct Run {
        int first = -1;
        int count = 0;
    };
    int Fail(int code);
    void ClearValues();
    void SelectFileOrder();
    bool ReadIndex(int field, std::vector<int>& index);
    bool IndexesFit();
    // -1, 0 or 1 as the field's value in the current record is below, equal to or above the key.
    int CompareText(int field, const CString& key) const;
    int CompareInt(int field, int key) const;
    int CompareDouble(int field, double key) const;
    template <class Compare>
    Run FindRun(Compare compare);
    Run FindTextRun(int field, const CString& key);
    Run FindIntRun(int field, int key);
    Run FindDoubleRun(int field, double key);
    int64_t RecordsOffset() const;
    int64_t IndexOffset(int field) const;
    // The `size` bytes at `offset`, or null when they are not all inside the file.
    const unsigned char* BytesAt(int64_t offset, int64_t size) const;

    std::string m_bytes;
    std::vector<CTableFieldDef> m_fields;
    std::vector<int> m_selection;
    std::vector<CTableFieldValue> m_values;
    int m_position = -1;
    int m_fieldCount = 0;
    int m_recordCount = 0;
    int m_recordLength = 0;
    int m_atEnd = 1;
    int m_open = 0;
};
