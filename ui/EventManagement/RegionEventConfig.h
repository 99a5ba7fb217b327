#pragma once
// The arming region event page. Least form: it loads no region.

#include "ui/EventManagement/EventConfigPlaceholder.h"

class CRegionEventConfig : public CEventConfigPlaceholder
{
    Q_OBJECT

public:
    CRegionEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CRegionEventConfig() override;

    // Brings the e-map and "Warning on Monitor" rows of the linkage table in line; the least page fills no rows.
    void SetConfigItem();
};
