#include "ui/EventManagement/EventManagementInterface.h"

namespace Tessel
{
CEventManagementInterface::CEventManagementInterface() : CPlaceholderWidget("EventManagement") {}
} // namespace Tessel
