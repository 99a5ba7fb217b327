/*
 * Builds the rows of the device table from a snapshot of the manager's records. Reload copies the
 * shown fields into m_rows, and data answers from those copies without asking the manager, so a
 * login or a rename appears after the next Reload and not by itself. ShowIn sets up a table view
 * for the model or for a proxy of it; a proxy can read kSortRole to order the rows and kGUIDRole
 * to find the device behind one.
 */
#include "plugins/SimDevicePlugin/SimDeviceListModel.h"

#include "plugins/SimDevicePlugin/SimDeviceManager.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <utility>

namespace SimDevice
{
CSimDeviceListModel::CSimDeviceListModel(CSimDeviceManager& manager, QObject* parent)
    : QAbstractTableModel(parent), m_manager(manager)
{
    Reload();
}

CSimDeviceListModel::CSimDeviceListModel(CSimDeviceManager& manager, std::vector<int> categories, QObject* parent)
    : QAbstractTableModel(parent), m_manager(manager), m_vecCategories(std::move(categories))
{
}

void CSimDeviceListModel::ShowIn(QTableView& table, QAbstractItemModel* shown)
{
    // The model goes in first: the header has no sections before that, and the resize modes below
    // name sections by number. A proxy passed as shown must keep this model's column order for the
    // same reason.
    table.setModel(shown != nullptr ? shown : this);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.verticalHeader()->hide();
    table.horizontalHeader()->setStretchLastSection(true);
    table.horizontalHeader()->setSectionResizeMode(COLUMN_NAME, QHeaderView::Stretch);
    table.horizontalHeader()->setSectionResizeMode(COLUMN_SERIAL, QHeaderView::ResizeToContents);
    table.setAlternatingRowColors(true);
}

int CSimDeviceListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CSimDeviceListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant CSimDeviceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= COLUMN_COUNT)
    {
        return QVariant();
    }
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == kGUIDRole)
    {
        return QString::fromStdString(row.strGUID);
    }
    if (role == kSortRole)
    {
        // As numbers, port 554 sorts before 10554; as text it would come after it.
        return index.column() == COLUMN_PORT ? QVariant(row.port) : data(index, Qt::DisplayRole);
    }
    if (role == Qt::ToolTipRole && index.column() == COLUMN_NAME)
    {
        // In the device-type tree the name stands alone: the tool tip says what it is.
        return tr("Device %1 at %2:%3, %4")
            .arg(row.name, row.address)
            .arg(row.port)
            .arg(row.online ? tr("online") : tr("offline"));
    }
    // Columns other than the name use their display text as the tool tip, so both roles pass on.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
    {
        return QVariant();
    }
    switch (index.column())
    {
    case COLUMN_NAME:
        return row.name;
    case COLUMN_ADDRESS:
        return row.address;
    case COLUMN_PORT:
        return row.port;
    case COLUMN_SERIAL:
        return row.serial;
    default:
        return row.online ? tr("Online") : tr("Offline");
    }
}

QVariant CSimDeviceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case COLUMN_NAME:
        return tr("Name");
    case COLUMN_ADDRESS:
        return tr("IP Address");
    case COLUMN_PORT:
        return tr("Port");
    case COLUMN_SERIAL:
        return tr("Serial No.");
    case COLUMN_STATE:
        return tr("Status");
    default:
        return QVariant();
    }
}

void CSimDeviceListModel::Reload()
{
    std::vector<tessel::AbstractNorvDeviceStruct> devices;
    m_manager.GetDeviceStructs(devices);
    // Views drop their indexes at this call and read the model again after endResetModel, so
    // m_rows may change only between the two.
    beginResetModel();
    m_rows.clear();
    for (const tessel::AbstractNorvDeviceStruct& device : devices)
    {
        if (!m_vecCategories.empty() && std::find(m_vecCategories.begin(), m_vecCategories.end(),
                                                  static_cast<int>(device.eDeviceCategory)) == m_vecCategories.end())
        {
            continue;
        }
        Row row;
        row.strGUID = device.strDeviceGUID;
        row.name = QString::fromStdString(device.strDeviceName);
        row.address = QString::fromStdString(device.strIPAddress);
        row.port = device.usPort;
        row.serial = QString::fromStdString(device.strSN);
        // A login number of 0 counts as logged in; the record holds -1 while there is no login.
        row.online = device.iUserID >= 0;
        m_rows.push_back(row);
    }
    endResetModel();
}
} // namespace SimDevice
