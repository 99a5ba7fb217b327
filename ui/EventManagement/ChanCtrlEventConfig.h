#pragma once
// The channel controller event linkage page. Least form: no controller list yet.

#include "ui/EventManagement/EventConfigPlaceholder.h"

namespace ACC
{
class CChanCtrlEventConfig : public CEventConfigPlaceholder
{
    Q_OBJECT

public:
    CChanCtrlEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CChanCtrlEventConfig() override;
};
} // namespace ACC
