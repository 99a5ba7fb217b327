#include <OxelGUIToolkit/ToolIconView.h>

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QIcon>

namespace OxelGUIToolkit
{
namespace
{
const char* const kDefaultTag = "application/x-oxel-tool-icon";
}

CToolIconView::CToolIconView(QWidget* parent) : QListWidget(parent), m_strMimeTag(QString::fromLatin1(kDefaultTag))
{
    setViewMode(QListView::IconMode);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setMovement(QListView::Snap);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
}

void CToolIconView::AddToolIcon(const QPixmap& pixmap, QString& name, int type, bool shown)
{
    auto* pItem = new QListWidgetItem(QIcon(pixmap), name);
    pItem->setToolTip(name);
    pItem->setData(ToolTypeRole, type);
    pItem->setData(ToolShownRole, shown);
    addItem(pItem);
}

bool CToolIconView::EditToolIcon(const QPixmap& pixmap, int type, bool shown)
{
    for (int i = 0; i < count(); ++i)
    {
        QListWidgetItem* pItem = item(i);
        if (pItem->data(ToolTypeRole).toInt() == type)
        {
            pItem->setIcon(QIcon(pixmap));
            pItem->setData(ToolShownRole, shown);
            return true;
        }
    }
    return false;
}

void CToolIconView::GetAllAddedToolType(QVector<int>& types, QVector<bool>& shown) const
{
    types.clear();
    shown.clear();
    for (int i = 0; i < count(); ++i)
    {
        types.append(item(i)->data(ToolTypeRole).toInt());
        shown.append(item(i)->data(ToolShownRole).toBool());
    }
}

void CToolIconView::SetMimeData(const QString& tag)
{
    m_strMimeTag = tag.isEmpty() ? QString::fromLatin1(kDefaultTag) : tag;
}

void CToolIconView::SetIconSize(const QSize& size)
{
    setIconSize(size);
}

QStringList CToolIconView::mimeTypes() const
{
    // Dragged items are encoded under the list's own tag, so another list's icons are not taken.
    return QStringList{m_strMimeTag};
}

bool CToolIconView::Accepts(const QMimeData* data) const
{
    return data != nullptr && data->hasFormat(m_strMimeTag);
}

void CToolIconView::dragEnterEvent(QDragEnterEvent* event)
{
    if (Accepts(event->mimeData()))
    {
        QListWidget::dragEnterEvent(event);
    }
    else
    {
        event->ignore();
    }
}

void CToolIconView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!Accepts(event->mimeData()))
    {
        event->ignore();
        return;
    }
    QListWidget::dragMoveEvent(event);
    // Within the list an icon may be dropped anywhere, on another icon as well: it takes that place.
    if (event->source() == this)
    {
        event->accept();
    }
}

int CToolIconView::DropRow(const QPoint& point) const
{
    // Icons flow left to right in lines: the drop goes before the first icon on a later line, or before the
    // first icon of its own line whose middle lies right of the point.
    for (int i = 0; i < count(); ++i)
    {
        const QRect rect = visualItemRect(item(i));
        if (point.y() < rect.top() || (point.y() <= rect.bottom() && point.x() < rect.center().x()))
        {
            return i;
        }
    }
    return count();
}

void CToolIconView::dropEvent(QDropEvent* event)
{
    if (!Accepts(event->mimeData()))
    {
        event->ignore();
        return;
    }
    if (event->source() != this)
    {
        QListWidget::dropEvent(event);
        return;
    }
    // An icon dragged within the list takes the place it is dropped at, so the list's order is the toolbar's
    // order; an icon view with free movement would only move the icon on the screen.
    QListWidgetItem* dragged = currentItem();
    const int from = dragged != nullptr ? row(dragged) : -1;
    int to = DropRow(event->pos());
    if (from >= 0)
    {
        if (to > from)
        {
            --to;
        }
        if (to != from)
        {
            takeItem(from);
            insertItem(to, dragged);
            setCurrentItem(dragged);
        }
    }
    // Not a move for the view that started the drag: it would remove the dragged icon afterwards.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    doItemsLayout();
}
} // namespace OxelGUIToolkit
