#pragma once
// The PIR alarm page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CPirAlarmEventConfig : public CLeastEventConfig
{
public:
    CPirAlarmEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
