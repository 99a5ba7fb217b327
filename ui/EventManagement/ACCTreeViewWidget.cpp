/*
 * Shows a tree under a locate bar and passes the tree's clicks and selection changes on as signals
 * of its own. A model arrives through SetModel, which moves the selection handler to the new
 * selection model and picks the first row. From then on a selection change runs through
 * OnSlotSelectionChanged to SignalCurrentIndexChanged. The other calls act directly on the tree,
 * the locate bar or the title label.
 */
#include "ui/EventManagement/ACCTreeViewWidget.h"

#include "ui_ACCTreeViewWidget.h"

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QHeaderView>

namespace ACC
{

CACCTreeViewWidget::CACCTreeViewWidget(QWidget* parent) : QWidget(parent), m_pUi(new Ui_CACCTreeViewWidgetClass)
{
    m_pUi->setupUi(this);
    m_pUi->m_pDeviceTreeView->header()->hide();
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pDeviceTreeView);
    connect(m_pUi->m_pDeviceTreeView, &OxelGUIToolkit::CTreeView::SignalClicked, this,
            &CACCTreeViewWidget::SignalItemSelected);
    connect(m_pUi->m_pLocationViewWidget, &OxelGUIToolkit::CLocationViewWidget::SignalFocusIn, this,
            &CACCTreeViewWidget::SignalClickSearchWidget);
}

// Defined here because destroying the unique_ptr needs the complete form type, which the header
// only forward-declares.
CACCTreeViewWidget::~CACCTreeViewWidget() = default;

void CACCTreeViewWidget::SetModel(QAbstractItemModel* model)
{
    QTreeView* tree = m_pUi->m_pDeviceTreeView;
    if (tree->model() != nullptr && tree->selectionModel() != nullptr)
    {
        disconnect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   &CACCTreeViewWidget::OnSlotSelectionChanged);
    }
    m_pModel = model;
    if (model == nullptr)
    {
        return;
    }
    QItemSelectionModel* old = tree->selectionModel();
    tree->setModel(model);
    // Qt gives the view a new selection model with each new model and leaves the old one to the
    // caller, so it is deleted here. Setting the same model again keeps the selection model, and
    // the comparison then prevents deleting the one in use.
    if (old != nullptr && old != tree->selectionModel())
    {
        delete old;
    }
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CACCTreeViewWidget::OnSlotSelectionChanged);
    // Comes after the connect, so the selection of the first row is already reported. An empty
    // model yields an invalid index and selects nothing.
    tree->setCurrentIndex(model->index(0, 0));
}

QAbstractItemModel* CACCTreeViewWidget::GetModel() const
{
    return m_pModel;
}

void CACCTreeViewWidget::SetTitle(const QString& title)
{
    m_pUi->m_pLabelName->setText(title);
    m_pUi->m_pLabelName->setToolTip(title);
}

void CACCTreeViewWidget::SetHeaderHide(bool hide)
{
    m_pUi->m_pDeviceTreeView->header()->setHidden(hide);
}

void CACCTreeViewWidget::SetIndentation(int indentation)
{
    m_pUi->m_pDeviceTreeView->setIndentation(indentation);
}

void CACCTreeViewWidget::SetSearchWidgetHide()
{
    m_pUi->m_pLocationViewWidget->hide();
}

void CACCTreeViewWidget::ClearLineEdit()
{
    m_pUi->m_pLocationViewWidget->ClearFilterText();
}

void CACCTreeViewWidget::SetExpanded(const QModelIndex& index, bool expanded)
{
    m_pUi->m_pDeviceTreeView->setExpanded(index, expanded);
}

void CACCTreeViewWidget::ExpandAll(const QModelIndex& index)
{
    m_pUi->m_pDeviceTreeView->expandAll();
    m_pUi->m_pDeviceTreeView->ExpandAll(index);
}

void CACCTreeViewWidget::CollapseAll(const QModelIndex& index)
{
    if (index.isValid())
    {
        m_pUi->m_pDeviceTreeView->CollapseAll(index);
    }
}

void CACCTreeViewWidget::SetCurrentIndex(const QModelIndex& index)
{
    m_pUi->m_pDeviceTreeView->setCurrentIndex(index);
}

void CACCTreeViewWidget::SetCurrentGroupViewIndex(const QModelIndex& index)
{
    // Same effect as SetCurrentIndex, since this widget has a single tree.
    m_pUi->m_pDeviceTreeView->setCurrentIndex(index);
}

QModelIndex CACCTreeViewWidget::CurrentViewIndex() const
{
    return m_pUi->m_pDeviceTreeView->currentIndex();
}

QModelIndexList CACCTreeViewWidget::SelectedIndexes() const
{
    QItemSelectionModel* selection = m_pUi->m_pDeviceTreeView->selectionModel();
    // A view without a model has no selection model, hence the empty list.
    return selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
}

QTreeView* CACCTreeViewWidget::GetCurrentTreeView() const
{
    return m_pUi->m_pDeviceTreeView;
}

void CACCTreeViewWidget::OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& /*deselected*/)
{
    const QModelIndexList indexes = selected.indexes();
    // The argument holds only what was newly selected. One index is reported as it is; with none,
    // as after a deselection, or with several, the tree's current index stands in, which may be
    // invalid.
    emit SignalCurrentIndexChanged(indexes.size() == 1 ? indexes.first() : m_pUi->m_pDeviceTreeView->currentIndex());
}

} // namespace ACC
