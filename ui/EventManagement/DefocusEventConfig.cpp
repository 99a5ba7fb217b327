#include "ui/EventManagement/DefocusEventConfig.h"

CDefocusEventConfig::CDefocusEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
