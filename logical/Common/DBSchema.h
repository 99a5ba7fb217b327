#pragma once
// Every table of the three local databases, with its columns in table order: reads of "SELECT *" rely on
// that order. A fresh installation gets its tables from here; existing tables are left as they are.

#include <string>
#include <vector>

namespace tessel
{
class CBaseDBConn;

namespace DBSchema
{
enum class Database
{
    Entity,
    System,
    Local
};

struct Table
{
    const char* name;
    const char* columns; // the column definitions of CREATE TABLE, in table order
};

const std::vector<Table>& Tables(Database database);

struct Index
{
    const char* name;
    const char* table;
    const char* columns; // the indexed columns, in index order
};

// The indexes that the searches of the database rely on.
const std::vector<Index>& Indexes(Database database);

// Column names of the table in table order; empty for a table the database does not have.
std::vector<std::string> ColumnNames(Database database, const std::string& table);

// CREATE TABLE IF NOT EXISTS for every table of the database, then CREATE INDEX IF NOT EXISTS for every
// index; false when one of them failed (logged).
bool CreateMissingTables(CBaseDBConn& conn, Database database);
} // namespace DBSchema
} // namespace tessel
