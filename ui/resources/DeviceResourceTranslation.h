#pragma once
// The descriptions of the device families, with the edition's application name; made on the stack where a
// text is needed.

#include "logical/Common/OXELString.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Tessel
{
class CDeviceResourceTranslation : public QObject, public COXELString
{
    Q_OBJECT

public:
    explicit CDeviceResourceTranslation(QObject* parent = nullptr);

    QString GetNorvDeviceDescription();
    QString GetEncodingDeviceDoorStationDescription();
    QString GetDecoderDescription();
    QString GetStorageServerDescription();
    QString GetIndoorStationMasterStationDescription();
    QString GetSecurityControlPanelDescription();
    QString GetAccessControllerDescription();
    QString GetNorvDeviceFullDescription();
};
} // namespace Tessel
