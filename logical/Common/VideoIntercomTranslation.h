#pragma once
// Video intercom alarm and event names.

#include "logical/Common/TranslationField.h"

#include <string>

namespace tessel
{
// Every field starts with its built-in text; start-up stores the texts of the interface language once
// (the application's InitTranslation), and from then on the record is only read, without a lock.
struct VideoIntercomTranslation
{
    VideoIntercomTranslation();

    // Alarm names, by alarm type 1 to 13.
    std::string m_strZoneAlarm;
    std::string m_strTamperAlarm;
    std::string m_strHijackAlarm;
    std::string m_strUnlockByPasswordFailedAlarm;
    std::string m_strOpenDoorFailedAlarm;
    std::string m_strCloseDoorFailedAlarm;
    std::string m_strSOSAlarm;
    std::string m_strTalkAlarm;
    std::string m_strSmartLockHijackFingerPrintAlarm;
    std::string m_strSmartLockHijackPasswordAlarm;
    std::string m_strSmartLockPryDoorAlarm;
    std::string m_strSmartLockDoorLockedAlarm;
    std::string m_strSmartLockLowPowerAlarm;

    // Zone kinds of a zone alarm.
    std::string m_strSmokeAlarm;
    std::string m_strGasAlarm;
    std::string m_strActiveInfraredAlarm;
    std::string m_strPassiveInfraredAlarm;
    std::string m_strMagneticAlarm;
    std::string m_strEmergencyButtonAlarm;

    // Event names.
    std::string m_strUnlockEvent;
    std::string m_strReadReceiptEvent;

    // How a door was unlocked, by unlock type 1 to 9.
    std::string m_strUnlockByPassword;
    std::string m_strUnlockByHijack;
    std::string m_strUnlockByCard;
    std::string m_strUnlockByHouseHolder;
    std::string m_strUnlockByCenterPlatform;
    std::string m_strUnlockByBluetooth;
    std::string m_strUnlockByQRCode;
    std::string m_strUnlockByFace;
    std::string m_strUnlockByFingerPrint;
};

template <> TranslationFieldList<VideoIntercomTranslation> GetTranslationFields<VideoIntercomTranslation>();

extern VideoIntercomTranslation g_struVideoIntercomTranslation;
} // namespace tessel
