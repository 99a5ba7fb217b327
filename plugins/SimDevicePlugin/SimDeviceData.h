#pragma once
// The state of one device of the plug-in, shared by the manager and every copy of the device and its elements.

#include "logical/Device/ACSDoorObserver.h"
#include "logical/Device/AbstractAlarmInputObserver.h"
#include "logical/Device/AbstractAlarmOutputObserver.h"
#include "logical/Device/AbstractRegionObserver.h"
#include "plugins/SimDevicePlugin/SimACSSite.h"
#include "plugins/SimDevicePlugin/SimChannelPTZ.h"
#include "plugins/SimDevicePlugin/SimEventSettings.h"
#include <PluginAPI/Device/AbstractChannelObserver.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <DaxoSDK/Sim.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace SimDevice
{
constexpr const char* kPluginID = "NorvDevicePlugin";

// A device as the plug-in's database keeps it. The password is a credential: it is held in memory for the
// logins and never logged or shown.
struct StoredDevice
{
    unsigned int uiID = 0;
    std::string strGUID;
    std::string strName;
    std::string strAddress;
    unsigned short usPort = 0;
    std::string strUserName;
    std::string strPassword;
    std::string strSerial;
};

// The observers registered through any copy of an element. A report holds the list for its whole round, so no
// callback comes once Unregister has returned.
template <class Observer> class CObserverList
{
public:
    void Register(Observer* observer)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (observer != nullptr && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        {
            m_observers.push_back(observer);
        }
    }
    void Unregister(Observer* observer)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
    }
    template <class Param> void Notify(void (Observer::*update)(const Param&), const Param& param)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const std::vector<Observer*> round = m_observers;
        for (Observer* observer : round)
        {
            if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            {
                (observer->*update)(param);
            }
        }
    }

private:
    std::recursive_mutex m_mutex;
    std::vector<Observer*> m_observers;
};

struct DeviceData;

// The event types under which the access-control event page keeps an object's client actions (device, door, card
// reader, alarm input, zone): a never configured object has an empty record there.
inline bool IsACSObjectEventType(int type)
{
    return type == 500 || type == 1500 || type == 2500 || type == 1000 || type == 1001;
}

// What every element has: its device, number, name and GUID, and the linkage of its events.
struct ElementData
{
    std::weak_ptr<DeviceData> device;
    int iNo = 0;
    std::string strName;
    std::string strGUID;
    bool bOnline = true; // the element's own switch; the device must be logged in too
    // Alarm inputs only: the input's type (2 wireless, 3 call for help) and the camera channel that keeps them.
    int iInputType = 0;
    int iRelatedChannel = -1;
    // Alarm outputs only: the open state the system last gave it.
    std::atomic<bool> bOpened{false};

    // Zones keep their events' linkage with several cameras; access-control elements the event codes linked to
    // their client actions.
    CEventSettings events;

    // One list is used, the one of the element's kind.
    CObserverList<tessel::IAbstractChannelObserver> channelObservers;
    CObserverList<tessel::IAbstractAlarmInputObserver> inputObservers;
    CObserverList<tessel::IAbstractAlarmOutputObserver> outputObservers;
    CObserverList<tessel::IACSDoorObserver> doorObservers;
    CObserverList<tessel::IAbstractRegionObserver> regionObservers;
    // Channels only: the PTZ state every copy of the channel hands out, and the file of its latest picture (local
    // 8-bit text; empty until a capture was written).
    CSimChannelPTZ ptz;
    mutable std::mutex captureMutex;
    std::string strCapturePath;
    // Channels only: the storage server that records the channel, kept while the plug-in runs (under
    // captureMutex).
    std::string strStorageServerGUID;
};

class CSimCaptureQueue;

struct DeviceData
{
    StoredDevice stored;
    int iKind = 0;          // DaxoSim::DeviceKind
    int iDeviceType = -1;   // the type the device reports at login; -1 until it is found in the world
    int iStartDChanNo = -1; // the first digital channel the device reports; -1 until it is found in the world
    std::atomic<int> iLoginID{-1};
    // Arming: requested from the start; the alarm channel while armed (-1 otherwise) and the error the last
    // attempt left (module 0: none), under armMutex.
    mutable std::mutex armMutex;
    bool bArmRequested = true;
    int iAlarmHandle = -1;
    int iArmErrorModule = 0;
    int iArmErrorCode = 0;
    std::vector<std::shared_ptr<ElementData>> vecChannels;
    std::vector<std::shared_ptr<ElementData>> vecAlarmInputs;
    std::vector<std::shared_ptr<ElementData>> vecAlarmOutputs;
    // An access controller's own elements, from the demo site's access-control part (acs).
    std::optional<ACSHost> acs;
    std::vector<std::shared_ptr<ElementData>> vecDoors;
    std::vector<std::shared_ptr<ElementData>> vecCardReaders;
    std::vector<std::shared_ptr<ElementData>> vecZones;
    // The manager's thread for pictures and logins; expired once the manager is gone.
    std::weak_ptr<CSimCaptureQueue> captures;
    // The linkage of the device's own events, and an access controller's own event codes linked to its client
    // actions (none is set by the demo site).
    CEventSettings events;

    // The device's record; the login parameters carry no password.
    tessel::AbstractNorvDeviceStruct ToStruct() const
    {
        tessel::AbstractNorvDeviceStruct record;
        record.strPluginID = kPluginID;
        record.strDeviceName = stored.strName;
        record.strSN = stored.strSerial;
        record.strIPAddress = stored.strAddress;
        record.uiDeviceID = stored.uiID;
        record.eDeviceCategory = Category();
        record.iChannelCount = static_cast<int>(vecChannels.size());
        record.usPort = stored.usPort;
        record.iStartAChanNo = 1;
        record.iUserID = iLoginID.load();
        record.iDeviceType = iDeviceType;
        record.iStartDChanNo = iStartDChanNo;
        record.iAlarmInputCount = static_cast<int>(vecAlarmInputs.size());
        record.strDeviceGUID = stored.strGUID;
        record.stDetail.iAlarmOutputCount = static_cast<int>(vecAlarmOutputs.size());
        record.stDetail.stLoginParam = LoginParam();
        for (const auto& channel : vecChannels)
        {
            record.stDetail.mapChannelName[channel->iNo] = channel->strName;
        }
        if (acs)
        {
            record.stACSLink = acs->stLink;
        }
        return record;
    }

    tessel::Device::DeviceCategory Category() const
    {
        if (acs)
        {
            return tessel::Device::ACS_DEVICE;
        }
        switch (static_cast<DaxoSim::DeviceKind>(iKind))
        {
        case DaxoSim::DeviceKind::StorageServer:
            return tessel::Device::STORAGE_SERVER;
        case DaxoSim::DeviceKind::AlarmHost:
            // The alarm-panel guide, the log search and the broadcast list tell an alarm host by its category.
            return tessel::Device::ALARM_HOST_DEVICE;
        default:
            return tessel::Device::ENCODE_DEVICE;
        }
    }

    tessel::LoginParam LoginParam() const
    {
        tessel::LoginParam param;
        param.iLoginMode = 0; // every simulated device is reached by its address and port
        param.strAddress = stored.strAddress;
        param.usPort = stored.usPort;
        param.strUserName = stored.strUserName;
        return param;
    }

    // What the device's elements hand their users: the record's login with the password, so that the picture
    // searches fetch device pictures with it. Records never carry it.
    tessel::LoginParam ElementLoginParam() const
    {
        tessel::LoginParam param = LoginParam();
        param.strPassword = stored.strPassword;
        return param;
    }

    // The head of every element record.
    void FillHead(tessel::DeviceElementStruct& head) const
    {
        head.strPluginID = kPluginID;
        head.uiDeviceID = stored.uiID;
        head.iUserID = iLoginID.load();
        head.strDeviceName = stored.strName;
        head.eDeviceCategory = Category();
        head.strSN = stored.strSerial;
        head.strIPAddress = stored.strAddress;
        head.usPort = stored.usPort;
        head.iStartAChanNo = 1;
        head.stLoginParam = LoginParam();
    }
};
} // namespace SimDevice
