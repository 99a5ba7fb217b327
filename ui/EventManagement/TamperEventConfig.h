#pragma once
// The tamper (video hiding) alarm page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CTamperEventConfig : public CLeastEventConfig
{
public:
    CTamperEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
