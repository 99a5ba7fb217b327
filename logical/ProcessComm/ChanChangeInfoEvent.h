#pragma once
// Recorder service: a channel was added (state type 1) or removed (2). The converting constructor reads nothing of the
// inter-process record, so both constructors give the defaults.

#include <InterProcessComm/ChangeRecords.h>

#include <QtCore/QEvent>

#include <string>

namespace Tessel
{
class CChanChangeInfoEvent : public QEvent
{
public:
    CChanChangeInfoEvent() : QEvent(QEvent::User) {}
    explicit CChanChangeInfoEvent(const InterProcessComm::CChanChangeInfo*) : QEvent(QEvent::User) {}
    // A report with its values, as a service that fills the record gives it.
    CChanChangeInfoEvent(int channelNo, int stateType, const std::string& channelName)
        : QEvent(QEvent::User), m_iChannelNo(channelNo), m_iStateType(stateType), m_strChannelName(channelName)
    {
    }
    int GetChannelNo() const { return m_iChannelNo; }
    int GetStateType() const { return m_iStateType; }
    std::string GetChannelName() const { return m_strChannelName; }
    int SwitchStateType(const InterProcessComm::CChanChangeInfo*) const { return 0; }

private:
    int m_iChannelNo = -1;
    int m_iStateType = 0;
    std::string m_strChannelName;
};
} // namespace Tessel
