#pragma once
// The UI data controller's numbering of permissions beside the client's own (tessel::Permission::Type).

namespace Vistrel
{
class CUserPermission
{
public:
    // Camera types stay as they are (1 to 100), device configuration 100 becomes 101 and broadcast 101 becomes
    // 102; every other type, 412 and 420 among them, is kept.
    static int PermissionTesselToUserPms(int type);
};
} // namespace Vistrel

using Vistrel::CUserPermission;
