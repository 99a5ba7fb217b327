#include "logical/Alarm/CIDAlarmFactory.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/DeviceAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Common/AlarmHostTranslation.h"
#include "logical/Common/CIDAlarmTranslation.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/InterfaceSet.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <sstream>

namespace tessel
{
namespace
{
const char* const kFactoryName = "CCIDAlarmFactory";
constexpr unsigned char kNoByte = 0xFF;
constexpr unsigned short kNoWord = 0xFFFF;
// Alarm hosts number some channels from 33 on.
constexpr unsigned int kSecondChannelBlock = 32;

struct CIDDescription
{
    int iCode;
    std::string CIDAlarmTranslation::*member;
};

// Ascending by code.
const CIDDescription kDescriptions[] = {
    {1103, &CIDAlarmTranslation::m_strInstantAlarm},
    {1110, &CIDAlarmTranslation::m_strFireAlarm},
    {1121, &CIDAlarmTranslation::m_strDuressReport},
    {1122, &CIDAlarmTranslation::m_str24HSilentAlarm},
    {1123, &CIDAlarmTranslation::m_str24HAudibleAlarm},
    {1124, &CIDAlarmTranslation::m_str24HAuxZoneAlarm},
    {1125, &CIDAlarmTranslation::m_str24HVibZoneAlarm},
    {1126, &CIDAlarmTranslation::m_strTimeOutZoneAlarm},
    {1129, &CIDAlarmTranslation::m_strEmergencyCallHelpAlarm},
    {1131, &CIDAlarmTranslation::m_strPerimeterAlarm},
    {1132, &CIDAlarmTranslation::m_strInternalDelayedAlarm},
    {1134, &CIDAlarmTranslation::m_strDelayedAlarm},
    {1137, &CIDAlarmTranslation::m_strDeviceTamperingAlarm},
    {1141, &CIDAlarmTranslation::m_strBUSOpenCircuitAlarm},
    {1142, &CIDAlarmTranslation::m_strBusShortingOut},
    {1150, &CIDAlarmTranslation::m_strZone24HNoTheftAlarm},
    {1301, &CIDAlarmTranslation::m_strACPowerOff},
    {1302, &CIDAlarmTranslation::m_strLowBatteryVoltage},
    {1305, &CIDAlarmTranslation::m_strPanelReset},
    {1306, &CIDAlarmTranslation::m_strHostProgramChanged},
    {1309, &CIDAlarmTranslation::m_strBatteryTestFault},
    {1330, &CIDAlarmTranslation::m_strSystemAroundFault},
    {1333, &CIDAlarmTranslation::m_strExtendModuleFault},
    {1336, &CIDAlarmTranslation::m_strPrinterDisconnected},
    {1338, &CIDAlarmTranslation::m_strExtensionModuleLowVoltage},
    {1341, &CIDAlarmTranslation::m_strExtendModuleRemove},
    {1342, &CIDAlarmTranslation::m_strExtensionModuleACPowerDown},
    {1343, &CIDAlarmTranslation::m_strWirelessRepeaterTampered},
    {1344, &CIDAlarmTranslation::m_strWirelessSirenTampered},
    {1345, &CIDAlarmTranslation::m_strWirelessSirenDisconnected},
    {1354, &CIDAlarmTranslation::m_strTelephoneDisconnected},
    {1382, &CIDAlarmTranslation::m_strXBUSModuleDisconnection},
    {1383, &CIDAlarmTranslation::m_strSensorTampered},
    {1386, &CIDAlarmTranslation::m_strZoneOpenCircuitAlarm},
    {1387, &CIDAlarmTranslation::m_strZoneShortCircuitAlarm},
    {1401, &CIDAlarmTranslation::m_strDisarming},
    {1403, &CIDAlarmTranslation::m_strAutoDisarming},
    {1406, &CIDAlarmTranslation::m_strClear},
    {1408, &CIDAlarmTranslation::m_strInstantDisarming},
    {1409, &CIDAlarmTranslation::m_strKeyZoneDisarming},
    {1441, &CIDAlarmTranslation::m_strStayDisarming},
    {1443, &CIDAlarmTranslation::m_strActivateTriggerBySchedule},
    {1455, &CIDAlarmTranslation::m_strAutoArmDisarmFailed},
    {1460, &CIDAlarmTranslation::m_strFailedToActivateTheTrigger},
    {1461, &CIDAlarmTranslation::m_strFailedToDeactivateTheTrigger},
    {1462, &CIDAlarmTranslation::m_strFailedToAutoDisarm},
    {1570, &CIDAlarmTranslation::m_strBypass},
    {1574, &CIDAlarmTranslation::m_strPartitionGroupBypass},
    {1601, &CIDAlarmTranslation::m_strManualTestReport},
    {1602, &CIDAlarmTranslation::m_strScheduledTestReport},
    {1607, &CIDAlarmTranslation::m_strPaceTestMode},
    {1617, &CIDAlarmTranslation::m_strTelephoneConnectionTest},
    {1627, &CIDAlarmTranslation::m_strEnterProgramming},
    {1628, &CIDAlarmTranslation::m_strExitProgramming},
    {1633, &CIDAlarmTranslation::m_strCancel},
    {1810, &CIDAlarmTranslation::m_strEmergencyAlarm},
    {1811, &CIDAlarmTranslation::m_strSoftFireAlarm},
    {1812, &CIDAlarmTranslation::m_strSoftBurglaryAlarm},
    {1837, &CIDAlarmTranslation::m_strUserPasswordAdd},
    {1838, &CIDAlarmTranslation::m_strUserPasswordDelete},
    {1839, &CIDAlarmTranslation::m_strUserPasswordChange},
    {1862, &CIDAlarmTranslation::m_strKeypadLocked},
    {1910, &CIDAlarmTranslation::m_strKeypadDisconnected},
    {1911, &CIDAlarmTranslation::m_strKBUSRelayDisconnection},
    {1912, &CIDAlarmTranslation::m_strKBUSGPKDisconnection},
    {1913, &CIDAlarmTranslation::m_strKBUSMNKDisconnection},
    {1914, &CIDAlarmTranslation::m_strWirelessDetectorOffline},
    {1915, &CIDAlarmTranslation::m_strWirelessDetectorUndervoltage},
    {1916, &CIDAlarmTranslation::m_strExtendModuleLoss},
    {1917, &CIDAlarmTranslation::m_strWirelessRepeaterDisconnected},
    {1920, &CIDAlarmTranslation::m_strMobileNetworkDisconnected},
    {1921, &CIDAlarmTranslation::m_strSIMCardException},
    {1922, &CIDAlarmTranslation::m_strWiFiCommunicationFault},
    {1923, &CIDAlarmTranslation::m_strRFSignalException},
    {1924, &CIDAlarmTranslation::m_strNetworkFlowExceeded},
    {1930, &CIDAlarmTranslation::m_strIPAddressConflict},
    {1931, &CIDAlarmTranslation::m_strNetworkDisconnected},
    {1940, &CIDAlarmTranslation::m_strMotionDetectionAlarmStarted},
    {1941, &CIDAlarmTranslation::m_strTamperingAlarmStarted},
    {1942, &CIDAlarmTranslation::m_strVideoSignalLoss},
    {1943, &CIDAlarmTranslation::m_strInputOutputFormatMismatch},
    {1944, &CIDAlarmTranslation::m_strVideoInputException},
    {1945, &CIDAlarmTranslation::m_strHardDiskIsFull},
    {1946, &CIDAlarmTranslation::m_strHardDiskException},
    {1947, &CIDAlarmTranslation::m_strFailedToUploadThePicture},
    {1970, &CIDAlarmTranslation::m_strBusSearch},
    {1971, &CIDAlarmTranslation::m_strBusRegister},
    {1973, &CIDAlarmTranslation::m_strSingleZoneDisarming},
    {1974, &CIDAlarmTranslation::m_strSingleZoneArming2},
    {1975, &CIDAlarmTranslation::m_strDeleteDetector},
    {1976, &CIDAlarmTranslation::m_strConsult},
    {1977, &CIDAlarmTranslation::m_strDeleteExtensionModule},
    {1978, &CIDAlarmTranslation::m_strDeleteWirelessRepeater},
    {1979, &CIDAlarmTranslation::m_strDeleteWirelessSiren},
    {3103, &CIDAlarmTranslation::m_strInstantAlarmRecovered},
    {3110, &CIDAlarmTranslation::m_strFireAlarmRecovered},
    {3122, &CIDAlarmTranslation::m_str24HSilentAlarmRecovered},
    {3123, &CIDAlarmTranslation::m_str24HAudibleAlarmRecovered},
    {3124, &CIDAlarmTranslation::m_str24HAuxZoneAlarmRecovered},
    {3125, &CIDAlarmTranslation::m_str24HVibZoneAlarmRecovered},
    {3126, &CIDAlarmTranslation::m_strTimeOutZoneRecover},
    {3129, &CIDAlarmTranslation::m_strEmergencyCallHelpAlarmRestore},
    {3131, &CIDAlarmTranslation::m_strPerimeterAlarmRecovered},
    {3132, &CIDAlarmTranslation::m_strInternalDelayedAlarmRecovered},
    {3133, &CIDAlarmTranslation::m_strTwentyFourHourZoneRecovered},
    {3134, &CIDAlarmTranslation::m_strDelayedAlarmRecovered},
    {3137, &CIDAlarmTranslation::m_strDeviceTamperingAlarmRecovered},
    {3141, &CIDAlarmTranslation::m_strBUSOpenCircuitRestored},
    {3142, &CIDAlarmTranslation::m_strBusShortingOutRecover},
    {3150, &CIDAlarmTranslation::m_strZone24HNoTheftAlarmRecovered},
    {3301, &CIDAlarmTranslation::m_strACPowerOn},
    {3302, &CIDAlarmTranslation::m_strNormalBatteryVoltage},
    {3309, &CIDAlarmTranslation::m_strBatteryTestFaultRecovered},
    {3333, &CIDAlarmTranslation::m_strExtendModuleFaultRecover},
    {3336, &CIDAlarmTranslation::m_strPrinterRecovered},
    {3338, &CIDAlarmTranslation::m_strNormalExtensionModuleVoltage},
    {3341, &CIDAlarmTranslation::m_strExtendModuleRecover},
    {3342, &CIDAlarmTranslation::m_strExtensionModuleACPowerOn},
    {3343, &CIDAlarmTranslation::m_strWirelessRepeaterRestored},
    {3344, &CIDAlarmTranslation::m_strWirelessSirenRestored},
    {3345, &CIDAlarmTranslation::m_strWirelessSirenConnected},
    {3354, &CIDAlarmTranslation::m_strTelephoneConnected},
    {3382, &CIDAlarmTranslation::m_strXBUSModuleConnectionRecovered},
    {3383, &CIDAlarmTranslation::m_strSensorTamperRecovered},
    {3401, &CIDAlarmTranslation::m_strArming},
    {3403, &CIDAlarmTranslation::m_strAutoArming},
    {3408, &CIDAlarmTranslation::m_strInstantArming},
    {3409, &CIDAlarmTranslation::m_strKeyZoneArming},
    {3441, &CIDAlarmTranslation::m_strStayArming},
    {3442, &CIDAlarmTranslation::m_strForcedArming},
    {3443, &CIDAlarmTranslation::m_strDeactivateTriggerBySchedule},
    {3570, &CIDAlarmTranslation::m_strBypassRecovered},
    {3574, &CIDAlarmTranslation::m_strPartitionGroupBypassRecovered},
    {3862, &CIDAlarmTranslation::m_strKeypadUnlocked},
    {3910, &CIDAlarmTranslation::m_strKeypadConnected},
    {3911, &CIDAlarmTranslation::m_strKBUSRelayConnected},
    {3912, &CIDAlarmTranslation::m_strGPKOnKeyboardBusRecovered},
    {3913, &CIDAlarmTranslation::m_strMNKOnKeyboardBusRecovered},
    {3914, &CIDAlarmTranslation::m_strWirelessDetectorOnline},
    {3915, &CIDAlarmTranslation::m_strWirelessDetectorPowerRecovered},
    {3916, &CIDAlarmTranslation::m_strExtendModuleLossRecover},
    {3917, &CIDAlarmTranslation::m_strWirelessRepeaterConnected},
    {3920, &CIDAlarmTranslation::m_strMobileNetworkConnected},
    {3921, &CIDAlarmTranslation::m_strSIMCardRecovered},
    {3922, &CIDAlarmTranslation::m_strWellConnectedWiFi},
    {3923, &CIDAlarmTranslation::m_strNormalRFSignal},
    {3930, &CIDAlarmTranslation::m_strIPAddressIsNormal},
    {3931, &CIDAlarmTranslation::m_strNetworkIsNormal},
    {3940, &CIDAlarmTranslation::m_strMotionDetectionAlarmStopped},
    {3941, &CIDAlarmTranslation::m_strTamperingAlarmStopped},
    {3942, &CIDAlarmTranslation::m_strVideoSignalRecovered},
    {3943, &CIDAlarmTranslation::m_strInputOutputFormatRecovered},
    {3944, &CIDAlarmTranslation::m_strVideoInputRecovered},
    {3945, &CIDAlarmTranslation::m_strHardDiskIsFree},
    {3946, &CIDAlarmTranslation::m_strHardDiskRecovered},
    {3973, &CIDAlarmTranslation::m_strSingleZoneArming},
    {3975, &CIDAlarmTranslation::m_strAddDetector},
    {3976, &CIDAlarmTranslation::m_strConsultRecovered},
    {3977, &CIDAlarmTranslation::m_strAddExtensionModule},
    {3978, &CIDAlarmTranslation::m_strAddWirelessRepeater},
    {3979, &CIDAlarmTranslation::m_strAddWirelessSiren},
};

// A labelled piece of the details line: the label, the value and one blank.
void AppendPiece(std::string& line, const std::string& label, const std::string& value)
{
    line += label;
    line += value;
    line += ' ';
}

const std::string* ReportKind(unsigned char reportType)
{
    const AlarmHostTranslation& texts = g_struAlarmHostTranslation;
    const std::string* const kinds[] = {
        &texts.m_strAreaAlarm,      &texts.m_strVideoAlarm,     &texts.m_strVirtualAreaAlarm, &texts.m_strHostageAlarm,
        &texts.m_strKnockDownAlarm, &texts.m_strOperatingAlarm, &texts.m_strOtherAlarm};
    return reportType >= 1 && reportType <= std::size(kinds) ? kinds[reportType - 1] : nullptr;
}
} // namespace

std::string UShortToStdString(unsigned short value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

namespace details
{
std::string CIDAlarmTranslate(const std::string& code)
{
    if (code.empty())
    {
        return std::string();
    }
    // The value of the leading digits, as atoi reads them (without its overflow).
    const long value = std::clamp<long>(std::strtol(code.c_str(), nullptr, 10), INT_MIN, INT_MAX);
    const CIDDescription* found =
        std::lower_bound(std::begin(kDescriptions), std::end(kDescriptions), value,
                         [](const CIDDescription& candidate, long wanted) { return candidate.iCode < wanted; });
    if (found == std::end(kDescriptions) || found->iCode != value)
    {
        return std::string();
    }
    return g_struCIDAlarmTranslation.*found->member;
}

std::string GetAlarmInfo(const tagDAXO_CID_ALARM& record)
{
    const AlarmHostTranslation& texts = g_struAlarmHostTranslation;
    const std::string code = BoundedTextToStdString(record.sCIDCode);
    std::string line;
    AppendPiece(line, texts.m_strCIDCode, code);
    AppendPiece(line, texts.m_strCIDDescription, CIDAlarmTranslate(code));
    const std::string account = BoundedTextToStdString(record.sCenterAccount);
    if (!account.empty())
    {
        AppendPiece(line, texts.m_strCenterAccount, account);
    }
    const std::string* kind = ReportKind(record.byReportType);
    AppendPiece(line, texts.m_strReportType, kind == nullptr ? std::string() : *kind);

    const std::string userName = BoundedTextToStdString(record.sUserName);
    switch (record.byUserType)
    {
    case 0:
        if (!userName.empty())
        {
            AppendPiece(line, texts.m_strNetworkUser, userName);
        }
        break;
    case 1:
        if (record.wKeyUserNo != kNoWord)
        {
            AppendPiece(line, texts.m_strKeyboardUserNo, UShortToStdString(record.wKeyUserNo));
        }
        break;
    case 2:
        if (!userName.empty())
        {
            AppendPiece(line, texts.m_strTelephoneNo, userName);
        }
        break;
    default:
        break;
    }
    if (record.byKeypadNo != kNoByte)
    {
        AppendPiece(line, texts.m_strKeyboardNo, IntToStdString(record.byKeypadNo));
    }
    if (record.bySubSysNo != kNoByte)
    {
        AppendPiece(line, texts.m_strSubsystemNo, IntToStdString(record.bySubSysNo));
    }
    // Zones count from 0 in the report and from 1 on the panel.
    if (record.wZoneNo != kNoWord)
    {
        AppendPiece(line, texts.m_strAreaNo, IntToStdString(record.wZoneNo + 1));
    }
    if (record.byChannelNo != kNoByte)
    {
        AppendPiece(line, texts.m_strChannelNo, IntToStdString(record.byChannelNo));
    }
    if (record.byDiskNo != kNoByte)
    {
        AppendPiece(line, texts.m_strDiskNo, IntToStdString(record.byDiskNo));
    }
    if (record.wModuleAddr != kNoWord)
    {
        AppendPiece(line, texts.m_strModuleAdd, UShortToStdString(record.wModuleAddr));
    }
    const std::string serial = BoundedTextToStdString(record.sSerialNo);
    if (!serial.empty())
    {
        AppendPiece(line, texts.m_strSerialNo, serial);
    }
    return line;
}
} // namespace details

void CCIDAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawCIDAlarm>(kFactoryName, this, command, alarmer, info, length);
}

void CCIDAlarmFactory::ProduceEIT(const RawCIDAlarm& raw)
{
    const int loginID = raw.GetLoginID();
    CInterfaceSet* devices = Tamber::CSingleton<CInterfaceSet>::Instance();
    AbstractNorvDeviceStruct device;
    if (!devices->GetAbstractDeviceStruct(device, loginID))
    {
        return;
    }
    const std::time_t occurred = std::time(nullptr);
    const tagDAXO_CID_ALARM& record = raw.struRecord;
    const std::string detailsLine = details::GetAlarmInfo(record);

    unsigned int regionNo = ALARM_NO_ID;
    std::string regionGUID;
    if (record.wZoneNo != kNoWord)
    {
        regionNo = record.wZoneNo;
        AbstractRegionStruct region;
        if (devices->GetAbstracRegionStruct(region, regionNo, loginID))
        {
            regionGUID = region.strRegionGUID;
        }
    }
    std::string channelGUID;
    if (record.byChannelNo != kNoByte)
    {
        for (const unsigned int channelNo :
             {static_cast<unsigned int>(record.byChannelNo), record.byChannelNo + kSecondChannelBlock})
        {
            AbstractChannelStruct channel;
            if (devices->GetAbstractChannelStrcut(channel, channelNo, loginID))
            {
                channelGUID = channel.strChannelGUID;
                break;
            }
        }
    }
    const unsigned int subSysNo = record.bySubSysNo == kNoByte ? ALARM_NO_ID : record.bySubSysNo;
    const unsigned int keyUserNo = record.wKeyUserNo == kNoWord ? ALARM_NO_ID : record.wKeyUserNo;
    Tamber::CSingleton<CAlarmCenter>::Instance()->PushAlarm(new CDeviceInfoAlarm(
        Alarm::AlarmCID, device.strDeviceGUID, device.strDeviceName, device.eDeviceCategory, device.strPluginID,
        occurred, detailsLine, regionNo, regionGUID, channelGUID, BoundedTextToStdString(record.sCIDCode), subSysNo,
        record.byUserType, BoundedTextToStdString(record.sUserName), keyUserNo));
}
} // namespace tessel
