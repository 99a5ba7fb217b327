#include "ui/resources/DeviceResourceTranslation.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QStringList>

namespace Tessel
{
CDeviceResourceTranslation::CDeviceResourceTranslation(QObject* parent) : QObject(parent) {}

QString CDeviceResourceTranslation::GetNorvDeviceDescription()
{
    const QString names = QStringList{tr("Encoding Device"), tr("Storage Server")}.join(QStringLiteral("/"));
    if (OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType() != 0)
    {
        return tr("Device: %1").arg(names);
    }
    return tr("Norvane Device: %1").arg(names);
}

QString CDeviceResourceTranslation::GetEncodingDeviceDoorStationDescription()
{
    const QString appName = GetAppName();
    return tr("Encoding device/Outdoor Device: DVR/DVS/NVR/IPC/IPD/%1 Kelva/%2 encoding server").arg(appName, appName) +
           tr("/Outdoor Device/Door Station for Villa/Door Station for Apartment");
}

QString CDeviceResourceTranslation::GetDecoderDescription()
{
    return tr("Decoding device: Decoder/%1 decoding server").arg(GetAppName());
}

QString CDeviceResourceTranslation::GetStorageServerDescription()
{
    return tr("Storage device: CVR/%1 storage server").arg(GetAppName());
}

QString CDeviceResourceTranslation::GetIndoorStationMasterStationDescription()
{
    return tr("Indoor Station/Master Station: Indoor Station/Master Station");
}

QString CDeviceResourceTranslation::GetSecurityControlPanelDescription()
{
    const QStringList names{tr("Network Security Control Panel"), tr("Video Security Control Panel"),
                            tr("Panic Alarm Station"), tr("Wireless Security Control Panel")};
    return tr("Security Control Panel: %1").arg(names.join(QStringLiteral("/")));
}

QString CDeviceResourceTranslation::GetAccessControllerDescription()
{
    const QStringList names{tr("Access Mainframe"),
                            tr("Fingerprint AIO"),
                            tr("Economical Access Mainframe"),
                            tr("Staff Passage"),
                            tr("Economical Fingerprint Access Mainframe"),
                            tr("Fingerprint Access Control Attendance AIO"),
                            tr("Video Access Control AIO")};
    return tr("Razevi Deruzuvezu: %1").arg(names.join(QStringLiteral("/")));
}

QString CDeviceResourceTranslation::GetNorvDeviceFullDescription()
{
    const QStringList lines{GetEncodingDeviceDoorStationDescription(),
                            GetDecoderDescription(),
                            GetStorageServerDescription(),
                            GetIndoorStationMasterStationDescription(),
                            GetSecurityControlPanelDescription(),
                            GetAccessControllerDescription()};
    return GetNorvDeviceDescription() + QStringLiteral("\n") + lines.join(QStringLiteral("\n"));
}
} // namespace Tessel
