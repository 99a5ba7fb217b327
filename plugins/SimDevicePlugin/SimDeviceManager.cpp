/*
 * Keeps the list of simulated devices, carries out their logins, arming, changes and removal, and
 * hands out copies of devices and elements that share one DeviceData or ElementData. A device is
 * logged in, gets its elements from FillElements and then joins m_vecDevices; look-ups by GUID or
 * login number start from that list, which m_mutex guards. State changes go to the registered
 * observers without m_mutex held, since an observer may call back into the manager and the mutex
 * is not recursive. Copies go out through HandOut and must come back through a Destroy method.
 */
#include "plugins/SimDevicePlugin/SimDeviceManager.h"

#include "logical/Device/AbstractDecodeOutput.h"
#include "plugins/SimDevicePlugin/SimACSCardReader.h"
#include "plugins/SimDevicePlugin/SimACSDoor.h"
#include "plugins/SimDevicePlugin/SimAlarmInput.h"
#include "plugins/SimDevicePlugin/SimAlarmOutput.h"
#include "plugins/SimDevicePlugin/SimCaptureQueue.h"
#include "plugins/SimDevicePlugin/SimChannel.h"
#include "plugins/SimDevicePlugin/SimDevice.h"
#include "plugins/SimDevicePlugin/SimDeviceStore.h"
#include "plugins/SimDevicePlugin/SimRegion.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractController.h>
#include <PluginAPI/Device/AbstractRegion.h>

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <Gantrel/Sim.h>
#include <Medrion/SimStream.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Error.h>
#include <Tamber/GuidUtil.h>
#include <Tamber/Log.h>
#include <Zebo/Sim.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";
constexpr int kErrorNoSuchDevice = 3; // the device library's "not logged in"

// Element GUIDs follow from the device GUID and the number, so that nodes find their element again at the
// next start.
std::string ElementGUID(const std::string& deviceGuid, char kind, int number)
{
    // The kind letter keeps numbers of different kinds apart: channel 2 of device "G" becomes
    // "G-C2", alarm input 2 becomes "G-I2". Nodes hold on to these texts, so changing the format
    // or a letter would cut them off from their elements.
    return deviceGuid + "-" + kind + std::to_string(number);
}

// The element with the event settings the store keeps for it.
std::shared_ptr<ElementData> NewElement(const std::shared_ptr<DeviceData>& device, char kind, int number,
                                        const std::string& name, const std::shared_ptr<CSimDeviceStore>& store)
{
    auto element = std::make_shared<ElementData>();
    // Held weakly, because the device owns its elements: a strong pointer back would keep both
    // alive for good.
    element->device = device;
    element->iNo = number;
    element->strName = name;
    element->strGUID = ElementGUID(device->stored.strGUID, kind, number);
    // The element's GUID is the key of its stored settings, so it must be set before Bind.
    element->events.Bind(element->strGUID, store);
    return element;
}

// Leaves the reason in the thread's last error under the device module. Where a method also logs
// out or reports, it calls this last, so that nothing done on the way replaces the reason the
// caller will read.
void Refuse(int code)
{
    Tamber::Error::SetLastError(CSimDeviceManager::kModuleDevice, code);
}

// A list of a device the manager does not know fails with its reason, as every list of a manager does: the
// import reports the thread's last error.
bool Known(const std::shared_ptr<DeviceData>& device)
{
    if (!device)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    return true;
}

// The inputs of a camera's auxiliary alarms, by their type.
constexpr int kWirelessInput = 2;
constexpr int kHelpInput = 3;

bool InputsOfType(std::vector<tessel::AbstractAlarmInputStruct>& records, const std::shared_ptr<DeviceData>& device,
                  int type)
{
    // For an unknown device the caller's records stay as they were; they are cleared once the
    // device is known. An empty result with true means that the device has no input of this type.
    if (!Known(device))
    {
        return false;
    }
    records.clear();
    for (const auto& input : device->vecAlarmInputs)
    {
        if (input->iInputType == type)
        {
            records.push_back(CSimAlarmInput(input).ToStruct());
        }
    }
    return true;
}

constexpr int kPictureChanged = 4;

// Writes the channel's test pattern as it is now; the path, empty when the file could not be written.
std::string WriteCapture(const ElementData& channel, const DeviceData& device)
{
    MedrionSim::Picture picture;
    picture.channelName = QString::fromStdString(channel.strName);
    picture.time = QDateTime::currentDateTime();
    // Without a position for this login and channel, the picture keeps its default pan, tilt and
    // zoom.
    const std::optional<DaxoSim::PTZPosition> ptz = DaxoSim::GetPTZPosition(device.iLoginID.load(), channel.iNo);
    if (ptz)
    {
        picture.pan = ptz->pan;
        picture.tilt = ptz->tilt;
        picture.zoom = ptz->zoom;
    }
    return WriteCapturePicture(picture, channel.strGUID + "_" + channel.strName);
}
} // namespace

// Returns as soon as the job is queued: true means that a capture was asked for, not that a
// picture exists. The result comes through the channel's observers, from the queue's thread. It is
// refused when the queue is gone with the manager or the channel is not online.
bool CSimChannel::AsynCapture()
{
    const std::shared_ptr<CSimCaptureQueue> queue = m_device->captures.lock();
    if (!queue || !Online())
    {
        return false;
    }
    // The job holds the element and the device by shared pointer, so the copy that asked for the
    // picture may be given back before the job runs.
    queue->Post(
        [channel = m_data, device = m_device]
        {
            const std::string path = WriteCapture(*channel, *device);
            {
                // The lock covers the assignment alone: the file is written before it, and the
                // observers are called after it is released. An empty path from a failed write is
                // stored too and replaces the path of the previous picture.
                std::lock_guard<std::mutex> lock(channel->captureMutex);
                channel->strCapturePath = path;
            }
            tessel::IAbstractChannelObserver::Param param;
            param.iState = kPictureChanged;
            channel->channelObservers.Notify(&tessel::IAbstractChannelObserver::UpdateChannelState, param);
        });
    return true;
}

// The manager queues the work, so this returns before the device has been reached.
void CSimDevice::RefreshDevice()
{
    m_manager.Refresh(m_data);
}

// Fills a block of 420 bytes, zero except for the flags at offsets 418 and 419. A device with a
// siren and no lock gives 0 at 418 and 1 at 419; a device with neither gives false and leaves the
// caller's block untouched.
bool CSimDevice::GetIntercomDeviceAbility(std::vector<unsigned char>& ability) const
{
    constexpr std::size_t kLockByte = 418;
    constexpr std::size_t kSirenByte = 419;
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(m_data->iLoginID);
    if (!device || (!device->hasSiren && !device->hasElecLock))
    {
        return false;
    }
    ability.assign(kSirenByte + 1, 0);
    ability[kLockByte] = device->hasElecLock ? 1 : 0;
    ability[kSirenByte] = device->hasSiren ? 1 : 0;
    return true;
}

// Sets ability to 0 in both cases; whether the device has a siren or a lock is told by the return
// value alone.
bool CSimDevice::GetIntercomDeviceWorkStatusAbility(int& ability) const
{
    ability = 0;
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(m_data->iLoginID);
    return device && (device->hasSiren || device->hasElecLock);
}

// The number of talk channels as one small XML element, or an empty string when the login leads to
// no device or the device has no talk channel.
std::string CSimDevice::GetVoiceTalkAbility() const
{
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(m_data->iLoginID);
    return device && device->voiceTalkChannels > 0
               ? "<VoiceTalkChannels>" + std::to_string(device->voiceTalkChannels) + "</VoiceTalkChannels>"
               : std::string();
}

unsigned int CSimDevice::GetVoiceTalkChannelNum() const
{
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(m_data->iLoginID);
    return device ? device->voiceTalkChannels : 0;
}

// Decided by the device type that FillElements kept, not by the current login, so a device that is
// offline gives the same answer. A device of that type has all seven abilities.
bool CSimDevice::GetAlarmForHelpAbility(std::vector<bool>& abilities) const
{
    constexpr std::size_t kAbilities = 7;
    if (m_data->iDeviceType != DaxoSim::kHelpCallDeviceType)
    {
        return false;
    }
    abilities.assign(kAbilities, true);
    return true;
}

bool CSimDevice::IsSupportProxyWebConfig() const
{
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(m_data->iLoginID);
    return device && device->proxyWebConfig;
}

bool CSimDevice::IsArmRequested() const
{
    std::lock_guard<std::mutex> lock(m_data->armMutex);
    return m_data->bArmRequested;
}

bool CSimDevice::IsArmed() const
{
    std::lock_guard<std::mutex> lock(m_data->armMutex);
    return m_data->iAlarmHandle >= 0;
}

// Module 0 means that the last attempt left no error, so the module decides here and not the code.
bool CSimDevice::HasArmError() const
{
    std::lock_guard<std::mutex> lock(m_data->armMutex);
    return m_data->iArmErrorModule != 0;
}

void CSimDevice::GetArmError(int& module, int& code) const
{
    std::lock_guard<std::mutex> lock(m_data->armMutex);
    module = m_data->iArmErrorModule;
    code = m_data->iArmErrorCode;
}

bool CSimDevice::SetArmed(bool armed)
{
    return m_manager.SetArmed(m_data, armed);
}

int CSimDevice::Login()
{
    return m_manager.Login(m_data);
}

bool CSimDevice::Logout()
{
    return m_manager.Logout(m_data);
}

// Logs in on the calling thread, unlike RefreshDevice, which leaves that to the queue. A device
// that is already logged in is left alone.
void CSimDevice::RefreshOnlineState()
{
    if (m_data->iLoginID.load() < 0)
    {
        m_manager.Login(m_data);
    }
}

// Builds the record through a temporary copy of the input that is never handed out, so there is
// nothing to give back. When no input has the number, record stays unchanged.
bool CSimDevice::GetAlarmInputStructByNo(tessel::AbstractAlarmInputStruct& record, unsigned int inputNo) const
{
    for (const auto& input : m_data->vecAlarmInputs)
    {
        if (static_cast<unsigned int>(input->iNo) == inputNo)
        {
            record = CSimAlarmInput(input).ToStruct();
            return true;
        }
    }
    return false;
}

namespace
{
// Numbers are unique within one list of a device, not across lists: door 1 and card reader 1 may
// both exist, so the caller chooses the list.
std::shared_ptr<ElementData> ByNo(const std::vector<std::shared_ptr<ElementData>>& elements, unsigned int number)
{
    for (const auto& element : elements)
    {
        if (static_cast<unsigned int>(element->iNo) == number)
        {
            return element;
        }
    }
    return nullptr;
}
} // namespace

bool CSimDevice::GetDoorStructByNo(tessel::AbstractACSDoorStruct& record, unsigned int doorNo) const
{
    const auto door = ByNo(m_data->vecDoors, doorNo);
    if (door)
    {
        record = CSimACSDoor(door).ToStruct();
    }
    return door != nullptr;
}

bool CSimDevice::GetCardReaderStructByNo(tessel::AbstractACSCardReaderStruct& record, unsigned int readerNo) const
{
    const auto reader = ByNo(m_data->vecCardReaders, readerNo);
    if (reader)
    {
        record = CardReaderRecord(*reader);
    }
    return reader != nullptr;
}

bool CSimDevice::GetRegionStructByNo(tessel::AbstractRegionStruct& record, unsigned int regionNo) const
{
    const auto zone = ByNo(m_data->vecZones, regionNo);
    if (zone)
    {
        record = ZoneRecord(*zone);
    }
    return zone != nullptr;
}

// The handler registered here holds a bare pointer to the manager, which is why the destructor
// takes it out again before anything else.
CSimDeviceManager::CSimDeviceManager(std::shared_ptr<CSimDeviceStore> store)
    : m_pStore(std::move(store)), m_pCaptures(std::make_shared<CSimCaptureQueue>())
{
    GantrelSim::SetSyncTimeHandler([this](const std::string& deviceGuid) { return SyncTime(deviceGuid); });
}

CSimDeviceManager::~CSimDeviceManager()
{
    GantrelSim::SetSyncTimeHandler(nullptr);
    // No picture or login job runs past this point.
    m_pCaptures.reset();
    // Comes after the queue is gone, since a waiting job could otherwise log a device in again
    // after its logout. It also has to come before the lock below, because LogoutAll takes m_mutex
    // itself.
    LogoutAll();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_setCopies.empty())
    {
        TLOG_ERROR(kLogCategory, "%u copies not given back", static_cast<unsigned int>(m_setCopies.size()));
    }
}

// Fills a device's element lists from the simulated world and, for access controllers and alarm
// hosts, from the demo site. It appends and never clears, so it must run once per device, and
// before the device joins m_vecDevices, because readers walk these lists without a lock. The
// device's GUID must be set by then: element GUIDs and stored settings are keyed by it.
void CSimDeviceManager::FillElements(const std::shared_ptr<DeviceData>& device) const
{
    // The login is asked first, then address and port, so a device whose login failed still gets
    // its elements and shows them as offline. If neither finds it, the device stays in the list
    // without elements and with type -1.
    std::optional<DaxoSim::Device> world = DaxoSim::DeviceOfLogin(device->iLoginID.load());
    if (!world)
    {
        world = DaxoSim::FindDevice(device->stored.strAddress, device->stored.usPort);
    }
    if (!world)
    {
        return;
    }
    // A weak pointer: copies may outlive the manager, and they must not keep its queue running.
    device->captures = m_pCaptures;
    device->events.Bind(device->stored.strGUID, m_pStore);
    device->iKind = static_cast<int>(world->kind);
    device->iDeviceType = world->deviceType;
    device->iStartDChanNo = static_cast<int>(world->startChannel);
    for (const DaxoSim::Channel& channel : world->channels)
    {
        auto element = NewElement(device, 'C', channel.number, channel.name, m_pStore);
        element->bOnline = channel.online;
        device->vecChannels.push_back(element);
    }
    for (const DaxoSim::AlarmPort& input : world->alarmInputs)
    {
        auto element = NewElement(device, 'I', input.number, input.name, m_pStore);
        element->iInputType = input.type;
        element->iRelatedChannel = input.channel;
        device->vecAlarmInputs.push_back(element);
    }
    for (const DaxoSim::AlarmPort& output : world->alarmOutputs)
    {
        device->vecAlarmOutputs.push_back(NewElement(device, 'O', output.number, output.name, m_pStore));
    }
    const auto acs = m_acsHosts.find({device->stored.strAddress, device->stored.usPort});
    if (acs != m_acsHosts.end())
    {
        // Setting acs makes Category report an access-control device, whatever iKind says.
        device->acs = acs->second;
        for (const ACSPort& door : device->acs->vecDoors)
        {
            device->vecDoors.push_back(NewElement(device, 'D', door.iNo, door.strName, m_pStore));
        }
        for (const ACSPort& reader : device->acs->vecCardReaders)
        {
            device->vecCardReaders.push_back(NewElement(device, 'R', reader.iNo, reader.strName, m_pStore));
        }
        for (const ACSPort& zone : device->acs->vecZones)
        {
            device->vecZones.push_back(NewElement(device, 'Z', zone.iNo, zone.strName, m_pStore));
        }
        // The gateway keeps the host's linkage rules under its GUID, seeded once per process.
        const std::vector<std::string> hosts = ZeboSim::HostGuids();
        // A host the gateway already holds is skipped, so that the rules changed in it during this
        // run are not overwritten by the seed.
        if (!device->stored.strGUID.empty() &&
            std::find(hosts.begin(), hosts.end(), device->stored.strGUID) == hosts.end())
        {
            ZeboSim::AddHost(device->stored.strGUID, device->stored.strName,
                             device->acs->bDoorController ? ZeboSim::HostKind::DoorController
                                                          : ZeboSim::HostKind::AccessController,
                             true);
            ZeboSim::SetChanCtrlLinks(device->stored.strGUID, device->acs->vecChanCtrlLinks);
            // What the host kept of the configuration written to it at earlier starts.
            const std::vector<std::string> kept = m_pStore->HostDocuments(device->stored.strGUID);
            // Restored after the seed, so that what was written at earlier starts has the last
            // word. A failure is logged and the host stays listed.
            if (!kept.empty() && !ZeboSim::RestoreHost(device->stored.strGUID, kept))
            {
                TLOG_ERROR(kLogCategory, "The kept configuration of host %s does not apply",
                           device->stored.strGUID.c_str());
            }
        }
    }
    // The zones of alarm hosts come from their own table, under the same key of address and port,
    // and are numbered and named like an access controller's.
    const auto hostZones = m_hostZones.find({device->stored.strAddress, device->stored.usPort});
    if (hostZones != m_hostZones.end())
    {
        for (const ACSPort& zone : hostZones->second)
        {
            device->vecZones.push_back(NewElement(device, 'Z', zone.iNo, zone.strName, m_pStore));
        }
    }
}

// Builds the device list from the store at the start. A device that refuses its login is kept and
// listed as offline, so a later Refresh or RefreshOnlineState can try again.
void CSimDeviceManager::Load()
{
    std::vector<StoredDevice> stored;
    m_pStore->Load(stored);
    for (const StoredDevice& entry : stored)
    {
        auto device = std::make_shared<DeviceData>();
        device->stored = entry;
        if (Login(device) < 0)
        {
            // Read at once, before other calls on this thread can replace the reason of the failed
            // login.
            const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
            TLOG_WARN(kLogCategory, "Device %s stays offline, error %d", entry.strGUID.c_str(), error.code);
        }
        // The element lists are complete before other threads can see the device.
        FillElements(device);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecDevices.push_back(device);
    }
    // Done after the loop, because a storage server may be stored before the cameras it records.
    LinkRecordedChannels();
}

// Tells channels which storage server records them. Each server's table of cameras is matched with
// the listed devices by address, port and channel number: an entry with port 8000 and stream
// channel 2 marks channel 2 of the listed device at that address and port. It takes m_mutex
// itself, so callers must not hold it, and it can run again whenever a device is added.
void CSimDeviceManager::LinkRecordedChannels()
{
    constexpr unsigned int kIPTableRead = 1062;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& server : m_vecDevices)
    {
        if (server->iKind != static_cast<int>(DaxoSim::DeviceKind::StorageServer))
        {
            continue;
        }
        const std::optional<DaxoSim::Device> world =
            DaxoSim::FindDevice(server->stored.strAddress, server->stored.usPort);
        if (!world)
        {
            continue;
        }
        const auto bytes = world->channelConfigs.find({kIPTableRead, 0});
        // The bytes are copied over a whole structure below, so a block of another size is passed
        // over instead of being read past its end or left half filled.
        if (bytes == world->channelConfigs.end() || bytes->second.size() != sizeof(tagDAXO_IPPARACFG_V40))
        {
            continue;
        }
        auto table = std::make_unique<tagDAXO_IPPARACFG_V40>();
        std::memcpy(table.get(), bytes->second.data(), sizeof(*table));
        // The count comes from the table's own data, so the array size limits it as well: a count
        // of 100 with 64 places would read 64 entries.
        for (unsigned int entry = 0; entry < table->dwDChanNum && entry < std::size(table->struIPDevInfo); ++entry)
        {
            const tagDAXO_IPDEVINFO_V31& camera = table->struIPDevInfo[entry];
            const auto& stream = table->struStreamMode[entry].uGetStream.struChanInfo;
            // Both the camera and its stream must be enabled for the entry to count as a
            // recording.
            if (camera.byEnable == 0 || stream.byEnable == 0)
            {
                continue;
            }
            // The address field need not end in a zero byte when the text fills it, so its length
            // is bounded by the field.
            const std::string address(camera.sIpV4, strnlen(camera.sIpV4, sizeof(camera.sIpV4)));
            for (const auto& device : m_vecDevices)
            {
                if (device->stored.strAddress != address || device->stored.usPort != camera.wDVRPort)
                {
                    continue;
                }
                for (const auto& channel : device->vecChannels)
                {
                    if (channel->iNo != static_cast<int>(stream.byChannel))
                    {
                        continue;
                    }
                    // Taken while m_mutex is held. Code that needs both must keep this order,
                    // m_mutex first and then captureMutex, or two threads can block each other.
                    std::lock_guard<std::mutex> guard(channel->captureMutex);
                    // The first server in list order wins, and a link that is already set stays
                    // when the method runs again.
                    if (channel->strStorageServerGUID.empty())
                    {
                        channel->strStorageServerGUID = server->stored.strGUID;
                    }
                }
            }
        }
    }
}

// Logs the device in, arms it if that is requested, and reports it as online. A device that is
// logged in already returns its number with no new login and no report, so callers that need new
// login data to take effect must call Logout first. On failure it returns -1 with the library's
// error as the thread's last error. It sends reports, so m_mutex must not be held.
int CSimDeviceManager::Login(const std::shared_ptr<DeviceData>& device)
{
    if (device->iLoginID.load() >= 0)
    {
        return device->iLoginID.load();
    }
    tagDAXO_DEVICEINFO_V30 info{};
    const int loginId = DAXO_Login_V30(device->stored.strAddress.c_str(), device->stored.usPort,
                                       device->stored.strUserName.c_str(), device->stored.strPassword.c_str(), &info);
    if (loginId < 0)
    {
        Refuse(static_cast<int>(DAXO_GetLastError()));
        return -1;
    }
    bool armRequested = false;
    {
        std::lock_guard<std::mutex> lock(device->armMutex);
        armRequested = device->bArmRequested;
    }
    // The login number is passed along because iLoginID is not set yet. A device that cannot be
    // armed still counts as logged in; the arming error stays in its data for HasArmError and
    // GetArmError.
    if (armRequested && !Arm(*device, loginId))
    {
        TLOG_WARN(kLogCategory, "Device %s logged in but not armed", device->stored.strGUID.c_str());
    }
    // Set before the reports, so that an observer asking about the device finds it logged in.
    device->iLoginID = loginId;
    ReportOnline(*device, true);
    // A device without a GUID is being tried out before it is added or changed, and the observers
    // would have nothing to look up.
    if (!device->stored.strGUID.empty())
    {
        Report(tessel::IAbstractNorvDeviceManagerObserver::DEVICE_CHANGED, device->stored.strGUID);
    }
    return loginId;
}

bool CSimDeviceManager::Logout(const std::shared_ptr<DeviceData>& device)
{
    // Taking the number and leaving -1 is one atomic step, so of two threads that log out together
    // one does the work and the other returns true, as for a device that was offline already.
    const int loginId = device->iLoginID.exchange(-1);
    if (loginId < 0)
    {
        return true;
    }
    bool wasArmed = false;
    {
        // The logout closes the alarm channel with it.
        std::lock_guard<std::mutex> lock(device->armMutex);
        wasArmed = device->iAlarmHandle >= 0;
        device->iAlarmHandle = -1;
    }
    if (wasArmed)
    {
        // Sent after armMutex is released: an observer that calls IsArmed would otherwise wait for
        // a lock its own thread holds.
        ReportArming(*device, 3, 0, 0);
    }
    ReportOnline(*device, false);
    const bool done = DAXO_Logout_V30(loginId);
    Report(tessel::IAbstractNorvDeviceManagerObserver::DEVICE_CHANGED, device->stored.strGUID);
    return done;
}

// Puts the device's clock back to the simulation's normal time. The result is an error module and
// code, {0, 0} for success; it goes to the gateway's handler, so the thread's last error is not
// set. An unknown GUID and a device that cannot be reached give different codes.
std::pair<int, int> CSimDeviceManager::SyncTime(const std::string& deviceGuid) const
{
    const auto device = ByGUID(deviceGuid);
    if (!device)
    {
        return {kModuleDevice, static_cast<int>(DaxoSim::kErrorNotLoggedIn)};
    }
    const std::optional<DaxoSim::Device> reached = DaxoSim::DeviceOfLogin(device->iLoginID.load());
    if (!reached || !reached->online)
    {
        return {kModuleDevice, static_cast<int>(DaxoSim::kErrorConnect)};
    }
    // Both settings are taken back, the fixed clock and the offset, since either one alone would
    // leave the device's time shifted. They are kept by address and port, not by login.
    DaxoSim::SetDeviceClock(reached->address, reached->port, std::nullopt);
    DaxoSim::SetClockOffset(reached->address, reached->port, 0);
    return {0, 0};
}

// Opens the alarm channel for the given login and keeps the outcome, handle or error, in the
// device. Login calls it before iLoginID is set, so the login number has to come as a parameter.
bool CSimDeviceManager::Arm(DeviceData& device, int loginId)
{
    tagDAXO_SETUPALARM_PARAM_V41 setup{};
    // The library expects the size of the structure in dwSize, so it is filled before the call.
    setup.dwSize = sizeof(setup);
    const int handle = DAXO_SetupAlarmChan_V41(loginId, &setup);
    // Read right after the failed call, since the next library call may replace the code.
    const int code = handle < 0 ? static_cast<int>(DAXO_GetLastError()) : 0;
    {
        std::lock_guard<std::mutex> lock(device.armMutex);
        // Handle and error change under one lock, so a reader of both never sees the handle of one
        // attempt with the error of another.
        device.iAlarmHandle = handle;
        device.iArmErrorModule = handle < 0 ? kModuleDevice : 0;
        device.iArmErrorCode = code;
    }
    if (handle < 0)
    {
        // State 16 reports a failed attempt with its error; 15 reports that the device is armed,
        // and 3, sent by Logout and SetArmed, that it no longer is.
        ReportArming(device, 16, kModuleDevice, code);
        Refuse(code);
        return false;
    }
    ReportArming(device, 15, 0, 0);
    return true;
}

// Keeps the wish and, where possible, carries it out. Arming an armed device or disarming an
// unarmed one returns true without a report.
bool CSimDeviceManager::SetArmed(const std::shared_ptr<DeviceData>& device, bool armed)
{
    int handle = -1;
    {
        std::lock_guard<std::mutex> lock(device->armMutex);
        // Stored before the attempt and kept if that fails: Login reads it, so arming requested
        // while the device is offline is tried again at the next login, and a disarmed device
        // stays disarmed after one.
        device->bArmRequested = armed;
        handle = device->iAlarmHandle;
    }
    if (armed)
    {
        if (handle >= 0)
        {
            return true;
        }
        const int loginId = device->iLoginID.load();
        if (loginId < 0)
        {
            const int code = static_cast<int>(DaxoSim::kErrorNotLoggedIn);
            {
                // The reason is kept in the device as well as in the thread's last error, so that
                // other threads and later callers can read it through GetArmError.
                std::lock_guard<std::mutex> lock(device->armMutex);
                device->iArmErrorModule = kModuleDevice;
                device->iArmErrorCode = code;
            }
            ReportArming(*device, 16, kModuleDevice, code);
            Refuse(code);
            return false;
        }
        return Arm(*device, loginId);
    }
    // If the library does not close the channel, the handle stays in the device and IsArmed goes
    // on answering true, although arming is no longer requested.
    if (handle >= 0 && !DAXO_CloseAlarmChan_V30(handle))
    {
        Refuse(static_cast<int>(DAXO_GetLastError()));
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(device->armMutex);
        device->iAlarmHandle = -1;
        device->iArmErrorModule = 0;
        device->iArmErrorCode = 0;
    }
    if (handle >= 0)
    {
        ReportArming(*device, 3, 0, 0);
    }
    return true;
}

void CSimDeviceManager::ReportArming(const DeviceData& device, int state, int module, int code)
{
    if (device.stored.strGUID.empty())
    {
        return; // not listed yet: nobody knows the device
    }
    tessel::IAbstractNorvDeviceObserver::Param param;
    param.strDeviceGUID = device.stored.strGUID;
    param.iState = state;
    param.iErrorModule = module;
    param.iErrorCode = code;
    m_deviceObservers.Notify(&tessel::IAbstractNorvDeviceObserver::UpdateAbstractNorvDeviceState, param);
}

// Tells the observers of the device's elements that it came online or went offline. The numbers
// differ by kind, each observer interface having its own: online is 2 for a channel, 0 for an
// alarm input and 1 for an alarm output or a door. In a login made before FillElements the lists
// are empty and nothing is sent.
void CSimDeviceManager::ReportOnline(DeviceData& device, bool online) const
{
    tessel::IAbstractChannelObserver::Param channel;
    channel.iState = online ? 2 : 3;
    for (const auto& element : device.vecChannels)
    {
        element->channelObservers.Notify(&tessel::IAbstractChannelObserver::UpdateChannelState, channel);
    }
    tessel::IAbstractAlarmInputObserver::Param input;
    input.iState = online ? 0 : 1;
    for (const auto& element : device.vecAlarmInputs)
    {
        element->inputObservers.Notify(&tessel::IAbstractAlarmInputObserver::UpdateAbstractAlarmInputState, input);
    }
    tessel::IAbstractAlarmOutputObserver::Param output;
    output.iState = online ? 1 : 2;
    for (const auto& element : device.vecAlarmOutputs)
    {
        element->outputObservers.Notify(&tessel::IAbstractAlarmOutputObserver::UpdateAlarmOutputState, output);
    }
    tessel::IACSDoorObserver::Param door;
    door.iState = online ? 1 : 2;
    for (const auto& element : device.vecDoors)
    {
        element->doorObservers.Notify(&tessel::IACSDoorObserver::UpdateACSDoorState, door);
    }
}

// Works on a copy of the list, because Logout reports to observers and these may ask the manager
// for devices, which takes m_mutex.
void CSimDeviceManager::LogoutAll()
{
    std::vector<std::shared_ptr<DeviceData>> devices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        devices = m_vecDevices;
    }
    for (const auto& device : devices)
    {
        Logout(device);
    }
}

// First half of adding a device: checks that address and port are new, logs in and takes name and
// serial number from the device. The result is not listed or stored. The caller passes it on to
// AddLoggedIn or logs it out, since dropping the pointer does not end the login.
std::shared_ptr<DeviceData> CSimDeviceManager::LoginNewDevice(const std::string& address, unsigned short port,
                                                              const std::string& userName, const std::string& password)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& device : m_vecDevices)
        {
            if (device->stored.strAddress == address && device->stored.usPort == port)
            {
                // Adding it twice would give its channels twice.
                Refuse(static_cast<int>(DaxoSim::kErrorRefused));
                return nullptr;
            }
        }
    }
    auto device = std::make_shared<DeviceData>();
    device->stored.strAddress = address;
    device->stored.usPort = port;
    device->stored.strUserName = userName;
    device->stored.strPassword = password;
    if (Login(device) < 0)
    {
        return nullptr;
    }
    const std::optional<DaxoSim::Device> world = DaxoSim::DeviceOfLogin(device->iLoginID.load());
    // If the device behind the login is not found, its address serves as the name, so the list has
    // something to show.
    device->stored.strName = world ? world->name : address;
    device->stored.strSerial = world ? world->serialNumber : std::string();
    return device;
}

// Second half: gives the device its GUID, stores it, fills its elements and lists it. If the store
// refuses it, the login is ended and deviceGuid stays unchanged.
bool CSimDeviceManager::AddLoggedIn(const std::shared_ptr<DeviceData>& device, std::string& deviceGuid)
{
    // Created first, because the store's record, the element GUIDs and the settings are all keyed
    // by it.
    device->stored.strGUID = Tamber::GuidUtil::CreateGuid();
    if (!m_pStore->Add(device->stored))
    {
        Logout(device);
        Refuse(static_cast<int>(DaxoSim::kErrorRefused));
        return false;
    }
    FillElements(device);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecDevices.push_back(device);
    }
    // Outside the lock above, which it takes itself. It covers both cases: a new server may record
    // listed cameras, and a new camera may be in a listed server's table.
    LinkRecordedChannels();
    deviceGuid = device->stored.strGUID;
    // Sent last, so that an observer can look the new device up with its elements.
    Report(tessel::IAbstractNorvDeviceManagerObserver::DEVICE_ADDED, deviceGuid);
    return true;
}

// exceptGuid leaves one device out of the comparison: a device that changes its name and keeps
// address and port would otherwise collide with itself. An empty exceptGuid leaves out no device
// that has a GUID.
bool CSimDeviceManager::IsListed(const std::string& address, unsigned short port, const std::string& exceptGuid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_vecDevices.begin(), m_vecDevices.end(),
                       [&](const auto& device)
                       {
                           return device->stored.strGUID != exceptGuid && device->stored.strAddress == address &&
                                  device->stored.usPort == port;
                       });
}

// The password is emptied before the values leave the manager. LoginModified takes an empty
// password as "keep the old one", so values read here and passed back unchanged still log in.
bool CSimDeviceManager::GetStored(const std::string& deviceGuid, StoredDevice& values) const
{
    const std::shared_ptr<DeviceData> device = ByGUID(deviceGuid);
    if (!device)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    values = device->stored;
    values.strPassword.clear();
    return true;
}

// Tries changed values with a second login under a separate DeviceData, while the listed device
// keeps its login and its old values. Nothing is stored here; ApplyModified takes the result over.
// If this fails, the listed device goes on as before.
std::shared_ptr<DeviceData> CSimDeviceManager::LoginModified(const std::string& deviceGuid, const StoredDevice& values)
{
    const std::shared_ptr<DeviceData> device = ByGUID(deviceGuid);
    if (!device)
    {
        Refuse(kErrorNoSuchDevice);
        return nullptr;
    }
    if (IsListed(values.strAddress, values.usPort, deviceGuid))
    {
        Refuse(static_cast<int>(DaxoSim::kErrorRefused));
        return nullptr;
    }
    auto loggedIn = std::make_shared<DeviceData>();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        loggedIn->stored = device->stored;
    }
    // No GUID while it is a stand-in: its login reports nothing for the listed device.
    loggedIn->stored.strGUID.clear();
    loggedIn->stored.strName = values.strName;
    loggedIn->stored.strAddress = values.strAddress;
    loggedIn->stored.usPort = values.usPort;
    loggedIn->stored.strUserName = values.strUserName;
    if (!values.strPassword.empty())
    {
        loggedIn->stored.strPassword = values.strPassword;
    }
    if (Login(loggedIn) < 0)
    {
        return nullptr;
    }
    const std::optional<DaxoSim::Device> world = DaxoSim::DeviceOfLogin(loggedIn->iLoginID.load());
    // An empty name asks for the device's own, or for its address when the device is not found
    // behind the login.
    if (loggedIn->stored.strName.empty())
    {
        loggedIn->stored.strName = world ? world->name : values.strAddress;
    }
    if (world)
    {
        // The new address may lead to another device, so the serial number is read again.
        loggedIn->stored.strSerial = world->serialNumber;
    }
    return loggedIn;
}

// Takes over a login made by LoginModified. The store comes first: if it refuses, or the device
// was removed in the meantime, the trial login is ended and the listed device keeps its values.
bool CSimDeviceManager::ApplyModified(const std::string& deviceGuid, const std::shared_ptr<DeviceData>& loggedIn)
{
    const std::shared_ptr<DeviceData> device = ByGUID(deviceGuid);
    StoredDevice changed = loggedIn->stored;
    // The trial data carries no GUID, so the listed device's is put back; without it the store
    // could not tell which record to change.
    changed.strGUID = deviceGuid;
    if (!device || !m_pStore->UpdateDevice(changed))
    {
        Logout(loggedIn);
        Refuse(device ? static_cast<int>(DaxoSim::kErrorRefused) : kErrorNoSuchDevice);
        return false;
    }
    // Ends the old login before the new values replace the ones it was made with.
    Logout(device);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The number comes from the listed device, since the same record goes on under new values.
        changed.uiID = device->stored.uiID;
        device->stored = changed;
    }
    // The login moves from the trial data to the listed device. Leaving -1 behind means that a
    // later Logout of the trial data does not end a login now used by the other.
    const int loginId = loggedIn->iLoginID.exchange(-1);
    device->iLoginID = loginId;
    if (loginId >= 0)
    {
        ReportOnline(*device, true);
    }
    Report(tessel::IAbstractNorvDeviceManagerObserver::DEVICE_CHANGED, deviceGuid);
    return true;
}

// Takes the device off the list first, so that look-ups no longer find it, and then logs it out
// without the lock. Copies handed out earlier keep the data alive through their shared pointers
// and still have to be given back.
bool CSimDeviceManager::RemoveDevice(const std::string& deviceGuid)
{
    std::shared_ptr<DeviceData> device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = std::find_if(m_vecDevices.begin(), m_vecDevices.end(),
                                        [&](const auto& entry) { return entry->stored.strGUID == deviceGuid; });
        if (found == m_vecDevices.end())
        {
            Refuse(kErrorNoSuchDevice);
            return false;
        }
        device = *found;
        m_vecDevices.erase(found);
    }
    Logout(device);
    m_pStore->Remove(deviceGuid);
    // Added again, the device comes under a new GUID: what it kept for the client goes with it.
    m_pStore->ForgetSettings(deviceGuid);
    Report(tessel::IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED, deviceGuid);
    return true;
}

// Queued so that a slow login does not hold up the caller. The report goes out even if the login
// fails, so that views show the state as it is now.
void CSimDeviceManager::Refresh(const std::shared_ptr<DeviceData>& device)
{
    m_pCaptures->Post(
        [this, device]
        {
            if (device->iLoginID.load() < 0)
            {
                Login(device);
            }
            Report(tessel::IAbstractNorvDeviceManagerObserver::DEVICE_CHANGED, device->stored.strGUID);
        });
}

// True means that the new login data is stored, not that the device took it: the login is made
// later on the queue, and a refusal is logged and leaves the device offline.
bool CSimDeviceManager::ChangeLogin(const std::string& deviceGuid, const std::string& userName,
                                    const std::string& password, unsigned short port)
{
    const std::shared_ptr<DeviceData> device = ByGUID(deviceGuid);
    if (!device)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    StoredDevice changed = device->stored;
    changed.strUserName = userName;
    changed.strPassword = password;
    changed.usPort = port;
    // The store is asked with a changed copy, so a refusal leaves the device with the login data
    // it had.
    if (!m_pStore->UpdateLogin(changed))
    {
        Refuse(static_cast<int>(DaxoSim::kErrorRefused));
        return false;
    }
    device->stored.strUserName = userName;
    device->stored.strPassword = password;
    device->stored.usPort = port;
    m_pCaptures->Post(
        [this, device]
        {
            // Needed first, since Login returns the existing number for a device that is logged in
            // and would never try the new data.
            Logout(device);
            if (Login(device) < 0)
            {
                TLOG_WARN(kLogCategory, "Device %s refused its new login data, error %d",
                          device->stored.strGUID.c_str(), Tamber::Error::GetLastError().code);
            }
        });
    return true;
}

bool CSimDeviceManager::IsLoggedIn(const std::string& deviceGuid) const
{
    const auto device = ByGUID(deviceGuid);
    return device && device->iLoginID.load() >= 0;
}

void CSimDeviceManager::Report(int state, const std::string& deviceGuid)
{
    tessel::IAbstractNorvDeviceManagerObserver::Param param;
    param.iState = state;
    param.strDeviceGUID = deviceGuid;
    m_observers.Notify(&tessel::IAbstractNorvDeviceManagerObserver::UpdateAbstractNorvDeviceManagerState, param);
}

// Numbers and names of one element list of an access controller; list is a pointer to a DeviceData
// member, so one method serves four lists. False stands for an unknown device, one without an
// access-control part and an empty list alike, and names is empty in all three cases.
bool CSimDeviceManager::ACSNames(ElementList list, tessel::NumberedNames& names, const std::string& deviceGuid) const
{
    names.clear();
    const std::shared_ptr<DeviceData> device = ByGUID(deviceGuid);
    if (!device || !device->acs)
    {
        return false;
    }
    for (const auto& element : (*device).*list)
    {
        names.emplace_back(element->iNo, element->strName);
    }
    return !names.empty();
}

// An access controller's alarm inputs are its zones here; the ones on its case come from
// vecAlarmInputs through the next method.
bool CSimDeviceManager::GetACSAlarmInputNames(tessel::NumberedNames& names, const std::string& deviceGuid)
{
    return ACSNames(&DeviceData::vecZones, names, deviceGuid);
}

bool CSimDeviceManager::GetACSCaseAlarmInputNames(tessel::NumberedNames& names, const std::string& deviceGuid)
{
    return ACSNames(&DeviceData::vecAlarmInputs, names, deviceGuid);
}

bool CSimDeviceManager::GetACSDoorNames(tessel::NumberedNames& names, const std::string& deviceGuid)
{
    return ACSNames(&DeviceData::vecDoors, names, deviceGuid);
}

bool CSimDeviceManager::GetACSCardReaderNames(tessel::NumberedNames& names, const std::string& deviceGuid)
{
    return ACSNames(&DeviceData::vecCardReaders, names, deviceGuid);
}

// The shared pointer keeps the device alive after the lock is released, even if RemoveDevice takes
// it off the list meanwhile.
std::shared_ptr<DeviceData> CSimDeviceManager::ByGUID(const std::string& deviceGuid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& device : m_vecDevices)
    {
        if (device->stored.strGUID == deviceGuid)
        {
            return device;
        }
    }
    return nullptr;
}

std::shared_ptr<DeviceData> CSimDeviceManager::ByLogin(int loginId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& device : m_vecDevices)
    {
        // Offline devices have -1, so without the first test a look-up for -1 would return the
        // first offline device.
        if (loginId >= 0 && device->iLoginID.load() == loginId)
        {
            return device;
        }
    }
    return nullptr;
}

// Element GUIDs contain the device's GUID, so the search goes through the devices without being
// told which one is meant. No match gives null and sets no last error; that is left to the caller.
std::shared_ptr<ElementData> CSimDeviceManager::Element(ElementList list, const std::string& guid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& device : m_vecDevices)
    {
        for (const auto& element : (*device).*list)
        {
            if (element->strGUID == guid)
            {
                return element;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<ElementData> CSimDeviceManager::ElementByNo(ElementList list, int loginId, unsigned int number) const
{
    const auto device = ByLogin(loginId);
    if (!device)
    {
        return nullptr;
    }
    // Read without m_mutex: the list was filled before the device was listed and is not changed
    // afterwards.
    for (const auto& element : (*device).*list)
    {
        if (static_cast<unsigned int>(element->iNo) == number)
        {
            return element;
        }
    }
    return nullptr;
}

// Records a new copy before the caller gets it. The set is how Release recognises a pointer, so a
// copy that skips this method could not be given back.
template <class Copy> Copy* CSimDeviceManager::HandOut(Copy* copy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_setCopies.insert(copy);
    return copy;
}

// Deletes a copy if it is one that HandOut recorded. Null, a foreign pointer or a copy given back
// earlier returns false and deletes nothing.
bool CSimDeviceManager::Release(const tessel::IAbstractEntity* copy)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (copy == nullptr || m_setCopies.erase(copy) == 0)
        {
            return false;
        }
    }
    // Runs after the lock has ended, so a copy's destructor may call the manager.
    delete copy;
    return true;
}

// One new copy per element of the list. The vector is cleared, not released: copies still in it
// from an earlier call must be given back first. For an unknown device it stays as it was.
template <class Copy, class I>
bool CSimDeviceManager::ListCopys(ElementList list, std::vector<I*>& copies, const std::string& deviceGuid)
{
    const auto device = ByGUID(deviceGuid);
    if (!device)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    copies.clear();
    for (const auto& element : (*device).*list)
    {
        copies.push_back(HandOut(new Copy(element)));
    }
    return true;
}

bool CSimDeviceManager::GetDeviceStructByGUID(tessel::AbstractNorvDeviceStruct& record, const std::string& deviceGuid)
{
    const auto device = ByGUID(deviceGuid);
    if (!device)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    record = device->ToStruct();
    // The one look-up that hands out the password: the pages that fetch a device's result pictures present it
    // to the device's own address only; lists and element records keep carrying none.
    std::lock_guard<std::mutex> lock(m_mutex);
    record.stDetail.stLoginParam.strPassword = device->stored.strPassword;
    return true;
}

bool CSimDeviceManager::GetDeviceStructs(std::vector<tessel::AbstractNorvDeviceStruct>& records)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    records.clear();
    for (const auto& device : m_vecDevices)
    {
        // ToStruct fills in the login parameters without a password, so the list can be shown or
        // passed on.
        records.push_back(device->ToStruct());
    }
    return true;
}

bool CSimDeviceManager::GetDeviceStructForLoginID(tessel::AbstractNorvDeviceStruct& record, int loginId)
{
    const auto device = ByLogin(loginId);
    if (!device)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    record = device->ToStruct();
    return true;
}

// Null for an unknown GUID. The copy refers to this manager for login and arming, so it must not
// be used after the manager is gone.
tessel::IAbstractNorvDevice* CSimDeviceManager::CreateDeviceCopy(const std::string& deviceGuid)
{
    const auto device = ByGUID(deviceGuid);
    return device ? HandOut(new CSimDevice(device, *this)) : nullptr;
}

void CSimDeviceManager::RegisterObserver(tessel::IAbstractNorvDeviceManagerObserver* observer)
{
    m_observers.Register(observer);
}

void CSimDeviceManager::UnregisterObserver(tessel::IAbstractNorvDeviceManagerObserver* observer)
{
    m_observers.Unregister(observer);
}

void CSimDeviceManager::RegisterDeviceObserver(tessel::IAbstractNorvDeviceObserver* observer)
{
    m_deviceObservers.Register(observer);
}

void CSimDeviceManager::UnregisterDeviceObserver(tessel::IAbstractNorvDeviceObserver* observer)
{
    m_deviceObservers.Unregister(observer);
}

void CSimDeviceManager::DestroyDeviceCopy(tessel::IAbstractNorvDevice* device)
{
    Release(device);
}

// The login number stands for the device, so a device that is offline cannot be found this way;
// the GUID variants below find it.
bool CSimDeviceManager::GetChannelStruct(tessel::AbstractChannelStruct& record, unsigned int channelNo, int loginId)
{
    const auto channel = ElementByNo(&DeviceData::vecChannels, loginId, channelNo);
    if (!channel)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    record = CSimChannel(channel).ToStruct();
    return true;
}

bool CSimDeviceManager::GetChannelStructsByDeviceGUID(std::vector<tessel::AbstractChannelStruct>& records,
                                                      const std::string& deviceGuid)
{
    const auto device = ByGUID(deviceGuid);
    if (!device)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    records.clear();
    for (const auto& channel : device->vecChannels)
    {
        records.push_back(CSimChannel(channel).ToStruct());
    }
    return true;
}

bool CSimDeviceManager::GetChannelStructs(std::vector<tessel::AbstractChannelStruct>& records, int loginId)
{
    const auto device = ByLogin(loginId);
    if (!device)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    // The login number is turned into the GUID, so both variants give the same records. If the
    // device is removed between the two look-ups, the second one refuses.
    return GetChannelStructsByDeviceGUID(records, device->stored.strGUID);
}

tessel::IAbstractChannel* CSimDeviceManager::CreateChannelCopy(const std::string& channelGuid)
{
    const auto channel = Element(&DeviceData::vecChannels, channelGuid);
    return channel ? HandOut(new CSimChannel(channel)) : nullptr;
}

bool CSimDeviceManager::CreateChannelCopysForListing(std::vector<tessel::IAbstractChannel*>& channels,
                                                     const std::string& deviceGuid)
{
    return ListCopys<CSimChannel>(&DeviceData::vecChannels, channels, deviceGuid);
}

bool CSimDeviceManager::CreateChannelCopys(std::vector<tessel::IAbstractChannel*>& channels,
                                           const std::string& deviceGuid)
{
    return ListCopys<CSimChannel>(&DeviceData::vecChannels, channels, deviceGuid);
}

bool CSimDeviceManager::DestroyChannelCopy(const tessel::IAbstractChannel* channel)
{
    return Release(channel);
}

bool CSimDeviceManager::GetAlarmInputStruct(tessel::AbstractAlarmInputStruct& record, unsigned int inputNo, int loginId)
{
    const auto input = ElementByNo(&DeviceData::vecAlarmInputs, loginId, inputNo);
    if (!input)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    record = CSimAlarmInput(input).ToStruct();
    return true;
}

bool CSimDeviceManager::GetAllAlarmInputStructs(std::vector<tessel::AbstractAlarmInputStruct>& records, int loginId)
{
    const auto device = ByLogin(loginId);
    if (!device)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    records.clear();
    for (const auto& input : device->vecAlarmInputs)
    {
        records.push_back(CSimAlarmInput(input).ToStruct());
    }
    return true;
}

bool CSimDeviceManager::GetWirelessAlarmInputStructs(std::vector<tessel::AbstractAlarmInputStruct>& records,
                                                     int loginId)
{
    // An unknown login gives a null device, which InputsOfType refuses.
    return InputsOfType(records, ByLogin(loginId), kWirelessInput);
}

bool CSimDeviceManager::GetHelpAlarmInputStructs(std::vector<tessel::AbstractAlarmInputStruct>& records, int loginId)
{
    return InputsOfType(records, ByLogin(loginId), kHelpInput);
}

tessel::IAbstractAlarmInput* CSimDeviceManager::FindAlarmInputByGUID(const std::string& alarmInputGuid)
{
    const auto input = Element(&DeviceData::vecAlarmInputs, alarmInputGuid);
    return input ? HandOut(new CSimAlarmInput(input)) : nullptr;
}

bool CSimDeviceManager::CreateAlarmInputCopys(std::vector<tessel::IAbstractAlarmInput*>& inputs,
                                              const std::string& deviceGuid)
{
    return ListCopys<CSimAlarmInput>(&DeviceData::vecAlarmInputs, inputs, deviceGuid);
}

bool CSimDeviceManager::DestroyAlarmInputCopy(const tessel::IAbstractAlarmInput* input)
{
    return Release(input);
}

// Simulated devices have no decode outputs, doors, channel controllers or regions: lists are empty, look-ups
// find nothing.
bool CSimDeviceManager::GetDecodeOutputStruct(tessel::AbstractDecodeOutputStruct&, unsigned int, int)
{
    Refuse(kErrorNoSuchDevice);
    return false;
}

bool CSimDeviceManager::GetDecodeOutputStructs(std::vector<tessel::AbstractDecodeOutputStruct>& records, int loginId)
{
    records.clear();
    // The list is empty in both cases, but an unknown login also fails with a reason, so a caller
    // can tell "none" from "no such device".
    return Known(ByLogin(loginId));
}

// One entry per device kind: the kind, how many are listed and the allowed number. Three cameras
// and one storage server give (0, 3, 256) and (1, 1, 0). Access controllers and alarm hosts have
// categories of their own and are in neither count. Offline devices count too.
bool CSimDeviceManager::GetDeviceCountList(std::vector<std::tuple<unsigned int, unsigned int, unsigned int>>& counts)
{
    // The allowed numbers of the plug-in's own licence, which the simulation does not limit further.
    constexpr unsigned int kEncodeDeviceKind = 0;
    constexpr unsigned int kStorageServerKind = 1;
    constexpr unsigned int kMaxEncodeDevices = 256;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto count = [this](tessel::Device::DeviceCategory category)
    {
        return static_cast<unsigned int>(std::count_if(m_vecDevices.begin(), m_vecDevices.end(),
                                                       [category](const std::shared_ptr<DeviceData>& device)
                                                       { return device->Category() == category; }));
    };
    const unsigned int servers = count(tessel::Device::STORAGE_SERVER);
    counts.clear();
    counts.emplace_back(kEncodeDeviceKind, count(tessel::Device::ENCODE_DEVICE), kMaxEncodeDevices);
    counts.emplace_back(kStorageServerKind, servers, 0U);
    return true;
}

bool CSimDeviceManager::DestroyDecodeOutputCopy(const tessel::IAbstractDecodeOutput*)
{
    // No copy of this kind is ever handed out, so there is none to take back.
    return false;
}

tessel::IAbstractACSDoor* CSimDeviceManager::FindDoorByGUID(const std::string& doorGuid)
{
    const auto door = Element(&DeviceData::vecDoors, doorGuid);
    return door ? HandOut(new CSimACSDoor(door)) : nullptr;
}

// The last parameter is not used: the doors of the device are listed whatever its value.
bool CSimDeviceManager::CreateDoorCopys(std::vector<tessel::IAbstractACSDoor*>& doors, const std::string& deviceGuid,
                                        int)
{
    return ListCopys<CSimACSDoor>(&DeviceData::vecDoors, doors, deviceGuid);
}

bool CSimDeviceManager::DestroyDoorCopy(tessel::IAbstractACSDoor* door)
{
    return Release(door);
}

bool CSimDeviceManager::GetACSDoorStructByGUID(tessel::AbstractACSDoorStruct& record, const std::string& doorGuid)
{
    const auto door = Element(&DeviceData::vecDoors, doorGuid);
    if (!door)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    record = CSimACSDoor(door).ToStruct();
    return true;
}

tessel::IAbstractACSCardReader* CSimDeviceManager::FindCardReaderByGUID(const std::string& cardReaderGuid)
{
    const auto reader = Element(&DeviceData::vecCardReaders, cardReaderGuid);
    return reader ? HandOut(new CSimACSCardReader(reader)) : nullptr;
}

bool CSimDeviceManager::CreateCardReaderCopys(std::vector<tessel::IAbstractACSCardReader*>& readers,
                                              const std::string& deviceGuid)
{
    return ListCopys<CSimACSCardReader>(&DeviceData::vecCardReaders, readers, deviceGuid);
}

bool CSimDeviceManager::DestroyCardReaderCopy(tessel::IAbstractACSCardReader* reader)
{
    return Release(reader);
}

// The vector is a copy, so the caller can walk it without the lock; a device removed meanwhile
// stays alive in it.
std::vector<std::shared_ptr<DeviceData>> CSimDeviceManager::AccessControllers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<DeviceData>> found;
    std::copy_if(m_vecDevices.begin(), m_vecDevices.end(), std::back_inserter(found),
                 [](const std::shared_ptr<DeviceData>& device) { return device->acs.has_value(); });
    return found;
}

tessel::IAbstractController* CSimDeviceManager::FindControllerByGUID(const std::string&)
{
    return nullptr;
}

bool CSimDeviceManager::CreateControllerCopys(std::vector<tessel::IAbstractController*>& controllers,
                                              const std::string& deviceGuid)
{
    controllers.clear();
    return Known(ByGUID(deviceGuid));
}

bool CSimDeviceManager::DestroyControllerCopy(tessel::IAbstractController*)
{
    return false;
}

// Finds the zones of alarm hosts and of access controllers alike, since both are kept in vecZones.
bool CSimDeviceManager::GetRegionStruct(tessel::AbstractRegionStruct& record, unsigned int regionNo, int loginId)
{
    const auto zone = ElementByNo(&DeviceData::vecZones, loginId, regionNo);
    if (!zone)
    {
        Refuse(kErrorNoSuchDevice);
        return false;
    }
    record = ZoneRecord(*zone);
    return true;
}

// An access controller's zones too: their alarms and the access-control event page look them up.
tessel::IAbstractRegion* CSimDeviceManager::FindRegionByGUID(const std::string& regionGuid)
{
    const auto zone = Element(&DeviceData::vecZones, regionGuid);
    return zone ? HandOut(new CSimRegion(zone)) : nullptr;
}

// Only an alarm host's zones are regions of the resource tree; an access controller's stay its own.
bool CSimDeviceManager::CreateRegionCopys(std::vector<tessel::IAbstractRegion*>& regions, const std::string& deviceGuid)
{
    const auto device = ByGUID(deviceGuid);
    // An access controller is a known device with no regions to list, so this succeeds with an
    // empty list; an unknown GUID goes on to ListCopys and is refused there.
    if (device && device->acs)
    {
        regions.clear();
        return true;
    }
    return ListCopys<CSimRegion>(&DeviceData::vecZones, regions, deviceGuid);
}

bool CSimDeviceManager::DestroyRegionCopy(tessel::IAbstractRegion* region)
{
    return Release(region);
}

// Null when no output has the GUID. The copy shares the element's data, so the open state set
// through one copy is seen by the others.
tessel::IAbstractAlarmOutput* CSimDeviceManager::FindAlarmOutputByGUID(const std::string& alarmOutputGuid)
{
    const auto output = Element(&DeviceData::vecAlarmOutputs, alarmOutputGuid);
    return output ? HandOut(new CSimAlarmOutput(output)) : nullptr;
}

bool CSimDeviceManager::CreateAlarmOutputCopys(std::vector<tessel::IAbstractAlarmOutput*>& outputs,
                                               const std::string& deviceGuid, int)
{
    return ListCopys<CSimAlarmOutput>(&DeviceData::vecAlarmOutputs, outputs, deviceGuid);
}

bool CSimDeviceManager::DestroyAlarmOutputCopy(tessel::IAbstractAlarmOutput* output)
{
    return Release(output);
}
} // namespace SimDevice
