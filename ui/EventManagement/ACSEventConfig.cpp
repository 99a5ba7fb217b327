#include "ui/EventManagement/ACSEventConfig.h"

CACSEventConfig::CACSEventConfig(Ui::CEventManagement& form, QWidget* frame) : CEventConfigPlaceholder(form, frame) {}

CACSEventConfig::~CACSEventConfig() = default;

void CACSEventConfig::SetConfigItem() {}
