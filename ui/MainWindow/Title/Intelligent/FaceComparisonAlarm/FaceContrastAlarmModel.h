#pragma once
// Turns the facade's face comparison and stranger alarm pulses into one reused record.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmInfo.h"

#include <QtCore/QObject>

namespace Tessel
{
class CFaceContrastAlarmModel : public QObject
{
    Q_OBJECT

public:
    explicit CFaceContrastAlarmModel(QObject* parent = nullptr);
    ~CFaceContrastAlarmModel() override;

Q_SIGNALS:
    // The record is overwritten by the next alarm: receivers copy what they keep.
    void SignalNewAlarmToTable(Tessel::FaceContrastAlarmInfo& info);

public Q_SLOTS:
    void OnClientAlarmEvent(QObject* event);

private:
    FaceContrastAlarmInfo m_stAlarmInfo;
};
} // namespace Tessel
