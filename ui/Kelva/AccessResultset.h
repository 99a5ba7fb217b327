#pragma once
// The rows of one query of the older client's database, read whole, walked with a cursor.

#include <string>
#include <vector>

class AccessResultset
{
public:
    AccessResultset();
    ~AccessResultset();

    // True once the cursor has passed the last row, and at once for an empty result.
    bool End() const;
    void MoveNext();
    // The current row's value in that column: 0 / empty for an unknown column, no row or a non-number.
    int GetInt(const char* column) const;
    std::string GetString(const char* column) const;
    void Close();
    bool Valid() const { return m_bValid; }

    // The reader fills the result: the column names and the rows' values in column order.
    void SetRows(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows);

private:
    int ColumnIndex(const char* column) const;

    std::vector<std::string> m_vecColumns;
    std::vector<std::vector<std::string>> m_vecRows;
    std::size_t m_uiCursor = 0;
    bool m_bValid = false;
};
