#include "ui/EventManagement/LoiteringEventConfig.h"

CLoiteringEventConfig::CLoiteringEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CLeastEventConfig(form, frame)
{
}
