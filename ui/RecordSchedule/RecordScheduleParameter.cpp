#include "ui/RecordSchedule/RecordScheduleParameter.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"

#include <Cravel/VcaAbility.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace Tessel
{
namespace
{
constexpr int kNoLogin = -1;
constexpr int kCVRType = 203;
constexpr int k256NVRType = 2213;
constexpr int kMaxIPGroups = 16;
constexpr int kMaxIPChannels = 1024;
constexpr int kChannelsPerGroup = 64;
// A holiday plan write the device answers with this error has still taken the plan.
constexpr int kHolidayTolerated = 23;

// Fields of the records, by byte.
constexpr std::size_t kRecordV30StreamTypeAt = 498;
constexpr std::size_t kRecordV40StreamTypeAt = 2486;
constexpr std::size_t kIPGroupCountAt = 4;
constexpr std::size_t kIPChannelCountAt = 12;

template <typename Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

std::uint32_t WordOf(const tagDAXO_IPPARACFG_V40& record, std::size_t at)
{
    return DaxoRecord::Word(reinterpret_cast<const std::uint8_t*>(&record), at);
}

int GroupOf(int channel)
{
    return (channel - 1) / kChannelsPerGroup;
}
} // namespace

CRecordScheduleParameter::CRecordScheduleParameter()
    : m_pStreamCfgBusiness(new CStreamCfgBusiness()), m_pDeviceCfgBusiness(new CDeviceCfgBusiness())
{
}

CRecordScheduleParameter::~CRecordScheduleParameter()
{
    delete m_pStreamCfgBusiness;
    delete m_pDeviceCfgBusiness;
}

bool CRecordScheduleParameter::GetDeviceParameter(const int& loginID)
{
    m_basicCapability = Cravel::BasicCapability();
    m_recordAbility = Cravel::RecordAbility();
    Zero(m_deviceCfgV40);
    m_bHolidayEnable = false;

    m_bHolidayEnable = m_pStreamCfgBusiness->ParaseAllHolidayEnable(loginID);
    unsigned int status = 0;
    Cravel::BasicCapability::GetBasicCapability(m_basicCapability, status, loginID);
    Cravel::RecordAbility::GetRecordAbility(m_recordAbility, status, loginID);
    return m_pDeviceCfgBusiness->GetDeviceV40Parameters(loginID, &m_deviceCfgV40) == 0;
}

bool CRecordScheduleParameter::IsHolidayEnable() const
{
    return m_bHolidayEnable;
}

bool CRecordScheduleParameter::GetCameraRecordParmeter(const int& loginID, int iChannel, bool bHoliday)
{
    m_channelInputAbility = Cravel::ChannelInputAbility();
    m_serverChannelInputAbility = Cravel::ChannelInputAbility();
    Zero(m_recordV40);
    Zero(m_holidayRecord);

    if (m_pStreamCfgBusiness->GetRecordParameters(loginID, iChannel, &m_recordV40) != 0)
    {
        return false;
    }
    if (m_bHolidayEnable && bHoliday &&
        m_pStreamCfgBusiness->GetRecordHolidayParameters(loginID, iChannel, &m_holidayRecord) != 0)
    {
        return false;
    }
    unsigned int status = 0;
    Cravel::ChannelInputAbility::GetChannelInputAbility(m_channelInputAbility, status, loginID, iChannel,
                                                        std::string());
    return true;
}

bool CRecordScheduleParameter::SetCameraRecordParmeter(const int& loginID, int iChannel, bool bHoliday)
{
    m_bStreamTypeChanged = false;
    DAXO_RECORD_V30 former;
    Zero(former);
    if (m_pStreamCfgBusiness->GetRecordParameters(loginID, iChannel, &former) != 0)
    {
        return false;
    }
    if (m_pStreamCfgBusiness->SetRecordParameters(loginID, iChannel, &m_recordV40) != 0)
    {
        return false;
    }
    if (former.byData[kRecordV30StreamTypeAt] != m_recordV40.byData[kRecordV40StreamTypeAt])
    {
        m_bStreamTypeChanged = true;
    }
    // The holiday plan was only read when the device's holiday plan is enabled; a plan that was not read is
    // not written over the device's own.
    if (!bHoliday || !m_bHolidayEnable)
    {
        return true;
    }
    const int result = m_pStreamCfgBusiness->SetRecordHolidayParameters(loginID, iChannel, &m_holidayRecord);
    return result == 0 || result == kHolidayTolerated;
}

bool CRecordScheduleParameter::GetCameraCaptureParmeter(const int& loginID, int iChannel, bool /*bUnused*/)
{
    m_jpegCaptureAbility = Cravel::JpegCaptureAbility();
    Zero(m_jpegCaptureCfg);
    Zero(m_schedCaptureCfg);
    m_bSupportJpegCaptureCfg = false;
    m_bSupportSchedCapture = false;

    unsigned int status = 0;
    if (!Cravel::JpegCaptureAbility::GetJpegCaptureAbility(m_jpegCaptureAbility, status, loginID, iChannel,
                                                           std::string()))
    {
        return true;
    }
    m_bSupportSchedCapture = m_jpegCaptureAbility.bSupportSchedCapture;
    if (m_bSupportSchedCapture &&
        m_pStreamCfgBusiness->GetSnapshotSchedParameters(loginID, iChannel, &m_schedCaptureCfg) != 0)
    {
        return false;
    }
    m_bSupportJpegCaptureCfg = m_jpegCaptureAbility.bSupportCaptureCfg;
    if (m_bSupportJpegCaptureCfg &&
        m_pStreamCfgBusiness->GetSnapshotCfgParameters(loginID, iChannel, &m_jpegCaptureCfg) != 0)
    {
        return false;
    }
    return true;
}

bool CRecordScheduleParameter::SetCameraCaptureParmeter(const int& loginID, int iChannel)
{
    if (m_bSupportJpegCaptureCfg &&
        m_pStreamCfgBusiness->SetSnapshotCfgParameters(loginID, iChannel, &m_jpegCaptureCfg) != 0)
    {
        return false;
    }
    if (m_bSupportSchedCapture &&
        m_pStreamCfgBusiness->SetSnapshotSchedParameters(loginID, iChannel, &m_schedCaptureCfg) != 0)
    {
        return false;
    }
    return true;
}

bool CRecordScheduleParameter::GetStorageServerParameter(const int& loginID, int iDeviceType)
{
    m_bCVR = false;
    m_b256NVR = false;
    m_nIPGroupCount = 0;
    m_nIPChannelCount = 0;
    Zero(m_ipParaCfgV40);
    m_vecGroupIPParaCfg.clear();

    m_b256NVR = iDeviceType == k256NVRType;
    m_bCVR = iDeviceType == kCVRType;
    if (loginID == kNoLogin)
    {
        return true;
    }
    if (m_pDeviceCfgBusiness->GetIPParametersV40(loginID, &m_ipParaCfgV40) != 0)
    {
        return false;
    }
    const std::uint32_t groups = WordOf(m_ipParaCfgV40, kIPGroupCountAt);
    m_nIPGroupCount = groups == 0 ? 1 : static_cast<int>(std::min<std::uint32_t>(groups, kMaxIPGroups));
    m_nIPChannelCount =
        static_cast<int>(std::min<std::uint32_t>(WordOf(m_ipParaCfgV40, kIPChannelCountAt), kMaxIPChannels));
    m_vecGroupIPParaCfg.append(m_ipParaCfgV40);
    for (int group = 1; group < m_nIPGroupCount; ++group)
    {
        tagDAXO_IPPARACFG_V40 record;
        Zero(record);
        if (m_pDeviceCfgBusiness->GetGroupIPParametersV40(loginID, group, &record) != 0)
        {
            return false;
        }
        m_vecGroupIPParaCfg.append(record);
    }
    return true;
}

bool CRecordScheduleParameter::SetStorageServerParameter(const int& loginID, int iGroup)
{
    // Only a group the last read brought in can be written back.
    if (iGroup < 0 || iGroup >= m_vecGroupIPParaCfg.size())
    {
        return false;
    }
    return m_pDeviceCfgBusiness->SetGroupIPParametersV40(loginID, iGroup, &m_vecGroupIPParaCfg[iGroup]) == 0;
}

bool CRecordScheduleParameter::GetServerChannelRecordParameter(const int& loginID, int iChannel, bool bWithChannelInfo)
{
    Zero(m_serverRecordV40);
    Zero(m_chanGroupRecordStatus);
    // The stream choices of the channel read before must not reach this channel's advanced settings.
    m_serverChannelInputAbility = Cravel::ChannelInputAbility();
    if (iChannel < 0 || loginID == kNoLogin)
    {
        return true;
    }
    if (m_pStreamCfgBusiness->GetRecordParameters(loginID, iChannel, &m_serverRecordV40) != 0)
    {
        return false;
    }
    if (!bWithChannelInfo)
    {
        return true;
    }
    if (m_pDeviceCfgBusiness->GetRecordChannelInfo(loginID, GroupOf(iChannel), &m_chanGroupRecordStatus) != 0)
    {
        return false;
    }
    unsigned int status = 0;
    Cravel::ChannelInputAbility::GetChannelInputAbility(m_serverChannelInputAbility, status, loginID, iChannel,
                                                        std::string());
    return true;
}

bool CRecordScheduleParameter::SetServerChannelRecordParemeter(const int& loginID, int iChannel, bool bWithChannelInfo)
{
    if (m_pStreamCfgBusiness->SetRecordParameters(loginID, iChannel, &m_serverRecordV40) != 0)
    {
        return false;
    }
    if (bWithChannelInfo &&
        m_pDeviceCfgBusiness->SetRecordChannelInfo(loginID, GroupOf(iChannel), &m_chanGroupRecordStatus) != 0)
    {
        return false;
    }
    return true;
}

bool CRecordScheduleParameter::GetServerChannelSwitchParameter(const int& loginID, int iChannel)
{
    Zero(m_storageServerSwitchCfg);
    if (iChannel < 0 || loginID == kNoLogin)
    {
        return true;
    }
    return m_pStreamCfgBusiness->GetStorageServerSwitch(loginID, iChannel, &m_storageServerSwitchCfg) == 0;
}

bool CRecordScheduleParameter::SetServerChannelSwitchParameter(const int& loginID, int iChannel)
{
    return m_pStreamCfgBusiness->SetStorageServerSwitch(loginID, iChannel, &m_storageServerSwitchCfg) == 0;
}

bool CRecordScheduleParameter::GetServerQuota(const int& loginID, tagDAXO_DISK_QUOTA_CFG* pQuota)
{
    if (loginID == kNoLogin)
    {
        return false;
    }
    return m_pStreamCfgBusiness->GetStorageQuota(loginID, pQuota) == 0;
}

bool CRecordScheduleParameter::GetCVRRelatedHD(const int& loginID)
{
    Zero(m_hdCfg);
    return m_pDeviceCfgBusiness->GetHDParameters(loginID, &m_hdCfg) == 0;
}

bool CRecordScheduleParameter::bSupportAddInfo(const int& loginID, int iChannel)
{
    unsigned int status = 0;
    Cravel::VcaAbility vca;
    if (Cravel::VcaAbility::GetVcaAbility(vca, status, loginID, iChannel) && vca.bSupport)
    {
        return true;
    }
    Cravel::JpegCaptureAbility capture;
    if (!Cravel::JpegCaptureAbility::GetJpegCaptureAbility(capture, status, loginID, iChannel, std::string()) ||
        !capture.bSupport)
    {
        return false;
    }
    static const char* const kAddInfoEvents[] = {"VehicleDetection", "HvtVehicleDetection", "evidence"};
    return std::any_of(std::begin(kAddInfoEvents), std::end(kAddInfoEvents),
                       [&capture](const char* event)
                       {
                           return std::find(capture.vecEventTypes.begin(), capture.vecEventTypes.end(),
                                            std::string(event)) != capture.vecEventTypes.end();
                       });
}

bool CRecordScheduleParameter::Reboot(const int& loginID)
{
    return CDeviceCfgBusiness::RebootDevice(loginID) == 0;
}
} // namespace Tessel
