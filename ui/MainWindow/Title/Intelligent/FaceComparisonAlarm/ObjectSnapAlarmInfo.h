#pragma once
// A target capture alarm as the target capture window shows it. The pictures point at bytes the record does not
// own.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <vector>

namespace Tessel
{
struct ObjectSnapAlarmInfo
{
    unsigned int uiCameraID = 0xFFFFFFFF;
    QString strTime;     // "hh:mm:ss"
    QString strFullTime; // "yyyy.MM.dd hh:mm:ss"
    std::vector<tessel::AlarmPictureBufferInfo> vsPicBufferInfo;
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::ObjectSnapAlarmInfo)
