#include <Dovrel/NetSysUpdate.h>
#include <Dovrel/ResourceSysUpdate.h>
#include <Dovrel/SimState.h>
#include <Dovrel/TableCopy.h>

#include <Journal/Journal.h>

namespace Dovrel
{
namespace
{
bool Import(const std::string& call, const std::string& oldFile, const std::string& workingCopy, int flags,
            std::string& error)
{
    Journal::Record("Dovrel::" + call, oldFile, workingCopy, flags);
    error.clear();
    if (Internal::PlannedFailure(call, error))
    {
        return false;
    }
    return Internal::CopyCommonTables(oldFile, workingCopy, error);
}
} // namespace

bool CNetSysUpdate::ImportData(const std::string& oldFile, const std::string& workingCopy, int flags)
{
    return Import("CNetSysUpdate::ImportData", oldFile, workingCopy, flags, m_error);
}

bool CResourceSysUpdate::ImportData(const std::string& oldFile, const std::string& workingCopy, int flags)
{
    return Import("CResourceSysUpdate::ImportData", oldFile, workingCopy, flags, m_error);
}
} // namespace Dovrel
