#include "ui/EventManagement/ParkingEventConfig.h"

CParkingEventConfig::CParkingEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
