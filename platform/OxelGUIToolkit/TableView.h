#pragma once
// A tree view used as a table: no root decoration, uniform rows, whole rows selected. It reports
// a click with the index of the model it shows.

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtWidgets/QTreeView>

namespace OxelGUIToolkit
{
class CTableView : public QTreeView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);

signals:
    // A click on a row; the role names the part of the cell that was hit (DisplayRole for the cell itself).
    void SignalClicked(const QModelIndex& index, OxelGUIToolkit::CItemDataRole role = DisplayRole);
    void SignalDoubleClicked(const QModelIndex& index);
};
} // namespace OxelGUIToolkit
