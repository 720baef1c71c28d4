/*
 * Builds the table in memory in the order of the file: head, field descriptions, records, indexes.
 * A first pass checks the records and measures the widths, because the descriptions come before
 * the data they describe.
 */
#include "tools/catalogue/table_writer.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

void Put32(std::string& out, int32_t v)
{
    // Lowest byte first: 258 gives 02 01 00 00.
    for (int i = 0; i < 4; ++i) out += char(uint32_t(v) >> (8 * i) & 0xFF);
}

bool TextLess(const CString& a, const CString& b)
{
    // When the common part is equal the shorter text comes first, "AB" before "ABC".
    const int c = std::memcmp(a.c_str(), b.c_str(), size_t(std::min(a.GetLength(), b.GetLength())));
    return c != 0 ? c < 0 : a.GetLength() < b.GetLength();
}

}  // namespace

bool WriteTableFile(const std::vector<std::string>& fields, const std::vector<std::vector<CString>>& records,
                    std::string& bytes, std::string& error)
{
    // Starting at 1 keeps a field that is empty in every record one byte wide.
    std::vector<int> widths(fields.size(), 1);
    for (const auto& r : records) {
        if (r.size() != fields.size()) {
            error = "a record without every field";
            return false;
        }
        for (size_t f = 0; f < fields.size(); ++f) {
            // Zero bytes pad the values, so none may occur inside one; 255 is the most the single
            // width byte can hold.
            if (r[f].Find('\0') >= 0 || r[f].GetLength() > 255) {
                error = "value of " + fields[f] + " longer than 255 bytes";
                return false;
            }
            widths[f] = std::max(widths[f], r[f].GetLength());
        }
    }
    bytes = "VQD";
    Put32(bytes, int32_t(fields.size()));
    for (size_t f = 0; f < fields.size(); ++f) {
        if (fields[f].empty() || fields[f].size() > 25) {
            error = "field name " + fields[f];
            return false;
        }
        std::string name = fields[f];
        name.resize(25, '\0');
        bytes += name;
        bytes += char(0);  // text
        bytes += char(widths[f]);
    }
    Put32(bytes, int32_t(records.size()));
    for (const auto& r : records)
        for (size_t f = 0; f < fields.size(); ++f) {
            std::string value = r[f].str();
            value.resize(size_t(widths[f]), '\0');
            bytes += value;
        }
    for (size_t f = 0; f < fields.size(); ++f) {
        // Entries are record numbers from 0: the values B, A, B give 1, 0, 2.
        std::vector<int> order(records.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return TextLess(records[size_t(a)][f], records[size_t(b)][f]); });
        for (int r : order) Put32(bytes, r);
    }
    return true;
}
