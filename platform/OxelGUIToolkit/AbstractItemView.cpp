#include <OxelGUIToolkit/AbstractItemView.h>

#include <QtWidgets/QHeaderView>

namespace OxelGUIToolkit
{
CAbstractItemView::CAbstractItemView(QWidget* parent) : QTreeView(parent) {}

bool CAbstractItemView::viewportEvent(QEvent* event)
{
    return QTreeView::viewportEvent(event);
}

void CAbstractItemView::SetColumnResizeToContents(int column)
{
    header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}
} // namespace OxelGUIToolkit
