/*
 * Carries one alarm's pictures to the storage server and hands on their URLs as a single text. A
 * task first finds the server's login and channel for the camera, then opens store handles;
 * polling reads those handles and, when the deciding one is done, joins the URLs with "##" and
 * pushes the text. The finishing step frees the pictures, closes the handles and withdraws the
 * waiting entry if nothing was pushed. The base class holds the handles and the delivered flag,
 * while the derived classes differ in where the picture bytes come from. A handle of -1 means none
 * throughout.
 */
#include "logical/Alarm/UploadAlarm.h"

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Alarm/Internal/AlarmPictrueHelper.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractChannel.h>

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Log.h>

#include <cstring>
#include <memory>

namespace tessel
{
namespace
{
constexpr const char* kLogCategory = "AlarmImageUploader";
constexpr int kIPDevices = 64;
constexpr int kStateDone = 1;

// A copy of the task's device-layer channel, given back when it goes.
class CChannelCopy
{
public:
    CChannelCopy(const std::string& channelGUID, const std::string& pluginID)
        : m_pChannel(Tamber::CSingleton<CInterfaceSet>::Instance()->CreateChannelCopyByID(channelGUID, pluginID))
    {
    }
    ~CChannelCopy()
    {
        if (m_pChannel != nullptr)
        {
            Tamber::CSingleton<CInterfaceSet>::Instance()->DestroyChannelCopy(m_pChannel);
        }
    }
    // A second owner would give the same channel back twice.
    CChannelCopy(const CChannelCopy&) = delete;
    CChannelCopy& operator=(const CChannelCopy&) = delete;

    // The pointer is null when no copy could be made, so callers test it first. It must not be
    // kept beyond the life of this object.
    IAbstractChannel* Get() const { return m_pChannel; }

private:
    IAbstractChannel* m_pChannel;
};

// A fixed-size text field: up to its first zero byte, or whole.
std::string FieldText(const void* field, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(field);
    // The search stops at the field's size because a full field has no zero byte. In a 16-byte
    // field, "cam1" followed by a zero gives 4 characters; 16 non-zero bytes give all 16.
    const void* end = std::memchr(bytes, '\0', size);
    return std::string(bytes, end != nullptr ? static_cast<const char*>(end) - bytes : size);
}

// An empty text names nothing: it matches no empty field.
bool SameText(const std::string& value, const void* field, std::size_t size)
{
    return !value.empty() && value == FieldText(field, size);
}

bool SameAddress(const std::string& address, const char* ipV4, const char* ipV6, const unsigned char* domain)
{
    // The parameters are bare pointers without their array sizes, so the widths 16, 128 and 64 are
    // written out and must not exceed the fields that callers pass. One matching form of the
    // address is enough.
    return SameText(address, ipV4, 16) || SameText(address, ipV6, 128) || SameText(address, domain, 64);
}
} // namespace

CUploadAlarm::CUploadAlarm(const std::string& pluginID, unsigned int alarmID, const std::string& objectGUID,
                           unsigned int pulseNo, const std::string& channelGUID)
    : m_strPluginID(pluginID), m_uiAlarmID(alarmID), m_strObjectGUID(objectGUID), m_uiPulseNo(pulseNo),
      m_strChannelGUID(channelGUID)
{
}

CUploadAlarm::~CUploadAlarm() = default;

// The base task has nothing to upload and ends at once; the derived classes supply the real work.
bool CUploadAlarm::UploadPic()
{
    return false;
}

// Only the two-picture task overrides this, so a task with sub-pictures also reports 1.
int CUploadAlarm::GetPicCount()
{
    return 1;
}

bool CUploadAlarm::FinisUploadPic()
{
    return false;
}

// Sub-picture handles are not looked at: they are opened only after the first picture has its
// handle.
bool CUploadAlarm::HasStoreHandle()
{
    return m_iStoreHandle != -1 || m_iStoreHandle2 != -1;
}

// Gets from the camera to its storage server, then to the server's channel for that camera, and
// last asks whether this channel takes alarm pictures. Both outputs are written together at the
// end, so on false the caller's values are unchanged.
bool CUploadAlarm::CanStorePic2Server(unsigned int& channelNo, int& userID)
{
    const CChannelCopy channel(m_strChannelGUID, m_strPluginID);
    if (channel.Get() == nullptr)
    {
        return false;
    }
    const std::string serverGUID = channel.Get()->GetStorageServerGUID();
    AbstractNorvDeviceStruct server;
    if (!Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, serverGUID))
    {
        TLOG_ERROR(kLogCategory, "GetAbstractDeviceStructByDeviceGUID failed. StorageServer GUID: %s.",
                   serverGUID.c_str());
        return false;
    }
    const int serverUserID = server.iUserID;
    const unsigned int serverChannel = GetChannelNoInStorageServer(channel.Get(), serverUserID);
    if (!IsSupportAlarmImage(serverChannel, serverUserID))
    {
        TLOG_ERROR(kLogCategory, "Is Not SupportAlarmImage,  DeviceName : %s, ChannelId: %d, ",
                   channel.Get()->GetDeviceName().c_str(), channel.Get()->GetChannelNo());
        return false;
    }
    channelNo = serverChannel;
    userID = serverUserID;
    return true;
}

// Reads the server's table of IP channels and looks for the slot whose source is this camera. The
// first match wins, and the slot index is added to the server's first digital channel number.
unsigned int CUploadAlarm::GetChannelNoInStorageServer(IAbstractChannel* channel, int userID)
{
    const int cameraChannel = channel->GetChannelNo();
    const LoginParam login = channel->GetLoginParam();
    const std::string serial = channel->GetSN();

    const auto config = std::make_unique<tagDAXO_IPPARACFG_V40>();
    std::memset(config.get(), 0, sizeof(*config));
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(userID, DAXO_GET_IPPARACFG_V40, 0, config.get(), sizeof(*config), &returned))
    {
        return 0;
    }
    for (int k = 0; k < 64; ++k)
    {
        const tagDAXO_STREAM_MODE& source = config->struStreamMode[k];
        bool match = false;
        // The stream type tells which member of the union the device filled in. Reading another
        // member would take its bytes for the wrong layout.
        switch (source.byGetStreamType)
        {
        case 0:
        {
            const auto& info = source.uGetStream.struChanInfo;
            // The device's one byte indexes the 64 entries only when it is 1 to 64.
            if (info.byDeviceID < 1 || info.byDeviceID > kIPDevices)
            {
                break;
            }
            // Device IDs count from 1 and the array from 0: ID 1 reads entry 0 and ID 64 reads
            // entry 63. The slot itself holds just the ID and channel, so address and port come
            // from this entry, which must be enabled.
            const tagDAXO_IPDEVINFO_V31& device = config->struIPDevInfo[info.byDeviceID - 1];
            match = device.byEnable == 1 && device.wDVRPort == login.usPort && info.byChannel == cameraChannel &&
                    SameAddress(login.strAddress, device.sIpV4, device.sIpV6, device.byDomain);
            break;
        }
        case 1:
        {
            // Here address, port and channel all stand in the slot itself, so no device entry is
            // looked up.
            const auto& url = source.uGetStream.struStreamMediaUrl;
            match = url.wDVRPort == login.usPort && url.byChannel == cameraChannel &&
                    SameAddress(login.strAddress, url.sIpV4, url.sIpV6, url.byDomain);
            break;
        }
        case 2:
        {
            // This source is known by its device identity instead of an address, so neither
            // address nor port is compared.
            const auto& ddns = source.uGetStream.struDDNSStream;
            match = SameText(login.strDeviceIdentify, ddns.byDeviceIdentify, sizeof(ddns.byDeviceIdentify)) &&
                    ddns.byChannel == cameraChannel;
            break;
        }
        case 5:
        {
            const auto& ddns = source.uGetStream.struHkDDNSStream;
            // Identity or serial number will do, but the channel must match in both cases. The
            // brackets matter: without them an equal identity would match on any channel.
            match = (SameText(login.strDeviceIdentify, ddns.byDeviceIdentify, sizeof(ddns.byDeviceIdentify)) ||
                     SameText(serial, ddns.bySerialNumber, sizeof(ddns.bySerialNumber))) &&
                    ddns.byChannel == cameraChannel;
            break;
        }
        // Slots of other stream types leave match false and are passed over.
        default:
            break;
        }
        if (match)
        {
            // With a first digital channel of 33, a match in slot 4 gives channel 37.
            return config->dwStartDChan + static_cast<unsigned int>(k);
        }
    }
    return 0;
}

// Asks the server for the picture switch of one channel. A query that fails counts as not
// supported, so the task ends instead of storing blindly.
bool CUploadAlarm::IsSupportAlarmImage(unsigned int channelNo, int userID)
{
    tagDAXO_STORAGE_SERVER_SWITCH_CFG record;
    std::memset(&record, 0, sizeof(record));
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(userID, DAXO_GET_ALARM_PIC_SWITCH, static_cast<int>(channelNo), &record, sizeof(record),
                           &returned))
    {
        TLOG_ERROR(kLogCategory, "Failed to get storage server switch, storage server no : [%d], error code : [%d].",
                   static_cast<int>(channelNo), static_cast<int>(DAXO_GetLastError()));
        return false;
    }
    return record.byPicEnable[0] != 0;
}

// Logs nothing, unlike FirstUrl: a later picture without a URL costs its own part of the text and
// not the whole.
bool CUploadAlarm::ReadUrl(int handle, std::string& url)
{
    return AlarmPictrueHelper::GetStoreAlarmPictureUrl(url, handle) && !url.empty();
}

bool CUploadAlarm::FirstUrl(int handle, std::string& url, const std::string& deviceName, int channelNo)
{
    // A failed read returns without a log line here; an empty URL is logged because the read
    // itself succeeded.
    if (!AlarmPictrueHelper::GetStoreAlarmPictureUrl(url, handle))
    {
        return false;
    }
    if (url.empty())
    {
        TLOG_ERROR(kLogCategory, "Picture url is empty, device name : %s, ChannelId: %d", deviceName.c_str(),
                   channelNo);
        return false;
    }
    return true;
}

int CUploadAlarm::ReadState(int handle, const std::string& deviceName, int channelNo)
{
    // If the helper sets no state, -1 is returned. That is neither done nor failed, so nothing is
    // handed on and nothing is logged.
    int state = -1;
    AlarmPictrueHelper::GetStoreAlarmPictureState(state, handle);
    if (state == 3 || state == 4)
    {
        TLOG_ERROR(kLogCategory, "GetStoreAlarmPictureStatus Failed ,state = %d, DeviceName : %s, ChannelId: %d, ",
                   state, deviceName.c_str(), channelNo);
    }
    return state;
}

void CUploadAlarm::HandOn(const std::string& url, const std::string& deviceName, int channelNo)
{
    if (Tamber::CSingleton<CAlarmUrlUploader>::Instance()->PushAlarmUrl(m_uiAlarmID, m_uiPulseNo, m_strChannelGUID,
                                                                        url))
    {
        // Set only after a successful push. If the push is refused, the flag stays false and
        // FinishStores later withdraws the waiting entry.
        m_bUrlDelivered = true;
        return;
    }
    TLOG_ERROR(kLogCategory, "Push alarm url failed, picture url : %s, device name : %s, ChannelId: %d", url.c_str(),
               deviceName.c_str(), channelNo);
}

// Reports the state of the first picture, or of the second when the first has no handle, and hands
// on the URL text as a side effect of finding it done. Sub-pictures and a second picture behind a
// first one do not change the returned state.
int CUploadAlarm::GetUploadState()
{
    const CChannelCopy channel(m_strChannelGUID, m_strPluginID);
    if (channel.Get() == nullptr)
    {
        return 4;
    }
    const std::string deviceName = channel.Get()->GetDeviceName();
    const int channelNo = channel.Get()->GetChannelNo();
    if (m_iStoreHandle != -1)
    {
        const int state = ReadState(m_iStoreHandle, deviceName, channelNo);
        if (state == kStateDone)
        {
            std::string text;
            // Without the first URL there is no text to push, yet the store is over, so done is
            // still returned. FinishStores then withdraws the entry.
            if (!FirstUrl(m_iStoreHandle, text, deviceName, channelNo))
            {
                return kStateDone;
            }
            // One slot per sub-picture, empty when it is missing or its URL cannot be read yet: readers take
            // the pictures by position.
            for (const int handle : m_vecSubStoreHandles)
            {
                std::string sub;
                // The separator goes in before the handle is tested, which keeps the positions.
                // First URL "A", a missing sub-picture and then "C" give "A####C".
                text += "##";
                if (handle != -1 && ReadUrl(handle, sub))
                {
                    text += sub;
                }
            }
            if (m_iStoreHandle2 != -1)
            {
                std::string second;
                // The second URL joins only if its store is done at this moment. Otherwise its
                // separator is left out too; it is last, so no position shifts.
                if (ReadState(m_iStoreHandle2, deviceName, channelNo) == kStateDone && ReadUrl(m_iStoreHandle2, second))
                {
                    text += "##" + second;
                }
            }
            HandOn(text, deviceName, channelNo);
        }
        return state;
    }
    if (m_iStoreHandle2 != -1)
    {
        const int state = ReadState(m_iStoreHandle2, deviceName, channelNo);
        if (state == kStateDone)
        {
            std::string second;
            if (FirstUrl(m_iStoreHandle2, second, deviceName, channelNo))
            {
                // The leading separator keeps the first position empty: a second URL "B" is handed
                // on as "##B".
                HandOn("##" + second, deviceName, channelNo); // the first picture is missing
            }
        }
        return state;
    }
    return 0;
}

bool CUploadAlarm::StoreBytes(unsigned char* data, unsigned int length, int userID, unsigned int channelNo, int& handle)
{
    // The result is written to the handle even on failure. The -1 then reads as no handle for
    // HasStoreHandle, GetUploadState and CloseHandle alike.
    handle = AlarmPictrueHelper::StoreAlarmPicture2StorageServer(userID, channelNo, data, length);
    if (handle == -1)
    {
        LogFailedStore();
        return false;
    }
    return true;
}

// The stored flag tells two failures apart. False with stored false means there is no picture to
// send, which tasks with several pictures may pass over; false with stored true means the server
// refused it, which ends the task.
bool CUploadAlarm::StorePicture(unsigned int picID, int userID, unsigned int channelNo, int& handle, bool& stored)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    // The ID is tested first, so ALARM_NO_ID is not looked up at all. When no picture is found,
    // the handle keeps its former value.
    stored =
        picID != ALARM_NO_ID && Tamber::CSingleton<CAlarmImageUploader>::Instance()->GetAlarmPic(data, length, picID);
    if (!stored)
    {
        return false;
    }
    // Only this task frees the picture, so its bytes stay while the store reads them.
    return StoreBytes(data, length, userID, channelNo, handle);
}

void CUploadAlarm::LogFailedStore()
{
    // The copy serves only to name the device in the log. If the channel is gone, nothing is
    // logged, but StoreBytes still reports the failure.
    const CChannelCopy channel(m_strChannelGUID, m_strPluginID);
    if (channel.Get() != nullptr)
    {
        TLOG_ERROR(kLogCategory, "Failed to StoreAlarmPicture2StorageServer , DeviceName : %s, ChannelId: %d ",
                   channel.Get()->GetDeviceName().c_str(), channel.Get()->GetChannelNo());
    }
}

void CUploadAlarm::CloseHandle(int& handle)
{
    if (handle != -1)
    {
        AlarmPictrueHelper::CloseStoreHandle(handle);
        // Resetting the caller's variable makes a second close do nothing, so FinishStores can run
        // again without closing a handle twice.
        handle = -1;
    }
}

void CUploadAlarm::FreePicture(unsigned int picID)
{
    if (picID != ALARM_NO_ID)
    {
        Tamber::CSingleton<CAlarmImageUploader>::Instance()->FreePic(picID);
    }
}

bool CUploadAlarm::FinishStores()
{
    CloseHandle(m_iStoreHandle);
    CloseHandle(m_iStoreHandle2);
    for (int& handle : m_vecSubStoreHandles)
    {
        CloseHandle(handle);
    }
    WithdrawUnlessDelivered();
    return true;
}

void CUploadAlarm::WithdrawUnlessDelivered()
{
    if (!m_bUrlDelivered)
    {
        Tamber::CSingleton<CAlarmUrlUploader>::Instance()->FreeAlarmAndListener(m_uiAlarmID, m_uiPulseNo,
                                                                                m_strChannelGUID);
        // Marks the entry as dealt with, so the flag now means delivered or withdrawn.
        m_bUrlDelivered = true; // withdrawn once
    }
}

CUploadAlarmWithPic::CUploadAlarmWithPic(const std::string& pluginID, unsigned int alarmID,
                                         const std::string& objectGUID, unsigned int pulseNo, unsigned int picID,
                                         const std::string& channelGUID)
    : CUploadAlarm(pluginID, alarmID, objectGUID, pulseNo, channelGUID), m_uiPicID(picID)
{
}

bool CUploadAlarmWithPic::UploadPic()
{
    unsigned int channelNo = 0;
    int userID = -1;
    // The server is checked on every call, even when the picture already has a handle, so a
    // repeated call can still end the task if the server can no longer be used.
    if (!CanStorePic2Server(channelNo, userID))
    {
        return false;
    }
    // An open handle means the picture is already on its way; storing it again would overwrite the
    // handle and leave the old one unclosed.
    if (m_iStoreHandle != -1)
    {
        return true;
    }
    bool stored = false;
    // A picture that someone else freed will never come back: the task ends.
    return StorePicture(m_uiPicID, userID, channelNo, m_iStoreHandle, stored);
}

bool CUploadAlarmWithPic::FinisUploadPic()
{
    FreePicture(m_uiPicID);
    return FinishStores();
}

CUploadAlarmWith2Pic::CUploadAlarmWith2Pic(const std::string& pluginID, unsigned int alarmID,
                                           const std::string& objectGUID, unsigned int pulseNo, unsigned int picID,
                                           unsigned int picID2, const std::string& channelGUID)
    : CUploadAlarm(pluginID, alarmID, objectGUID, pulseNo, channelGUID), m_uiPicID(picID), m_uiPicID2(picID2)
{
}

// Either picture may be missing, but a picture that is there and refused by the server ends the
// task. With the first missing and the second stored, the result is true and GetUploadState goes
// by the second handle.
bool CUploadAlarmWith2Pic::UploadPic()
{
    unsigned int channelNo = 0;
    int userID = -1;
    if (!CanStorePic2Server(channelNo, userID))
    {
        return false;
    }
    if (m_iStoreHandle != -1)
    {
        return true;
    }
    bool stored = false;
    if (!StorePicture(m_uiPicID, userID, channelNo, m_iStoreHandle, stored) && stored)
    {
        return false;
    }
    if (m_iStoreHandle2 == -1 && !StorePicture(m_uiPicID2, userID, channelNo, m_iStoreHandle2, stored) && stored)
    {
        return false;
    }
    // With both pictures missing no handle was opened, so the task ends here.
    return HasStoreHandle();
}

int CUploadAlarmWith2Pic::GetPicCount()
{
    return 2;
}

bool CUploadAlarmWith2Pic::FinisUploadPic()
{
    FreePicture(m_uiPicID);
    FreePicture(m_uiPicID2);
    return FinishStores();
}

CUploadAlarmWithMultiPic::CUploadAlarmWithMultiPic(const std::string& pluginID, unsigned int alarmID,
                                                   const std::string& objectGUID, unsigned int pulseNo,
                                                   unsigned int picID, const std::string& channelGUID,
                                                   const std::vector<unsigned int>& subPicIDs)
    : CUploadAlarm(pluginID, alarmID, objectGUID, pulseNo, channelGUID), m_uiPicID(picID), m_vecSubPicIDs(subPicIDs)
{
}

bool CUploadAlarmWithMultiPic::UploadPic()
{
    unsigned int channelNo = 0;
    int userID = -1;
    if (!CanStorePic2Server(channelNo, userID))
    {
        return false;
    }
    bool stored = false;
    // Without the first picture no URL text can start: the task ends.
    if (m_iStoreHandle == -1 && !StorePicture(m_uiPicID, userID, channelNo, m_iStoreHandle, stored))
    {
        return false;
    }
    // On a repeated call the first picture keeps its handle, but the sub-pictures start over. Old
    // handles are closed before the list is cleared, since their numbers would be lost with it.
    for (int& handle : m_vecSubStoreHandles)
    {
        CloseHandle(handle);
    }
    m_vecSubStoreHandles.clear();
    for (const unsigned int subID : m_vecSubPicIDs)
    {
        // The slot is added before the store, so a missing sub-picture leaves -1 in its place.
        // With the second of three missing, the handles are valid, -1, valid, in the order of the
        // IDs.
        m_vecSubStoreHandles.push_back(-1);
        if (!StorePicture(subID, userID, channelNo, m_vecSubStoreHandles.back(), stored) && stored)
        {
            return false;
        }
    }
    return true;
}

bool CUploadAlarmWithMultiPic::FinisUploadPic()
{
    FreePicture(m_uiPicID);
    // Goes by the IDs and not the handles, so pictures that UploadPic did not reach are freed as
    // well.
    for (const unsigned int subID : m_vecSubPicIDs)
    {
        FreePicture(subID);
    }
    return FinishStores();
}

CUploadAlarmNotWithPic::CUploadAlarmNotWithPic(const std::string& pluginID, unsigned int alarmID,
                                               const std::string& objectGUID, unsigned int pulseNo,
                                               const std::string& channelGUID)
    : CUploadAlarm(pluginID, alarmID, objectGUID, pulseNo, channelGUID)
{
}

CUploadAlarmNotWithPic::~CUploadAlarmNotWithPic()
{
    // Covers a task destroyed before FinisUploadPic ran. That method sets the pointer to null, so
    // the same buffer is not released twice.
    AlarmPictrueHelper::FreeCapPicBuffer(m_pCapPic);
}

bool CUploadAlarmNotWithPic::UploadPic()
{
    unsigned int channelNo = 0;
    int userID = -1;
    if (!CanStorePic2Server(channelNo, userID))
    {
        return false;
    }
    if (m_iStoreHandle != -1)
    {
        return true;
    }
    if (m_bCaptured)
    {
        return false; // captures at most once
    }
    {
        // The inner block gives this channel copy back before the store begins.
        const CChannelCopy channel(m_strChannelGUID, m_strPluginID);
        if (channel.Get() == nullptr)
        {
            return false;
        }
        // Set before the attempt, so a failed capture counts too and a later call does not try the
        // camera again.
        m_bCaptured = true;
        char* data = nullptr;
        unsigned int length = 0;
        // The capture uses the camera's own login and channel, while the store below uses those of
        // the storage server. The two pairs must not be mixed.
        if (!AlarmPictrueHelper::CapturePic(channel.Get()->GetUserID(), channel.Get()->GetChannelNo(), data, length))
        {
            TLOG_ERROR(kLogCategory, "Failed to CapturePic , DeviceName : %s, ChannelId: %d, ",
                       channel.Get()->GetDeviceName().c_str(), channel.Get()->GetChannelNo());
            return false;
        }
        // From here the task owns the buffer, and its bytes stay until FinisUploadPic or the
        // destructor releases them.
        m_pCapPic = reinterpret_cast<unsigned char*>(data);
        m_uiCapPicLen = length;
    }
    return StoreBytes(m_pCapPic, m_uiCapPicLen, userID, channelNo, m_iStoreHandle);
}

bool CUploadAlarmNotWithPic::FinisUploadPic()
{
    AlarmPictrueHelper::FreeCapPicBuffer(m_pCapPic);
    m_pCapPic = nullptr;
    m_uiCapPicLen = 0;
    return FinishStores();
}
} // namespace tessel
