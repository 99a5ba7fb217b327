#pragma once
// A tree view used as a table: no root decoration, uniform rows, whole rows selected. It reports
// a click with the index of the model it shows.

#include <QtWidgets/QTreeView>

namespace OxelGUIToolkit
{
class CTableView : public QTreeView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);

signals:
    void SignalClicked(const QModelIndex& index);
    void SignalDoubleClicked(const QModelIndex& index);
};
} // namespace OxelGUIToolkit
