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
    connect(this, &QAbstractItemView::clicked, this, &CTableView::SignalClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &CTableView::SignalDoubleClicked);
}
} // namespace OxelGUIToolkit
