/*
 * Gives a control panel entry its fixed frame ID and its translated name and description, while
 * the base class supplies the pictures and the idle behaviour.
 */
#include "ui/ControlPanel/ACSClientInterface.h"

namespace Tessel
{
QString CACSClientInterface::GetFrameID() const
{
    // Not translated: the base class compares this ID with "EditFunction" to choose the pictures,
    // so this entry gets the disk.
    return QStringLiteral("ACS Client");
}

QString CACSClientInterface::GetPanelName() const
{
    return tr("ACS Client");
}

QString CACSClientInterface::GetPanelDescription() const
{
    return tr("All ACS Client Operation, include ACSClinet Manager,Alarm,Event Manager");
}

void CACSClientInterface::ShowDialog(QWidget* /*parent*/) {}
} // namespace Tessel
