#include "ui/MainWindow/Title/Intelligent/AbstractHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/CustomMenu.h"

#include <QtGui/QCursor>

namespace Tessel
{
CAbstractHeatMapGroupView::CAbstractHeatMapGroupView(QWidget* parent) : Vistrel::CExpandTreeView(parent)
{
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CAbstractHeatMapGroupView::OnShowMenu);
}

void CAbstractHeatMapGroupView::OnShowMenu(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    if (index.isValid() && !index.model()->index(0, 0, index).isValid())
    {
        return;
    }
    CCustomMenu menu(this);
    menu.exec(QCursor::pos());
}
} // namespace Tessel
