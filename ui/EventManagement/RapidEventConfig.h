#pragma once
// The fast moving rule page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CRapidEventConfig : public CLeastEventConfig
{
public:
    CRapidEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
