#pragma once
// The defocus detection page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CDefocusEventConfig : public CLeastEventConfig
{
public:
    CDefocusEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
