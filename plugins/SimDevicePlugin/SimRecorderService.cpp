/*
 * Compares a recorder's IP-parameter record before and after a write and announces the differences
 * as signals of the communication manager. Taken filters the written records and queues a copy;
 * Report then runs from the event loop, drops writes of a device other than the first listed, and
 * emits one event per changed slot before the closing success event. Channel names are fetched
 * from the device at that stage, a library call that Taken must not make.
 */
#include "plugins/SimDevicePlugin/SimRecorderService.h"

#include "logical/ProcessComm/CommunicationManager.h"
#include "plugins/SimDevicePlugin/SimDeviceManager.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <DaxoSDK/DaxoDiskFormat.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QtCore/QMetaObject>

#include <algorithm>
#include <cstring>
#include <memory>

namespace SimDevice
{
namespace
{
constexpr unsigned int kIPTableRead = 1062;
constexpr int kChannelAdded = 1;
constexpr int kChannelRemoved = 2;
} // namespace

CSimRecorderService::CSimRecorderService(CSimDeviceManager& manager) : m_manager(manager)
{
    m_pCommunication = OxelGUIToolkit::CObjectSingleton<Tessel::CCommunicationManager>::Current();
    if (m_pCommunication.isNull())
    {
        m_pCommunication = OxelGUIToolkit::CObjectSingleton<Tessel::CCommunicationManager>::Instance(this);
    }
}

CSimRecorderService::~CSimRecorderService() = default;

void CSimRecorderService::Taken(const DaxoSim::WrittenRecord& written)
{
    if (written.kind != DaxoSim::RecordKind::Channel || written.readCommand != kIPTableRead || written.channel != 0)
    {
        return;
    }
    // Address, port and both records are captured by value, since the lambda runs after Taken has
    // returned and cannot rely on the caller's reference.
    QMetaObject::invokeMethod(
        this,
        [this, address = written.address, port = written.port, before = written.previous, after = written.record]
        { Report(address, port, before, after); },
        Qt::QueuedConnection);
}

void CSimRecorderService::Report(const std::string& address, unsigned short port,
                                 const std::vector<unsigned char>& before, const std::vector<unsigned char>& after)
{
    std::vector<tessel::AbstractNorvDeviceStruct> devices;
    if (m_pCommunication.isNull() || !m_manager.GetDeviceStructs(devices) || devices.empty() ||
        devices.front().strIPAddress != address || devices.front().usPort != port)
    {
        return;
    }
    auto table = std::make_unique<tagDAXO_IPPARACFG_V40>();
    std::memset(table.get(), 0, sizeof(*table));
    if (!after.empty())
    {
        // A shorter record leaves the rest of the table zero and a longer one is cut, so an empty
        // record gives the start channel 0.
        std::memcpy(table.get(), after.data(), std::min(after.size(), sizeof(*table)));
    }
    const int first = static_cast<int>(table->dwStartDChan);
    const DaxoSim::IPChannelChanges changes = DaxoSim::ChangedIPChannels(before, after);
    // Slots count from 0: with start channel 33, slot 2 is reported as channel 35.
    for (const int slot : changes.removed)
    {
        emit m_pCommunication->SignalChanChangeInfoEvent(
            Tessel::CChanChangeInfoEvent(first + slot, kChannelRemoved, std::string()));
    }
    for (const int slot : changes.added)
    {
        emit m_pCommunication->SignalChanChangeInfoEvent(Tessel::CChanChangeInfoEvent(
            first + slot, kChannelAdded, ChannelName(devices.front().iUserID, first + slot)));
    }
    emit m_pCommunication->SignalSetIPCParaSuccInfoEvent(Tessel::CSetIPCParaSuccInfoEvent());
}

std::string CSimRecorderService::ChannelName(int loginId, int channelNo) const
{
    tagDAXO_PICCFG_V40 picture;
    std::memset(&picture, 0, sizeof(picture));
    unsigned int returned = 0;
    // Without a login, or when the read fails, the added event still goes out, with an empty name.
    if (loginId < 0 ||
        !DAXO_GetDVRConfig(loginId, DAXO_GET_PICCFG_V40, channelNo, &picture, sizeof(picture), &returned))
    {
        return std::string();
    }
    const auto* name = reinterpret_cast<const char*>(picture.sChanName);
    // The name may fill its field without a closing zero, so the field size bounds the length.
    return std::string(name, strnlen(name, sizeof(picture.sChanName)));
}
} // namespace SimDevice
