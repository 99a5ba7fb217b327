#pragma once
// Records of the results of intelligent analysis on a channel (faces, temperatures, people, ships, video
// quality, vehicles, lists, fire and smoke, lamps, storage health). Each kind is a class with its own
// fixed alarm type, its own details block and its own pool; a few carry picture lists or other extras.

#include "logical/Alarm/AlarmPool.h"
#include "logical/Alarm/ChannelAlarm.h"

#include <string>
#include <vector>

namespace tessel
{
// The details interfaces add nothing to IAlarmDetails but their kind.
class IFaceContrastAlarmDetails : public IAlarmDetails
{
};
class IHumanSnapAlarmDetails : public IAlarmDetails
{
};
class IFaceSnapAlarmDetails : public IAlarmDetails
{
};
class IFaceThermometryAlarmDetails : public IAlarmDetails
{
};
class ITemperatureDiffAlarmDetails : public IAlarmDetails
{
};
class IPanoramicLinkageAlarmDetails : public IAlarmDetails
{
};
class IPersonDensityDetails : public IAlarmDetails
{
};
class IStandUpAlarmDetails : public IAlarmDetails
{
};
class IPeopleCountAlarmDetails : public IAlarmDetails
{
};
class IShipsDetectionAlarmDetails : public IAlarmDetails
{
};
class IVQDAlarmDetails : public IAlarmDetails
{
};
class ILampAlarmDetails : public IAlarmDetails
{
};
class IStorageAlarmDetails : public IAlarmDetails
{
};
class IHighFrequencyAlarmDetails : public IAlarmDetails
{
};
class IVehicleDetectionAlarmDetails : public IAlarmDetails
{
};
class IBlackWhiteAlarmDetails : public IAlarmDetails
{
};
class IFaceSnapBlackWhiteAlarmDetails : public IAlarmDetails
{
};
class ISmokeFireDetecionAlarmDetails : public IAlarmDetails
{
};
class IMixedTrafficDetectionAlarmDetails : public IAlarmDetails
{
};

// A details block that holds only its ready-made text.
template <std::int32_t DetailsType, class Interface> class CTextAlarmDetails : public Interface
{
public:
    explicit CTextAlarmDetails(const std::string& details) : m_strDetails(details) {}
    std::int32_t GetDetailsType() const override { return DetailsType; }
    std::string GetDetails() const override { return m_strDetails; }

private:
    std::string m_strDetails;
};

class CFaceContrastAlarmDetails final : public CTextAlarmDetails<19, IFaceContrastAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CHumanSnapAlarmDetails final : public CTextAlarmDetails<17, IHumanSnapAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CFaceSnapAlarmDetails final : public CTextAlarmDetails<2, IFaceSnapAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CTemperatureDiffAlarmDetails final : public CTextAlarmDetails<13, ITemperatureDiffAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CPanoramicLinkageAlarmDetails final : public CTextAlarmDetails<20, IPanoramicLinkageAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CPersonDensityDetails final : public CTextAlarmDetails<21, IPersonDensityDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CStandUpAlarmDetails final : public CTextAlarmDetails<22, IStandUpAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CPeopleCountAlarmDetails final : public CTextAlarmDetails<23, IPeopleCountAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CShipsDetectionAlarmDetails final : public CTextAlarmDetails<14, IShipsDetectionAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CVQDAlarmDetails final : public CTextAlarmDetails<5, IVQDAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CLampAlarmDetails final : public CTextAlarmDetails<6, ILampAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CStorageAlarmDetails final : public CTextAlarmDetails<8, IStorageAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CHighFrequencyAlarmDetails final : public CTextAlarmDetails<26, IHighFrequencyAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CVehicleDetectionAlarmDetails final : public CTextAlarmDetails<3, IVehicleDetectionAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CBlackWhiteListAlarmDetails final : public CTextAlarmDetails<9, IBlackWhiteAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CFaceSnapBlackWhiteListAlarmDetails final : public CTextAlarmDetails<16, IFaceSnapBlackWhiteAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CSmokeForeDetecionAlarmDetails final : public CTextAlarmDetails<11, ISmokeFireDetecionAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};
class CMixedTrafficDetectionAlarmDetails final : public CTextAlarmDetails<4, IMixedTrafficDetectionAlarmDetails>
{
    using CTextAlarmDetails::CTextAlarmDetails;
};

// The two measured values are not kept.
class CFaceThermometryAlarmDetails final : public CTextAlarmDetails<24, IFaceThermometryAlarmDetails>
{
public:
    CFaceThermometryAlarmDetails(const std::string& details, const float& /*value1*/, const float& /*value2*/)
        : CTextAlarmDetails(details)
    {
    }
};

class CTemperatureAlarmDetails final : public ITemperatureAlarmDetails
{
public:
    CTemperatureAlarmDetails(const std::string& details, const unsigned int& preset, const unsigned int& regionID,
                             const std::time_t& time, const std::string& curThmp)
        : m_strDetails(details), m_uiPreset(preset), m_uiRegionID(regionID), m_tTime(time), m_strCurThmp(curThmp)
    {
    }
    std::int32_t GetDetailsType() const override { return 12; }
    std::string GetDetails() const override { return m_strDetails; }
    unsigned int GetPreset() const override { return m_uiPreset; }
    unsigned int GetRegionID() const override { return m_uiRegionID; }
    std::time_t GetTime() const override { return m_tTime; }
    std::string GetCurThmp() const override { return m_strCurThmp; }

private:
    std::string m_strDetails;
    unsigned int m_uiPreset;
    unsigned int m_uiRegionID;
    std::time_t m_tTime;
    std::string m_strCurThmp;
};

// An intelligent channel record with a details block; each record class below adds its own pool.
template <class Details> class CIntelDetailsAlarm : public CChannelIntelAlarm
{
public:
    const IAlarmDetails* GetAlarmDetails() const override { return &m_details; }

protected:
    template <class... DetailsArgs>
    CIntelDetailsAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                       Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                       const std::string& channelGUID, const std::string& channelName, std::time_t triggerTime,
                       unsigned int picID, unsigned int picID2, const DetailsArgs&... details)
        : CChannelIntelAlarm(alarmType, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID,
                             channelName, triggerTime, picID, picID2),
          m_details(details...)
    {
    }

private:
    Details m_details;
};

// The records of one picture: (device and channel, trigger time, details text, picture ID).
template <class Details, std::int32_t AlarmTypeCode> class COnePictureIntelAlarm : public CIntelDetailsAlarm<Details>
{
public:
    COnePictureIntelAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                          const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                          const std::string& channelName, std::time_t triggerTime, const std::string& details,
                          unsigned int picID)
        : CIntelDetailsAlarm<Details>(static_cast<Alarm::AlarmType>(AlarmTypeCode), deviceGUID, deviceName, category,
                                      pluginID, occurredTime, channelGUID, channelName, triggerTime, picID, ALARM_NO_ID,
                                      details)
    {
    }
};

// The records of two pictures: (device and channel, trigger time, details text, picture ID, second picture ID).
template <class Details, std::int32_t AlarmTypeCode> class CTwoPictureIntelAlarm : public CIntelDetailsAlarm<Details>
{
public:
    CTwoPictureIntelAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                          const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                          const std::string& channelName, std::time_t triggerTime, const std::string& details,
                          unsigned int picID, unsigned int picID2)
        : CIntelDetailsAlarm<Details>(static_cast<Alarm::AlarmType>(AlarmTypeCode), deviceGUID, deviceName, category,
                                      pluginID, occurredTime, channelGUID, channelName, triggerTime, picID, picID2,
                                      details)
    {
    }
};

class CStandUpAlarm final : public COnePictureIntelAlarm<CStandUpAlarmDetails, 100107>
{
    TESSEL_ALARM_POOL(CStandUpAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CPeopleCountAlarm final : public COnePictureIntelAlarm<CPeopleCountAlarmDetails, 100108>
{
    TESSEL_ALARM_POOL(CPeopleCountAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CPersonDensityAlarm final : public COnePictureIntelAlarm<CPersonDensityDetails, 100106>
{
    TESSEL_ALARM_POOL(CPersonDensityAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CFaceSnapIntelAlarm final : public COnePictureIntelAlarm<CFaceSnapAlarmDetails, 100101>
{
    TESSEL_ALARM_POOL(CFaceSnapIntelAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CVQDExIntelAlarm final : public COnePictureIntelAlarm<CVQDAlarmDetails, 18>
{
    TESSEL_ALARM_POOL(CVQDExIntelAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CLampIntelAlarm final : public COnePictureIntelAlarm<CLampAlarmDetails, 100700>
{
    TESSEL_ALARM_POOL(CLampIntelAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CStorageAlarm final : public COnePictureIntelAlarm<CStorageAlarmDetails, 100902>
{
    TESSEL_ALARM_POOL(CStorageAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CVehicleDetectionIntelAlarm final : public COnePictureIntelAlarm<CVehicleDetectionAlarmDetails, 100501>
{
    TESSEL_ALARM_POOL(CVehicleDetectionIntelAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CMixedTrafficDetectionIntelAlarm final : public COnePictureIntelAlarm<CMixedTrafficDetectionAlarmDetails, 100502>
{
    TESSEL_ALARM_POOL(CMixedTrafficDetectionIntelAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CBlackListIntelAlarm final : public COnePictureIntelAlarm<CBlackWhiteListAlarmDetails, 100503>
{
    TESSEL_ALARM_POOL(CBlackListIntelAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CWhiteListIntelAlarm final : public COnePictureIntelAlarm<CBlackWhiteListAlarmDetails, 100504>
{
    TESSEL_ALARM_POOL(CWhiteListIntelAlarm);

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CTemperatureDiffAlarm final : public CTwoPictureIntelAlarm<CTemperatureDiffAlarmDetails, 1003>
{
    TESSEL_ALARM_POOL(CTemperatureDiffAlarm);

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

class CShipsDetectionAlarm final : public CTwoPictureIntelAlarm<CShipsDetectionAlarmDetails, 1004>
{
    TESSEL_ALARM_POOL(CShipsDetectionAlarm);

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

class CSmokeDetectionIntelAlarm final : public CTwoPictureIntelAlarm<CSmokeForeDetecionAlarmDetails, 100802>
{
    TESSEL_ALARM_POOL(CSmokeDetectionIntelAlarm);

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

class CSmokeFireDetectionIntelAlarm final : public CTwoPictureIntelAlarm<CSmokeForeDetecionAlarmDetails, 100803>
{
    TESSEL_ALARM_POOL(CSmokeFireDetectionIntelAlarm);

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

class CFaceSnapBlackListIntelAlarm final : public CTwoPictureIntelAlarm<CFaceSnapBlackWhiteListAlarmDetails, 100505>
{
    TESSEL_ALARM_POOL(CFaceSnapBlackListIntelAlarm);

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

class CFaceSnapWhiteListIntelAlarm final : public CTwoPictureIntelAlarm<CFaceSnapBlackWhiteListAlarmDetails, 100506>
{
    TESSEL_ALARM_POOL(CFaceSnapWhiteListIntelAlarm);

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

class CFaceThermometryIntelAlarm final : public CIntelDetailsAlarm<CFaceThermometryAlarmDetails>
{
    TESSEL_ALARM_POOL(CFaceThermometryIntelAlarm);

public:
    CFaceThermometryIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                               Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                               const std::string& channelGUID, const std::string& channelName, std::time_t triggerTime,
                               const std::string& details, unsigned int picID, unsigned int picID2, float value1,
                               float value2);
};

// The details keep the pulse trigger time as the time of the measurement.
class CTemperatureAlarm final : public CIntelDetailsAlarm<CTemperatureAlarmDetails>
{
    TESSEL_ALARM_POOL(CTemperatureAlarm);

public:
    CTemperatureAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                      const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                      const std::string& channelName, std::time_t triggerTime, const std::string& details,
                      unsigned int picID, unsigned int picID2, unsigned int preset, unsigned int regionID,
                      const std::string& curThmp);
};

class CHumanSnapAlarm final : public CIntelDetailsAlarm<CHumanSnapAlarmDetails>
{
    TESSEL_ALARM_POOL(CHumanSnapAlarm);

public:
    CHumanSnapAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                    const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                    const std::string& channelName, std::time_t triggerTime, const std::string& details,
                    unsigned int picID, std::vector<unsigned int> picSubIDs,
                    const std::vector<AlarmPictureBufferInfo>& picBuffers);

    std::vector<unsigned int> GetAlarmPicSubIDs() const override { return m_vecPicSubIDs; }
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override { return m_vecPicBuffers; }

private:
    std::vector<unsigned int> m_vecPicSubIDs;
    std::vector<AlarmPictureBufferInfo> m_vecPicBuffers;
};

class CPanoramicLinkageIntelAlarm final : public CIntelDetailsAlarm<CPanoramicLinkageAlarmDetails>
{
    TESSEL_ALARM_POOL(CPanoramicLinkageIntelAlarm);

public:
    CPanoramicLinkageIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                                const std::string& channelGUID, const std::string& channelName, std::time_t triggerTime,
                                const std::string& details, unsigned int picID, std::vector<unsigned int> picSubIDs);

    std::vector<unsigned int> GetAlarmPicSubIDs() const override { return m_vecPicSubIDs; }

private:
    std::vector<unsigned int> m_vecPicSubIDs;
};

// Carries the information record it was given.
class CHighFrequencyAlarm final : public CIntelDetailsAlarm<CHighFrequencyAlarmDetails>
{
    TESSEL_ALARM_POOL(CHighFrequencyAlarm);

public:
    CHighFrequencyAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                        const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                        const std::string& channelName, std::time_t triggerTime, const std::string& details,
                        unsigned int picID, const std::vector<AlarmPictureBufferInfo>& picBuffers,
                        IntelAlarmInfoStruct info);

    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override { return m_vecPicBuffers; }

private:
    std::vector<AlarmPictureBufferInfo> m_vecPicBuffers;
};

class CFireDetectionIntelAlarm final : public CIntelDetailsAlarm<CSmokeForeDetecionAlarmDetails>
{
    TESSEL_ALARM_POOL(CFireDetectionIntelAlarm);

public:
    CFireDetectionIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                             Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                             const std::string& channelGUID, const std::string& channelName, std::time_t triggerTime,
                             const std::string& details, unsigned int picID, std::vector<std::string> subChannelIDs,
                             unsigned int picID2, unsigned int fireScanWaitMode);

    std::vector<std::string> GetSubChannelIDs() const override { return m_vecSubChannelIDs; }
    std::int32_t GetFireScanWaitMode() const override { return static_cast<std::int32_t>(m_uiFireScanWaitMode); }

private:
    std::vector<std::string> m_vecSubChannelIDs;
    unsigned int m_uiFireScanWaitMode;
};

// A face snapshot without information record and without pulse; nothing produces it yet.
class CFaceSnapSmartAlarm final : public CChannelAlarm
{
    TESSEL_ALARM_POOL(CFaceSnapSmartAlarm);

public:
    CFaceSnapSmartAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                        const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                        const std::string& channelName, const std::string& details, unsigned int picID);

    const IAlarmDetails* GetAlarmDetails() const override { return &m_details; }

private:
    CFaceSnapAlarmDetails m_details;
};

// A face comparison: its pictures are known by URL (pulse URL "scene##library") or, sent with the report, by
// the captured face's picture ID, the sub IDs (library face, scene) and the buffers it carries. The captured
// face is kept under its ID so that it is uploaded with the others; the second picture ID is no ID.
class CFaceContrastAlarm final : public CChannelIntelUrlAlarm
{
    TESSEL_ALARM_POOL(CFaceContrastAlarm);

public:
    CFaceContrastAlarm(Alarm::AlarmType alarmType, const std::string& deviceGUID, const std::string& deviceName,
                       Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                       const std::string& channelGUID, const std::string& channelName, std::time_t triggerTime,
                       const std::string& details, unsigned int picID, std::vector<unsigned int> picSubIDs,
                       const std::vector<AlarmPictureBufferInfo>& picBuffers, const IntelAlarmInfoStruct& info);

    const IAlarmDetails* GetAlarmDetails() const override { return &m_details; }
    unsigned int GetAlarmPicID() const override { return m_uiFacePicID; }
    std::vector<unsigned int> GetAlarmPicSubIDs() const override { return m_vecPicSubIDs; }
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override { return m_vecPicBuffers; }

private:
    CFaceContrastAlarmDetails m_details;
    unsigned int m_uiFacePicID;
    std::vector<unsigned int> m_vecPicSubIDs;
    std::vector<AlarmPictureBufferInfo> m_vecPicBuffers;
};
} // namespace tessel
