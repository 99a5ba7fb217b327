#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingInterface.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingResources.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kPeopleCountingInterfaceTexts = {
    "CPeopleCountingInterface",
    "PeopleCounting",
    QT_TRANSLATE_NOOP("CPeopleCountingInterface", "PeopleCounting"),
    QT_TRANSLATE_NOOP("CPeopleCountingInterface", "The statistical data to see the people counting."),
    "PeopleCounting.png",
    InitPeopleCountingResources};
} // namespace

CPeopleCountingInterface::CPeopleCountingInterface() : CPeopleCountingEntry(false, kPeopleCountingInterfaceTexts) {}
} // namespace Tessel
