#include "ui/Kelva/AccessResultset.h"

#include <cstdlib>
#include <cstring>

AccessResultset::AccessResultset() = default;

AccessResultset::~AccessResultset() = default;

bool AccessResultset::End() const
{
    return m_uiCursor >= m_vecRows.size();
}

void AccessResultset::MoveNext()
{
    if (!End())
    {
        ++m_uiCursor;
    }
}

int AccessResultset::GetInt(const char* column) const
{
    const std::string text = GetString(column);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() ? static_cast<int>(value) : 0;
}

std::string AccessResultset::GetString(const char* column) const
{
    const int index = ColumnIndex(column);
    if (index < 0 || End() || static_cast<std::size_t>(index) >= m_vecRows[m_uiCursor].size())
    {
        return std::string();
    }
    return m_vecRows[m_uiCursor][static_cast<std::size_t>(index)];
}

void AccessResultset::Close()
{
    m_vecColumns.clear();
    m_vecRows.clear();
    m_uiCursor = 0;
}

void AccessResultset::SetRows(const std::vector<std::string>& columns,
                              const std::vector<std::vector<std::string>>& rows)
{
    m_vecColumns = columns;
    m_vecRows = rows;
    m_uiCursor = 0;
}

int AccessResultset::ColumnIndex(const char* column) const
{
    if (column == nullptr)
    {
        return -1;
    }
    for (std::size_t i = 0; i < m_vecColumns.size(); ++i)
    {
        if (m_vecColumns[i] == column)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}
