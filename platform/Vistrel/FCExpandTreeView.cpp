/*
 * Offers a choice of stream for camera rows. A right click on a row collects the rows concerned,
 * asks the owner by signal which stream they use, and then opens the menu; the chosen entry is
 * sent out together with those same rows.
 */
#include <Vistrel/FCExpandTreeView.h>

#include <OxelGUIToolkit/TreeView.h>

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

namespace Vistrel
{
CFCExpandTreeView::CFCExpandTreeView(QWidget* parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_pMenu = new QMenu(this);
    m_pMainAction = m_pMenu->addAction(tr("Main Stream"));
    m_pSubAction = m_pMenu->addAction(tr("Sub Stream"));
    for (QAction* action : {m_pMainAction, m_pSubAction})
    {
        action->setCheckable(true);
    }
    connect(m_pMenu, &QMenu::triggered, this, &CFCExpandTreeView::OnStreamChosen);
    connect(this, &QWidget::customContextMenuRequested, this, &CFCExpandTreeView::OnContextMenuRequested);
    connect(this, &QAbstractItemView::doubleClicked, this, &CFCExpandTreeView::SignalDoubleClicked);
}

void CFCExpandTreeView::SetStreamType(bool sameType, tessel::Stream::StreamType type)
{
    m_pMainAction->setChecked(sameType && type == tessel::Stream::MAIN_STREAM);
    m_pSubAction->setChecked(sameType && type == tessel::Stream::SUB_STREAM);
}

void CFCExpandTreeView::OnContextMenuRequested(const QPoint& pos)
{
    if (model() == nullptr || !indexAt(pos).isValid())
    {
        return;
    }
    // The rows are kept in a member because popup returns at once and the choice arrives later.
    m_listMenuIndexes = selectionModel() != nullptr ? selectionModel()->selectedRows() : QModelIndexList();
    if (m_listMenuIndexes.isEmpty())
    {
        // Without a fully selected row the clicked one is taken, by its first column as
        // selectedRows does.
        m_listMenuIndexes << indexAt(pos).sibling(indexAt(pos).row(), 0);
    }
    // Clears the marks of the previous opening first, so an owner that does not answer leaves no
    // entry checked. The answer must come during the emit, which needs a direct connection.
    SetStreamType(false, tessel::Stream::MAIN_STREAM);
    emit SignalStreamShow(m_listMenuIndexes);
    m_pMenu->popup(viewport()->mapToGlobal(pos));
}

void CFCExpandTreeView::OnStreamChosen(QAction* action)
{
    const tessel::Stream::StreamType type =
        action == m_pSubAction ? tessel::Stream::SUB_STREAM : tessel::Stream::MAIN_STREAM;
    emit SignelModelIndexList(m_listMenuIndexes, type);
}

bool CFCExpandTreeView::viewportEvent(QEvent* event)
{
    return OxelGUIToolkit::ShowCutCellTip(*this, event) || QTreeView::viewportEvent(event);
}
} // namespace Vistrel
