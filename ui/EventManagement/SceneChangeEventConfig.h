#pragma once
// The scene change detection page of a camera. Least form (see CLeastEventConfig).

#include "ui/EventManagement/LeastEventConfig.h"

class CSceneChangeEventConfig : public CLeastEventConfig
{
public:
    CSceneChangeEventConfig(Ui::CEventManagement& form, QWidget* frame);
};
