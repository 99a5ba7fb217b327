#include "ui/EventManagement/VILostEventConfig.h"

CVILostEventConfig::CVILostEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
