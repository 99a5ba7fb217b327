#include "ui/EventManagement/AudioEventConfig.h"

CAudioEventConfig::CAudioEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
