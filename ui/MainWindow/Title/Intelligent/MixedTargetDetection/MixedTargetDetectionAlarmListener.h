#pragma once
// Lets the pulses of multi-target-type and target capture alarms through to the mixed-target page.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetDetectionAlarmInfo.h"

#include <QtCore/QObject>

namespace Tessel
{
class CMixedTargetDetectionAlarmListener : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMultiTargetTypeAlarm = 100509;
    static constexpr int kTargetCaptureAlarm = 100104;

    // Connects to the facade that exists now; without one it never emits.
    explicit CMixedTargetDetectionAlarmListener(QObject* parent = nullptr);

Q_SIGNALS:
    // The record lives only during the emission: receivers connect directly and copy what they keep.
    void SignalNewAlarmComing(Tessel::MixedTargetDetectionAlarmInfo& info);

public Q_SLOTS:
    void OnClientAlarmEvent(QObject* event);
};
} // namespace Tessel
