#pragma once
// Copies an alarm centre's record into the UI data controller's event on the caller's thread: the event then outlives
// the record. The linked camera's name and the alarm type's text are the caller's to look up.

#include <Vistrel/ClientAlarmEventPool.h>

#include <QtCore/QString>

#include <memory>

namespace tessel
{
class IAlarm;

struct ClientAlarmEventReader
{
    static std::unique_ptr<Vistrel::CClientAlarmEventPool> Read(const IAlarm& alarm,
                                                                Vistrel::CClientAlarmEventPool::Kind kind,
                                                                const QString& linkCameraName,
                                                                const QString& alarmName = QString());
};
} // namespace tessel
