#include "ui/MainWindow/Title/Intelligent/PeopleCounting/CountingInterface.h"

#include <QtGui/QPixmap>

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

QPixmap CCountingInterface::GetPanelIcon() const
{
    return Icon(":/Tessel/ControlPanel/Images/ControlPanel/Counting.png");
}

QString CCountingInterface::GetTabName() const
{
    return tr("Counting");
}

QPixmap CCountingInterface::GetTabIcon() const
{
    return Icon(":/Tessel/Navigate/Images/Public/Component/Navigate/Counting.png");
}

QString CCountingInterface::GetMenuName() const
{
    return tr("Counting");
}

QPixmap CCountingInterface::GetMenuIcon() const
{
    return Icon(":/Tessel/Menu/Images/System/Menu/Counting.png");
}
} // namespace Tessel
