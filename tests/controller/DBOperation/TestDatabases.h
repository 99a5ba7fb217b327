#pragma once
// Small SQLite files for the database tests: old databases, benchmarks and what the conversions made.

#include <string>
#include <vector>

namespace tessel::test
{
// Creates (or replaces) the database at path: its version row (none when version is empty), then the
// statements.
void MakeDatabase(const std::string& path, const std::string& version, const std::vector<std::string>& statements);

// The first column of every row of the query, as text; empty when the file or the query fails.
std::vector<std::string> Column(const std::string& path, const std::string& sql);

// The names of the files in the folder whose names start with prefix, sorted.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix);
} // namespace tessel::test
