/*
 * Gives the tree a context menu whose two entries share one slot, which tells them apart by the
 * sender. Expanding through the menu changes the rows and then announces it by signal; a call to
 * SetAllExpand changes them silently, so a page can mirror the state without an echo.
 */
#include <Vistrel/ExpandTreeView.h>

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

namespace Vistrel
{
CExpandTreeView::CExpandTreeView(QWidget* parent) : OxelGUIToolkit::CTreeView(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_pMenu = new QMenu(this);
    m_pExpandAction = m_pMenu->addAction(tr("All Expand"));
    m_pShrinkAction = m_pMenu->addAction(tr("All Shrink"));
    connect(m_pExpandAction, &QAction::triggered, this, &CExpandTreeView::OnMenuTriggered);
    connect(m_pShrinkAction, &QAction::triggered, this, &CExpandTreeView::OnMenuTriggered);
    connect(this, &QWidget::customContextMenuRequested, this, &CExpandTreeView::OnContextMenuRequested);
}

void CExpandTreeView::CloseDefaultContextMenu(bool close)
{
    m_bMenuClosed = close;
}

void CExpandTreeView::SetAllExpand(bool expand)
{
    if (expand)
    {
        expandAll();
    }
    else
    {
        collapseAll();
    }
}

void CExpandTreeView::OnShowMenu(const QPoint& globalPos)
{
    m_pMenu->popup(globalPos);
}

void CExpandTreeView::OnMenuTriggered()
{
    // The sender is null when the slot is called directly, and such a call ends at the test below.
    const QObject* action = sender();
    if (action != m_pExpandAction && action != m_pShrinkAction)
    {
        return;
    }
    const bool expand = action == m_pExpandAction;
    SetAllExpand(expand);
    emit SignalAllExpanded(expand);
}

void CExpandTreeView::OnContextMenuRequested(const QPoint& pos)
{
    if (!m_bMenuClosed)
    {
        // Scroll areas report the position in viewport coordinates, so the viewport does the
        // mapping.
        OnShowMenu(viewport()->mapToGlobal(pos));
    }
}
} // namespace Vistrel
