#pragma once
// The camera event page (cameras with their event and behaviour-rule sub-pages). Least form: no camera tree
// and no sub-pages yet.

#include "ui/EventManagement/EventConfigPlaceholder.h"

namespace Tessel
{
class CCameraEvent : public CEventConfigPlaceholder
{
    Q_OBJECT

public:
    CCameraEvent(Ui::CEventManagement& form, QWidget* frame);
    ~CCameraEvent() override;

    // Brings the e-map and "Warning on Monitor" rows of the sub-pages in line; there are no sub-pages yet.
    void SetTvWallConfigItem();
};
} // namespace Tessel
