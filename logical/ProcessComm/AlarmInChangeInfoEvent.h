#pragma once
// Recorder service: an alarm input changed. The converting constructor reads nothing of the inter-process record, so
// both constructors give the defaults.

#include <InterProcessComm/ChangeRecords.h>

#include <QtCore/QEvent>

#include <string>

namespace Tessel
{
class CAlarmInChangeInfoEvent : public QEvent
{
public:
    CAlarmInChangeInfoEvent() : QEvent(QEvent::User) {}
    explicit CAlarmInChangeInfoEvent(const InterProcessComm::CAlarmInChangeInfo*) : QEvent(QEvent::User) {}
    int GetStateType() const { return m_iStateType; }
    int GetAlarmInSoltNo() const { return m_iAlarmInSoltNo; }
    std::string GetAlarmInName() const { return m_strAlarmInName; }
    int SwitchStateType(const InterProcessComm::CAlarmInChangeInfo*) const { return 0; }

private:
    int m_iStateType = 0;
    int m_iAlarmInSoltNo = -1;
    std::string m_strAlarmInName;
};
} // namespace Tessel
