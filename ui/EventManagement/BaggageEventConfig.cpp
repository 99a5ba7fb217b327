#include "ui/EventManagement/BaggageEventConfig.h"

CBaggageEventConfig::CBaggageEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
