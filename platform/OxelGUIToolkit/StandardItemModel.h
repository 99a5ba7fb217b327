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

    // Keeps a checkable header (section 0, role 10 with true in role 386) in step with the top-level rows of
    // column 0: ticked exactly when every row is ticked, however the rows change; ticking or unticking the
    // header ticks or unticks every row.
    void SetHeaderCheckFollowsRows(bool bFollow);

public slots:
    // Removes every top-level row at once; the columns and their header data stay.
    void OnRemoveAllRows();

private:
    void OnRowsChanged();
    void OnHeaderChanged(Qt::Orientation orientation, int first);
    bool AllRowsChecked() const;

    QList<QMetaObject::Connection> m_headerFollow;
    bool m_bSyncingHeader = false;
};
} // namespace OxelGUIToolkit
