#include <OxelGUIToolkit/TableView.h>

namespace OxelGUIToolkit
{
CTableView::CTableView(QWidget* parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { emit SignalClicked(index); });
    connect(this, &QAbstractItemView::doubleClicked, this, &CTableView::SignalDoubleClicked);
}
} // namespace OxelGUIToolkit
