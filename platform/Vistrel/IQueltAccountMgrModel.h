#pragma once
// The cloud devices of one manager as rows (node type 59; 0 name, 706 cloud device ID, 709 device category), each
// with its channels below it when the QueltAccountParam asks (node type 60; 0 name, 716 channel ID); read at
// construction and on Refresh. The model keeps one device object per listed device (an object stays until its row
// is gone): the manager's own copy when it hands one out, a record of the model's otherwise. It groups the devices
// by cloud account, and passes the devices' reports to their device models on the GUI thread. GUI thread.

#include <Vistrel/DeviceRowModel.h>
#include <Vistrel/IQueltAccountModel.h>
#include <Vistrel/QueltAccountParam.h>
#include <Vistrel/QueltDeviceEvent.h>

#include <map>
#include <memory>
#include <vector>

namespace tessel
{
class IAbstractChannel;
class IAbstractDevice;
class IAbstractQuelt;
class IAbstractQueltChannel;
class IAbstractQueltManager;
} // namespace tessel

namespace Vistrel
{
class CListedDevice;
class CQueltDeviceStateListener;

class CIQueltAccountMgrModel : public CDeviceRowModel
{
    Q_OBJECT

public:
    // Lists the devices with their channels.
    explicit CIQueltAccountMgrModel(tessel::IAbstractQueltManager* manager, QObject* parent = nullptr);
    CIQueltAccountMgrModel(QueltAccountParam param, tessel::IAbstractQueltManager* manager, QObject* parent = nullptr);
    ~CIQueltAccountMgrModel() override;

    void Refresh();
    QModelIndex FindDeviceIndexByDeviceID(unsigned int deviceID) const;
    // The device of a listed row, owned by the model; null for an ID the model does not list.
    tessel::IAbstractDevice* FindDeviceByDeviceID(unsigned int deviceID) const;
    // The same device under the name the group pages use.
    tessel::IAbstractDevice* GetQueltDevice(unsigned int deviceID) const { return FindDeviceByDeviceID(deviceID); }
    // The reports and channels of a listed device, owned by the model (made on first use, kept until the device's
    // row goes); null for an ID the model does not list.
    CIQueltDeviceModel* GetQueltDeviceModel(unsigned int deviceID);
    // The accounts of the listed devices, in the order of their first device; owned by the model, valid until
    // the next Refresh.
    std::vector<CIQueltAccountModel*> GetAllIQueltAccountModels() const;
    // A channel copy for the caller, given back with DestroyChannelCopy.
    tessel::IAbstractChannel* CreateChannelCopy(unsigned int channelID) const;
    bool DestroyChannelCopy(tessel::IAbstractQueltChannel* channel) const;

private:
    friend class CIQueltAccountModel;
    friend class CQueltDeviceStateListener;
    struct Listed
    {
        std::unique_ptr<CListedDevice> pDevice;
        tessel::IAbstractQuelt* pCopy = nullptr; // the manager's, given back when the row goes
        int iAccountID = -1;
    };
    void OnDeviceEvent(const CQueltDeviceEvent& event);
    void Release(Listed& entry) const;

    QueltAccountParam m_param;
    tessel::IAbstractQueltManager* m_pManager = nullptr;
    std::map<unsigned int, Listed> m_mapDevices;
    std::vector<std::unique_ptr<CIQueltAccountModel>> m_accounts;
    std::map<unsigned int, std::unique_ptr<CIQueltDeviceModel>> m_mapDeviceModels;
    std::unique_ptr<CQueltDeviceStateListener> m_pStateListener;
};
} // namespace Vistrel
