#include "logical/Alarm/MatrixAlarmFactoryHelper.h"

#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/Common/MatrixTranslation.h"
#include "logical/Device/AbstractSubsystem.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Tamber/Singleton.h>

#include <ctime>
#include <string>

namespace tessel
{
namespace MatrixAlarmFactoryHelper
{
namespace
{
std::string TemperatureText(int temperature)
{
    return "(" + FloatToStdString(static_cast<float>(temperature / 100.0)) + ")";
}

std::string SubSystemName(unsigned int boardNo, unsigned int subSystemNo)
{
    return g_struMatrixTranslation.m_strSubSystem + UIntToStdString(boardNo) + "_" + UIntToStdString(subSystemNo);
}

// A record with an object number and name, for the matrix of that login.
template <class Record>
bool AppendNumbered(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int number,
                    const std::string& name)
{
    AbstractNorvDeviceStruct device;
    if (!details::FindAlarmDevice(device, loginID))
    {
        return false;
    }
    alarms.push_back(new Record(type, device.strDeviceGUID, device.strDeviceName, device.eDeviceCategory,
                                device.strPluginID, std::time(nullptr), number, name));
    return true;
}

bool IsSubSystem(const IAbstractNorvDevice& device, unsigned int subSystemNo, unsigned int boardNo)
{
    const auto* subSystem = dynamic_cast<const IAbstractSubsystem*>(device.GetSlave());
    return subSystem != nullptr && subSystem->GetSubSystemNo() == subSystemNo && subSystem->GetBoardNo() == boardNo;
}

// The record of the matrix of that login, replaced by that of its slave device which is the sub-system;
// every device taken from the manager is given back, the matrix last.
void FindSubSystemDevice(IAbstractNorvDeviceManager& manager, int loginID, unsigned int subSystemNo,
                         unsigned int boardNo, AbstractNorvDeviceStruct& record)
{
    manager.GetDeviceStructForLoginID(record, loginID);
    IAbstractNorvDevice* matrix = manager.CreateDeviceCopy(record.strDeviceGUID);
    if (matrix == nullptr)
    {
        record = AbstractNorvDeviceStruct();
        return;
    }
    std::vector<std::string> slaveGUIDs;
    matrix->GetSlaveDeviceGUIDs(slaveGUIDs);
    for (const std::string& guid : slaveGUIDs)
    {
        IAbstractNorvDevice* slave = manager.CreateDeviceCopy(guid);
        if (slave == nullptr)
        {
            continue;
        }
        // The first sub-system with these numbers ends the search, even one that keeps no record of its
        // own: the alarm then stays with the matrix.
        const bool found = IsSubSystem(*slave, subSystemNo, boardNo);
        if (found)
        {
            slave->ToStruct(record);
        }
        manager.DestroyDeviceCopy(slave);
        if (found)
        {
            break;
        }
    }
    manager.DestroyDeviceCopy(matrix);
}
} // namespace

bool CreateSubBoardAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int boardNo)
{
    return AppendNumbered<CSubBoardAlarm>(alarms, loginID, type, boardNo,
                                          g_struMatrixTranslation.m_strBoard + UIntToStdString(boardNo));
}

bool CreateTempratureAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, bool mainBoard,
                           unsigned int boardNo, int temperature)
{
    const std::string part = mainBoard ? g_struMatrixTranslation.m_strMainBoard
                                       : g_struMatrixTranslation.m_strBoard + UIntToStdString(boardNo);
    return AppendNumbered<CSubBoardAlarm>(alarms, loginID, type, boardNo, part + TemperatureText(temperature));
}

bool CreateFanAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int fanNo)
{
    return AppendNumbered<CFanAlarm>(alarms, loginID, type, fanNo,
                                     g_struMatrixTranslation.m_strFan + UIntToStdString(fanNo));
}

bool CreateSubSystemAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int subSystemNo,
                          unsigned int boardNo)
{
    IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    if (manager == nullptr)
    {
        return false;
    }
    AbstractNorvDeviceStruct record;
    FindSubSystemDevice(*manager, loginID, subSystemNo, boardNo, record);
    if (record.strDeviceGUID.empty())
    {
        return false;
    }
    alarms.push_back(static_cast<CBaseAlarm*>(
        new CSubSystemAlarm(type, record.strDeviceGUID, record.strDeviceName, record.eDeviceCategory,
                            record.strPluginID, std::time(nullptr), subSystemNo, SubSystemName(boardNo, subSystemNo),
                            record.strIPAddress + ":" + UIntToStdString(record.usPort))));
    return true;
}

bool CreateOtherAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type)
{
    AbstractNorvDeviceStruct device;
    if (!details::FindAlarmDevice(device, loginID))
    {
        return false;
    }
    alarms.push_back(new CNoneObjectAlarm(type, device.strDeviceGUID, device.strDeviceName, device.eDeviceCategory,
                                          device.strPluginID, std::time(nullptr)));
    return true;
}

bool CreateOpticalAlarm(std::vector<IAlarm*>& /*alarms*/, int /*login*/, Alarm::AlarmType /*type*/,
                        unsigned int /*boardNo*/, unsigned int /*opticalNo*/)
{
    return true;
}
} // namespace MatrixAlarmFactoryHelper
} // namespace tessel
