#include "ui/EventManagement/EventCardLinkWidget.h"

namespace ACC
{
CEventCardLinkWidget::CEventCardLinkWidget(Ui::CEventManagement& form, QWidget* frame)
    : CEventConfigPlaceholder(form, frame)
{
}

CEventCardLinkWidget::~CEventCardLinkWidget() = default;
} // namespace ACC
