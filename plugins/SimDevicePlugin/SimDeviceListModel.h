#pragma once
// The plug-in's devices as a table: name, address, port, serial number and state. Never a credential.

#include <QtCore/QAbstractTableModel>

class QTableView;

#include <string>
#include <vector>

namespace SimDevice
{
class CSimDeviceManager;

class CSimDeviceListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_NAME,
        COLUMN_ADDRESS,
        COLUMN_PORT,
        COLUMN_SERIAL,
        COLUMN_STATE,
        COLUMN_COUNT
    };
    // The device GUID of a row.
    static constexpr int kGUIDRole = Qt::UserRole + 1;
    // What a column sorts by: the text, the port as a number.
    static constexpr int kSortRole = Qt::UserRole + 2;

    explicit CSimDeviceListModel(CSimDeviceManager& manager, QObject* parent = nullptr);
    // Only devices of these categories (tessel::Device::DeviceCategory values), empty until Reload.
    CSimDeviceListModel(CSimDeviceManager& manager, std::vector<int> categories, QObject* parent = nullptr);

    // Shows the model (or a proxy of it) in a read-only table of whole rows; the serial numbers are never cut.
    void ShowIn(QTableView& table, QAbstractItemModel* shown = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public slots:
    // Reads the manager's devices again.
    void Reload();

private:
    struct Row
    {
        std::string strGUID;
        QString name;
        QString address;
        int port = 0;
        QString serial;
        bool online = false;
    };

    CSimDeviceManager& m_manager;
    // Empty: every device.
    std::vector<int> m_vecCategories;
    std::vector<Row> m_rows;
};
} // namespace SimDevice
