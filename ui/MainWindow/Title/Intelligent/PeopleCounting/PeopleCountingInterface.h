#pragma once
// The "PeopleCounting" module: the people counting page whose devices must offer the "professionalIntelligence" mode.
// Only an application plug-in creates it; its page is built on first opening.

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CPeopleCountingInterface : public CPeopleCountingEntry
{
    Q_DECLARE_TR_FUNCTIONS(CPeopleCountingInterface)
public:
    CPeopleCountingInterface();
};
} // namespace Tessel
