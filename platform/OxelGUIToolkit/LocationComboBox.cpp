#include <OxelGUIToolkit/LocationComboBox.h>

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>

namespace OxelGUIToolkit
{
CLocationComboBox::CLocationComboBox(QWidget* parent) : QComboBox(parent), m_pTreeView(new QTreeView(this))
{
    m_pTreeView->header()->hide();
    m_pTreeView->setItemsExpandable(true);
    m_pTreeView->setRootIsDecorated(true);
    setView(m_pTreeView);
}

void CLocationComboBox::SetLocationModel(QAbstractItemModel* model)
{
    m_current = QPersistentModelIndex();
    setRootModelIndex(QModelIndex());
    setModel(model);
}

bool CLocationComboBox::SetCurrentModelIndex(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != model())
    {
        return false;
    }
    const QModelIndex first = index.sibling(index.row(), 0);
    const bool bChanged = first != QModelIndex(m_current);
    m_current = first;
    setRootModelIndex(first.parent());
    setCurrentIndex(first.row());
    if (bChanged)
    {
        emit SignalCurrentModelIndexChanged(first);
    }
    return true;
}

QModelIndex CLocationComboBox::GetCurrentModelIndex() const
{
    return m_current;
}

void CLocationComboBox::showPopup()
{
    // The whole tree is shown while open; the chosen row's parent is the root again once it closes.
    setRootModelIndex(QModelIndex());
    m_pTreeView->expandAll();
    QComboBox::showPopup();
    if (m_current.isValid())
    {
        m_pTreeView->setCurrentIndex(m_current);
    }
}

void CLocationComboBox::hidePopup()
{
    const QModelIndex chosen = m_pTreeView->currentIndex();
    QComboBox::hidePopup();
    if (chosen.isValid())
    {
        SetCurrentModelIndex(chosen);
    }
    else if (m_current.isValid())
    {
        setRootModelIndex(m_current.parent());
        setCurrentIndex(m_current.row());
    }
}
} // namespace OxelGUIToolkit
