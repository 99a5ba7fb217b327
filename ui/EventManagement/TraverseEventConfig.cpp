#include "ui/EventManagement/TraverseEventConfig.h"

CTraverseEventConfig::CTraverseEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame)
{
}
