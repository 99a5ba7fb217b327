#include "ui/EventManagement/ExitingEventConfig.h"

CExitingEventConfig::CExitingEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
