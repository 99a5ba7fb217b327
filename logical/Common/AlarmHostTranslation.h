#pragma once
// Alarm-host alarm kinds and the labels of alarm-host and GPS detail lines.

#include "logical/Common/TranslationField.h"

#include <string>

namespace tessel
{
// Every field starts with its built-in text; start-up stores the texts of the interface language once
// (the application's InitTranslation), and from then on the record is only read, without a lock.
struct AlarmHostTranslation
{
    AlarmHostTranslation();

    // Kinds of CID report, by the report's alarm type 1 to 7.
    std::string m_strAreaAlarm;
    std::string m_strVideoAlarm;
    std::string m_strVirtualAreaAlarm;
    std::string m_strHostageAlarm;
    std::string m_strKnockDownAlarm;
    std::string m_strOperatingAlarm;
    std::string m_strOtherAlarm;

    // Labels of the CID alarm details.
    std::string m_strNetworkUser;
    std::string m_strKeyboardUserNo;
    std::string m_strKeyboardNo;
    std::string m_strSubsystemNo;
    std::string m_strAreaNo;
    std::string m_strChannelNo;
    std::string m_strDiskNo;
    std::string m_strModuleAdd;
    std::string m_strCenterAccount;
    std::string m_strCIDCode;
    std::string m_strCIDDescription;
    std::string m_strReportType;
    std::string m_strTelephoneNo;
    std::string m_strSerialNo;

    // Labels of the GPS alarm details.
    std::string m_strTime;
    std::string m_strLocation;
    std::string m_strSpeed;
    std::string m_strDirection;
};

template <> TranslationFieldList<AlarmHostTranslation> GetTranslationFields<AlarmHostTranslation>();

extern AlarmHostTranslation g_struAlarmHostTranslation;
} // namespace tessel
