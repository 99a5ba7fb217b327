#include "ui/EventManagement/PirAlarmEventConfig.h"

CPirAlarmEventConfig::CPirAlarmEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame)
{
}
