#include "ui/Public/PublicWidget/ListWidget.h"

CListWidget::CListWidget(QWidget* parent) : QListWidget(parent) {}
