#pragma once
// The people gathering rule page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CGroupEventConfig : public CLeastEventConfig
{
public:
    CGroupEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
