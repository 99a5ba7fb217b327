#pragma once
// The audio exception page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CAudioEventConfig : public CLeastEventConfig
{
public:
    CAudioEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
