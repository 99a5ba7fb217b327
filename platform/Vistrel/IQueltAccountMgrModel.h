#pragma once
// The cloud devices of one manager as rows (node type 59; 0 name, 706 cloud device ID, 709 device category), each
// with its channels below it (node type 60; 0 name, 716 channel ID); read at construction and on Refresh.

#include <Vistrel/DeviceRowModel.h>

namespace tessel
{
class IAbstractChannel;
class IAbstractQueltChannel;
class IAbstractQueltManager;
} // namespace tessel

namespace Vistrel
{
class CIQueltAccountMgrModel : public CDeviceRowModel
{
    Q_OBJECT

public:
    CIQueltAccountMgrModel(tessel::IAbstractQueltManager* manager, QObject* parent = nullptr);

    void Refresh();
    QModelIndex FindDeviceIndexByDeviceID(unsigned int deviceID) const;
    // A channel copy for the caller, given back with DestroyChannelCopy.
    tessel::IAbstractChannel* CreateChannelCopy(unsigned int channelID) const;
    bool DestroyChannelCopy(tessel::IAbstractQueltChannel* channel) const;

private:
    tessel::IAbstractQueltManager* m_pManager = nullptr;
};
} // namespace Vistrel
