#pragma once
// Brings an earlier-version "NetSys.db" to the newest old structure: the data of the old file goes into a
// working copy of the NetSys benchmark.

#include <string>

namespace Dovrel
{
class CNetSysUpdate
{
public:
    // True when the working copy now holds the old file's rows in every table and column both share (its
    // own version stays); otherwise GetLastErrorMsg says why and the working copy is unchanged.
    bool ImportData(const std::string& oldFile, const std::string& workingCopy, int flags);
    std::string GetLastErrorMsg() const { return m_error; }

private:
    std::string m_error;
};
} // namespace Dovrel
