#pragma once
// Recorder service: a user of the recorder service changed. The converting constructor reads nothing of the
// inter-process record, so both constructors give the defaults.

#include <InterProcessComm/ChangeRecords.h>

#include <QtCore/QEvent>

namespace Tessel
{
class CUserChangeInfoEvent : public QEvent
{
public:
    CUserChangeInfoEvent() : QEvent(QEvent::User) {}
    explicit CUserChangeInfoEvent(const InterProcessComm::CUserChangeInfo*) : QEvent(QEvent::User) {}
};
} // namespace Tessel
