#include <OxelGUIToolkit/ToolTipText.h>
#include <OxelGUIToolkit/TreeViewWithRightPixmapDelegate.h>

#include <QtGui/QHelpEvent>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

namespace OxelGUIToolkit
{
namespace
{
const int kIconSize = 16;
const int kIconMargin = 4;

// An icon given as a QIcon, a QPixmap or a file (resource) path.
QIcon IconOf(const QVariant& value)
{
    if (value.canConvert<QIcon>() && value.userType() == QMetaType::QIcon)
    {
        return value.value<QIcon>();
    }
    if (value.userType() == QMetaType::QPixmap)
    {
        return QIcon(value.value<QPixmap>());
    }
    const QString strPath = value.toString();
    return strPath.isEmpty() ? QIcon() : QIcon(strPath);
}

int ToolTipRoleOf(CItemDataRole role)
{
    return role == RightPixmapRole ? RightPixmapToolTipRole : SecondRightPixmapToolTipRole;
}
} // namespace

CTreeViewWithRightPixmapDelegate::CTreeViewWithRightPixmapDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    qRegisterMetaType<OxelGUIToolkit::CItemDataRole>("OxelGUIToolkit::CItemDataRole");
}

QRect CTreeViewWithRightPixmapDelegate::IconRect(const QRect& rowRect, const QModelIndex& index,
                                                 CItemDataRole role) const
{
    if (IconOf(index.data(role)).isNull())
    {
        return QRect();
    }
    // The second icon sits left of the first when both are there.
    int iSlot = 0;
    if (role == SecondRightPixmapRole && !IconOf(index.data(RightPixmapRole)).isNull())
    {
        iSlot = 1;
    }
    const int iRight = rowRect.right() - kIconMargin - iSlot * (kIconSize + kIconMargin);
    return QRect(iRight - kIconSize + 1, rowRect.center().y() - kIconSize / 2, kIconSize, kIconSize);
}

CItemDataRole CTreeViewWithRightPixmapDelegate::IconAt(const QRect& rowRect, const QModelIndex& index,
                                                       const QPoint& pos) const
{
    for (CItemDataRole role : {RightPixmapRole, SecondRightPixmapRole})
    {
        if (IconRect(rowRect, index, role).contains(pos))
        {
            return role;
        }
    }
    return DisplayRole;
}

void CTreeViewWithRightPixmapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    QStyleOptionViewItem textOption(option);
    int iLeftmost = option.rect.right();
    for (CItemDataRole role : {RightPixmapRole, SecondRightPixmapRole})
    {
        const QRect rect = IconRect(option.rect, index, role);
        if (!rect.isEmpty())
        {
            iLeftmost = qMin(iLeftmost, rect.left() - kIconMargin);
        }
    }
    textOption.rect.setRight(iLeftmost);
    QStyledItemDelegate::paint(painter, textOption, index);
    for (CItemDataRole role : {RightPixmapRole, SecondRightPixmapRole})
    {
        const QRect rect = IconRect(option.rect, index, role);
        if (!rect.isEmpty())
        {
            IconOf(index.data(role)).paint(painter, rect);
        }
    }
}

bool CTreeViewWithRightPixmapDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease)
    {
        auto* pMouse = static_cast<QMouseEvent*>(event);
        const CItemDataRole role = IconAt(option.rect, index, pMouse->pos());
        if (pMouse->button() == Qt::LeftButton && role != DisplayRole)
        {
            emit SignalClicked(index, role);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool CTreeViewWithRightPixmapDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
    {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const CItemDataRole role = IconAt(option.rect, index, event->pos());
    const QString strTip = index.data(role == DisplayRole ? int(Qt::ToolTipRole) : ToolTipRoleOf(role)).toString();
    if (strTip.isEmpty())
    {
        QToolTip::hideText();
    }
    else
    {
        QToolTip::showText(event->globalPos(), ToPlainToolTip(strTip), view);
    }
    return true;
}
} // namespace OxelGUIToolkit
