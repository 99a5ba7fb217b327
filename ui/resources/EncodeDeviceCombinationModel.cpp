#include "ui/resources/EncodeDeviceCombinationModel.h"

#include "ui/resources/DeviceRowButtons.h"

#include "controller/Plugin/PluginManager.h"

#include <Tamber/Singleton.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>
#include <Vistrel/QueltAccountParam.h>
#include <Vistrel/TransportThirdPartyDeviceNodeParam.h>

using DeviceRowButtons::FirstPart;

CEncodeDeviceCombinationModel::CEncodeDeviceCombinationModel(QObject* parent,
                                                             const EncodeDeviceCombinationModelParam& param)
    : OxelGUIToolkit::CCombination_Model(parent)
{
    SetColumnCount(1);
    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    if (param.bTransport && plugins->GetIAbstractTransportThirdPartyDeviceManager() != nullptr)
    {
        Vistrel::TransportThirdPartyDeviceNodeParam transport;
        transport.bDevice = true;
        AddModel(new Vistrel::CITransportThirdPartyDeviceMgrModel(
            transport, plugins->GetIAbstractTransportThirdPartyDeviceManager(), this));
    }
    if (param.bQuelt && plugins->GetIAbstractQueltManager() != nullptr)
    {
        Vistrel::QueltAccountParam quelt;
        quelt.bDevice = true;
        quelt.bChannel = true;
        AddModel(new Vistrel::CIQueltAccountMgrModel(quelt, plugins->GetIAbstractQueltManager(), this));
    }
    if (param.bNorv && plugins->GetIAbstractNorvDeviceManager() != nullptr)
    {
        Vistrel::NorvDeviceNodeParam norv;
        norv.bDevice = true;
        norv.vecDeviceCategory.clear();
        norv.bReserved32 = true;
        norv.iReserved = 1;
        AddModel(new Vistrel::CINorvDeviceManagerModel(norv, plugins->GetIAbstractNorvDeviceManager(), this, nullptr));
    }
    connect(this, &QAbstractItemModel::rowsInserted, this, &CEncodeDeviceCombinationModel::OnModelRowsInserted);
    InitModel();
}

Vistrel::CITransportThirdPartyDeviceMgrModel*
CEncodeDeviceCombinationModel::GetTransportThirdPartyDeviceMgrModel() const
{
    return FirstPart<Vistrel::CITransportThirdPartyDeviceMgrModel>(*this);
}

Vistrel::CIQueltAccountMgrModel* CEncodeDeviceCombinationModel::GetQueltDeviceMgrModel() const
{
    return FirstPart<Vistrel::CIQueltAccountMgrModel>(*this);
}

Vistrel::CINorvDeviceManagerModel* CEncodeDeviceCombinationModel::GetNorvDeviceMgrModel() const
{
    return FirstPart<Vistrel::CINorvDeviceManagerModel>(*this);
}

void CEncodeDeviceCombinationModel::InitModel()
{
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex device = index(row, 0);
        if (device.data(DeviceRowButtons::kNodeTypeRole).toUInt() != DeviceRowButtons::kTransportDeviceNode)
        {
            DeviceRowButtons::SetRefreshButton(*this, device);
        }
        DeviceRowButtons::SetImportButton(*this, device);
    }
}

void CEncodeDeviceCombinationModel::OnModelRowsInserted(const QModelIndex& miParent, int iFirst, int iLast)
{
    DeviceRowButtons::DressInsertedRows(*this, miParent, iFirst, iLast);
}
