/*
 * Names the texts, icon and resource initialiser of the "Counting" module and passes them to the
 * shared entry with its flag set to true.
 */
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/CountingInterface.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingResources.h"

namespace Tessel
{
namespace
{
// The texts are just marked for translation, because static initialisation runs before a
// translator can be installed.
const SModuleEntryTexts kCountingInterfaceTexts = {
    "CCountingInterface",
    "Counting",
    QT_TRANSLATE_NOOP("CCountingInterface", "Counting"),
    QT_TRANSLATE_NOOP("CCountingInterface", "The statistical data to see the counting."),
    "Counting.png",
    InitPeopleCountingResources};
} // namespace

CCountingInterface::CCountingInterface() : CPeopleCountingEntry(true, kCountingInterfaceTexts) {}
} // namespace Tessel
