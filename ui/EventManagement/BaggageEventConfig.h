#pragma once
// The object removal rule page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CBaggageEventConfig : public CLeastEventConfig
{
public:
    CBaggageEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
