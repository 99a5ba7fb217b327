#pragma once
// The add-channel dialog's discovery table: one row per channel of each device found on the local network.

#include <QtGui/QStandardItemModel>

class QTreeView;

class CPELORItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // Sort key of columns 0, 1 and 5; header role of the check-all box of column 0.
    static constexpr int kSortRole = 396;
    static constexpr int kHeaderCheckRole = 386;
    enum Column
    {
        ColumnID,
        ColumnIPv4,
        ColumnIPv6,
        ColumnSerial,
        ColumnPort,
        ColumnChannel,
        ColumnType,
        ColumnAdded,
        ColumnCount
    };

    explicit CPELORItemModel(QTreeView* parent = nullptr);
};
