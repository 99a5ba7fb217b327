#pragma once
// All four device families with check boxes, and the ticked devices of each family. Only the rows under the root
// count; a tick on a device row is its own.

#include "ui/resources/DeviceCombinationModel.h"

#include <QtCore/QModelIndexList>

#include <string>
#include <vector>

class CCheckedDeviceModel : public CDeviceCombinationModel
{
    Q_OBJECT

public:
    explicit CCheckedDeviceModel(QObject* parent = nullptr);

    // Device IDs (role 706) of the ticked transport, cloud and alarm-panel devices.
    std::vector<unsigned int> GetCheckedTransportThirdPartyDeviceIDs() const;
    std::vector<unsigned int> GetCheckedQueltDeviceIDs() const;
    std::vector<unsigned int> GetCheckedCalvorDeviceIDs() const;
    // GUIDs of the ticked maker devices: the rows of GetCheckedNorvDevices, without the kind 57 skips.
    std::vector<std::string> GetCheckedNorvDeviceGUIDs() const;
    QModelIndexList GetCheckedTransportThirdPartyDevices() const;
    QModelIndexList GetCheckedQueltDevices() const;
    QModelIndexList GetCheckedCalvorDevices() const;
    // Rows of no other family (neither 55, 59 nor 91).
    QModelIndexList GetCheckedNorvDevices() const;
    // Ticks or unticks every row under the root; child rows are left alone.
    void SetAllCheckState(Qt::CheckState state);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    template <class Take> QModelIndexList CheckedRows(Take&& take) const;
};
