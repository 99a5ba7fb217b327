/*
 * Puts a fixed-height title above a tree view and passes the tree's selection changes and double
 * clicks on as its own signals. SetModel swaps the model, listens to its selection and then picks
 * the first row, if there is one, which listeners hear of through OnSelectionChanged.
 */
#include "ui/resources/TreeViewWidget.h"

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

CTreeViewWidget::CTreeViewWidget(QWidget* parent)
    : QWidget(parent), m_pTitle(new QLabel(this)), m_pTreeView(new QTreeView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setFixedHeight(24);
    m_pTreeView->setHeaderHidden(true);
    m_pTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pTreeView);
    connect(m_pTreeView, &QTreeView::doubleClicked, this, &CTreeViewWidget::SignalItemDoubleClicked);
}

void CTreeViewWidget::SetTitle(const QString& title)
{
    m_pTitle->setText(title);
}

void CTreeViewWidget::SetModel(QAbstractItemModel* model)
{
    disconnect(m_selectionConnection);
    m_pModel = model;
    if (model == nullptr)
    {
        return;
    }
    m_pTreeView->setModel(model);
    // setModel() gives the tree a new selection model, so the connection has to be made after it,
    // and again for each model.
    m_selectionConnection = connect(m_pTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                                    &CTreeViewWidget::OnSelectionChanged);
    SetCurrentIndex(model->index(0, 0));
}

QModelIndex CTreeViewWidget::CurrentGroupViewIndex() const
{
    return m_pTreeView->currentIndex();
}

void CTreeViewWidget::SetCurrentIndex(const QModelIndex& index)
{
    // An index of another model is ignored, as is the invalid one that an empty model gives for
    // its first row.
    if (!index.isValid() || index.model() != m_pTreeView->model())
    {
        return;
    }
    m_pTreeView->setCurrentIndex(index);
    m_pTreeView->scrollTo(index);
}

void CTreeViewWidget::OnSelectionChanged()
{
    emit SignalCurrentIndexChanged(m_pTreeView->currentIndex());
}
