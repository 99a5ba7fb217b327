#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"

namespace ACC
{

CAlarmOutLinkCfgWidget::CAlarmOutLinkCfgWidget(QWidget* parent) : QWidget(parent) {}

} // namespace ACC
