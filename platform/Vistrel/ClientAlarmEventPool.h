#pragma once
// One alarm start, pulse or end as the UI data controller publishes it (SignalClientAlarmEvent). Every value is a
// copy taken from the alarm centre's record when it was delivered, so the object outlives the record; it lives
// until the emission returns, and receivers copy what they keep. IDs and numbers read all bits set when absent,
// texts empty. A plain record: it holds values only, so it includes nothing of the system; whoever reads an alarm
// record into an event fills a Record and makes the event of it.

#include <Vistrel/ACSAlarmStruct.h>
#include <Vistrel/AlarmPictureBufferInfo.h>
#include <Vistrel/DeviceCategory.h>
#include <Vistrel/IntelAlarmInfoStruct.h>

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace Vistrel
{
class CClientAlarmEventPool : public QObject
{
    Q_OBJECT

public:
    enum Kind
    {
        ALARM_START,
        ALARM_PULSE,
        ALARM_END,
    };

    // A picture of the record, its bytes and rectangles copied.
    struct Picture
    {
        QByteArray data;
        std::vector<AlarmPictureRect> vecRects;
        std::int64_t llFlag = 0;
    };

    // The values of one event, as read from an alarm record.
    struct Record
    {
        unsigned int m_uiAlarmID = 0xFFFFFFFF;
        int m_iAlarmType = -1;
        QString m_strAlarmName;
        int m_iObjectType = 0;
        unsigned int m_uiObjectID = 0xFFFFFFFF;
        std::string m_strObjectGUID;
        QString m_strObjectName;
        unsigned int m_uiCameraID = 0xFFFFFFFF;
        std::string m_strChannelGUID;
        unsigned int m_uiAlarmInputID = 0xFFFFFFFF;
        unsigned int m_uiRegionNo = 0xFFFFFFFF;
        std::string m_strCIDCode;
        std::string m_strACSObjectID;
        std::string m_strDeviceGUID;
        QString m_strDeviceName;
        Device::DeviceCategory m_eDeviceCategory = Device::CATEGORY_NONE;
        std::string m_strPluginID;
        unsigned int m_uiLinkCameraID = 0xFFFFFFFF;
        QString m_strLinkCameraName;
        std::time_t m_tAlarmTime = 0;
        std::time_t m_tPulseTime = 0;
        unsigned int m_uiPulseNo = 0xFFFFFFFF;
        QString m_strAlarmDetail;
        int m_iAlarmDetailType = -1;
        IntelAlarmInfoStruct m_stIntelData;
        ACSAlarmStruct m_stACSData;
        int m_iPictureUrlType = 1;
        int m_iFireScanWaitMode = -1;
        std::vector<std::string> m_vecSubChannelIDs;
        std::vector<Picture> m_vecPictures;
    };

    CClientAlarmEventPool(Kind kind, Record record) : m_eKind(kind), m_record(std::move(record)) {}

    bool IsAlarmStart() const { return m_eKind == ALARM_START; }
    bool IsAlarmPulse() const { return m_eKind == ALARM_PULSE; }

    unsigned int GetAlarmID() const { return m_record.m_uiAlarmID; }
    int GetAlarmType() const { return m_record.m_iAlarmType; }
    // The display text of the alarm type, as the client names it; empty when it names none.
    QString GetAlarmName() const { return m_record.m_strAlarmName; }
    int GetObjectType() const { return m_record.m_iObjectType; }
    unsigned int GetObjectID() const { return m_record.m_uiObjectID; }
    std::string GetObjectGUID() const { return m_record.m_strObjectGUID; }
    QString GetObjectName() const { return m_record.m_strObjectName; }
    // The camera of a channel or cloud channel alarm.
    unsigned int GetCameraID() const { return m_record.m_uiCameraID; }
    std::string GetChannelGUID() const { return m_record.m_strChannelGUID; }
    unsigned int GetAlarmInputID() const { return m_record.m_uiAlarmInputID; }
    unsigned int GetRegionNo() const { return m_record.m_uiRegionNo; }
    std::string GetCIDCode() const { return m_record.m_strCIDCode; }
    // The object of an access-control alarm (object types 13 to 17) as its GUID text; empty for other alarms.
    std::string GetACSObjectID() const { return m_record.m_strACSObjectID; }
    std::string GetAbstractDeviceGUID() const { return m_record.m_strDeviceGUID; }
    QString GetDeviceName() const { return m_record.m_strDeviceName; }
    Device::DeviceCategory GetDeviceCategory() const { return m_record.m_eDeviceCategory; }
    std::string GetPluginID() const { return m_record.m_strPluginID; }
    unsigned int GetLinkCameraID() const { return m_record.m_uiLinkCameraID; }
    QString GetLinkCameraName() const { return m_record.m_strLinkCameraName; }
    // Seconds since 1970.
    std::time_t GetAlarmTime() const { return m_record.m_tAlarmTime; }
    std::time_t GetAlarmPulseTime() const { return m_record.m_tPulseTime; }
    unsigned int GetPulseNo() const { return m_record.m_uiPulseNo; }
    QString GetAlarmDetail() const { return m_record.m_strAlarmDetail; }
    int GetAlarmDetailType() const { return m_record.m_iAlarmDetailType; }
    // The gateway's event record of an access-control alarm; a default record for other alarms.
    ACSAlarmStruct GetACSAlarmData() const { return m_record.m_stACSData; }
    // The record of the intelligent analysis; a default record when the alarm carried none.
    IntelAlarmInfoStruct GetIntelAlarmData() const { return m_record.m_stIntelData; }
    int GetAlarmPictureUrlType() const { return m_record.m_iPictureUrlType; }
    int GetFireScanWaitMode() const { return m_record.m_iFireScanWaitMode; }
    std::vector<std::string> GetSubChannelIDs() const { return m_record.m_vecSubChannelIDs; }
    std::vector<Picture> GetAlarmPictures() const { return m_record.m_vecPictures; }
    // The pictures in the alarm record's own form. The bytes are this object's copy: read only, valid while the
    // object lives; receivers copy what they keep and free nothing.
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const;

private:
    Kind m_eKind;
    Record m_record;
};
} // namespace Vistrel
