#include "ui/Kelva/AccessDatabase.h"

#include "ui/Kelva/AccessResultset.h"

#include <Tamber/Log.h>

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <mdbtools.h>

#include <algorithm>
#include <vector>

namespace
{
const char kLogCategory[] = "Kelva";

MdbHandle* Handle(void* handle)
{
    return static_cast<MdbHandle*>(handle);
}
} // namespace

AccessDatabase::AccessDatabase() = default;

AccessDatabase::~AccessDatabase()
{
    AccessDatabase::Close();
}

bool AccessDatabase::Init(const char* path, const char* /*password*/)
{
    Close();
    if (path == nullptr)
    {
        return false;
    }
    // Only a readable regular file is opened: never a device, a folder or a link to one.
    const QFileInfo file(QString::fromLocal8Bit(path));
    if (!file.exists() || !file.isFile() || !file.isReadable() || file.isSymLink())
    {
        TLOG_WARN(kLogCategory, "Access database refused: not a readable file");
        return false;
    }
    m_pHandle = mdb_open(path, MDB_NOFLAGS);
    if (m_pHandle == nullptr)
    {
        return false;
    }
    if (mdb_read_catalog(Handle(m_pHandle), MDB_TABLE) == nullptr)
    {
        Close();
        return false;
    }
    return true;
}

std::string AccessDatabase::QueriedTable(const char* sql)
{
    if (sql == nullptr)
    {
        return std::string();
    }
    static const QRegularExpression form(QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+([A-Za-z_][A-Za-z0-9_]{0,63})\\s*;?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(sql));
    return match.hasMatch() ? match.captured(1).toStdString() : std::string();
}

bool AccessDatabase::Query(const char* sql, AccessResultset& result)
{
    result.Close();
    const std::string name = QueriedTable(sql);
    if (m_pHandle == nullptr || name.empty())
    {
        return false;
    }
    MdbTableDef* table = mdb_read_table_by_name(Handle(m_pHandle), const_cast<gchar*>(name.c_str()), MDB_TABLE);
    if (table == nullptr)
    {
        return false;
    }
    mdb_read_columns(table);
    mdb_rewind_table(table);
    const unsigned int count = table->num_cols;
    std::vector<std::string> columns;
    std::vector<std::vector<char>> values(count, std::vector<char>(MDB_BIND_SIZE + 1, '\0'));
    std::vector<int> lengths(count, 0);
    for (unsigned int i = 0; i < count; ++i)
    {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        columns.emplace_back(column->name);
        mdb_bind_column(table, static_cast<int>(i + 1), values[i].data(), &lengths[i]);
    }
    std::vector<std::vector<std::string>> rows;
    while (mdb_fetch_row(table))
    {
        std::vector<std::string> row;
        for (unsigned int i = 0; i < count; ++i)
        {
            const int length = std::min(std::max(lengths[i], 0), MDB_BIND_SIZE);
            row.emplace_back(values[i].data(), static_cast<std::size_t>(length));
        }
        rows.push_back(std::move(row));
    }
    mdb_free_tabledef(table);
    result.SetRows(columns, rows);
    return true;
}

void AccessDatabase::Close()
{
    if (m_pHandle != nullptr)
    {
        mdb_close(Handle(m_pHandle));
        m_pHandle = nullptr;
    }
}

bool AccessDatabase::Connect(const char* /*connection*/)
{
    return false;
}

bool AccessDatabase::TableExist(const char* table)
{
    if (m_pHandle == nullptr || table == nullptr)
    {
        return false;
    }
    MdbTableDef* found = mdb_read_table_by_name(Handle(m_pHandle), const_cast<gchar*>(table), MDB_TABLE);
    if (found == nullptr)
    {
        return false;
    }
    mdb_free_tabledef(found);
    return true;
}

bool AccessDatabase::Execute(const char* /*sql*/)
{
    return false;
}
