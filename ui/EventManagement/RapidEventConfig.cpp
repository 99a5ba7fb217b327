#include "ui/EventManagement/RapidEventConfig.h"

CRapidEventConfig::CRapidEventConfig(Ui::CEventManagement& form, QWidget* frame) : CLeastEventConfig(form, frame) {}
