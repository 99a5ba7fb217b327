#pragma once
// Recorder service: an auxiliary alarm input changed. The converting constructor reads nothing of the inter-process
// record, so both constructors give the defaults.

#include <InterProcessComm/ChangeRecords.h>

#include <QtCore/QEvent>

#include <string>

namespace Tessel
{
class CAuxAlarmInputChangeInfoEvent : public QEvent
{
public:
    CAuxAlarmInputChangeInfoEvent() : QEvent(QEvent::User) {}
    explicit CAuxAlarmInputChangeInfoEvent(const InterProcessComm::CAuxAlarmInputChangeInfo*) : QEvent(QEvent::User) {}
    int GetChannelNo() const { return m_iChannelNo; }
    int GetAuxAlarmInputType() const { return m_iAuxAlarmInputType; }
    int GetChangeType() const { return m_iChangeType; }
    int GetAuxAlarmInputID() const { return m_iAuxAlarmInputID; }
    std::string GetAuxAlarmInputName() const { return m_strAuxAlarmInputName; }
    int SwitchAuxAlarmInputType(const InterProcessComm::CAuxAlarmInputChangeInfo*) const { return 1; }
    int SwitchChangeType(const InterProcessComm::CAuxAlarmInputChangeInfo*) const { return 0; }

private:
    int m_iChannelNo = -1;
    int m_iAuxAlarmInputType = 1;
    int m_iChangeType = 0;
    int m_iAuxAlarmInputID = -1;
    std::string m_strAuxAlarmInputName;
};
} // namespace Tessel
