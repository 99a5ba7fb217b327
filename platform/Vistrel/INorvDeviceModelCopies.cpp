#include <Vistrel/INorvDeviceModel.h>

#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Journal/Journal.h>

// The copies come from the manager; a null manager hands out nothing and takes nothing back.
namespace Vistrel
{
tessel::IAbstractChannel* CINorvDeviceModel::CreateChannelCopy(const std::string& channelGUID) const
{
    return m_pManager != nullptr ? m_pManager->CreateChannelCopy(channelGUID) : nullptr;
}

bool CINorvDeviceModel::DestroyChannelCopy(const tessel::IAbstractChannel* channel) const
{
    return m_pManager != nullptr && channel != nullptr && m_pManager->DestroyChannelCopy(channel);
}

tessel::IAbstractAlarmInput* CINorvDeviceModel::CreateAlarmInputCopy(const std::string& alarmInputGUID) const
{
    return m_pManager != nullptr ? m_pManager->FindAlarmInputByGUID(alarmInputGUID) : nullptr;
}

bool CINorvDeviceModel::DestroyAlarmInputCopy(const tessel::IAbstractAlarmInput* alarmInput) const
{
    return m_pManager != nullptr && alarmInput != nullptr && m_pManager->DestroyAlarmInputCopy(alarmInput);
}

tessel::IAbstractAlarmOutput* CINorvDeviceModel::CreateAlarmOutputCopy(const std::string& alarmOutputGUID) const
{
    return m_pManager != nullptr ? m_pManager->FindAlarmOutputByGUID(alarmOutputGUID) : nullptr;
}

bool CINorvDeviceModel::DestroyAlarmOutputCopy(tessel::IAbstractAlarmOutput* alarmOutput) const
{
    return m_pManager != nullptr && alarmOutput != nullptr && m_pManager->DestroyAlarmOutputCopy(alarmOutput);
}

tessel::IAbstractACSDoor* CINorvDeviceModel::CreateDoorCopy(const std::string& doorGUID) const
{
    return m_pManager != nullptr ? m_pManager->FindDoorByGUID(doorGUID) : nullptr;
}

bool CINorvDeviceModel::DestroyDoorCopy(tessel::IAbstractACSDoor* door) const
{
    return m_pManager != nullptr && door != nullptr && m_pManager->DestroyDoorCopy(door);
}

tessel::IAbstractController* CINorvDeviceModel::CreateControllerCopy(const std::string& controllerGUID) const
{
    return m_pManager != nullptr ? m_pManager->FindControllerByGUID(controllerGUID) : nullptr;
}

bool CINorvDeviceModel::DestroyControllerCopy(tessel::IAbstractController* controller) const
{
    return m_pManager != nullptr && controller != nullptr && m_pManager->DestroyControllerCopy(controller);
}

tessel::IAbstractRegion* CINorvDeviceModel::CreateZoneCopy(const std::string& zoneGUID) const
{
    return m_pManager != nullptr ? m_pManager->FindRegionByGUID(zoneGUID) : nullptr;
}

bool CINorvDeviceModel::DestroyZoneCopy(tessel::IAbstractRegion* zone) const
{
    Journal::Record("DestroyZoneCopy", m_strDeviceGUID);
    return m_pManager != nullptr && zone != nullptr && m_pManager->DestroyRegionCopy(zone);
}
} // namespace Vistrel
