#pragma once
// The alarm panels with their zones, each with a check box; the copy-to dialogs of the alarm-panel event pages
// read back the ticked items.

#include <OxelGUIToolkit/Combination_Model.h>
#include <Vistrel/CalvorDeviceParam.h>

#include <vector>

class CCheckedCalvorDeviceModel : public OxelGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    CCheckedCalvorDeviceModel(Vistrel::CalvorDeviceParam param, QObject* parent = nullptr);

    // Appends, in tree order, the device ID of each ticked panel row without children and the number of each
    // ticked zone (or the ID of a ticked panel child); the vector is not cleared.
    void GetCheckedItems(std::vector<unsigned int>& items) const;
    void SetAllCheckState(Qt::CheckState state);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
