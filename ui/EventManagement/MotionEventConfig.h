#pragma once
// The motion detection page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CMotionEventConfig : public CLeastEventConfig
{
public:
    CMotionEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
