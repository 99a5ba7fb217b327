#pragma once
// The region entrance rule page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CEntranceEventConfig : public CLeastEventConfig
{
public:
    CEntranceEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
