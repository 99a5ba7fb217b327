#pragma once
// The device exception page. Least form: it loads no device.

#include "ui/EventManagement/EventConfigPlaceholder.h"

class CDeviceEventConfig : public CEventConfigPlaceholder
{
    Q_OBJECT

public:
    CDeviceEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CDeviceEventConfig() override;
};
