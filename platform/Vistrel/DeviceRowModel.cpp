#include <Vistrel/DeviceRowModel.h>

#include <set>

namespace Vistrel
{
namespace
{
constexpr int kRowKeyRole = Qt::UserRole + 1000;

QString KeyOf(const QStandardItem* item)
{
    return item->data(kRowKeyRole).toString();
}
} // namespace

CDeviceRowModel::CDeviceRowModel(QObject* parent) : QStandardItemModel(parent)
{
    setColumnCount(1);
}

bool CDeviceRowModel::dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&)
{
    return false;
}

QList<QStandardItem*> CDeviceRowModel::FindDeviceModels() const
{
    QList<QStandardItem*> items;
    for (int row = 0; row < rowCount(); ++row)
    {
        items << item(row);
    }
    return items;
}

QModelIndex CDeviceRowModel::FindTopRow(int role, const QVariant& value) const
{
    for (int row = 0; row < rowCount(); ++row)
    {
        if (item(row)->data(role) == value)
        {
            return item(row)->index();
        }
    }
    return QModelIndex();
}

QStandardItem* CDeviceRowModel::NewRowItem(const QStandardItem*, const DeviceRow&) const
{
    return new QStandardItem;
}

void CDeviceRowModel::SyncRows(QStandardItem* parent, const std::vector<DeviceRow>& rows)
{
    std::set<QString> wanted;
    for (const DeviceRow& row : rows)
    {
        wanted.insert(row.strKey);
    }
    for (int row = parent->rowCount() - 1; row >= 0; --row)
    {
        if (wanted.count(KeyOf(parent->child(row))) != 0)
        {
            continue;
        }
        int first = row;
        while (first > 0 && wanted.count(KeyOf(parent->child(first - 1))) == 0)
        {
            --first;
        }
        parent->removeRows(first, row - first + 1);
        row = first;
    }
    auto findRow = [parent](const QString& key, int from)
    {
        for (int row = from; row < parent->rowCount(); ++row)
        {
            if (KeyOf(parent->child(row)) == key)
            {
                return row;
            }
        }
        return -1;
    };
    auto apply = [](QStandardItem* item, const DeviceRow& spec)
    {
        for (const auto& role : spec.roles)
        {
            if (item->data(role.first) != role.second)
            {
                item->setData(role.second, role.first);
            }
        }
    };
    for (std::size_t index = 0; index < rows.size();)
    {
        const int at = static_cast<int>(index);
        if (at < parent->rowCount() && KeyOf(parent->child(at)) == rows[index].strKey)
        {
            apply(parent->child(at), rows[index]);
            SyncRows(parent->child(at), rows[index].children);
            ++index;
            continue;
        }
        const int found = findRow(rows[index].strKey, at + 1);
        if (found >= 0)
        {
            parent->insertRow(at, parent->takeRow(found));
            continue;
        }
        QList<QStandardItem*> items;
        std::vector<std::size_t> added;
        while (index < rows.size() && findRow(rows[index].strKey, at) < 0)
        {
            QStandardItem* item = NewRowItem(parent, rows[index]);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
            item->setData(rows[index].strKey, kRowKeyRole);
            apply(item, rows[index]);
            items << item;
            added.push_back(index);
            ++index;
        }
        parent->insertRows(at, items);
        for (std::size_t n = 0; n < added.size(); ++n)
        {
            SyncRows(items[static_cast<int>(n)], rows[added[n]].children);
        }
    }
}
} // namespace Vistrel
