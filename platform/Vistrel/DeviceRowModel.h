#pragma once
// The common part of the device models: top-level device rows (with child rows) kept in line with a listing,
// keyed so that a refresh keeps the rows that stay and removes and inserts only what changed.

#include <QtCore/QString>
#include <QtGui/QStandardItemModel>

#include <map>
#include <vector>

namespace Vistrel
{
class CDeviceRowModel : public QStandardItemModel
{
    Q_OBJECT

public:
    struct DeviceRow
    {
        // Unique among its siblings (a GUID, or the node type and ID).
        QString strKey;
        std::map<int, QVariant> roles;
        std::vector<DeviceRow> children;
    };

    explicit CDeviceRowModel(QObject* parent = nullptr);

    // The device rows (the top-level items) in model order; owned by the model.
    QList<QStandardItem*> FindDeviceModels() const;

    // Rows follow the managers: nothing is dropped into a device list.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

protected:
    // The item of a new row below `parent`; a model whose rows are objects of their own makes them here.
    virtual QStandardItem* NewRowItem(const QStandardItem* parent, const DeviceRow& row) const;
    void SyncRows(QStandardItem* parent, const std::vector<DeviceRow>& rows);
    // The top-level row whose role holds value; invalid when none.
    QModelIndex FindTopRow(int role, const QVariant& value) const;
};
} // namespace Vistrel
