#pragma once
// One alarm panel of a CICalvorDeviceMgrModel: the panel's row itself, so it lives exactly as long as the row. It
// hands out editing copies of the panel's zones by zone number and takes them back.

#include <QtGui/QStandardItem>

namespace tessel
{
class IAbstractCalvorDeviceManager;
class IAbstractRegion;
} // namespace tessel

namespace Vistrel
{
class CICalvorDeviceModel : public QStandardItem
{
public:
    CICalvorDeviceModel(tessel::IAbstractCalvorDeviceManager* manager, unsigned int deviceID);

    unsigned int GetDeviceID() const { return m_uiDeviceID; }
    // A copy of the panel's zone with that number for the caller, given back with DestroyZoneCopy unless a
    // region takes it; null when the panel has no such zone.
    tessel::IAbstractRegion* CreateZoneCopy(int zoneNo) const;
    bool DestroyZoneCopy(tessel::IAbstractRegion* zone) const;

private:
    tessel::IAbstractCalvorDeviceManager* m_pManager;
    unsigned int m_uiDeviceID;
};
} // namespace Vistrel
