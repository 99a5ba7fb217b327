#include "ui/resources/GroupComboBox.h"

#include <OxelGUIToolkit/FilterViewContainer.h>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>

namespace
{
// A child of a top-level row; deeper rows are not remembered by two rows.
bool IsSecondLevel(const QModelIndex& index)
{
    return index.isValid() && index.parent().isValid() && !index.parent().parent().isValid();
}
} // namespace

CGroupComboBox::CGroupComboBox(QWidget* parent)
    : OxelGUIToolkit::CLocationComboBox(parent, false), m_pTreeView(new QTreeView(this)),
      m_pContainer(new OxelGUIToolkit::CFilterViewContainer(m_pTreeView, false, this, Qt::Popup))
{
    setEditable(false);
    m_pTreeView->header()->hide();
    m_pTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    SetViewContainer(m_pContainer);
    SetViewSize(-1, kPopupHeight);
    connect(m_pTreeView, &QTreeView::pressed, this, &CGroupComboBox::OnItemPressed);
}

QModelIndex CGroupComboBox::GetCurrentIndex() const
{
    const QAbstractItemModel* model = m_pTreeView->model();
    if (model == nullptr || m_iRow < 0 || m_iParentRow < 0)
    {
        return QModelIndex();
    }
    return model->index(m_iRow, 0, model->index(m_iParentRow, 0));
}

void CGroupComboBox::SetCurrentIndex(const QModelIndex& index)
{
    if (!IsSecondLevel(index) || index.model() != m_pTreeView->model())
    {
        return;
    }
    const QModelIndex first = index.sibling(index.row(), 0);
    if (first == GetCurrentIndex())
    {
        return;
    }
    m_iRow = first.row();
    m_iParentRow = first.parent().row();
    clear();
    addItem(first.data(Qt::DisplayRole).toString());
    setCurrentIndex(0);
    m_pTreeView->setCurrentIndex(first);
    emit SignalCurrentIndexChanged(first);
}

void CGroupComboBox::ClearCurrentIndex()
{
    m_iRow = -1;
    m_iParentRow = -1;
    clear();
    m_pTreeView->clearSelection();
    m_pTreeView->setCurrentIndex(QModelIndex());
}

void CGroupComboBox::HidePupup()
{
    hidePopup();
}

void CGroupComboBox::showPopup()
{
    // The groups open with the drop-down: their resources are what is chosen.
    m_pTreeView->expandAll();
    OxelGUIToolkit::CLocationComboBox::showPopup();
}

void CGroupComboBox::OnItemPressed(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    if (!index.parent().isValid())
    {
        emit SignalPressed(index);
        return;
    }
    if (!IsSecondLevel(index))
    {
        return;
    }
    const bool bChosen = index.sibling(index.row(), 0) == GetCurrentIndex();
    HidePupup();
    if (bChosen)
    {
        return;
    }
    SetCurrentIndex(index);
    emit SignalPressed(index);
}
