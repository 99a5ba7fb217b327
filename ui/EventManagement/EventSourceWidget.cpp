#include "ui/EventManagement/EventSourceWidget.h"

namespace ACC
{

CEventSourceWidget::CEventSourceWidget(QWidget* parent) : QWidget(parent) {}

} // namespace ACC
