#pragma once
// The maker's access-control devices with their child items, each with a check box; the copy-to dialogs of the
// access-control event pages read back the ticked items.

#include <OxelGUIToolkit/Combination_Model.h>
#include <Vistrel/NorvDeviceNodeParam.h>

#include <string>
#include <vector>

class CCheckedACSDeviceModel : public OxelGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    CCheckedACSDeviceModel(Vistrel::NorvDeviceNodeParam param, QObject* parent = nullptr);

    // Appends, in tree order, the GUID of each ticked device row without children and the identifier of each
    // ticked child of a known kind; the vector is not cleared.
    void GetCheckedItems(std::vector<std::string>& items) const;
    void SetAllCheckState(Qt::CheckState state);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
