#include "ui/EventManagement/SceneChangeEventConfig.h"

CSceneChangeEventConfig::CSceneChangeEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CLeastEventConfig(form, frame)
{
}
