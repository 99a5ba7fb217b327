#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"

namespace ACC
{

CChanCtrlEventLinkCfgWidget::CChanCtrlEventLinkCfgWidget(QWidget* parent) : QWidget(parent) {}

} // namespace ACC
