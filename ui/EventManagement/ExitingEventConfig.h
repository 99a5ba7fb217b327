#pragma once
// The region exiting rule page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CExitingEventConfig : public CLeastEventConfig
{
public:
    CExitingEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
