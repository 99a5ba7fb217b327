#include "ui/EventManagement/GroupEventConfig.h"

CGroupEventConfig::CGroupEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
