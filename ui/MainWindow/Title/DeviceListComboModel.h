#pragma once
// The maker's devices in three columns (Nick Name with a check box, IP Address, Device Serial No.) over the UI
// data controller's device model, for the batch time synchronisation. A box's state is kept in the device rows.

#include <OxelGUIToolkit/Combination_Model.h>

namespace Vistrel
{
class CINorvDeviceManagerModel;
}

class CDeviceListComboModel : public OxelGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CDeviceListComboModel(QObject* parent = nullptr);
    ~CDeviceListComboModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Vistrel::CINorvDeviceManagerModel* m_pDevices = nullptr;
};
