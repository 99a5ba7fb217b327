#pragma once
// A checkable list of the devices with their device type, for choosing devices to import into a group.

#include "ui/resources/CheckedDeviceModel.h"

namespace Tessel
{
class CDeviceListModel : public CCheckedDeviceModel
{
    Q_OBJECT

public:
    explicit CDeviceListModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Takes every part model out; the columns and headers stay.
    void Clear();
};
} // namespace Tessel
