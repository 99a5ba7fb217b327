#pragma once
// One row of a code-to-text table, and the look-up in a table sorted by code.

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace com
{
struct CodeText
{
    int code;
    const char* text; // English source text, translated in the context "QObject"
};

// The row of the code, or null when the table has none.
template <class Row, std::size_t N> const Row* FindCodeRow(const Row (&rows)[N], int code)
{
    const Row* row =
        std::lower_bound(std::begin(rows), std::end(rows), code, [](const Row& r, int c) { return r.code < c; });
    return (row != std::end(rows) && row->code == code) ? row : nullptr;
}
} // namespace com
