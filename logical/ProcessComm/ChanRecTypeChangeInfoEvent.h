#pragma once
// Recorder service: a channel's record type changed. The converting constructor reads nothing of the inter-process
// record, so both constructors give the defaults.

#include <InterProcessComm/ChangeRecords.h>

#include <QtCore/QEvent>

namespace Tessel
{
class CChanRecTypeChangeInfoEvent : public QEvent
{
public:
    CChanRecTypeChangeInfoEvent() : QEvent(QEvent::User) {}
    explicit CChanRecTypeChangeInfoEvent(const InterProcessComm::CChanRecTypeChangeInfo*) : QEvent(QEvent::User) {}
};
} // namespace Tessel
