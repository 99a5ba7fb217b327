#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingInterface.h"

namespace Tessel
{
CPeopleCountingInterface::CPeopleCountingInterface() : CPeopleCountingEntry(false) {}

QString CPeopleCountingInterface::GetFrameID() const
{
    return QStringLiteral("PeopleCounting");
}

QString CPeopleCountingInterface::GetPanelName() const
{
    return tr("PeopleCounting");
}

QString CPeopleCountingInterface::GetPanelDescription() const
{
    return tr("The statistical data to see the people counting.");
}

const char* CPeopleCountingInterface::PictureFile() const
{
    return "PeopleCounting.png";
}
} // namespace Tessel
