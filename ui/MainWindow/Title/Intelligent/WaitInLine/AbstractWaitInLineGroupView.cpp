#include "ui/MainWindow/Title/Intelligent/WaitInLine/AbstractWaitInLineGroupView.h"

namespace Tessel
{
CAbstractWaitInLineGroupView::CAbstractWaitInLineGroupView(QWidget* parent) : Vistrel::CExpandTreeView(parent)
{
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CAbstractWaitInLineGroupView::OnShowMenu);
}

void CAbstractWaitInLineGroupView::OnShowMenu(const QPoint& /*pos*/) {}
} // namespace Tessel
