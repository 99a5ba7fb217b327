// The camera's IP channel on the loaded storage server: finding it, refilling, removing and adding it, and
// copying the storage-server recording to further cameras.
#include "ui/RecordSchedule/ServerRecordCfg.h"

#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/RecordPlan.h"
#include "ui/RecordSchedule/ServerRecordTypes.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tessel
{
namespace
{
using ServerRecord::kChannelsPerGroup;
using Groups = QVector<tagDAXO_IPPARACFG_V40>;

enum class Kind
{
    CVR,
    NVR256,
    Other,
};

Kind KindOf(const CRecordScheduleParameter& store)
{
    return store.m_bCVR ? Kind::CVR : store.m_b256NVR ? Kind::NVR256 : Kind::Other;
}

// Bytes cleared when an entry of that form is removed, from the fourth byte on.
std::size_t ClearLength(int form)
{
    switch (form)
    {
    case 0:
        return 36;
    case 1:
        return 492;
    case 2:
        return 298;
    case 3:
        return 440;
    case 5:
        return 216;
    default:
        return 0;
    }
}

template <class T, std::size_t N> std::string Text(const T (&field)[N])
{
    const char* bytes = reinterpret_cast<const char*>(field);
    return std::string(bytes, strnlen(bytes, N));
}

template <class T, std::size_t N> void Put(T (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

template <class T, std::size_t N> unsigned short PutCounted(T (&field)[N], const std::string& text)
{
    Put(field, text);
    return static_cast<unsigned short>(std::min(N, text.size()));
}

// What the table entries are compared with and filled from. Credentials stay in here and in the tables.
struct Camera
{
    int mode = 0;
    std::string address;
    unsigned short devicePort = 0;
    unsigned short channelPort = 0;
    int channel = -1;
    std::string user;
    std::string password;
    std::string registration;
    int transProtocol = 0;
    int transMode = 0;
    bool sms = false;
    std::string smsAddress;
    unsigned short smsPort = 0;
    int transmitType = 0;
};

Camera ViewOf(const CameraParameterStruct& record)
{
    Camera camera;
    camera.mode = record.stLoginParam.iLoginMode;
    camera.address = record.stLoginParam.strAddress;
    camera.devicePort = record.stLoginParam.usPort;
    camera.channelPort = record.stCamera.usPort;
    camera.channel = record.stCamera.iChannelNo;
    camera.user = record.stLoginParam.strUserName;
    camera.password = record.stLoginParam.strPassword;
    camera.registration = record.stLoginParam.strDeviceIdentify;
    camera.transProtocol = static_cast<int>(record.stCamera.eProtocolType);
    camera.transMode = static_cast<int>(record.stCamera.eStreamType);
    camera.sms = record.nSMSID != -1;
    camera.smsAddress = record.stStreamMediaServer.strAddress;
    camera.smsPort = record.stStreamMediaServer.usPort;
    camera.transmitType = static_cast<int>(record.stStreamMediaServer.eProtocolType);
    return camera;
}

bool SameChannel(unsigned char entryChannel, const Camera& camera)
{
    return static_cast<int>(entryChannel) == camera.channel;
}

template <class V4, class V6> bool SameIP(const std::string& address, const V4& v4, const V6& v6)
{
    return address == Text(v4) || address == Text(v6);
}

enum class IPKind
{
    V4,
    V6,
    None,
};

IPKind IPKindOf(const std::string& address)
{
    const QString text = OxelGUIToolkit::ConvertToUnicode(address.c_str());
    return OxelGUIToolkit::ParseIp4(text) ? IPKind::V4 : OxelGUIToolkit::ParseIpv6(text) ? IPKind::V6 : IPKind::None;
}

// An IP address into its field; a text that is no address is not stored.
template <class V4, class V6> void PutIP(V4& v4, V6& v6, const std::string& address)
{
    Put(v4, std::string());
    Put(v6, std::string());
    switch (IPKindOf(address))
    {
    case IPKind::V4:
        Put(v4, address);
        break;
    case IPKind::V6:
        Put(v6, address);
        break;
    case IPKind::None:
        break;
    }
}

// An address into the IP fields, or else the domain field.
template <class V4, class V6, class Domain> void PutAddress(V4& v4, V6& v6, Domain& domain, const std::string& address)
{
    Put(domain, std::string());
    PutIP(v4, v6, address);
    if (IPKindOf(address) == IPKind::None)
        Put(domain, address);
}

int IDOf(Kind kind, const tagDAXO_STREAM_MODE& entry)
{
    const auto& info = entry.uGetStream.struChanInfo;
    return kind == Kind::Other ? info.byDeviceID : info.byDeviceIDHigh * 256 + info.byDeviceID;
}

// The ID a device record is named by in a form-0 entry.
int IDOfRecord(Kind kind, int group, int record)
{
    return kind == Kind::Other ? record + 1 : kChannelsPerGroup * group + record + 1;
}

// Where the device record that a form-0 entry names lies, by the server kind's rule; false when its ID is out
// of range.
bool NamedRecord(const Groups& groups, Kind kind, int group, int entry, int& recordGroup, int& record)
{
    const int id = IDOf(kind, groups[group].struStreamMode[entry]);
    switch (kind)
    {
    case Kind::CVR:
        if (id < kChannelsPerGroup * group + 1 || id > kChannelsPerGroup * group + kChannelsPerGroup)
            return false;
        recordGroup = group;
        record = entry;
        return true;
    case Kind::NVR256:
        if (id < 1 || id > kChannelsPerGroup * groups.size())
            return false;
        recordGroup = (id - 1) / kChannelsPerGroup;
        record = (id - 1) % kChannelsPerGroup;
        return true;
    case Kind::Other:
        if (id < 1 || id > kChannelsPerGroup)
            return false;
        recordGroup = group;
        record = id - 1;
        return true;
    }
    return false;
}

bool IsDevice(const tagDAXO_IPDEVINFO_V31& record, const std::string& address)
{
    return address == Text(record.sIpV4) || address == Text(record.sIpV6) || address == Text(record.byDomain);
}

// The identity of the camera in an entry, without credentials and stream media server.
bool Describes(const Groups& groups, Kind kind, int group, int index, const Camera& camera)
{
    const tagDAXO_STREAM_MODE& entry = groups[group].struStreamMode[index];
    switch (entry.byGetStreamType)
    {
    case 0:
    {
        int recordGroup = 0;
        int record = 0;
        if (camera.mode != 0 || !NamedRecord(groups, kind, group, index, recordGroup, record))
            return false;
        const tagDAXO_IPDEVINFO_V31& device = groups[recordGroup].struIPDevInfo[record];
        return device.byEnable == 1 && SameChannel(entry.uGetStream.struChanInfo.byChannel, camera) &&
               device.wDVRPort == camera.channelPort && IsDevice(device, camera.address);
    }
    case 1:
    {
        const auto& url = entry.uGetStream.struStreamMediaUrl;
        return camera.mode == 0 && SameChannel(url.byChannel, camera) && url.wDVRPort == camera.channelPort &&
               (SameIP(camera.address, url.sIpV4, url.sIpV6) || camera.address == Text(url.byDomain));
    }
    case 2:
    {
        const auto& ddns = entry.uGetStream.struDDNSStream;
        return camera.mode == 2 && SameChannel(ddns.byChannel, camera) && ddns.wIPServerPort == camera.devicePort &&
               SameIP(camera.address, ddns.sIPServerIpV4, ddns.sIPServerIpV6) &&
               (camera.registration == Text(ddns.byDevName) || camera.registration == Text(ddns.byDeviceIdentify));
    }
    case 3:
    {
        const auto& pu = entry.uGetStream.struPUStream;
        return camera.mode == 2 && SameChannel(pu.byChannel, camera) && pu.wDVRPort == camera.channelPort &&
               SameIP(camera.address, pu.sIPServerIpV4, pu.sIPServerIpV6) &&
               (camera.registration == Text(pu.byDevName) || camera.registration == Text(pu.bySerialNumber));
    }
    case 5:
    {
        const auto& hk = entry.uGetStream.struHkDDNSStream;
        return camera.mode == 3 && SameChannel(hk.byChannel, camera) && hk.wPort == camera.devicePort &&
               camera.address == Text(hk.byDDNSDomain) &&
               (camera.registration == Text(hk.byDeviceIdentify) || camera.registration == Text(hk.bySerialNumber));
    }
    default:
        return false;
    }
}

template <class Record> bool SameCredentials(const Record& record, const Camera& camera)
{
    return Text(record.sUserName) == camera.user && Text(record.sPassword) == camera.password;
}

template <class Record> bool SameStreamMedia(const Record& record, const Camera& camera)
{
    return record.wStreamMediaPort == camera.smsPort &&
           SameIP(camera.smsAddress, record.sStreamMediaIpV4, record.sStreamMediaIpV6) &&
           record.byTransmitType == camera.transmitType;
}

void FillDevice(tagDAXO_IPDEVINFO_V31& device, const Camera& camera)
{
    device.byEnable = 1;
    device.byProType = 0;
    device.byEnableQuickAdd = 0;
    Put(device.sUserName, camera.user);
    Put(device.sPassword, camera.password);
    PutAddress(device.sIpV4, device.sIpV6, device.byDomain, camera.address);
    device.wDVRPort = camera.devicePort;
}

// Fills an entry of the forms 5, 2, 3 and 1 from the camera; false for a camera of form 0 (filled by the
// caller) or of no form (the entry is left as it is).
bool FillOtherForm(tagDAXO_STREAM_MODE& entry, const Camera& camera, bool& form0)
{
    form0 = false;
    if (!camera.sms && camera.mode == 3)
    {
        entry.byGetStreamType = 5;
        auto& hk = entry.uGetStream.struHkDDNSStream;
        hk.byEnable = 1;
        Put(hk.byDDNSDomain, camera.address);
        hk.wPort = camera.devicePort;
        hk.wAliasLen = PutCounted(hk.byDeviceIdentify, camera.registration);
        Put(hk.bySerialNumber, std::string());
        hk.wSerialLen = 0;
        Put(hk.sUserName, camera.user);
        Put(hk.sPassword, camera.password);
        hk.byChannel = static_cast<unsigned char>(camera.channel);
        return true;
    }
    if (!camera.sms && camera.mode == 2)
    {
        entry.byGetStreamType = 2;
        auto& ddns = entry.uGetStream.struDDNSStream;
        ddns.byEnable = 1;
        PutIP(ddns.sIPServerIpV4, ddns.sIPServerIpV6, camera.address);
        ddns.wIPServerPort = camera.devicePort;
        ddns.wDevNameLen = PutCounted(ddns.byDevName, camera.registration);
        ddns.wSerialLen = PutCounted(ddns.byDeviceIdentify, camera.registration);
        Put(ddns.sUserName, camera.user);
        Put(ddns.sPassword, camera.password);
        ddns.byChannel = static_cast<unsigned char>(camera.channel);
        return true;
    }
    if (camera.sms && camera.mode == 2)
    {
        entry.byGetStreamType = 3;
        auto& pu = entry.uGetStream.struPUStream;
        pu.byEnable = 1;
        pu.wStreamMediaPort = camera.smsPort;
        pu.byTransmitType = static_cast<unsigned char>(camera.transmitType);
        PutIP(pu.sStreamMediaIpV4, pu.sStreamMediaIpV6, camera.smsAddress);
        PutIP(pu.sIPServerIpV4, pu.sIPServerIpV6, camera.address);
        pu.wIPServerPort = camera.devicePort;
        pu.wDVRPort = camera.channelPort;
        pu.byChannel = static_cast<unsigned char>(camera.channel);
        pu.byTransProtocol = static_cast<unsigned char>(camera.transProtocol);
        pu.byTransMode = static_cast<unsigned char>(camera.transMode);
        pu.byFactoryType = 0;
        Put(pu.sUserName, camera.user);
        Put(pu.sPassword, camera.password);
        pu.wDevNameLen = PutCounted(pu.byDevName, camera.registration);
        pu.wSerialLen = PutCounted(pu.bySerialNumber, camera.registration);
        return true;
    }
    if (camera.sms && camera.mode == 0)
    {
        entry.byGetStreamType = 1;
        auto& url = entry.uGetStream.struStreamMediaUrl;
        url.byValid = 1;
        url.wStreamMediaPort = camera.smsPort;
        url.byTransmitType = static_cast<unsigned char>(camera.transmitType);
        PutIP(url.sStreamMediaIpV4, url.sStreamMediaIpV6, camera.smsAddress);
        PutAddress(url.sIpV4, url.sIpV6, url.byDomain, camera.address);
        url.wDVRPort = camera.devicePort;
        url.byChannel = static_cast<unsigned char>(camera.channel);
        url.byTransProtocol = static_cast<unsigned char>(camera.transProtocol);
        url.byTransMode = static_cast<unsigned char>(camera.transMode);
        url.byFactoryType = 0;
        Put(url.sUserName, camera.user);
        Put(url.sPassword, camera.password);
        return true;
    }
    form0 = !camera.sms && camera.mode == 0;
    return false;
}

void SetID(tagDAXO_STREAM_MODE& entry, Kind kind, int id, int channel)
{
    auto& info = entry.uGetStream.struChanInfo;
    info.byDeviceID = static_cast<unsigned char>(id & 0xFF);
    if (kind != Kind::Other)
        info.byDeviceIDHigh = static_cast<unsigned char>((id >> 8) & 0xFF);
    info.byChannel = static_cast<unsigned char>(channel);
}

// What the scan of the device records found for a form-0 camera.
struct DeviceScan
{
    bool present = false; // an entry already names the device with the camera's channel
    int presentGroup = -1;
    int presentEntry = -1;
    int presentRecord = -1;
    int deviceRecord = -1; // the camera's device among the records of the working group
    int freeRecord = -1;   // the first free record of the working group
};

// A record is found in the working group only: an ID of one byte, and a CVR's or 256-channel NVR's range, name
// records of the entry's own group.
DeviceScan ScanDevices(const Groups& groups, Kind kind, int workingGroup, const Camera& camera)
{
    DeviceScan scan;
    for (int g = 0; g < groups.size(); ++g)
    {
        for (int i = 0; i < kChannelsPerGroup; ++i)
        {
            const tagDAXO_IPDEVINFO_V31& device = groups[g].struIPDevInfo[i];
            if (g == workingGroup && scan.freeRecord < 0 && device.byEnable == 0)
                scan.freeRecord = i;
            if (device.wDVRPort != camera.devicePort || !IsDevice(device, camera.address))
                continue;
            for (int e = 0; e < kChannelsPerGroup && !scan.present; ++e)
            {
                const tagDAXO_STREAM_MODE& entry = groups[g].struStreamMode[e];
                if (entry.byGetStreamType == 0 && SameChannel(entry.uGetStream.struChanInfo.byChannel, camera) &&
                    IDOf(kind, entry) == IDOfRecord(kind, g, i))
                {
                    scan.present = true;
                    scan.presentGroup = g;
                    scan.presentEntry = e;
                    scan.presentRecord = i;
                }
            }
            if (g == workingGroup)
                scan.deviceRecord = i;
        }
    }
    return scan;
}

// Names a new device record from the entry. A CVR entry uses the record at its own index, so it is named by
// that record's ID; elsewhere the entry names the free record.
bool UseFreeRecord(tagDAXO_IPPARACFG_V40& working, Kind kind, int group, int index, const DeviceScan& scan,
                   const Camera& camera)
{
    if (scan.freeRecord < 0)
        return false;
    const int record = kind == Kind::CVR ? index : scan.freeRecord;
    SetID(working.struStreamMode[index], kind, IDOfRecord(kind, group, record), camera.channel);
    FillDevice(working.struIPDevInfo[record], camera);
    return true;
}
} // namespace

bool CServerRecordCfg::MatchServerChannelNo(const CameraParameterStruct& record, int& channel) const
{
    const CRecordScheduleParameter& store = *ParameterStore();
    const Camera camera = ViewOf(record);
    const Kind kind = KindOf(store);
    for (int g = 0; g < store.m_vecGroupIPParaCfg.size(); ++g)
    {
        for (int e = 0; e < kChannelsPerGroup; ++e)
        {
            if (Describes(store.m_vecGroupIPParaCfg, kind, g, e, camera))
            {
                channel = ServerRecord::ChannelAt(store, g, e);
                return true;
            }
        }
    }
    return false;
}

bool CServerRecordCfg::IsCameraInfoChanged(const CameraParameterStruct& record)
{
    // Without a loaded server there is nothing the camera's information could differ from.
    if (m_strServerGUID.empty())
        return false;
    const CRecordScheduleParameter& store = *ParameterStore();
    int group = 0;
    int index = 0;
    if (!ServerRecord::PositionOf(store, m_iServerChannel, group, index))
        return true;
    const Camera camera = ViewOf(record);
    const Groups& groups = store.m_vecGroupIPParaCfg;
    const tagDAXO_STREAM_MODE& entry = groups[group].struStreamMode[index];
    const bool identity = Describes(groups, KindOf(store), group, index, camera);
    switch (entry.byGetStreamType)
    {
    case 0:
    {
        int recordGroup = 0;
        int device = 0;
        return camera.sms || !identity || !NamedRecord(groups, KindOf(store), group, index, recordGroup, device) ||
               !SameCredentials(groups[recordGroup].struIPDevInfo[device], camera);
    }
    case 1:
    {
        const auto& url = entry.uGetStream.struStreamMediaUrl;
        return !camera.sms || !SameStreamMedia(url, camera) || !identity || !SameCredentials(url, camera) ||
               url.byTransProtocol != camera.transProtocol || url.byTransMode != camera.transMode;
    }
    case 2:
        return camera.sms || !identity || !SameCredentials(entry.uGetStream.struDDNSStream, camera);
    case 3:
    {
        const auto& pu = entry.uGetStream.struPUStream;
        return !camera.sms || !SameStreamMedia(pu, camera) || !identity || pu.byTransProtocol != camera.transProtocol ||
               pu.byTransMode != camera.transMode || !SameCredentials(pu, camera);
    }
    case 5:
        return camera.sms || !identity || !SameCredentials(entry.uGetStream.struHkDDNSStream, camera);
    default:
        return false;
    }
}

bool CServerRecordCfg::RemoveStorageServerChannel(int channel) const
{
    CRecordScheduleParameter& store = *ParameterStore();
    int group = 0;
    int index = 0;
    if (!ServerRecord::PositionOf(store, channel, group, index))
        return false;
    Groups& groups = store.m_vecGroupIPParaCfg;
    const Kind kind = KindOf(store);
    tagDAXO_STREAM_MODE& entry = groups[group].struStreamMode[index];
    const int form = entry.byGetStreamType;
    entry.byGetStreamType = 0;
    const std::size_t length = ClearLength(form);
    if (length == 0)
        return false;
    int recordGroup = -1;
    int record = -1;
    // Only a record of the entry's own group is the entry's to clear.
    const bool named =
        form == 0 && NamedRecord(groups, kind, group, index, recordGroup, record) && recordGroup == group;
    const int id = IDOf(kind, entry);
    std::memset(&entry.uGetStream, 0, length);
    if (!named)
        return true;
    if (kind == Kind::Other)
    {
        for (int e = 0; e < kChannelsPerGroup; ++e)
        {
            const tagDAXO_STREAM_MODE& other = groups[group].struStreamMode[e];
            if (e != index && other.byGetStreamType == 0 && IDOf(kind, other) == id)
                return true;
        }
    }
    std::memset(&groups[group].struIPDevInfo[record], 0, sizeof(tagDAXO_IPDEVINFO_V31));
    return true;
}

bool CServerRecordCfg::CheckStorageServerMaxChannels(int deviceType) const
{
    const CRecordScheduleParameter& store = *ParameterStore();
    int used = 0;
    for (const tagDAXO_IPPARACFG_V40& table : store.m_vecGroupIPParaCfg)
    {
        for (const tagDAXO_STREAM_MODE& entry : table.struStreamMode)
        {
            const int form = entry.byGetStreamType;
            const auto& info = entry.uGetStream.struChanInfo;
            if (form == 1 || form == 2 || form == 3 || form == 5)
                ++used;
            else if (form == 0 && deviceType == ServerRecord::kSwitchServerType && info.byDeviceID != 0)
                ++used;
            else if (form == 0 && (deviceType == ServerRecord::kCVRType || deviceType == ServerRecord::k256NVRType) &&
                     (info.byDeviceID != 0 || info.byDeviceIDHigh != 0))
                ++used;
        }
    }
    if (deviceType == ServerRecord::kSwitchServerType)
        return used >= 64;
    if (deviceType == ServerRecord::kCVRType || deviceType == ServerRecord::k256NVRType)
        return used >= 1024;
    return false;
}

bool CServerRecordCfg::AddChannelToStorageServer(const CameraParameterStruct& camera, int& channel)
{
    bool changed = false;
    return AddChannel(camera, channel, changed);
}

bool CServerRecordCfg::AddChannel(const CameraParameterStruct& record, int& channel, bool& changed)
{
    changed = false;
    CRecordScheduleParameter& store = *ParameterStore();
    Groups& groups = store.m_vecGroupIPParaCfg;
    if (groups.isEmpty())
        return false;
    const Kind kind = KindOf(store);
    const long long firstFree = static_cast<long long>(groups[0].dwStartDChan) - 1;
    int group = -1;
    int index = -1;
    for (int g = 0; g < groups.size() && group < 0; ++g)
    {
        for (int e = 0; e < kChannelsPerGroup; ++e)
        {
            const tagDAXO_STREAM_MODE& entry = groups[g].struStreamMode[e];
            const auto& info = entry.uGetStream.struChanInfo;
            const bool free = kind == Kind::Other ? e >= firstFree && info.byDeviceID == 0
                                                  : info.byDeviceID == 0 && info.byDeviceIDHigh == 0;
            if (entry.byGetStreamType == 0 && free)
            {
                group = g;
                index = e;
                break;
            }
        }
    }
    if (group < 0)
        return false;

    const Camera camera = ViewOf(record);
    tagDAXO_IPPARACFG_V40 working = groups[group];
    tagDAXO_STREAM_MODE& entry = working.struStreamMode[index];
    bool form0 = false;
    if (!FillOtherForm(entry, camera, form0) && form0)
    {
        const DeviceScan scan = ScanDevices(groups, kind, group, camera);
        if (scan.present)
        {
            channel = ServerRecord::ChannelAt(store, scan.presentGroup, scan.presentEntry);
            return true;
        }
        entry.byGetStreamType = 0;
        if (kind == Kind::Other && scan.deviceRecord >= 0)
            SetID(entry, kind, IDOfRecord(kind, group, scan.deviceRecord), camera.channel);
        else if (UseFreeRecord(working, kind, group, index, scan, camera))
        {
            if (kind != Kind::Other)
                entry.uGetStream.struChanInfo.byEnable = 1;
        }
        else
        {
            // No device record can name the camera: an entry without an ID would not record it.
            return false;
        }
    }
    changed = std::memcmp(&working, &groups[group], sizeof(working)) != 0;
    groups[group] = working;
    channel = ServerRecord::ChannelAt(store, group, index);
    return true;
}

bool CServerRecordCfg::SetChannelToStorageServer(const CameraParameterStruct& record, int channel)
{
    CRecordScheduleParameter& store = *ParameterStore();
    int group = 0;
    int index = 0;
    if (!ServerRecord::PositionOf(store, channel, group, index))
        return false;
    Groups& groups = store.m_vecGroupIPParaCfg;
    const Kind kind = KindOf(store);
    const Camera camera = ViewOf(record);
    tagDAXO_IPPARACFG_V40 working = groups[group];
    tagDAXO_STREAM_MODE& entry = working.struStreamMode[index];
    const int formerForm = entry.byGetStreamType;
    bool form0 = false;
    tagDAXO_STREAM_MODE refilled = entry;
    // An entry that changes its form keeps nothing of the former one.
    std::memset(&refilled.uGetStream, 0, sizeof(refilled.uGetStream));
    if (FillOtherForm(refilled, camera, form0))
    {
        if (refilled.byGetStreamType != formerForm)
            entry = refilled;
        else
            FillOtherForm(entry, camera, form0);
    }
    else if (form0)
    {
        if (formerForm != 0)
            std::memset(&entry.uGetStream, 0, sizeof(entry.uGetStream));
        entry.byGetStreamType = 0;
        const DeviceScan scan = ScanDevices(groups, kind, group, camera);
        if (scan.present)
        {
            if (scan.presentGroup == group)
            {
                Put(working.struIPDevInfo[scan.presentRecord].sUserName, camera.user);
                Put(working.struIPDevInfo[scan.presentRecord].sPassword, camera.password);
            }
        }
        else if (kind == Kind::Other && scan.deviceRecord >= 0)
        {
            entry.uGetStream.struChanInfo.byEnable = 1;
            SetID(entry, kind, IDOfRecord(kind, group, scan.deviceRecord), camera.channel);
            Put(working.struIPDevInfo[scan.deviceRecord].sUserName, camera.user);
            Put(working.struIPDevInfo[scan.deviceRecord].sPassword, camera.password);
        }
        else if (UseFreeRecord(working, kind, group, index, scan, camera))
        {
            entry.uGetStream.struChanInfo.byEnable = 1;
        }
    }
    groups[group] = working;
    return true;
}

namespace
{
// A run of changes to one IP channel table, written once when the run moves on.
class GroupWriter
{
public:
    explicit GroupWriter(CRecordScheduleParameter& store) : m_store(store) {}
    // Writes the pending table first when `group` or `login` differ from it.
    bool Change(int login, int group)
    {
        if (m_group >= 0 && (m_group != group || m_login != login) && !Flush())
            return false;
        m_login = login;
        m_group = group;
        return true;
    }
    bool Flush()
    {
        const int group = m_group;
        m_group = -1;
        return group < 0 || m_store.SetStorageServerParameter(m_login, group);
    }

private:
    CRecordScheduleParameter& m_store;
    int m_login = -1;
    int m_group = -1;
};

// What a copy lends out of the store while it reads other servers and other status groups; given back on
// every return.
class KeptServerBlock
{
public:
    explicit KeptServerBlock(CRecordScheduleParameter& store)
        : m_store(store), m_bCVR(store.m_bCVR), m_b256NVR(store.m_b256NVR), m_nGroups(store.m_nIPGroupCount),
          m_nChannels(store.m_nIPChannelCount), m_first(store.m_ipParaCfgV40), m_groups(store.m_vecGroupIPParaCfg),
          m_status(store.m_chanGroupRecordStatus)
    {
    }
    ~KeptServerBlock()
    {
        if (m_bTablesLent)
            PutTablesBack();
        m_store.m_chanGroupRecordStatus = m_status;
    }
    KeptServerBlock(const KeptServerBlock&) = delete;
    KeptServerBlock& operator=(const KeptServerBlock&) = delete;

    void PutTablesBack()
    {
        m_store.m_bCVR = m_bCVR;
        m_store.m_b256NVR = m_b256NVR;
        m_store.m_nIPGroupCount = m_nGroups;
        m_store.m_nIPChannelCount = m_nChannels;
        m_store.m_ipParaCfgV40 = m_first;
        m_store.m_vecGroupIPParaCfg = m_groups;
        m_bTablesLent = false;
    }

private:
    CRecordScheduleParameter& m_store;
    bool m_bTablesLent = true;
    bool m_bCVR;
    bool m_b256NVR;
    int m_nGroups;
    int m_nChannels;
    tagDAXO_IPPARACFG_V40 m_first;
    Groups m_groups;
    tagDAXO_CHAN_GROUP_RECORD_STATUS m_status;
};

QString CameraLine(const CameraParameterStruct& camera, const QString& text)
{
    return "\n" + QString::fromLocal8Bit(camera.stCamera.strCameraName.c_str()) + ": " + text;
}
} // namespace

bool CServerRecordCfg::CopyParameter(const QList<CameraParameterStruct>& cameras, const std::string& guid)
{
    m_strErrorInfo.clear();
    if (cameras.isEmpty())
        return true;
    CRecordScheduleParameter& store = *ParameterStore();
    if (m_bAdvanceChanged)
        RecordPlan::WriteAdvance(store.m_serverRecordV40, AdvanceValues());
    // The kept tables are the new server's only when the current camera was saved to it.
    if (!guid.empty() && guid != m_strServerGUID)
    {
        tessel::AbstractNorvDeviceStruct server;
        if (!GetStorageServer(guid, server))
            return false;
        m_iStatusGroup = -1;
        if (!LoadServer(guid, server))
            return false;
    }
    KeptServerBlock kept(store);
    const int keptStatusGroup = m_iStatusGroup;

    std::vector<CameraParameterStruct> targets(cameras.begin(), cameras.end());
    std::stable_sort(targets.begin(), targets.end(),
                     [](const CameraParameterStruct& left, const CameraParameterStruct& right)
                     { return left.strStorageServerGUID < right.strStorageServerGUID; });

    QString collected;
    GroupWriter writer(store);
    std::string loaded;
    bool usable = false;
    int loadedLogin = -1;
    for (const CameraParameterStruct& target : targets)
    {
        if (target.strStorageServerGUID.empty() || target.strStorageServerGUID == guid)
            continue;
        if (target.strStorageServerGUID != loaded || loaded.empty())
        {
            if (!writer.Flush())
            {
                m_strErrorInfo = DeviceErrorText();
                return false;
            }
            loaded = target.strStorageServerGUID;
            tessel::AbstractNorvDeviceStruct previous;
            usable = GetStorageServer(loaded, previous);
            if (usable)
            {
                ServerRecord::ClearServerBlock(store);
                loadedLogin = previous.iUserID;
                usable = store.GetStorageServerParameter(previous.iUserID, previous.iDeviceType);
                if (!usable)
                    collected = DeviceErrorText();
            }
        }
        int channel = -1;
        if (!usable || !MatchServerChannelNo(target, channel) || !RemoveStorageServerChannel(channel))
            continue;
        if (!writer.Change(loadedLogin, ServerRecord::TableGroupOf(store, channel)))
        {
            m_strErrorInfo = DeviceErrorText();
            return false;
        }
    }
    if (!writer.Flush())
    {
        m_strErrorInfo = DeviceErrorText();
        return false;
    }
    if (guid.empty())
    {
        m_strErrorInfo = collected;
        return collected.isEmpty();
    }

    tessel::AbstractNorvDeviceStruct server;
    if (!GetStorageServer(guid, server))
        return false;
    kept.PutTablesBack();
    std::vector<int> channels(targets.size(), -1);
    std::vector<bool> refused(targets.size(), false);
    for (std::size_t i = 0; i < targets.size(); ++i)
    {
        int channel = -1;
        if (MatchServerChannelNo(targets[i], channel))
        {
            channels[i] = channel;
            continue;
        }
        if (CheckStorageServerMaxChannels(server.iDeviceType))
        {
            refused[i] = true;
            continue;
        }
        bool changed = false;
        if (!AddChannel(targets[i], channel, changed))
        {
            // No entry or device record is free for it: the server has no room, whatever its count says.
            refused[i] = true;
            continue;
        }
        channels[i] = channel;
        if (changed && !writer.Change(server.iUserID, ServerRecord::TableGroupOf(store, channel)))
        {
            m_strErrorInfo = DeviceErrorText();
            return false;
        }
    }
    if (!writer.Flush())
    {
        m_strErrorInfo = DeviceErrorText();
        return false;
    }

    const bool cvr = server.iDeviceType == ServerRecord::kCVRType;
    for (std::size_t i = 0; i < targets.size(); ++i)
    {
        const int channel = channels[i];
        if (channel < 0)
            continue;
        bool written = !cvr || ReadStatusGroup(server.iUserID, channel);
        if (written && cvr)
            MarkRelatedHD(channel);
        written = written && store.SetServerChannelRecordParemeter(server.iUserID, channel, cvr);
        if (written && server.iDeviceType == ServerRecord::kSwitchServerType)
            written = store.SetServerChannelSwitchParameter(server.iUserID, channel);
        if (!written)
            collected += CameraLine(targets[i], DeviceErrorText());
    }
    // The store keeps the current camera's group record status.
    m_iStatusGroup = keptStatusGroup;
    for (std::size_t i = 0; i < targets.size(); ++i)
    {
        if (refused[i])
            collected += CameraLine(targets[i], ServerRecord::ErrorText(ServerRecord::kErrorNoFreeChannel));
    }
    m_strErrorInfo = collected;
    return collected.isEmpty();
}
} // namespace Tessel
