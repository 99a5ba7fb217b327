#pragma once
// A tree delegate that draws up to two action icons at the right of a row (roles 436 and 437, the first
// rightmost), shows their tool tips (roles 466 and 467) and reports a click on one with its role.

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtWidgets/QStyledItemDelegate>

namespace OxelGUIToolkit
{
class CTreeViewWithRightPixmapDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CTreeViewWithRightPixmapDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where the icon of a role is drawn in a row of that rectangle; empty when the row has no such icon.
    QRect IconRect(const QRect& rowRect, const QModelIndex& index, CItemDataRole role) const;

signals:
    void SignalClicked(const QModelIndex& index, OxelGUIToolkit::CItemDataRole role);

private:
    // The role of the icon under a point, or DisplayRole when there is none.
    CItemDataRole IconAt(const QRect& rowRect, const QModelIndex& index, const QPoint& pos) const;
};
} // namespace OxelGUIToolkit
