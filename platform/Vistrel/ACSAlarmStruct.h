#pragma once
// The access-control gateway's event, as the access-control factory reads it from the event XML and the UI data
// controller carries it in its alarm events. Every number starts at 0 and every text empty; absent elements keep
// those values.

#include <cstdint>
#include <string>

namespace Vistrel
{
struct ACSIdentityCardInfo
{
    std::string strName;
    std::int32_t iSex = 0;
    std::int32_t iNation = 0;
    std::string strBirth;
    std::string strAddress;
    std::string strIdNum;
    std::string strIssuingAuthority;
    std::int32_t iTermOfValidity = 0;
    std::string strStartDate;
    std::string strEndDate;
};

struct ACSCustomerNumInfo
{
    std::int32_t iAccessChannel = 0;
    std::int32_t iEntryTimes = 0;
    std::int32_t iExitTimes = 0;
    std::int32_t iTotalTimes = 0;
};

struct ACSAlarmStruct
{
    std::int32_t iEventType = 0;
    std::int32_t iMainDevID = 0;
    std::int32_t iEventCode = 0;
    std::int32_t iTrigger = 0;
    std::int32_t iDoorID = 0;
    std::int32_t iSubDevID = 0;
    std::int32_t iReaderID = 0;
    std::int32_t iCardReaderKind = 0;
    std::string strCardNo;
    std::int32_t iInOut = 0;
    std::int32_t iVerifyID = 0;
    std::int32_t iRoleID = 0;
    std::int32_t iEventAlarmInID = 0;
    std::int32_t iAlarmOutID = 0;
    std::int32_t iAlarmInID = 0;
    std::string strPictureURL;
    std::int32_t iWhiteListNo = 0;
    std::int32_t iReportChannel = 0;
    std::string strMac;
    std::int32_t iSwipeCardType = 0;
    std::int32_t iCardType = 0;
    std::int32_t iDistractID = 0;
    std::uint32_t uiSerialNo = 0;
    std::int32_t iCaptureChannel = 0;
    ACSIdentityCardInfo struIdentityCard;
    ACSCustomerNumInfo struCustomerNum;
};
} // namespace Vistrel
