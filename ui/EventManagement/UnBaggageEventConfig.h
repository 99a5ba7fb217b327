#pragma once
// The unattended baggage rule page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CUnBaggageEventConfig : public CLeastEventConfig
{
public:
    CUnBaggageEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
