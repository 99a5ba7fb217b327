#pragma once
// The "Counting" module: the people counting page whose devices must offer the "smart" mode.
// Only an application plug-in creates it; its page is built on first opening.

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CCountingInterface : public CPeopleCountingEntry
{
    Q_DECLARE_TR_FUNCTIONS(CCountingInterface)
public:
    CCountingInterface();
};
} // namespace Tessel
