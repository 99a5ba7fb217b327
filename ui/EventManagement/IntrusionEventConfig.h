#pragma once
// The intrusion (field detection) rule page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CIntrusionEventConfig : public CLeastEventConfig
{
public:
    CIntrusionEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
