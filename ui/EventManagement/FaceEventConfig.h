#pragma once
// The face detection page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CFaceEventConfig : public CLeastEventConfig
{
public:
    CFaceEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
