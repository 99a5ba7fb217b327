#pragma once
// The library's one way of moving data: table by table, without knowledge of the old structures. Internal.

#include <string>

namespace Dovrel::Internal
{
// Copies into the existing target database the rows of every table that both databases have (the version
// table and SQLite's own left out), in the columns both share; a row with the key of a target row replaces
// it. One transaction: on failure the target is unchanged and error says why. The source is only read.
bool CopyCommonTables(const std::string& source, const std::string& target, std::string& error);

// The version text of the database; empty when it records none or is no database.
std::string ReadVersionText(const std::string& path);

// Whether the file opens as a database and passes SQLite's quick check; error says why not.
bool IsUsableDatabase(const std::string& path, std::string& error);
} // namespace Dovrel::Internal
