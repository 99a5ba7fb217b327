#include "logical/Common/VideoIntercomTranslation.h"

#include <QtCore/QtGlobal>

#include <iterator>

namespace tessel
{
namespace
{
using R = VideoIntercomTranslation;
using Field = TranslationField<R>;

// In declaration order: the field, its built-in text, the source text of its translation.
const Field kFields[] = {
    {&R::m_strZoneAlarm, "Zone Alarm", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Zone Alarm")},
    {&R::m_strTamperAlarm, "Tamper Alarm", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Tamper Alarm")},
    {&R::m_strHijackAlarm, "Hijack Alarm", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Hijack Alarm")},
    {&R::m_strUnlockByPasswordFailedAlarm, "Unlock By Password Failed Alarm",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock By Password Failed Alarm")},
    {&R::m_strOpenDoorFailedAlarm, "Open Door Failed Alarm",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Open Door Failed Alarm")},
    {&R::m_strCloseDoorFailedAlarm, "Close Door Failed Alarm",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Close Door Failed Alarm")},
    {&R::m_strSOSAlarm, "SOS Alarm", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "SOS Alarm")},
    {&R::m_strTalkAlarm, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Talk Alarm")},
    {&R::m_strSmartLockHijackFingerPrintAlarm, "",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Smart Lock Hijack Finger Print Alarm")},
    {&R::m_strSmartLockHijackPasswordAlarm, "",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Smart Lock Hijack Password Alarm")},
    {&R::m_strSmartLockPryDoorAlarm, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Smart Lock Pry Door Alarm")},
    {&R::m_strSmartLockDoorLockedAlarm, "",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Smart Lock Door Locked Alarm")},
    {&R::m_strSmartLockLowPowerAlarm, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Smart Lock Low Power Alarm")},
    {&R::m_strSmokeAlarm, "Smoke", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Smoke Alarm")},
    {&R::m_strGasAlarm, "Gas", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Gas Alarm")},
    {&R::m_strActiveInfraredAlarm, "Infrared", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Active Infrared Alarm")},
    {&R::m_strPassiveInfraredAlarm, "Infrared",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Passive Infrared Alarm")},
    {&R::m_strMagneticAlarm, "Magnetic", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Magnetic Alarm")},
    {&R::m_strEmergencyButtonAlarm, "Manual", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Emergency Button Alarm")},
    {&R::m_strUnlockEvent, "Unlock Event", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock Event")},
    {&R::m_strReadReceiptEvent, "Read Receipt Event",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Read Receipt Event")},
    {&R::m_strUnlockByPassword, "Unlock By Passowrd",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock By Passowrd")},
    {&R::m_strUnlockByHijack, "Unlock By Hijack", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock By Hijack")},
    {&R::m_strUnlockByCard, "Unlock By Card", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock By Card")},
    {&R::m_strUnlockByHouseHolder, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock By House Holder")},
    {&R::m_strUnlockByCenterPlatform, "Unlock By Center Platform",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock By Center Platform")},
    {&R::m_strUnlockByBluetooth, "Unlock By Bluetooth",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock By Bluetooth")},
    {&R::m_strUnlockByQRCode, "Unlock By QRCode", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock By QRCode")},
    {&R::m_strUnlockByFace, "Unlock By Face", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock By Face")},
    {&R::m_strUnlockByFingerPrint, "Unlock By Finger Print",
     QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Unlock By Finger Print")},
};
} // namespace

VideoIntercomTranslation g_struVideoIntercomTranslation;

VideoIntercomTranslation::VideoIntercomTranslation()
{
    SetTranslationDefaults(*this);
}

template <> TranslationFieldList<VideoIntercomTranslation> GetTranslationFields<VideoIntercomTranslation>()
{
    return {"Tessel::COxelApplication", kFields, std::size(kFields)};
}
} // namespace tessel
