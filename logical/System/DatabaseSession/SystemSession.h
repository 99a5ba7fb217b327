#pragma once
// Table System of the "System" database: the one row of client settings, 58 columns read by position.

namespace tessel
{
struct SystemParamStruct;

// Static operations only. Failures are logged by the connection.
class SystemSession
{
public:
    SystemSession() = delete;

    // Sets every stored field from the first row; false (record untouched) when there is none or it
    // could not be read.
    static bool Query(SystemParamStruct& param);
    // Deletes the row and inserts the record's; run it inside Begin and Commit (or Rollback on false).
    static bool ClearAndInsert(const SystemParamStruct& param);
    static bool Remove();
    // True when the two records agree in every stored field (the alarm picture folder is not stored).
    static bool IsSameRow(const SystemParamStruct& left, const SystemParamStruct& right);
    // The transaction of the whole "System" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
