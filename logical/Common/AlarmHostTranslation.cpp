#include "logical/Common/AlarmHostTranslation.h"

#include <QtCore/QtGlobal>

#include <iterator>

namespace tessel
{
namespace
{
using R = AlarmHostTranslation;
using Field = TranslationField<R>;

// In declaration order: the field, its built-in text, the source text of its translation.
const Field kFields[] = {
    {&R::m_strAreaAlarm, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Area Alarm")},
    {&R::m_strVideoAlarm, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Video Alarm")},
    {&R::m_strVirtualAreaAlarm, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Virtual Area Alarm")},
    {&R::m_strHostageAlarm, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Hostage Alarm")},
    {&R::m_strKnockDownAlarm, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Knock Down Alarm")},
    {&R::m_strOperatingAlarm, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Operating Alarm")},
    {&R::m_strOtherAlarm, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Other Alarm")},
    {&R::m_strNetworkUser, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Network User:")},
    {&R::m_strKeyboardUserNo, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Keyboard User No:")},
    {&R::m_strKeyboardNo, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Keyboard No:")},
    {&R::m_strSubsystemNo, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Subsystem No:")},
    {&R::m_strAreaNo, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Area No:")},
    {&R::m_strChannelNo, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Channel No:")},
    {&R::m_strDiskNo, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Disk No:")},
    {&R::m_strModuleAdd, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Module Add.:")},
    {&R::m_strCenterAccount, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Center Account")},
    {&R::m_strCIDCode, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "CID Code:")},
    {&R::m_strCIDDescription, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "CID Description:")},
    {&R::m_strReportType, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Report Type:")},
    {&R::m_strTelephoneNo, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Telphone No:")},
    {&R::m_strSerialNo, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Serial No:")},
    {&R::m_strTime, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Time")},
    {&R::m_strLocation, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Location")},
    {&R::m_strSpeed, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Speed")},
    {&R::m_strDirection, "", QT_TRANSLATE_NOOP("Tessel::COxelApplication", "Direction")},
};
} // namespace

AlarmHostTranslation g_struAlarmHostTranslation;

AlarmHostTranslation::AlarmHostTranslation()
{
    SetTranslationDefaults(*this);
}

template <> TranslationFieldList<AlarmHostTranslation> GetTranslationFields<AlarmHostTranslation>()
{
    return {"Tessel::COxelApplication", kFields, std::size(kFields)};
}
} // namespace tessel
