#pragma once
// A frequently appeared person alarm as the face comparison window shows it. The pictures point at bytes the
// record does not own.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <vector>

namespace tessel
{
class ICamera;
}

namespace Tessel
{
struct HighFrequencyAlarmInfo
{
    unsigned int uiCameraID = 0xFFFFFFFF;
    tessel::IntelAlarmInfoStruct stIntelInfo;
    QString strTime;       // "yyyy-MM-dd hh:mm:ss", local time
    QString strCameraText; // the event's linked camera name
    std::vector<tessel::AlarmPictureBufferInfo> vecPicBufferInfo;
    int iAlarmType = 100112;
    tessel::ICamera* pCamera = nullptr;
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::HighFrequencyAlarmInfo)
