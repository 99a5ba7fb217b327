#pragma once
// Turns the facade's frequently appeared person pulses into one reused record.

#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HighFrequencyAlarmInfo.h"

#include <QtCore/QObject>

namespace Tessel
{
class CHighFrequencyAlarmModel : public QObject
{
    Q_OBJECT

public:
    explicit CHighFrequencyAlarmModel(QObject* parent = nullptr);
    ~CHighFrequencyAlarmModel() override;

Q_SIGNALS:
    // The record is overwritten by the next alarm: receivers copy what they keep.
    void SignalNewAlarmToTable(Tessel::HighFrequencyAlarmInfo& info);

public Q_SLOTS:
    void OnClientAlarmEvent(QObject* event);

private:
    HighFrequencyAlarmInfo m_stAlarmInfo;
};
} // namespace Tessel
