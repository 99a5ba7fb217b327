#pragma once
// The parking rule page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CParkingEventConfig : public CLeastEventConfig
{
public:
    CParkingEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
