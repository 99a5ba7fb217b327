#include <Dovrel/Sim.h>
#include <Dovrel/TableCopy.h>

#include <sqlite3.h>

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Dovrel::Internal
{
namespace
{
struct CloseDB
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DB = std::unique_ptr<sqlite3, CloseDB>;

struct Finalize
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

bool IsRegularFile(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Never creates a file: a missing database is an error, not an empty one.
DB Open(const std::string& path, int flags, std::string& error)
{
    if (!IsRegularFile(path))
    {
        error = "Database file not found: " + path;
        return nullptr;
    }
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    DB db(raw);
    if (result != SQLITE_OK)
    {
        error = "Failed to open " + path + ": " + (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(result));
        return nullptr;
    }
    return db;
}

std::string Quoted(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
    {
        quoted += c;
        if (c == '"')
        {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// A file URI that reads the path exactly: the characters a URI gives meaning to are escaped.
std::string ReadOnlyUri(const std::string& path)
{
    std::string uri = "file:";
    for (char c : path)
    {
        switch (c)
        {
        case '%':
            uri += "%25";
            break;
        case '?':
            uri += "%3f";
            break;
        case '#':
            uri += "%23";
            break;
        default:
            uri += c;
        }
    }
    return uri + "?mode=ro";
}

bool Run(sqlite3* db, const std::string& sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
    {
        error = message != nullptr ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Text values of the first column of a query with at most one bound text.
bool Column(sqlite3* db, const std::string& sql, const std::string* bound, std::vector<std::string>& values,
            std::string& error, int column = 0)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    Statement statement(raw);
    if (bound != nullptr)
    {
        sqlite3_bind_text(raw, 1, bound->c_str(), static_cast<int>(bound->size()), SQLITE_TRANSIENT);
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW)
    {
        const unsigned char* text = sqlite3_column_text(raw, column);
        values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    if (step != SQLITE_DONE)
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

const char kTablesOf[] = "SELECT name FROM %s.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%%' "
                         "ESCAPE '\\' ORDER BY name";

std::vector<std::string> Intersection(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::string> both;
    for (const std::string& name : a)
    {
        for (const std::string& other : b)
        {
            if (name == other)
            {
                both.push_back(name);
                break;
            }
        }
    }
    return both;
}

bool CopyTables(sqlite3* db, std::string& error)
{
    std::vector<std::string> targetTables;
    std::vector<std::string> sourceTables;
    char sql[256];
    std::snprintf(sql, sizeof sql, kTablesOf, "main");
    if (!Column(db, sql, nullptr, targetTables, error))
    {
        return false;
    }
    std::snprintf(sql, sizeof sql, kTablesOf, "src");
    if (!Column(db, sql, nullptr, sourceTables, error))
    {
        return false;
    }
    for (const std::string& table : Intersection(targetTables, sourceTables))
    {
        if (table == DovrelSim::kVersionTable)
        {
            continue;
        }
        std::vector<std::string> targetColumns;
        std::vector<std::string> sourceColumns;
        // table_info's second column is the column name.
        if (!Column(db, "SELECT name FROM pragma_table_info(?1, 'main')", &table, targetColumns, error) ||
            !Column(db, "SELECT name FROM pragma_table_info(?1, 'src')", &table, sourceColumns, error))
        {
            return false;
        }
        const std::vector<std::string> columns = Intersection(targetColumns, sourceColumns);
        if (columns.empty())
        {
            continue;
        }
        std::string list;
        for (const std::string& column : columns)
        {
            list += (list.empty() ? "" : ", ") + Quoted(column);
        }
        if (!Run(db,
                 "INSERT OR REPLACE INTO main." + Quoted(table) + " (" + list + ") SELECT " + list + " FROM src." +
                     Quoted(table),
                 error))
        {
            error = "Failed to copy table " + table + ": " + error;
            return false;
        }
    }
    return true;
}
} // namespace

bool CopyCommonTables(const std::string& source, const std::string& target, std::string& error)
{
    std::string ignored;
    if (!IsRegularFile(source))
    {
        error = "Database file not found: " + source;
        return false;
    }
    DB db = Open(target, SQLITE_OPEN_READWRITE, error);
    if (!db)
    {
        return false;
    }
    // The source is attached read-only, and by a URI so that no character of its path selects an option.
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), "ATTACH DATABASE ?1 AS src", -1, &raw, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db.get());
        return false;
    }
    {
        Statement attach(raw);
        const std::string uri = ReadOnlyUri(source);
        sqlite3_bind_text(raw, 1, uri.c_str(), static_cast<int>(uri.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(raw) != SQLITE_DONE)
        {
            error = "Failed to open " + source + ": " + sqlite3_errmsg(db.get());
            return false;
        }
    }
    if (!Run(db.get(), "BEGIN IMMEDIATE", error))
    {
        return false;
    }
    if (!CopyTables(db.get(), error))
    {
        Run(db.get(), "ROLLBACK", ignored);
        return false;
    }
    return Run(db.get(), "COMMIT", error);
}

std::string ReadVersionText(const std::string& path)
{
    std::string error;
    DB db = Open(path, SQLITE_OPEN_READONLY, error);
    std::vector<std::string> values;
    if (!db ||
        !Column(db.get(), std::string("SELECT Version FROM ") + DovrelSim::kVersionTable + " LIMIT 1", nullptr, values,
                error) ||
        values.empty())
    {
        return std::string();
    }
    return values.front();
}

bool IsUsableDatabase(const std::string& path, std::string& error)
{
    DB db = Open(path, SQLITE_OPEN_READONLY, error);
    std::vector<std::string> values;
    if (!db || !Column(db.get(), "PRAGMA quick_check", nullptr, values, error))
    {
        return false;
    }
    if (values.size() != 1 || values.front() != "ok")
    {
        error = "Damaged database: " + path;
        return false;
    }
    return true;
}
} // namespace Dovrel::Internal
