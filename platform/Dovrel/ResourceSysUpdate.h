#pragma once
// Brings an earlier-version "ResourceSys.db" to the newest old structure, as CNetSysUpdate does for NetSys.

#include <string>

namespace Dovrel
{
class CResourceSysUpdate
{
public:
    bool ImportData(const std::string& oldFile, const std::string& workingCopy, int flags);
    std::string GetLastErrorMsg() const { return m_error; }

private:
    std::string m_error;
};
} // namespace Dovrel
