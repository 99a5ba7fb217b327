#include "ui/UserManage/UserPms.h"

#include "logical/InterfaceSet.h"
#include "ui/UserManage/PermissionGrants.h"
#include "ui/resources/DeviceManager.h"
#include "ui/resources/GroupMgr.h"

#include <OxelGUIToolkit/UiSingleton.h>

namespace UserPms
{
using tessel::Permission;

std::vector<Permission::Type> LoadDefaultPermisTypes(tessel::UserRole::Type role)
{
    static const std::vector<int> kAdministrator{1,   2,   3,   4,   5,   7,   8,   9,   10,  12,  13,  14,
                                                 100, 101, 200, 201, 204, 300, 301, 302, 420, 307, 311, 312,
                                                 313, 400, 401, 402, 403, 404, 406, 407, 408, 409, 412, 421};
    static const std::vector<int> kOperator{1,  2,   3,   4,   5,   7,   8,   9,   10,  12, 13,
                                            14, 100, 101, 200, 201, 204, 400, 412, 420, 421};
    const std::vector<int>* types = nullptr;
    switch (role)
    {
    case tessel::UserRole::SUPER_USER:
    case tessel::UserRole::ADMINISTRATOR:
        types = &kAdministrator;
        break;
    case tessel::UserRole::OPERATOR:
        types = &kOperator;
        break;
    default:
        return {};
    }
    std::vector<Permission::Type> result;
    result.reserve(types->size());
    for (int type : *types)
    {
        result.push_back(static_cast<Permission::Type>(type));
    }
    return result;
}

void LoadSuperAdminPermissions(std::vector<Permission>& permissions)
{
    permissions.clear();
    std::vector<unsigned int> cameraIDs;
    OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetAllCameraID(cameraIDs);
    std::vector<tessel::IAbstractDevice*> devices;
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllDevice(devices);
    tessel::IAbstractNorvDeviceManager* maker = tessel::CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager();
    if (maker == nullptr)
    {
        return;
    }
    for (Permission::Type type : LoadDefaultPermisTypes(tessel::UserRole::SUPER_USER))
    {
        AppendAllGrants(type, cameraIDs, devices, maker, permissions);
    }
}
} // namespace UserPms
