#include <OxelGUIToolkit/TreeView.h>

namespace OxelGUIToolkit
{
CTreeView::CTreeView(QWidget* parent) : QTreeView(parent)
{
    setUniformRowHeights(true);
    connect(this, &QAbstractItemView::clicked, this, &CTreeView::SignalClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &CTreeView::SignalDoubleClicked);
}
} // namespace OxelGUIToolkit
