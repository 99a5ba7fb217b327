#pragma once
// Recorder service: the service's link port. The converting constructor reads nothing of the inter-process record, so
// both constructors give the defaults.

#include <InterProcessComm/ChangeRecords.h>

#include <QtCore/QEvent>

namespace Tessel
{
class CLinkPortInfoEvent : public QEvent
{
public:
    CLinkPortInfoEvent() : QEvent(QEvent::User) {}
    explicit CLinkPortInfoEvent(const InterProcessComm::CLinkPortInfo*) : QEvent(QEvent::User) {}
    int GetLinkPort() const { return m_iLinkPort; }

private:
    int m_iLinkPort = -1;
};
} // namespace Tessel
