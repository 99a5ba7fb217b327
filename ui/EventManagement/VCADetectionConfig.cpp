#include "ui/EventManagement/VCADetectionConfig.h"

CVCADetectionConfig::CVCADetectionConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
