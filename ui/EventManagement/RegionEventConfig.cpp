#include "ui/EventManagement/RegionEventConfig.h"

CRegionEventConfig::CRegionEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CEventConfigPlaceholder(form, frame)
{
}

CRegionEventConfig::~CRegionEventConfig() = default;

void CRegionEventConfig::SetConfigItem() {}
