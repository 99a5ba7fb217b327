#pragma once
// One target picture a panel hands to the saver; the bytes stay the caller's.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <QtCore/QString>

#include <cstdint>

namespace Tessel
{
struct MixTargetSavePicParam
{
    QString strFolder;   // under the picture path: the alarm's camera name
    QString strFileName; // without extension; nothing is written when empty
    const unsigned char* pPicBuf = nullptr;
    std::uint32_t dwPicLen = 0;
    tessel::AlarmPictureRect struRect; // four zeros: the bytes as they are
};
} // namespace Tessel
