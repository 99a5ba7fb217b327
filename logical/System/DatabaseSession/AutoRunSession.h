#pragma once
// Table AutoRun of the "System" database: one row, the flag EnableAutoRun.

namespace tessel
{
// Static operations only. Failures are logged by the connection.
class AutoRunSession
{
public:
    AutoRunSession() = delete;

    // The flag of the last row; with no row the flag stays as the caller set it.
    static void GetAutoRunCfg(bool& enable);
    // Rewrites the row in one transaction; false (the former row kept) when a statement failed.
    static bool SetAutoRunCfg(bool enable);
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
