#pragma once
// The video loss page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CVILostEventConfig : public CLeastEventConfig
{
public:
    CVILostEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
