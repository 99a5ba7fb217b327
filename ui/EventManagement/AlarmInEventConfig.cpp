#include "ui/EventManagement/AlarmInEventConfig.h"

CAlarmInEventConfig::CAlarmInEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CEventConfigPlaceholder(form, frame)
{
}

CAlarmInEventConfig::~CAlarmInEventConfig() = default;
