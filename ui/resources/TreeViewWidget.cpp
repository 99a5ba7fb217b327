#include "ui/resources/TreeViewWidget.h"

#include "ui_TreeViewWidget.h"

CTreeViewWidget::CTreeViewWidget(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui_CTreeViewWidgetClass>())
{
    m_pUi->setupUi(this);
}

CTreeViewWidget::~CTreeViewWidget() = default;

void CTreeViewWidget::SetModel(QAbstractItemModel* model)
{
    m_pModel = model;
}

QModelIndex CTreeViewWidget::CurrentGroupViewIndex() const
{
    return QModelIndex();
}

void CTreeViewWidget::SetCurrentGroupViewIndex(const QModelIndex&) {}

void CTreeViewWidget::SetCurrentIndex(const QModelIndex&) {}

QModelIndexList CTreeViewWidget::SelectedIndexes() const
{
    return {};
}

void CTreeViewWidget::SetExpanded(const QModelIndex&, bool) {}

void CTreeViewWidget::SetTitle(const QString&) {}

void CTreeViewWidget::SetTitleVisible(bool) {}

void CTreeViewWidget::ClearLocationView() {}

Vistrel::CExpandTreeView* CTreeViewWidget::GetTreeView() const
{
    return m_pUi->m_pGroupView;
}

void CTreeViewWidget::OnUpdate(bool) {}

void CTreeViewWidget::GetGroupExpandState(bool& expandGroup, bool& expandResource)
{
    expandGroup = true;
    expandResource = true;
}

void CTreeViewWidget::SetViewDragEnable(bool) {}

void CTreeViewWidget::SetCurrentSelItem(const QList<QModelIndex>&) {}

void CTreeViewWidget::OnDrop(int, int) {}

void CTreeViewWidget::OnMenuTriggered() {}

void CTreeViewWidget::SetAllExpand(bool) {}

void CTreeViewWidget::GroupDoubleClicked(const QModelIndex&) {}

void CTreeViewWidget::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&) {}
