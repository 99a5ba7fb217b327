#include "ui/MainWindow/Title/Intelligent/PeopleCounting/CountingInterface.h"

namespace Tessel
{
CCountingInterface::CCountingInterface() : CPeopleCountingEntry(true) {}

QString CCountingInterface::GetFrameID() const
{
    return QStringLiteral("Counting");
}

QString CCountingInterface::GetPanelName() const
{
    return tr("Counting");
}

QString CCountingInterface::GetPanelDescription() const
{
    return tr("The statistical data to see the counting.");
}

const char* CCountingInterface::PictureFile() const
{
    return "Counting.png";
}
} // namespace Tessel
