#pragma once
// The access-control event page. Least form: it loads no door or reader.

#include "ui/EventManagement/EventConfigPlaceholder.h"

class CACSEventConfig : public CEventConfigPlaceholder
{
    Q_OBJECT

public:
    CACSEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CACSEventConfig() override;

    // Brings the "Warning on Monitor" row of the linkage table in line; the least page fills no rows.
    void SetConfigItem();
};
