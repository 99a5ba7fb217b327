#pragma once
// The event management module ("EventManagement"). Its pages come with their subsystem; until then its page is empty.

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/PlaceholderWidget.h"

namespace Tessel
{
class CEventManagementInterface : public CPlaceholderWidget<tessel::IAbstractWidget>
{
public:
    CEventManagementInterface();
};
} // namespace Tessel
