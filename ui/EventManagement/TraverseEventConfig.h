#pragma once
// The traverse plane (line crossing) rule page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CTraverseEventConfig : public CLeastEventConfig
{
public:
    CTraverseEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
