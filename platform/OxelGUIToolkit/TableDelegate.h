#pragma once
// The toolkit's table delegate. A cell that holds a string list under Qt::UserRole + 110 is edited with
// a drop-down of those strings, and the choice is written back as the cell's display text.

#include <QtWidgets/QStyledItemDelegate>

namespace OxelGUIToolkit
{
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CTableDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
} // namespace OxelGUIToolkit
