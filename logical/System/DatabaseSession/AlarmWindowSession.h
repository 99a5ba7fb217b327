#pragma once
// Table AlarmWindow of the "System" database: one row of eight integers, the fields of
// AlarmWindowStruct in order (flags as 0 or 1).

namespace tessel
{
struct AlarmWindowStruct;

// Static operations only. Failures are logged by the connection.
class AlarmWindowSession
{
public:
    AlarmWindowSession() = delete;

    // Sets the record to its defaults, then to the row when there is one (true).
    static bool Query(AlarmWindowStruct& window);
    // Deletes the row and inserts the record's; run it inside Begin and Commit (or Rollback on false).
    static bool ClearAndInsert(const AlarmWindowStruct& window);
    static bool Remove();
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
