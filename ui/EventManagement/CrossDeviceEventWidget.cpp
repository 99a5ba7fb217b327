#include "ui/EventManagement/CrossDeviceEventWidget.h"

namespace ACC
{
CCrossDeviceEventWidget::CCrossDeviceEventWidget(Ui::CEventManagement& form, QWidget* frame)
    : CEventConfigPlaceholder(form, frame)
{
}

CCrossDeviceEventWidget::~CCrossDeviceEventWidget() = default;
} // namespace ACC
