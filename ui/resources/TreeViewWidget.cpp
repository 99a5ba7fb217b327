#include "ui/resources/TreeViewWidget.h"

#include "ui_TreeViewWidget.h"

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QHeaderView>

CTreeViewWidget::CTreeViewWidget(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui_CTreeViewWidgetClass>())
{
    if (objectName().isEmpty())
    {
        setObjectName(QStringLiteral("CTreeViewWidgetClass"));
    }
    m_pUi->setupUi(this);
    m_pUi->m_pGroupView->header()->hide();
    connect(m_pUi->m_pGroupView, &Vistrel::CExpandTreeView::SignalDoubleClicked, this,
            &CTreeViewWidget::GroupDoubleClicked);
    connect(m_pUi->m_pGroupView, &Vistrel::CExpandTreeView::SignelModelIndexList, this,
            &CTreeViewWidget::SignelModelIndexList);
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pGroupView);
}

CTreeViewWidget::~CTreeViewWidget() = default;

void CTreeViewWidget::SetModel(QAbstractItemModel* model)
{
    if (QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel())
    {
        disconnect(selection, &QItemSelectionModel::selectionChanged, this, &CTreeViewWidget::OnSlotSelectionChanged);
    }
    m_pModel = model;
    if (model == nullptr)
    {
        return;
    }
    m_pUi->m_pGroupView->setModel(model);
    connect(m_pUi->m_pGroupView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CTreeViewWidget::OnSlotSelectionChanged);
    m_pUi->m_pGroupView->setCurrentIndex(model->index(0, 0));
}

QModelIndex CTreeViewWidget::CurrentGroupViewIndex() const
{
    return m_pUi->m_pGroupView->currentIndex();
}

void CTreeViewWidget::SetCurrentGroupViewIndex(const QModelIndex& index)
{
    m_pUi->m_pGroupView->setCurrentIndex(index);
}

void CTreeViewWidget::SetCurrentIndex(const QModelIndex& index)
{
    if (index.isValid())
    {
        m_pUi->m_pGroupView->setCurrentIndex(index);
    }
}

QModelIndexList CTreeViewWidget::SelectedIndexes() const
{
    const QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel();
    return selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
}

void CTreeViewWidget::SetExpanded(const QModelIndex& index, bool expanded)
{
    m_pUi->m_pGroupView->setExpanded(index, expanded);
}

void CTreeViewWidget::SetTitle(const QString& title)
{
    m_pUi->m_pLabelName->setText(title);
}

void CTreeViewWidget::SetTitleVisible(bool visible)
{
    m_pUi->m_pLabelName->setVisible(visible);
}

void CTreeViewWidget::ClearLocationView()
{
    m_pUi->m_pLocationViewWidget->ClearFilterText();
}

Vistrel::CExpandTreeView* CTreeViewWidget::GetTreeView() const
{
    return m_pUi->m_pGroupView;
}

void CTreeViewWidget::OnUpdate(bool)
{
    emit SignalCurrentIndexChanged(CurrentGroupViewIndex());
}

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

void CTreeViewWidget::GroupDoubleClicked(const QModelIndex& index)
{
    const QItemSelectionModel* selection = m_pUi->m_pGroupView->selectionModel();
    if (selection == nullptr || selection->selectedRows(0).size() != 1 || !index.parent().isValid())
    {
        return;
    }
    emit SignalItemDoubleClicked(index);
}

void CTreeViewWidget::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    emit SignalCurrentIndexChanged(CurrentGroupViewIndex());
}
