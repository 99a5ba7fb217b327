#include <OxelGUIToolkit/AbstractItemView.h>

namespace OxelGUIToolkit
{
CAbstractItemView::CAbstractItemView(QWidget* parent) : QTreeView(parent) {}

bool CAbstractItemView::viewportEvent(QEvent* event)
{
    return QTreeView::viewportEvent(event);
}
} // namespace OxelGUIToolkit
