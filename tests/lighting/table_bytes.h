// Table files made in code for the table reader's tests and fuzz seeds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <variant>
#include <vector>

namespace lighting_test {

using Cell = std::variant<std::string, int, double>;

// Type 0 is text held in size bytes, type 1 a 32-bit integer, and other types are written as
// doubles. Only text uses size for its width: numbers take 4 or 8 bytes whatever size says, so
// pass that width to keep the header true.
struct Field {
    std::string name;
    uint8_t type;
    uint8_t size;
};

inline void Put32(std::string& out, int32_t v)
{
    // Low byte first: 258 gives the bytes 2, 1, 0, 0. The unsigned cast makes the shift of a
    // negative value bring in zeros.
    for (int i = 0; i < 4; ++i) out += char(uint32_t(v) >> (8 * i) & 0xFF);
}

inline bool Less(const Cell& a, const Cell& b)
{
    // Both cells must hold the same alternative, or std::get throws.
    if (a.index() == 0) {
        const std::string &x = std::get<0>(a), &y = std::get<0>(b);
        // memcmp orders bytes as unsigned, so values above 127 follow ASCII. On a tie the shorter
        // text comes first: "AB" before "ABC".
        const int c = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
        return c != 0 ? c < 0 : x.size() < y.size();
    }
    if (a.index() == 1) return std::get<1>(a) < std::get<1>(b);
    return std::get<2>(a) < std::get<2>(b);
}

// The text a record's text field holds (up to its first NUL).
inline Cell Stored(const Cell& c)
{
    if (c.index() != 0) return c;
    const std::string& s = std::get<0>(c);
    // Without a NUL, find gives npos and substr keeps the whole text.
    return s.substr(0, s.find('\0'));
}

// A table file with one stable index per field (ties in record order).
inline std::string MakeTable(const std::vector<Field>& fields, const std::vector<std::vector<Cell>>& records)
{
    std::string out = "VQD";
    Put32(out, int32_t(fields.size()));
    for (const Field& f : fields) {
        std::string name = f.name;
        // Shorter names are padded, longer ones cut to 25 bytes.
        name.resize(25, '\0');
        out += name;
        out += char(f.type);
        out += char(f.size);
    }
    Put32(out, int32_t(records.size()));
    for (const auto& r : records)
        for (size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].type == 0) {
                std::string t = std::get<0>(r[f]);
                t.resize(fields[f].size, '\0');
                out += t;
            } else if (fields[f].type == 1) {
                Put32(out, std::get<1>(r[f]));
            } else {
                uint64_t bits;
                const double d = std::get<2>(r[f]);
                std::memcpy(&bits, &d, 8);
                for (int i = 0; i < 8; ++i) out += char(bits >> (8 * i) & 0xFF);
            }
        }
    for (size_t f = 0; f < fields.size(); ++f) {
        std::vector<int> order(records.size());
        std::iota(order.begin(), order.end(), 0);
        // For the keys b, a, a the index is 1, 2, 0.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return Less(Stored(records[size_t(a)][f]), Stored(records[size_t(b)][f])); });
        for (int r : order) Put32(out, r);
    }
    return out;
}

}  // namespace lighting_test
