#include "ui/EventManagement/UnBaggageEventConfig.h"

CUnBaggageEventConfig::CUnBaggageEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CLeastEventConfig(form, frame)
{
}
