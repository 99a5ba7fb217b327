#include "ui/resources/GroupTreeView.h"

CGroupTreeView::CGroupTreeView(QWidget* parent) : Vistrel::CExpandTreeView(parent) {}

void CGroupTreeView::SetViewDragEnable(bool enable)
{
    setDragEnabled(enable);
}

void CGroupTreeView::SetDragRootItemEnable(bool enable)
{
    m_bRootDragAllowed = enable;
}

void CGroupTreeView::SetMultiSelectEnabled(bool enable)
{
    setSelectionMode(enable ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void CGroupTreeView::SetMimeType(const QString& mimeType)
{
    m_strMimeType = mimeType;
}

void CGroupTreeView::mousePressEvent(QMouseEvent* event)
{
    Vistrel::CExpandTreeView::mousePressEvent(event);
}

void CGroupTreeView::mouseDoubleClickEvent(QMouseEvent*) {}

void CGroupTreeView::mouseMoveEvent(QMouseEvent*) {}

void CGroupTreeView::keyPressEvent(QKeyEvent* event)
{
    Vistrel::CExpandTreeView::keyPressEvent(event);
}

void CGroupTreeView::contextMenuEvent(QContextMenuEvent*) {}

void CGroupTreeView::dragEnterEvent(QDragEnterEvent*) {}

void CGroupTreeView::dragMoveEvent(QDragMoveEvent*) {}

void CGroupTreeView::dropEvent(QDropEvent*) {}

void CGroupTreeView::RecordPress(const QPoint& pos)
{
    m_pressPos = pos;
    m_pressIndex = indexAt(pos);
}

bool CGroupTreeView::IsLowerHalf(const QModelIndex&, int) const
{
    return false;
}
