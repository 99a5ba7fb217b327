#pragma once
// The login record of one stream media server, passed between the server page, its add dialog and its model.

#include "ui/resources/AddMode.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <cstdint>

namespace Tessel
{
struct tagDeviceLoginParam
{
    std::uint8_t bySpare = 0;
    std::uint16_t wPort = 8000;
    std::uint16_t wSpare = 0;
    AddMode nAddMode = AddModeNone;
    QString strNickName;
    QString strAddress; // the address, or the start of a range
    QString strEndIP;
    QString strSpare;
    QString strSerial;
    QString strUserName;
    QString strPassword;
    std::uint32_t dwID = 0;
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::tagDeviceLoginParam*)
