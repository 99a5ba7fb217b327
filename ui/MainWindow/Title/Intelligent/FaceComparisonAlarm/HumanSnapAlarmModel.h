#pragma once
// Turns the facade's target capture alarm pulses into records.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ObjectSnapAlarmInfo.h"

#include <QtCore/QObject>

namespace Tessel
{
class CHumanSnapAlarmModel : public QObject
{
    Q_OBJECT

public:
    explicit CHumanSnapAlarmModel(QObject* parent = nullptr);

Q_SIGNALS:
    // The record lives until the emission returns.
    void SignalNewAlarmToTable(Tessel::ObjectSnapAlarmInfo& info);

public Q_SLOTS:
    void OnClientAlarmEvent(QObject* event);
};
} // namespace Tessel
