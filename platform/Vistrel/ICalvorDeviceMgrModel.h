#pragma once
// The alarm panels of one manager as rows (node type 91; 0 name, 706 device ID, 709 device category), with their
// zones below them when the CalvorDeviceParam asks; read at construction and on Refresh. The objects the finds hand out
// are owned by the model.

#include <PluginAPI/Device/AbstractCalvorDevice.h>

#include <Vistrel/CalvorDeviceParam.h>
#include <Vistrel/DeviceRowModel.h>
#include <Vistrel/ICalvorDeviceModel.h>

#include <map>
#include <memory>

namespace tessel
{
class IAbstractCalvorDeviceManager;
class IAbstractRegion;
} // namespace tessel

namespace Vistrel
{
class CICalvorDeviceMgrModel : public CDeviceRowModel
{
    Q_OBJECT

public:
    CICalvorDeviceMgrModel(CalvorDeviceParam param, tessel::IAbstractCalvorDeviceManager* manager,
                           QObject* parent = nullptr);
    ~CICalvorDeviceMgrModel() override;

    void Refresh();
    QModelIndex FindDeviceIndexByDeviceID(unsigned int deviceID) const;
    // The panel's row, owned by the model; null when the model does not list it.
    CICalvorDeviceModel* FindDeviceModelByDeviceID(unsigned int deviceID) const;
    // The panel of a listed row, the manager's copy owned by the model; null for an ID the model does not list or
    // the manager does not hand out.
    tessel::IAbstractCalvorDevice* FindDeviceByDeviceID(unsigned int deviceID) const;
    // The zone with that key; null when the manager has none.
    tessel::IAbstractRegion* GetZone(unsigned int zoneKey) const;

protected:
    QStandardItem* NewRowItem(const QStandardItem* parent, const DeviceRow& row) const override;

private:
    CalvorDeviceParam m_param;
    tessel::IAbstractCalvorDeviceManager* m_pManager = nullptr;
    mutable std::map<unsigned int, tessel::IAbstractCalvorDevice*> m_mapPanels;
    mutable std::map<unsigned int, tessel::IAbstractRegion*> m_mapZones;
};
} // namespace Vistrel
