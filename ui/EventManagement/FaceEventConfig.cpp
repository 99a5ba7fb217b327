#include "ui/EventManagement/FaceEventConfig.h"

CFaceEventConfig::CFaceEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
