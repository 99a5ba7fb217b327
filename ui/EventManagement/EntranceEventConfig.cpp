#include "ui/EventManagement/EntranceEventConfig.h"

CEntranceEventConfig::CEntranceEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame)
{
}
