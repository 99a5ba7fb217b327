#pragma once
// Owner of the client's local records in the "Local" database: the log store with its writer thread, and
// the local file index. Both exist only between InitManager and UninitManager; callers fetch them at each use.

#include <memory>

namespace tessel
{
class CLocalFile;
class CLocalLog;

class CLocalDataManager
{
public:
    CLocalDataManager();
    ~CLocalDataManager();
    CLocalDataManager(const CLocalDataManager&) = delete;
    CLocalDataManager& operator=(const CLocalDataManager&) = delete;

    // Creates the index and the log store, starts the log writer and purges the expired logs at once.
    void InitManager();
    // Stops the log writer, which first runs the writes still queued, then deletes the index and the store.
    void UninitManager();

    CLocalLog* GetLocalLog() const { return m_pLocalLog.get(); }
    CLocalFile* GetLocalFile() const { return m_pLocalFile.get(); }

private:
    std::unique_ptr<CLocalLog> m_pLocalLog;
    std::unique_ptr<CLocalFile> m_pLocalFile;
};
} // namespace tessel
