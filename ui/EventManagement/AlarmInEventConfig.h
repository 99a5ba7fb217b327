#pragma once
// The alarm input event page. Least form: it loads no alarm input.

#include "ui/EventManagement/EventConfigPlaceholder.h"

class CAlarmInEventConfig : public CEventConfigPlaceholder
{
    Q_OBJECT

public:
    CAlarmInEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CAlarmInEventConfig() override;
};
