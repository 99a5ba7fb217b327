#include "ui/EventManagement/DoorLinkCfgWidget.h"

namespace ACC
{

CDoorLinkCfgWidget::CDoorLinkCfgWidget(QWidget* parent) : QWidget(parent) {}

} // namespace ACC
