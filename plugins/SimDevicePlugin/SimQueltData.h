#pragma once
// The state of the cloud devices of the demo site, shared by the cloud manager and every channel copy.

#include "plugins/SimDevicePlugin/SimDeviceData.h"
#include <PluginAPI/Device/AbstractChannelObserver.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace SimDevice
{
constexpr const char* kQueltPluginID = "QueltDevicePlugin";

struct QueltChannelData
{
    // Fixed at loading; the record carries no key.
    tessel::AbstractQueltChannelStruct record;

    // The key the client stored for the channel: a credential, never logged or shown.
    mutable std::mutex keyMutex;
    std::string strStreamKey;

    CEventSettings events;
    CObserverList<tessel::IAbstractChannelObserver> observers;
    CSimChannelPTZ ptz;

    // The latest picture, written on the manager's capture thread.
    mutable std::mutex captureMutex;
    std::string strCapturePath;
    std::weak_ptr<CSimCaptureQueue> captures;
};

struct QueltDeviceData
{
    tessel::AbstractQueltStruct record;
    std::vector<std::shared_ptr<QueltChannelData>> vecChannels;

    // Arming: the cloud service pushes the device's alarms while it is on guard. A device is set to be armed and
    // armed when the site loads; arming never fails on the demo's cloud.
    mutable std::mutex armMutex;
    bool bArmRequested = true;
    bool bArmed = true;
};
} // namespace SimDevice
