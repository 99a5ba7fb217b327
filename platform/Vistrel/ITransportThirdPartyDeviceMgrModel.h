#pragma once
// Other makers' transport devices of one manager as rows (node type 55; 0 name, 706 device ID, 709 device
// category 7), each with its channels as child rows (node type 56; 0 name, 706 device ID, 716 channel ID), read at
// construction and on Refresh: the manager reports no changes. The model keeps one device
// object per listed device; an object stays until its row is gone (after rowsAboutToBeRemoved and rowsRemoved).
// GUI thread.

#include <Vistrel/DeviceRowModel.h>
#include <Vistrel/TransportThirdPartyDeviceNodeParam.h>

#include <map>
#include <memory>

namespace tessel
{
class IAbstractChannel;
class IAbstractDevice;
class IAbstractTransportThirdPartyDeviceManager;
} // namespace tessel

namespace Vistrel
{
class CListedDevice;

class CITransportThirdPartyDeviceMgrModel : public CDeviceRowModel
{
    Q_OBJECT

public:
    // Lists the devices.
    explicit CITransportThirdPartyDeviceMgrModel(tessel::IAbstractTransportThirdPartyDeviceManager* manager,
                                                 QObject* parent = nullptr);
    CITransportThirdPartyDeviceMgrModel(TransportThirdPartyDeviceNodeParam param,
                                        tessel::IAbstractTransportThirdPartyDeviceManager* manager,
                                        QObject* parent = nullptr);
    ~CITransportThirdPartyDeviceMgrModel() override;

    void Refresh();
    // The row of a device; invalid when the model does not list it.
    QModelIndex FindDeviceIndexByDeviceID(unsigned int deviceID) const;
    // The device of a listed row, owned by the model; null for an ID the model does not list.
    tessel::IAbstractDevice* FindDeviceByDeviceID(unsigned int deviceID) const;
    // A channel copy for the caller, given back with DestroyChannelCopy.
    tessel::IAbstractChannel* CreateChannelCopy(unsigned int channelID) const;
    bool DestroyChannelCopy(const tessel::IAbstractChannel* channel) const;

private:
    TransportThirdPartyDeviceNodeParam m_param;
    tessel::IAbstractTransportThirdPartyDeviceManager* m_pManager = nullptr;
    std::map<unsigned int, std::unique_ptr<CListedDevice>> m_mapDevices;
};
} // namespace Vistrel
