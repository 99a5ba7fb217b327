#pragma once
// Recorder service: a channel's status changed. The converting constructor reads nothing of the inter-process record,
// so both constructors give the defaults.

#include <InterProcessComm/ChangeRecords.h>

#include <QtCore/QEvent>

namespace Tessel
{
class CChanStatusChangeInfoEvent : public QEvent
{
public:
    CChanStatusChangeInfoEvent() : QEvent(QEvent::User) {}
    explicit CChanStatusChangeInfoEvent(const InterProcessComm::CChannelStatusInfo*) : QEvent(QEvent::User) {}
    // A report with its values, as a service that fills the record gives it.
    CChanStatusChangeInfoEvent(int channelStatus, int channelNo)
        : QEvent(QEvent::User), m_iChannelStatus(channelStatus), m_iChannelNo(channelNo)
    {
    }
    int GetChannelStatus() const { return m_iChannelStatus; }
    int GetChannelNo() const { return m_iChannelNo; }
    int SwitchChannelStatus(const InterProcessComm::CChannelStatusInfo*) const { return 0; }

private:
    int m_iChannelStatus = 0;
    int m_iChannelNo = -1;
};
} // namespace Tessel
