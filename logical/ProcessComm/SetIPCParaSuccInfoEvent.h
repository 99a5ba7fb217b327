#pragma once
// Recorder service: a channel's parameters were set. The converting constructor reads nothing of the inter-process
// record, so both constructors give the defaults.

#include <InterProcessComm/ChangeRecords.h>

#include <QtCore/QEvent>

namespace Tessel
{
class CSetIPCParaSuccInfoEvent : public QEvent
{
public:
    CSetIPCParaSuccInfoEvent() : QEvent(QEvent::User) {}
    explicit CSetIPCParaSuccInfoEvent(const InterProcessComm::CSetIPCParaSuccInfo*) : QEvent(QEvent::User) {}
};
} // namespace Tessel
