#include "ui/EventManagement/TamperEventConfig.h"

CTamperEventConfig::CTamperEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
