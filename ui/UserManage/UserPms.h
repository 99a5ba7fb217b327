#pragma once
// The permission types a role can hold, in the order of the permission tree, and the super user's complete list.

#include <PluginAPI/System/Permission.h>
#include <PluginAPI/System/UserRole.h>

#include <vector>

namespace UserPms
{
std::vector<tessel::Permission::Type> LoadDefaultPermisTypes(tessel::UserRole::Type role);
// Every grant of every type of the super user over the cameras and devices that exist now; empty without the
// maker's device manager.
void LoadSuperAdminPermissions(std::vector<tessel::Permission>& permissions);
} // namespace UserPms
