#pragma once
// Vistrel's side of Sim.h: where the information manager reports what it shows.

#include <Vistrel/Sim.h>

namespace VistrelSim::Hooks
{
void Record(NoticeKind kind, const QString& title, const QString& text, const QString& detail = QString(),
            const void* parent = nullptr);
// The event type of the alarm type in the controller's table as a test left it; false when it has none.
bool EventTypeOfAlarmType(int alarmType, int& eventType);
// The support answers a test set; false when none are set.
bool SupportAnswersSet(SupportAnswers& answers);
} // namespace VistrelSim::Hooks
