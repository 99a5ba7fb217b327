#include "ui/resources/ResourceNameUpdate.h"

#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/IAlarmOutput.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IChannelController.h>
#include <PluginAPI/Plugin/IDoor.h>
#include <PluginAPI/Plugin/IRegion.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
namespace
{
constexpr auto kModifyStream = tessel::OperationLogStruct::MODIFY_STREAM;
constexpr int kOperationFailed = 1;

// Refreshes each admitted resource; log(facade, resource) writes the success, name(resource) names a failure.
template <class T, class Admit, class Log, class Name>
QString Update(const QVector<T*>& resources, const QString& heading, Admit admit, Log log, Name name)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    QString message = heading;
    bool failed = false;
    for (T* resource : resources)
    {
        if (resource == nullptr || !admit(*resource))
        {
            continue;
        }
        // A resource without an element or a name to take fails without a reason of its own; it must not be
        // reported with the reason of whatever failed before on this thread.
        Tamber::Error::SetLastError(0, 0);
        if (resource->RefreshName())
        {
            if (facade != nullptr)
            {
                log(*facade, *resource);
            }
            continue;
        }
        failed = true;
        if (Tamber::Error::GetLastError() == Tamber::Error::_ErrorCode{})
        {
            Tamber::Error::SetLastError(0, kOperationFailed);
        }
        message += QStringLiteral("\n") + OxelGUIToolkit::ConvertToUnicode(name(*resource).c_str()) +
                   QStringLiteral(": ") + (facade != nullptr ? facade->GetErrorInfo() : QString());
    }
    return failed ? message : QString();
}

template <class T> bool Always(const T&)
{
    return true;
}
} // namespace

QString CResourceNameUpdate::Cameras(const QVector<tessel::ICamera*>& cameras, const QString& heading)
{
    return Update(
        cameras, heading, [](const tessel::ICamera& camera) { return camera.GetChannelType() != 2; },
        [](CPublicClientController& facade, const tessel::ICamera& camera)
        { facade.WriteEncodeCameraManageLog(kModifyStream, camera.ToStruct()); },
        [](const tessel::ICamera& camera) { return camera.GetCameraName(); });
}

QString CResourceNameUpdate::AlarmInputs(const QVector<tessel::IAlarmInput*>& inputs, const QString& heading)
{
    return Update(
        inputs, heading,
        [](const tessel::IAlarmInput& input)
        {
            const int type = input.GetAlarmInputType();
            return type == 0 || type == 1;
        },
        [](CPublicClientController& facade, const tessel::IAlarmInput& input)
        { facade.WriteAlarmInputManageLog(kModifyStream, input.ToStruct()); },
        [](const tessel::IAlarmInput& input) { return input.GetAlarmInputName(); });
}

QString CResourceNameUpdate::AlarmOutputs(const QVector<tessel::IAlarmOutput*>& outputs, const QString& heading)
{
    return Update(
        outputs, heading, Always<tessel::IAlarmOutput>, [](CPublicClientController&, const tessel::IAlarmOutput&) {},
        [](const tessel::IAlarmOutput& output) { return output.GetAlarmOutputName(); });
}

QString CResourceNameUpdate::Regions(const QVector<tessel::IRegion*>& regions, const QString& heading)
{
    return Update(
        regions, heading, Always<tessel::IRegion>,
        [](CPublicClientController& facade, const tessel::IRegion& region)
        { facade.WriteRegionManageLog(kModifyStream, region.ToStruct()); },
        [](const tessel::IRegion& region) { return region.GetRegionName(); });
}

QString CResourceNameUpdate::Doors(const QVector<tessel::IDoor*>& doors, const QString& heading)
{
    return Update(
        doors, heading, Always<tessel::IDoor>,
        [](CPublicClientController& facade, const tessel::IDoor& door)
        { facade.WriteDoorManageLog(kModifyStream, door.ToStruct()); },
        [](const tessel::IDoor& door) { return door.GetDoorName(); });
}

QString CResourceNameUpdate::ChannelControllers(const QVector<tessel::IChannelController*>& controllers,
                                                const QString& heading)
{
    return Update(
        controllers, heading, Always<tessel::IChannelController>,
        [](CPublicClientController& facade, const tessel::IChannelController& controller)
        { facade.WriteChannelControllerManageLog(kModifyStream, controller.ToStruct()); },
        [](const tessel::IChannelController& controller) { return controller.GetControllerName(); });
}
} // namespace Tessel
