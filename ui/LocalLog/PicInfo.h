#pragma once
// The texts of one face-comparison alarm handed to its picture window.

#include <QtCore/QString>

namespace Tessel
{
struct PicInfo
{
    QString strDeviceIP;
    QString strAlarmTime;
    QString strDeviceName;
    QString strAlarmType;
    QString strDetail;
    // A local file path or a picture URL on the storage server, by the ShowFcInfo that receives it.
    QString strSnapPicture;
    // May be empty.
    QString strContrastPicture;
};
} // namespace Tessel
