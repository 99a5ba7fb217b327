#include <Vistrel/UserPermission.h>

namespace Vistrel
{
int CUserPermission::PermissionTesselToUserPms(int type)
{
    switch (type)
    {
    case 100:
        return 101;
    case 101:
        return 102;
    default:
        return type;
    }
}
} // namespace Vistrel
