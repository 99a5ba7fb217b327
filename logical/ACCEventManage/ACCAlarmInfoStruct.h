#pragma once
// The cross-device listener's copy of one access-control alarm. Registered as "ACC::ACCAlarmInfoStruct".

#include <QtCore/QMetaType>

#include <cstdint>
#include <string>

namespace ACC
{
struct ACCAlarmInfoStruct
{
    std::string strAlarmID;
    int iMainType = -1;
    int iSubType = -1;
    int iEventCode = -1;
    std::int64_t llAlarmTime = 0;
    std::string strDeviceGUID;
    std::string strDeviceName;
    int iSubDevID = -1;
    int iDoorNo = 0;
    std::string strDoorID;
    std::string strDoorName;
    int iCardReaderKind = 0;
    int iCardReaderNo = 0;
    std::string strCardReaderID;
    std::string strCardReaderName;
    int iAlarmInNo = 0;
    std::string strAlarmInID;
    std::string strAlarmInName;
    int iAlarmOutNo = 0;
    std::string strCardNo;
    std::string strPersonName;
    std::string strPersonKey;
    int iInOut = 0;
    int iVerifyMode = 0;
    int iRoleID = 0;
    int iWhiteListNo = 0;
    int iReportChannel = 0;
    int iEventAlarmInID = 0;
    std::string strPictureURL;
    int iEventType = 0;
    unsigned int uiSerialNo = 0;
    std::string strIdentityName;
    std::string strBirth;
    std::string strAddress;
    std::string strIdNum;
    std::string strIssuingAuthority;
    std::string strStartDate;
    std::string strEndDate;
    int iSex = 0;
    int iNation = 1;
    int iTermOfValidity = 0;
    int iEntryTimes = 0;
    int iExitTimes = 0;
};
} // namespace ACC

Q_DECLARE_METATYPE(ACC::ACCAlarmInfoStruct)
