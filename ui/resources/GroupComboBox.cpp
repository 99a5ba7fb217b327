#include "ui/resources/GroupComboBox.h"

#include <OxelGUIToolkit/FilterViewContainer.h>
#include <OxelGUIToolkit/TreeView.h>

#include <QtCore/QAbstractItemModel>
#include <QtGui/QIcon>
#include <QtWidgets/QHeaderView>

CGroupComboBox::CGroupComboBox(QWidget* parent)
    : OxelGUIToolkit::CLocationComboBox(parent, false), m_pTreeView(new OxelGUIToolkit::CTreeView(nullptr)),
      m_pContainer(new OxelGUIToolkit::CFilterViewContainer(m_pTreeView, true, this, Qt::Popup))
{
    setEditable(false);
    m_pTreeView->header()->hide();
    m_pTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetViewContainer(m_pContainer);
    SetViewSize(-1, kPopupHeight);
    connect(m_pContainer, &OxelGUIToolkit::CFilterViewContainer::SignalPressed, this, &CGroupComboBox::OnPressed);
    connect(this, &OxelGUIToolkit::CLocationComboBox::SignalLocationModelChanged, this,
            [this](QAbstractItemModel* model, QAbstractItemModel*) { OnLocationModelChanged(model); });
}

CGroupComboBox::~CGroupComboBox()
{
    for (const QMetaObject::Connection& connection : m_modelConnections)
    {
        disconnect(connection);
    }
}

void CGroupComboBox::OnLocationModelChanged(QAbstractItemModel* model)
{
    for (const QMetaObject::Connection& connection : m_modelConnections)
    {
        disconnect(connection);
    }
    m_modelConnections.clear();
    if (model == nullptr)
    {
        return;
    }
    m_modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, &CGroupComboBox::OnRowsInserted)
                       << connect(model, &QAbstractItemModel::rowsRemoved, this, &CGroupComboBox::OnRowsRemoved)
                       << connect(model, &QAbstractItemModel::dataChanged, this,
                                  [this](const QModelIndex& topLeft, const QModelIndex& bottomRight)
                                  { OnDataChanged(topLeft, bottomRight); });
}

QTreeView* CGroupComboBox::GetTreeView() const
{
    return m_pTreeView;
}

QModelIndex CGroupComboBox::GetCurrentIndex() const
{
    const QAbstractItemModel* model = LocationModel();
    if (model == nullptr || m_iGroupRow < 0 || m_iItemRow < 0)
    {
        return QModelIndex();
    }
    return model->index(m_iItemRow, 0, model->index(m_iGroupRow, 0));
}

void CGroupComboBox::ShowText(const QString& text)
{
    clear();
    addItem(QIcon(), text, QVariant());
}

void CGroupComboBox::SetCurrentIndex(const QModelIndex& index)
{
    if (!index.isValid() || index.model() == nullptr || index.model() != LocationModel())
    {
        return;
    }
    const int iParentRow = index.parent().row();
    if (iParentRow == -1)
    {
        return;
    }
    if (iParentRow == m_iGroupRow && index.row() == m_iItemRow)
    {
        return;
    }
    m_iGroupRow = iParentRow;
    m_iItemRow = index.row();
    ShowText(index.data(Qt::DisplayRole).toString());
    m_pTreeView->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::SetCurrentIndex(int groupRow, int itemRow)
{
    const QAbstractItemModel* model = LocationModel();
    if (model == nullptr)
    {
        return;
    }
    const QModelIndex group = model->index(groupRow, 0);
    if (group.isValid())
    {
        SetCurrentIndex(model->index(itemRow, 0, group));
    }
}

void CGroupComboBox::ClearCurrentIndex()
{
    m_iGroupRow = -1;
    m_iItemRow = -1;
    clear();
}

void CGroupComboBox::HidePupup()
{
    hidePopup();
}

void CGroupComboBox::showPopup()
{
    // Only the items under the groups can be chosen: they open with the drop-down.
    m_pTreeView->expandAll();
    OxelGUIToolkit::CLocationComboBox::showPopup();
}

void CGroupComboBox::OnPressed(const QModelIndex& index)
{
    if (index.model() == nullptr || index.parent().row() == -1)
    {
        emit SignalPressed(index);
        return;
    }
    HidePupup();
    const QString text = index.data(Qt::DisplayRole).toString();
    if (currentText() != text)
    {
        ShowText(text);
    }
    if (index.parent().row() == m_iGroupRow && index.row() == m_iItemRow)
    {
        return;
    }
    m_iGroupRow = index.parent().row();
    m_iItemRow = index.row();
    emit SignalPressed(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    const int n = last - first + 1;
    if (parent.row() == -1)
    {
        if (m_iGroupRow == -1)
        {
            m_iGroupRow = first;
        }
        else if (m_iGroupRow >= first)
        {
            m_iGroupRow += n;
        }
        return;
    }
    const int g = parent.row();
    if (m_iGroupRow != -1 && m_iGroupRow != g)
    {
        return;
    }
    if (m_iGroupRow == g && m_iItemRow != -1)
    {
        if (m_iItemRow >= first)
        {
            m_iItemRow += n;
        }
        return;
    }
    // An empty box takes the first item that arrives.
    m_iGroupRow = g;
    m_iItemRow = first;
    const QModelIndex inserted = parent.model()->index(first, 0, parent);
    addItem(QIcon(), inserted.data(Qt::DisplayRole).toString(), QVariant());
    emit SignalCurrentIndexChanged(inserted);
}

void CGroupComboBox::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    const int n = last - first + 1;
    const QAbstractItemModel* model = LocationModel();
    if (!parent.isValid())
    {
        if (m_iGroupRow < first)
        {
            return;
        }
        if (m_iGroupRow > last)
        {
            m_iGroupRow -= n;
            return;
        }
        const int iRows = model != nullptr ? model->rowCount() : 0;
        m_iGroupRow = qMin(first, iRows - 1);
        m_iItemRow = -1;
        clear();
        const QModelIndex top = model != nullptr ? model->index(0, 0) : QModelIndex();
        if (top.isValid() && model->rowCount(top) > 0)
        {
            SetCurrentIndex(model->index(0, 0, top));
        }
        else
        {
            emit SignalCurrentIndexChanged(QModelIndex());
        }
        return;
    }
    if (parent.row() != m_iGroupRow)
    {
        return;
    }
    if (m_iItemRow < first)
    {
        return;
    }
    if (m_iItemRow > last)
    {
        m_iItemRow -= n;
        return;
    }
    m_iGroupRow = -1;
    m_iItemRow = -1;
    const int r = qMin(first, parent.model()->rowCount(parent) - 1);
    if (r != -1)
    {
        SetCurrentIndex(parent.model()->index(r, 0, parent));
        return;
    }
    clear();
    emit SignalCurrentIndexChanged(QModelIndex());
}

void CGroupComboBox::OnDataChanged(const QModelIndex& topLeft, const QModelIndex&)
{
    const QModelIndex chosen = GetCurrentIndex();
    if (!chosen.isValid() || topLeft != chosen)
    {
        return;
    }
    const QString text = chosen.data(Qt::DisplayRole).toString();
    if (text != currentText() && count() > 0)
    {
        setItemText(0, text);
    }
}
