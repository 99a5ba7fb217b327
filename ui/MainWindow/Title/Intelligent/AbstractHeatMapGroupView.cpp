#include "ui/MainWindow/Title/Intelligent/AbstractHeatMapGroupView.h"

namespace Tessel
{
CAbstractHeatMapGroupView::CAbstractHeatMapGroupView(QWidget* parent) : Vistrel::CExpandTreeView(parent) {}
} // namespace Tessel
