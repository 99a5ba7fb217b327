#pragma once
// The VCA exception page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CVCADetectionConfig : public CLeastEventConfig
{
public:
    CVCADetectionConfig(Ui::CEventManagement& form, QWidget* frame);
};
