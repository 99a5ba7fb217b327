#pragma once
// A face comparison or stranger alarm as the face comparison window shows it. The pictures point at bytes the
// record does not own.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <vector>

namespace Tessel
{
struct FaceContrastAlarmInfo
{
    unsigned int uiCameraID = 0xFFFFFFFF;
    tessel::IntelAlarmInfoStruct stIntelInfo;
    QString strTime;                                              // "yyyy-MM-dd hh:mm:ss", local time
    QString strCameraText;                                        // object name "_" device name
    std::vector<tessel::AlarmPictureBufferInfo> vecPicBufferInfo; // captured face, then the library face
    int iAlarmType = 100103;
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::FaceContrastAlarmInfo)
