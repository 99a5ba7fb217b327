#pragma once
// One row of the alarm output control table.

#include <QtCore/QString>

#include <string>

struct DeviceInfo
{
    QString strName;
    QString strAddress;
    int iAlarmOutNo = -1;
    std::string strDeviceGUID;
    // 1 off, 0 on.
    int iOff = 1;
};
