#pragma once
// The toolkit's plain delegate for its tables: rows drawn in the toolkit's style, with the cell's text elided
// in the middle so that addresses and serial numbers keep both ends.

#include <QtWidgets/QStyledItemDelegate>

namespace OxelGUIToolkit
{
class CAbstractItemViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CAbstractItemViewDelegate(QObject* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
} // namespace OxelGUIToolkit
