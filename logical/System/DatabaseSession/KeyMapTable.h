#pragma once
// The statements shared by the three key-map tables (two integer columns: key, operation). The statement
// texts are each session's constants; values are bound.

namespace tessel
{
namespace KeyMapTable
{
// Applies every row whose key is 0 to keyCount - 1 to operations; true when at least one row was applied.
bool Query(const char* selectAll, int keyCount, int* operations);
// Deletes every row, then inserts keys 0 to keyCount - 1 in order; false at the first failed statement.
bool ClearAndInsert(const char* deleteAll, const char* insertRow, int keyCount, const int* operations);
} // namespace KeyMapTable
} // namespace tessel
