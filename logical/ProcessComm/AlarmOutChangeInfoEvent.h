#pragma once
// Recorder service: an alarm output changed. The converting constructor reads nothing of the inter-process record, so
// both constructors give the defaults.

#include <InterProcessComm/ChangeRecords.h>

#include <QtCore/QEvent>

namespace Tessel
{
class CAlarmOutChangeInfoEvent : public QEvent
{
public:
    CAlarmOutChangeInfoEvent() : QEvent(QEvent::User) {}
    explicit CAlarmOutChangeInfoEvent(const InterProcessComm::CAlarmOutChangeInfo*) : QEvent(QEvent::User) {}
};
} // namespace Tessel
