#pragma once
// What the two sources of the storage-server recording share: the server kinds, the look-up of a server and
// the numbering of its channels over the IP channel tables loaded in the record parameter store.

#include "logical/InterfaceSet.h"
#include "ui/RecordSchedule/RecordScheduleServices.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/Singleton.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace Tessel
{
namespace ServerRecord
{
constexpr int kSwitchServerType = 202;
constexpr int kCVRType = 203;
constexpr int k256NVRType = 2213;
constexpr int kChannelsPerGroup = 64;
// The device library's code for a server without a free channel.
constexpr int kErrorNoFreeChannel = 86;

inline bool FindServer(const std::string& guid, tessel::AbstractNorvDeviceStruct& server)
{
    tessel::CInterfaceSet* interfaces = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    return !guid.empty() && interfaces != nullptr && interfaces->GetAbstractDeviceStructByDeviceGUID(server, guid);
}

inline QString ErrorText(int code)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr ? facade->GetErrorInfoByCode(1, code) : QString();
}

// Both type flags, the counts and the IP channel tables.
inline void ClearServerBlock(CRecordScheduleParameter& store)
{
    store.m_bCVR = false;
    store.m_b256NVR = false;
    store.m_nIPGroupCount = 0;
    store.m_nIPChannelCount = 0;
    std::memset(static_cast<void*>(&store.m_ipParaCfgV40), 0, sizeof(store.m_ipParaCfgV40));
    store.m_vecGroupIPParaCfg.clear();
}

// The group record status counts the device's channels from 1.
inline int StatusGroupOf(int channel)
{
    return (channel - 1) / kChannelsPerGroup;
}

// Channel numbers count from the first digital channel of the server; a table position is the number less it.
inline int StartChannel(const CRecordScheduleParameter& store)
{
    // A server that reports no first digital channel counts from 1.
    if (store.m_vecGroupIPParaCfg.isEmpty() || store.m_vecGroupIPParaCfg[0].dwStartDChan == 0)
        return 1;
    return static_cast<int>(std::min<unsigned int>(store.m_vecGroupIPParaCfg[0].dwStartDChan, 0xFFFF));
}

// False for a channel below 1 or one whose position lies outside the loaded tables.
inline bool PositionOf(const CRecordScheduleParameter& store, int channel, int& group, int& entry)
{
    const long long position = static_cast<long long>(channel) - StartChannel(store);
    if (channel < 1 || position < 0 ||
        position >= static_cast<long long>(store.m_vecGroupIPParaCfg.size()) * kChannelsPerGroup)
        return false;
    group = static_cast<int>(position / kChannelsPerGroup);
    entry = static_cast<int>(position % kChannelsPerGroup);
    return true;
}

inline int ChannelAt(const CRecordScheduleParameter& store, int group, int entry)
{
    return StartChannel(store) + kChannelsPerGroup * group + entry;
}

// The IP channel table to write after a change of the channel; -1 (never written) when it has none.
inline int TableGroupOf(const CRecordScheduleParameter& store, int channel)
{
    int group = -1;
    int entry = 0;
    return PositionOf(store, channel, group, entry) ? group : -1;
}
} // namespace ServerRecord
} // namespace Tessel
