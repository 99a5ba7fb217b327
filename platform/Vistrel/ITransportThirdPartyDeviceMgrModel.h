#pragma once
// Other makers' transport devices of one manager as rows (node type 55; 0 name, 706 device ID, 709 device
// category 7), read at construction and on Refresh: the manager reports no changes.

#include <Vistrel/DeviceRowModel.h>

namespace tessel
{
class IAbstractChannel;
class IAbstractTransportThirdPartyDeviceManager;
} // namespace tessel

namespace Vistrel
{
class CITransportThirdPartyDeviceMgrModel : public CDeviceRowModel
{
    Q_OBJECT

public:
    CITransportThirdPartyDeviceMgrModel(tessel::IAbstractTransportThirdPartyDeviceManager* manager,
                                        QObject* parent = nullptr);

    void Refresh();
    // The row of a device; invalid when the model does not list it.
    QModelIndex FindDeviceIndexByDeviceID(unsigned int deviceID) const;
    // A channel copy for the caller, given back with DestroyChannelCopy.
    tessel::IAbstractChannel* CreateChannelCopy(unsigned int channelID) const;
    bool DestroyChannelCopy(const tessel::IAbstractChannel* channel) const;

private:
    tessel::IAbstractTransportThirdPartyDeviceManager* m_pManager = nullptr;
};
} // namespace Vistrel
