#pragma once
// The toolkit's standard item model; new items are CStandardItem, and long lists go in as one batch.

#include <QtGui/QStandardItemModel>

namespace OxelGUIToolkit
{
class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CStandardItemModel(QObject* parent = nullptr);
    CStandardItemModel(int rows, int columns, QObject* parent = nullptr);

    // Appends one-column rows under `parent` (the top level when null) with a single insertion.
    void AppendRows(const QList<QStandardItem*>& items, QStandardItem* parent = nullptr);
};
} // namespace OxelGUIToolkit
