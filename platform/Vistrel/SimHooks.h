#pragma once
// Vistrel's side of Sim.h: where the information manager reports what it shows.

#include <Vistrel/Sim.h>

namespace VistrelSim::Hooks
{
void Record(NoticeKind kind, const QString& title, const QString& text, const QString& detail = QString());
// The event type a test set for the alarm type; false when none is set.
bool EventTypeOfAlarmType(int alarmType, int& eventType);
// The support answers a test set; false when none are set.
bool SupportAnswersSet(SupportAnswers& answers);
} // namespace VistrelSim::Hooks
