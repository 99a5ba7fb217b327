#include "ui/EventManagement/DeviceEventConfig.h"

CDeviceEventConfig::CDeviceEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CEventConfigPlaceholder(form, frame)
{
}

CDeviceEventConfig::~CDeviceEventConfig() = default;
