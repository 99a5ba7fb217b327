#pragma once
// The cross-device linkage page of access-control hosts. Least form: no host list yet.

#include "ui/EventManagement/EventConfigPlaceholder.h"

namespace ACC
{
class CCrossDeviceEventWidget : public CEventConfigPlaceholder
{
    Q_OBJECT

public:
    CCrossDeviceEventWidget(Ui::CEventManagement& form, QWidget* frame);
    ~CCrossDeviceEventWidget() override;
};
} // namespace ACC
