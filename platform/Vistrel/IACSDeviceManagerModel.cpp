/*
 * Restricts a device manager model to access control devices by rewriting the caller's record
 * before the base class receives it. Both constructors go through the same helper; the longer one
 * also keeps the ability record.
 */
#include <Vistrel/IACSDeviceManagerModel.h>

#include <PluginAPI/Device/DeviceDefine.h>

namespace AccessControllerPlugin
{
namespace
{
Vistrel::NorvDeviceNodeParam AccessControlOnly(Vistrel::NorvDeviceNodeParam param)
{
    param.bDevice = true;
    // Replaces the caller's category list instead of adding to it; fields other than these two
    // pass through unchanged.
    param.vecDeviceCategory = {static_cast<int>(tessel::Device::ACS_DEVICE)};
    return param;
}
} // namespace

CIACSDeviceManagerModel::CIACSDeviceManagerModel(Vistrel::NorvDeviceNodeParam param,
                                                 tessel::IAbstractNorvDeviceManager* manager, QObject* parent)
    : Vistrel::CINorvDeviceManagerModel(AccessControlOnly(std::move(param)), manager, parent)
{
}

CIACSDeviceManagerModel::CIACSDeviceManagerModel(Vistrel::NorvDeviceNodeParam param,
                                                 tessel::IAbstractNorvDeviceManager* manager,
                                                 Vistrel::ControllerDeviceAbilityParam ability, QObject* parent)
    : Vistrel::CINorvDeviceManagerModel(AccessControlOnly(std::move(param)), manager, parent), m_ability(ability)
{
}

int CIACSDeviceManagerModel::GetModelCount() const
{
    // Called without a parent, so rows below the top level are not counted.
    return rowCount();
}
} // namespace AccessControllerPlugin
