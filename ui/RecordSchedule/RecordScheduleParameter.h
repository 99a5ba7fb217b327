#pragma once
// The device records of the channel the recording schedule module is editing: capabilities, the recording and
// holiday parameters and the capture settings of an encoding-device channel, and a storage server's channel
// tables, channel recording, storage switch and disks. The pages read and change the public records in place
// between a Get and the matching Set. No lock: one parameter task at a time.

#include <Cravel/BasicCapability.h>
#include <Cravel/ChannelInputAbility.h>
#include <Cravel/JpegCaptureAbility.h>
#include <Cravel/RecordAbility.h>
#include <DaxoSDK/DaxoConfig.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QVector>

namespace Tessel
{
class CDeviceCfgBusiness;
class CStreamCfgBusiness;

class CRecordScheduleParameter : public OxelGUIToolkit::CUiSingleton<CRecordScheduleParameter>
{
public:
    virtual ~CRecordScheduleParameter();

    // Capabilities, holiday state and device configuration; true when the device configuration was read.
    bool GetDeviceParameter(const int& loginID);
    bool IsHolidayEnable() const;
    bool GetCameraRecordParmeter(const int& loginID, int iChannel, bool bHoliday);
    bool SetCameraRecordParmeter(const int& loginID, int iChannel, bool bHoliday);
    bool GetCameraCaptureParmeter(const int& loginID, int iChannel, bool bUnused);
    bool SetCameraCaptureParmeter(const int& loginID, int iChannel);
    // The storage server's IP channel groups; the device type code sets the CVR and 256-channel flags.
    bool GetStorageServerParameter(const int& loginID, int iDeviceType);
    bool SetStorageServerParameter(const int& loginID, int iGroup);
    bool GetServerChannelRecordParameter(const int& loginID, int iChannel, bool bWithChannelInfo);
    bool SetServerChannelRecordParemeter(const int& loginID, int iChannel, bool bWithChannelInfo);
    bool GetServerChannelSwitchParameter(const int& loginID, int iChannel);
    bool SetServerChannelSwitchParameter(const int& loginID, int iChannel);
    bool GetServerQuota(const int& loginID, tagDAXO_DISK_QUOTA_CFG* pQuota);
    bool GetCVRRelatedHD(const int& loginID);
    // Whether storage-server recording can carry additional information for the channel.
    bool bSupportAddInfo(const int& loginID, int iChannel);
    bool Reboot(const int& loginID);

    CStreamCfgBusiness* m_pStreamCfgBusiness = nullptr;
    CDeviceCfgBusiness* m_pDeviceCfgBusiness = nullptr;
    Cravel::BasicCapability m_basicCapability;
    Cravel::RecordAbility m_recordAbility;
    DAXO_DEVICECFG_V40 m_deviceCfgV40{};
    bool m_bHolidayEnable = false;
    Cravel::ChannelInputAbility m_channelInputAbility;
    Cravel::ChannelInputAbility m_serverChannelInputAbility;
    DAXO_RECORD_V40 m_recordV40{};
    tagDAXO_HOLIDAY_RECORD m_holidayRecord{};
    Cravel::JpegCaptureAbility m_jpegCaptureAbility;
    tagDAXO_JPEG_CAPTURE_CFG m_jpegCaptureCfg{};
    tagDAXO_SCHED_CAPTURECFG m_schedCaptureCfg{};
    bool m_bSupportJpegCaptureCfg = false;
    bool m_bSupportSchedCapture = false;
    bool m_bCVR = false;
    bool m_b256NVR = false;
    int m_nIPGroupCount = 0;
    int m_nIPChannelCount = 0;
    tagDAXO_IPPARACFG_V40 m_ipParaCfgV40{};
    QVector<tagDAXO_IPPARACFG_V40> m_vecGroupIPParaCfg;
    DAXO_RECORD_V40 m_serverRecordV40{};
    tagDAXO_CHAN_GROUP_RECORD_STATUS m_chanGroupRecordStatus{};
    tagDAXO_STORAGE_SERVER_SWITCH_CFG m_storageServerSwitchCfg{};
    DAXO_HDCFG m_hdCfg{};
    bool m_bStreamTypeChanged = false;

private:
    friend class OxelGUIToolkit::CUiSingleton<CRecordScheduleParameter>;
    CRecordScheduleParameter();
    CRecordScheduleParameter(const CRecordScheduleParameter&) = delete;
    CRecordScheduleParameter& operator=(const CRecordScheduleParameter&) = delete;
};
} // namespace Tessel
