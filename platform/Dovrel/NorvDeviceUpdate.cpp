#include <Dovrel/NorvDeviceUpdate.h>
#include <Dovrel/SimState.h>
#include <Dovrel/TableCopy.h>

#include <Journal/Journal.h>

namespace Dovrel
{
namespace
{
bool Update(const std::string& call, const std::string& path)
{
    Journal::Record("Dovrel::CNorvDeviceUpdate::" + call, path);
    std::string reason;
    return !Internal::PlannedFailure(call, reason) && Internal::IsUsableDatabase(path, reason);
}
} // namespace

bool CNorvDeviceUpdate::CanUpdate() const
{
    const bool canUpdate = Internal::CanUpdate();
    Journal::Record("Dovrel::CNorvDeviceUpdate::CanUpdate", canUpdate);
    return canUpdate;
}

bool CNorvDeviceUpdate::UpdateEntityDB(const std::string& path)
{
    return Update("UpdateEntityDB", path);
}

bool CNorvDeviceUpdate::UpdateLocalDB(const std::string& path)
{
    return Update("UpdateLocalDB", path);
}

bool CNorvDeviceUpdate::UpdateSystemDB(const std::string& path)
{
    return Update("UpdateSystemDB", path);
}

void CNorvDeviceUpdate::ClearCache()
{
    Journal::Record("Dovrel::CNorvDeviceUpdate::ClearCache");
}
} // namespace Dovrel
