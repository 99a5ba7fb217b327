#pragma once
// What the listener hands the mixed-target page of one alarm.

#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Tessel
{
struct MixedTargetDetectionAlarmInfo
{
    int nCameraID = -1;
    QString strLinkCameraName; // the folder the target pictures are saved under
    tessel::IntelAlarmInfoStruct struIntelAlarmInfo;
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::MixedTargetDetectionAlarmInfo)
