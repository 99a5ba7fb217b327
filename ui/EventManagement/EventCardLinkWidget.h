#pragma once
// The event and card linkage page of access-control hosts. Least form: no host list yet.

#include "ui/EventManagement/EventConfigPlaceholder.h"

namespace ACC
{
class CEventCardLinkWidget : public CEventConfigPlaceholder
{
    Q_OBJECT

public:
    CEventCardLinkWidget(Ui::CEventManagement& form, QWidget* frame);
    ~CEventCardLinkWidget() override;
};
} // namespace ACC
