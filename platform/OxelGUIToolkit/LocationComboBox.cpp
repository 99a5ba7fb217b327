/*
 * Lets a combo box, which by itself picks a row under one root, choose a row anywhere in a tree.
 * The chosen row is kept in m_current; the root is its parent while the drop-down is closed and
 * the whole tree while it is open. With a view container set, opening and closing act on that
 * container instead, and the tree is not used.
 */
#include <OxelGUIToolkit/LocationComboBox.h>

#include <OxelGUIToolkit/FilterViewContainer.h>

#include <QtCore/QAbstractItemModel>
#include <QtGui/QScreen>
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
    QAbstractItemModel* previous = m_pLocationModel;
    m_pLocationModel = model;
    if (m_pViewContainer != nullptr && m_pViewContainer->GetView() != nullptr)
    {
        m_pViewContainer->GetView()->setModel(model);
    }
    else
    {
        // The old choice belongs to the previous model, so it and the root are cleared before the
        // new model comes in.
        m_current = QPersistentModelIndex();
        setRootModelIndex(QModelIndex());
        setModel(model);
    }
    emit SignalLocationModelChanged(model, previous);
}

bool CLocationComboBox::SetCurrentModelIndex(const QModelIndex& index)
{
    // Checked against the combo box's own model, so an index of a model given only to the
    // container's view is refused.
    if (!index.isValid() || index.model() != model())
    {
        return false;
    }
    const QModelIndex first = index.sibling(index.row(), 0);
    const bool bChanged = first != QModelIndex(m_current);
    m_current = first;
    // The root must come first, as setCurrentIndex counts rows under it: for the third child of a
    // node, the node becomes the root and 2 the current index.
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
    if (m_pViewContainer != nullptr)
    {
        ShowViewContainer();
        return;
    }
    // The whole tree is shown while open; the chosen row's parent is the root again once it closes.
    setRootModelIndex(QModelIndex());
    if (m_bExpandOnPopup)
    {
        m_pTreeView->expandAll();
    }
    QComboBox::showPopup();
    if (m_current.isValid())
    {
        // hidePopup takes the tree's current row as the choice, so the tree must start on the
        // present one.
        m_pTreeView->setCurrentIndex(m_current);
    }
}

void CLocationComboBox::hidePopup()
{
    if (m_pViewContainer != nullptr)
    {
        m_pViewContainer->hide();
        return;
    }
    // Read before closing; whichever row is current then becomes the choice.
    const QModelIndex chosen = m_pTreeView->currentIndex();
    QComboBox::hidePopup();
    if (chosen.isValid())
    {
        SetCurrentModelIndex(chosen);
    }
    else if (m_current.isValid())
    {
        // With no row current, the former choice is restored under its own parent.
        setRootModelIndex(m_current.parent());
        setCurrentIndex(m_current.row());
    }
}
} // namespace OxelGUIToolkit

namespace OxelGUIToolkit
{
CLocationComboBox::CLocationComboBox(QWidget* parent, bool bExpandOnPopup) : CLocationComboBox(parent)
{
    m_bExpandOnPopup = bExpandOnPopup;
}

void CLocationComboBox::SetViewContainer(CFilterViewContainer* container)
{
    // Only stores the pointer: the container's view gets its model from a later SetLocationModel
    // call.
    m_pViewContainer = container;
}

void CLocationComboBox::SetViewSize(int width, int height)
{
    m_iViewWidth = width;
    m_iViewHeight = height;
}

void CLocationComboBox::ShowViewContainer()
{
    // A second call while the container is open closes it.
    if (m_pViewContainer->isVisible())
    {
        m_pViewContainer->hide();
        return;
    }
    const int iWidth = m_iViewWidth > 0 ? m_iViewWidth : width();
    const int iHeight = m_iViewHeight > 0 ? m_iViewHeight : m_pViewContainer->sizeHint().height();
    QPoint where = mapToGlobal(QPoint(0, height()));
    // Above the combo box when there is no room below it.
    const QScreen* screen = this->screen();
    // bottom() is the last row inside the screen, hence the + 1: with 1080 rows, a height of 150
    // starting at 950 would end at 1100, so it opens above.
    if (screen != nullptr && where.y() + iHeight > screen->availableGeometry().bottom() + 1)
    {
        where.setY(mapToGlobal(QPoint(0, 0)).y() - iHeight);
    }
    m_pViewContainer->setGeometry(where.x(), where.y(), iWidth, iHeight);
    m_pViewContainer->show();
    m_pViewContainer->raise();
    m_pViewContainer->activateWindow();
}
} // namespace OxelGUIToolkit
