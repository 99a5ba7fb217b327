#include "ui/EventManagement/MotionEventConfig.h"

CMotionEventConfig::CMotionEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
