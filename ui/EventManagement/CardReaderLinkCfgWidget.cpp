#include "ui/EventManagement/CardReaderLinkCfgWidget.h"

namespace ACC
{

CCardReaderLinkCfgWidget::CCardReaderLinkCfgWidget(QWidget* parent) : QWidget(parent) {}

} // namespace ACC
