#pragma once
// Recorder service: the e-mail settings were set. The converting constructor reads nothing of the inter-process record,
// so both constructors give the defaults.

#include <InterProcessComm/ChangeRecords.h>

#include <QtCore/QEvent>

namespace Tessel
{
class CSetEmailInfoEvent : public QEvent
{
public:
    CSetEmailInfoEvent() : QEvent(QEvent::User) {}
    explicit CSetEmailInfoEvent(const InterProcessComm::CSetEmailInfo*) : QEvent(QEvent::User) {}
};
} // namespace Tessel
