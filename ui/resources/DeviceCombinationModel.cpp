/*
 * Stacks the device models of up to four families into one single-column list and gives its rows
 * their buttons when asked to. The constructor adds the part models, then connects the insertion
 * slot, then dresses the rows already there. Lookups find the part model of the right family first
 * and pass the question on to it, so they answer null when that part is missing.
 */
#include "ui/resources/DeviceCombinationModel.h"

#include "ui/resources/DeviceRowButtons.h"

#include "controller/Plugin/PluginManager.h"

#include <Tamber/Singleton.h>
#include <Vistrel/ICalvorDeviceMgrModel.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>
#include <Vistrel/QueltAccountParam.h>
#include <Vistrel/TransportThirdPartyDeviceNodeParam.h>

using DeviceRowButtons::FirstPart;

// A family appears when its flag is set and its manager exists; a missing manager is skipped
// without an error. The two param arguments are copies, so changes made here do not reach the
// caller.
CDeviceCombinationModel::CDeviceCombinationModel(QObject* parent, bool bNorv, bool bQuelt, bool bTransport,
                                                 bool bButtons, bool bSecond, Vistrel::NorvDeviceNodeParam norvParam,
                                                 bool bCalvor, Vistrel::CalvorDeviceParam calvorParam)
    : OxelGUIToolkit::CCombination_Model(parent), m_bShowButtons(bButtons), m_bSecond(bSecond)
{
    SetColumnCount(1);
    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    // Always in this order, whatever the order of the flags.
    if (bTransport && plugins->GetIAbstractTransportThirdPartyDeviceManager() != nullptr)
    {
        Vistrel::TransportThirdPartyDeviceNodeParam param;
        param.bDevice = true;
        AddModel(new Vistrel::CITransportThirdPartyDeviceMgrModel(
            param, plugins->GetIAbstractTransportThirdPartyDeviceManager(), this));
    }
    // The account flag is off and the device flag on, so this part is asked for devices and not
    // for accounts.
    if (bQuelt && plugins->GetIAbstractQueltManager() != nullptr)
    {
        Vistrel::QueltAccountParam param;
        param.bAccount = false;
        param.bDevice = true;
        AddModel(new Vistrel::CIQueltAccountMgrModel(param, plugins->GetIAbstractQueltManager(), this));
    }
    if (bNorv && plugins->GetIAbstractNorvDeviceManager() != nullptr)
    {
        AddModel(
            new Vistrel::CINorvDeviceManagerModel(norvParam, plugins->GetIAbstractNorvDeviceManager(), this, nullptr));
    }
    if (bCalvor && plugins->GetIAbstractCalvorManager() != nullptr)
    {
        // Set whatever the caller passed, so the panels are asked for as devices in any case.
        calvorParam.bDevice = true;
        AddModel(new Vistrel::CICalvorDeviceMgrModel(calvorParam, plugins->GetIAbstractCalvorManager(), this));
    }
    // Connected after the parts are added, so rows that came with them do not reach the slot;
    // InitModel dresses those, and the slot takes the later ones.
    connect(this, &QAbstractItemModel::rowsInserted, this, &CDeviceCombinationModel::OnModelRowsInserted);
    InitModel();
}

Vistrel::CITransportThirdPartyDeviceMgrModel* CDeviceCombinationModel::GetTransportThirdPartyDeviceMgrModel() const
{
    return FirstPart<Vistrel::CITransportThirdPartyDeviceMgrModel>(*this);
}

Vistrel::CIQueltAccountMgrModel* CDeviceCombinationModel::GetQueltAccountMgrModel() const
{
    return FirstPart<Vistrel::CIQueltAccountMgrModel>(*this);
}

Vistrel::CINorvDeviceManagerModel* CDeviceCombinationModel::GetNorvDeviceMgrModel() const
{
    return FirstPart<Vistrel::CINorvDeviceManagerModel>(*this);
}

Vistrel::CICalvorDeviceMgrModel* CDeviceCombinationModel::CalvorDeviceMgrModel() const
{
    return FirstPart<Vistrel::CICalvorDeviceMgrModel>(*this);
}

// The argument type picks the family: a GUID string searches the maker's devices, a number the
// alarm panels. Transport and cloud devices are found by neither overload.
tessel::IAbstractDevice* CDeviceCombinationModel::GetDevice(const std::string& deviceGUID) const
{
    Vistrel::CINorvDeviceManagerModel* norv = GetNorvDeviceMgrModel();
    return norv != nullptr ? norv->FindDeviceByDeviceGUID(deviceGUID) : nullptr;
}

tessel::IAbstractDevice* CDeviceCombinationModel::GetDevice(unsigned int deviceID) const
{
    Vistrel::CICalvorDeviceMgrModel* calvor = CalvorDeviceMgrModel();
    return calvor != nullptr ? calvor->FindDeviceByDeviceID(deviceID) : nullptr;
}

Vistrel::CINorvDeviceModel* CDeviceCombinationModel::FindDeviceModelByDeviceGUID(const std::string& deviceGUID) const
{
    Vistrel::CINorvDeviceManagerModel* norv = GetNorvDeviceMgrModel();
    return norv != nullptr ? norv->FindDeviceModelByDeviceGUID(deviceGUID) : nullptr;
}

Vistrel::CICalvorDeviceModel* CDeviceCombinationModel::FindDeviceModelByDeviceID(unsigned int deviceID) const
{
    Vistrel::CICalvorDeviceMgrModel* calvor = CalvorDeviceMgrModel();
    return calvor != nullptr ? calvor->FindDeviceModelByDeviceID(deviceID) : nullptr;
}

// Handles the rows under the root that exist when the constructor ends; without buttons it does
// nothing.
void CDeviceCombinationModel::InitModel()
{
    if (!m_bShowButtons)
    {
        return;
    }
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex device = index(row, 0);
        const unsigned int node = device.data(DeviceRowButtons::kNodeTypeRole).toUInt();
        // Transport devices and alarm panels get the import button alone; a cloud or maker device
        // gets both, refresh first.
        if (node != DeviceRowButtons::kTransportDeviceNode && node != DeviceRowButtons::kCalvorDeviceNode)
        {
            DeviceRowButtons::SetRefreshButton(*this, device);
        }
        DeviceRowButtons::SetImportButton(*this, device);
    }
}

// The slot stays connected even without buttons, so the flag has to be tested at each insertion.
void CDeviceCombinationModel::OnModelRowsInserted(const QModelIndex& miParent, int iFirst, int iLast)
{
    if (m_bShowButtons)
    {
        DeviceRowButtons::DressInsertedRows(*this, miParent, iFirst, iLast);
    }
}
