#pragma once
// The devices of several families as one list: the device models of the UI data controller stacked in a fixed
// order (transport devices, cloud devices, the maker's devices, alarm panels), each family only when asked for and
// when its manager exists. Device rows may carry the "Refresh" and "Import to Group" row buttons.

#include <OxelGUIToolkit/Combination_Model.h>
#include <Vistrel/CalvorDeviceParam.h>
#include <Vistrel/NorvDeviceNodeParam.h>

#include <string>

class QStandardItem;

namespace tessel
{
class IAbstractDevice;
}

namespace Vistrel
{
class CICalvorDeviceModel;
class CICalvorDeviceMgrModel;
class CINorvDeviceManagerModel;
class CINorvDeviceModel;
class CIQueltAccountMgrModel;
class CITransportThirdPartyDeviceMgrModel;
} // namespace Vistrel

class CDeviceCombinationModel : public OxelGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    CDeviceCombinationModel(QObject* parent, bool bNorv, bool bQuelt, bool bTransport, bool bButtons, bool bSecond,
                            Vistrel::NorvDeviceNodeParam norvParam, bool bCalvor,
                            Vistrel::CalvorDeviceParam calvorParam);

    // The first part model of each family; null when the family is not shown.
    Vistrel::CITransportThirdPartyDeviceMgrModel* GetTransportThirdPartyDeviceMgrModel() const;
    Vistrel::CIQueltAccountMgrModel* GetQueltAccountMgrModel() const;
    Vistrel::CINorvDeviceManagerModel* GetNorvDeviceMgrModel() const;
    Vistrel::CICalvorDeviceMgrModel* CalvorDeviceMgrModel() const;

    // The maker's device with that GUID; null without the maker-device part.
    tessel::IAbstractDevice* GetDevice(const std::string& deviceGUID) const;
    // The alarm panel with that device ID; null without the alarm-panel part.
    tessel::IAbstractDevice* GetDevice(unsigned int deviceID) const;
    Vistrel::CINorvDeviceModel* FindDeviceModelByDeviceGUID(const std::string& deviceGUID) const;
    Vistrel::CICalvorDeviceModel* FindDeviceModelByDeviceID(unsigned int deviceID) const;

private:
    void InitModel();
    void OnModelRowsInserted(const QModelIndex& miParent, int iFirst, int iLast);

    bool m_bShowButtons;
    // Kept for the pages that build the model; it changes nothing here.
    bool m_bSecond;
};
