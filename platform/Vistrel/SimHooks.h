#pragma once
// Vistrel's side of Sim.h: where the information manager reports what it shows.

#include <Vistrel/Sim.h>

namespace VistrelSim::Hooks
{
void Record(NoticeKind kind, const QString& title, const QString& text, const QString& detail = QString());
} // namespace VistrelSim::Hooks
