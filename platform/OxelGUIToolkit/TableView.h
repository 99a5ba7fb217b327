#pragma once
// A tree view used as a table: no root decoration, uniform rows, whole rows selected. It reports
// a click with the index of the model it shows. A cell holding a picture in role 436 (a QPixmap, a QIcon
// or a resource path) shows the picture centred instead of its text, and a click on it is reported with
// that role. Columns take the width their header keeps in role 388, when there is one. A committed edit of a cell
// is reported with the edited cell's index. A header whose first section is checkable (role 386) ticks or clears every
// checkable row when its box is clicked, one change per row.

#include <OxelGUIToolkit/AbstractItemView.h>
#include <OxelGUIToolkit/ItemDataRole.h>

namespace OxelGUIToolkit
{
class CTableView : public CAbstractItemView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

signals:
    // A click on a row; the role names the part of the cell that was hit (DisplayRole for the cell itself).
    void SignalClicked(const QModelIndex& index, OxelGUIToolkit::CItemDataRole role = DisplayRole);
    void SignalDoubleClicked(const QModelIndex& index);
    void SignalEditingFinished(const QModelIndex& index);
    // The current row moved (current, previous).
    void SignalCurrentChanged(const QModelIndex& current, const QModelIndex& previous);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;

private:
    void ApplyHeaderWidths();

    QList<QMetaObject::Connection> m_modelConnections;
    QPersistentModelIndex m_editing;
};
} // namespace OxelGUIToolkit
