#include "ui/EventManagement/IntrusionEventConfig.h"

CIntrusionEventConfig::CIntrusionEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CLeastEventConfig(form, frame)
{
}
