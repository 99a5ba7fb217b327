#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingInterface.h"

#include <QtGui/QPixmap>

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

QPixmap CPeopleCountingInterface::GetPanelIcon() const
{
    return Icon(":/Tessel/ControlPanel/Images/ControlPanel/PeopleCounting.png");
}

QString CPeopleCountingInterface::GetTabName() const
{
    return tr("PeopleCounting");
}

QPixmap CPeopleCountingInterface::GetTabIcon() const
{
    return Icon(":/Tessel/Navigate/Images/Public/Component/Navigate/PeopleCounting.png");
}

QString CPeopleCountingInterface::GetMenuName() const
{
    return tr("PeopleCounting");
}

QPixmap CPeopleCountingInterface::GetMenuIcon() const
{
    return Icon(":/Tessel/Menu/Images/System/Menu/PeopleCounting.png");
}
} // namespace Tessel
