#pragma once
// The loitering rule page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CLoiteringEventConfig : public CLeastEventConfig
{
public:
    CLoiteringEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
