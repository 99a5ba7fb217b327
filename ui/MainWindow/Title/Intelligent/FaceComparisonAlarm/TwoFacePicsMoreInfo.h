#pragma once
// What a comparison tile showed, for the detail dialog. The picture bytes belong to the tile's picture windows.

#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtCore/QString>

namespace Tessel
{
struct TwoFacePicsMoreInfo
{
    tessel::IntelAlarmInfoStruct struIntelAlarmInfo;
    QString strSnapTime;
    QString strCameraName;
    unsigned char* pSnapPicBuf = nullptr;
    unsigned int nSnapPicLen = 0;
    unsigned char* pLibPicBuf = nullptr;
    unsigned int nLibPicLen = 0;
    bool bContrastSuccess = false;
};
} // namespace Tessel
