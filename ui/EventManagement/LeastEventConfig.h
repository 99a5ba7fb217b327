#pragma once
// The shared least form of the camera event and behaviour rule pages that are not built yet: it drives none of
// its widgets, is never configurable, and its Load answers false, so the camera event tab keeps it disabled and
// no save or read is ever reported.

#include "ui/EventManagement/EventConfigPlaceholder.h"

class CLeastEventConfig : public CEventConfigPlaceholder
{
    Q_OBJECT

public:
    CLeastEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CLeastEventConfig() override;

    // Stays not configurable whatever the tab asks.
    void SetConfigable(bool configable) override;
    bool IsConfigable() const;
};
