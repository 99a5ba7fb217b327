#pragma once
// Gives resources their names from their devices again: each resource rebuilds its name from the element it is
// bound to. Every success is written to the operation log (alarm outputs have no log); every failure becomes one
// line "<name>: <error text>" under the heading the caller gives; a resource that fails without a reason of its own
// is listed as "The operation failed.". GUI thread only.

#include <QtCore/QString>
#include <QtCore/QVector>

namespace tessel
{
class IAlarmInput;
class IAlarmOutput;
class ICamera;
class IChannelController;
class IDoor;
class IRegion;
} // namespace tessel

namespace Tessel
{
class CResourceNameUpdate
{
public:
    CResourceNameUpdate() = delete;

    // Each returns heading + the failure lines, or an empty text when nothing failed. Null entries are skipped,
    // so are cameras of channel type 2 and alarm inputs of types other than 0 and 1.
    static QString Cameras(const QVector<tessel::ICamera*>& cameras, const QString& heading);
    static QString AlarmInputs(const QVector<tessel::IAlarmInput*>& inputs, const QString& heading);
    static QString AlarmOutputs(const QVector<tessel::IAlarmOutput*>& outputs, const QString& heading);
    static QString Regions(const QVector<tessel::IRegion*>& regions, const QString& heading);
    static QString Doors(const QVector<tessel::IDoor*>& doors, const QString& heading);
    static QString ChannelControllers(const QVector<tessel::IChannelController*>& controllers, const QString& heading);
};
} // namespace Tessel
