#include "ui/MainWindow/Title/DeviceListComboModel.h"

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/NorvDeviceNodeParam.h>
#include <Vistrel/PublicClientController.h>

namespace
{
constexpr int kHeaderCheckableRole = 386;
constexpr int kAlignLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kDeviceIconRole = 356;
constexpr int kStoredCheckRole = 360;
constexpr int kLoggedInRole = 361;
constexpr int kAddressRole = 710;
constexpr int kSerialRole = 713;
constexpr int kDeviceGUIDRole = 715;
} // namespace

CDeviceListComboModel::CDeviceListComboModel(QObject* parent) : OxelGUIToolkit::CCombination_Model(parent)
{
    SetColumnCount(3);
    setHeaderData(0, Qt::Horizontal, tr("Nick Name"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, kHeaderCheckableRole);
    setHeaderData(1, Qt::Horizontal, tr("IP Address"), Qt::DisplayRole);
    setHeaderData(2, Qt::Horizontal, tr("Device Serial No."), Qt::DisplayRole);
    for (int column = 0; column < 3; ++column)
    {
        setHeaderData(column, Qt::Horizontal, kAlignLeftCentred, Qt::TextAlignmentRole);
    }
    AddMapping(-1, kLoggedInRole, 0, kLoggedInRole);
    AddMapping(0, Qt::DecorationRole, 0, kDeviceIconRole);
    AddMapping(1, Qt::DisplayRole, 0, kAddressRole);
    AddMapping(2, Qt::DisplayRole, 0, kSerialRole);

    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::IAbstractNorvDeviceManager* manager = facade != nullptr ? facade->GetNorvDeviceManager() : nullptr;
    if (manager == nullptr)
    {
        return;
    }
    Vistrel::NorvDeviceNodeParam param;
    param.bDevice = true;
    param.bReserved32 = true;
    m_pDevices = new Vistrel::CINorvDeviceManagerModel(param, manager, this, nullptr);
    for (int row = 0; row < m_pDevices->rowCount(); ++row)
    {
        const QModelIndex index = m_pDevices->index(row, 0);
        const QVariant guid = index.data(kDeviceGUIDRole);
        tessel::IAbstractDevice* device =
            guid.isValid() ? facade->GetIDeviceByGUID(guid.toString().toStdString()) : nullptr;
        tessel::AbstractNorvDeviceStruct record;
        if (device == nullptr || !device->ToStruct(record))
        {
            continue;
        }
        m_pDevices->setData(index, OxelGUIToolkit::ConvertToUnicode(record.stDetail.stLoginParam.strAddress.c_str()),
                            kAddressRole);
        m_pDevices->setData(index, OxelGUIToolkit::ConvertToUnicode(record.strSN.c_str()), kSerialRole);
    }
    AddModel(m_pDevices);
}

CDeviceListComboModel::~CDeviceListComboModel() = default;

QVariant CDeviceListComboModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::CheckStateRole)
    {
        const QVariant stored = CCombination_Model::data(index, kStoredCheckRole);
        if (stored.isValid())
        {
            return stored;
        }
        const QVariant own = CCombination_Model::data(index, role);
        // A device row not ticked yet still shows its box.
        return own.isValid() || index.column() != 0 || !index.isValid() ? own : QVariant(Qt::Unchecked);
    }
    return CCombination_Model::data(index, role);
}

bool CDeviceListComboModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return CCombination_Model::setData(index, value, role == Qt::CheckStateRole ? kStoredCheckRole : role);
}

Qt::ItemFlags CDeviceListComboModel::flags(const QModelIndex& index) const
{
    return CCombination_Model::flags(index) | Qt::ItemIsUserCheckable;
}
