#include "ui/resources/DeviceResourceModel.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManager.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "logical/Device/AbstractUpgradeServerManager.h"
#include <PluginAPI/Device/AbstractCalvorDeviceManager.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractTransportThirdPartyDeviceManager.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QStandardItemModel>

#include <vector>

namespace
{
constexpr int kAddNodeRole = Qt::UserRole + 1;
const char* const kTreeImages = ":/Tessel/Tree/Images/Public/Control/Tree/";

const tessel::IBaseAbstractDeviceManager* ManagerOf(int family)
{
    const tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    switch (family)
    {
    case CDeviceResourceModel::NORV_DEVICE:
        return plugins->GetIAbstractNorvDeviceManager();
    case CDeviceResourceModel::TRANSPORT_THIRD_PARTY_DEVICE:
        return plugins->GetIAbstractTransportThirdPartyDeviceManager();
    case CDeviceResourceModel::QUELT_DEVICE:
        return plugins->GetIAbstractQueltManager();
    case CDeviceResourceModel::CALVOR_DEVICE:
        return plugins->GetIAbstractCalvorManager();
    case CDeviceResourceModel::UPGRADE_SERVER:
        return plugins->GetIAbstractUpgradeServerManager();
    default:
        return nullptr;
    }
}

std::vector<tessel::IClientManagerPluginAPI*> ManagerPlugins()
{
    std::vector<tessel::IClientManagerPluginAPI*> plugins;
    Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetManagerPlugins(plugins);
    return plugins;
}

// Whether a switched family is on; without the facade every family counts as off.
bool IsSwitchedOn(int family)
{
    const CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (controller == nullptr)
    {
        return false;
    }
    switch (family)
    {
    case CDeviceResourceModel::TRANSPORT_THIRD_PARTY_DEVICE:
        return controller->IsSupportTransportThirdPartyDevice();
    case CDeviceResourceModel::QUELT_DEVICE:
        return controller->IsSupportQuelt();
    case CDeviceResourceModel::CALVOR_DEVICE:
        return controller->IsSupportCalvor();
    case CDeviceResourceModel::UPGRADE_SERVER:
        return controller->IsSupportUpgradeServer();
    case CDeviceResourceModel::STREAM_MEDIA_SERVER:
        return controller->IsSupportStreamMediaServer();
    default:
        return true;
    }
}
} // namespace

CDeviceResourceModel::CDeviceResourceModel(QObject* parent) : OxelGUIToolkit::CCombination_Model(parent)
{
    SetColumnCount(1);
    ReFreshDeviceTypeNode();
}

CDeviceResourceModel::~CDeviceResourceModel()
{
    // The combination lets go of the add-node model before it goes.
    DetachAddNode();
}

int CDeviceResourceModel::FindPluginFamily(const std::string& pluginName, const QList<int>& order)
{
    for (const int family : order)
    {
        const tessel::IBaseAbstractDeviceManager* manager = ManagerOf(family);
        if (manager != nullptr && manager->GetPluginID() == pluginName)
        {
            return family;
        }
    }
    return -1;
}

bool CDeviceResourceModel::IsCalvorLanguage()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientLanguage() == 1;
}

void CDeviceResourceModel::ReFreshDeviceTypeNode()
{
    if (m_bShowAddNode)
    {
        DetachAddNode();
    }
    QList<int> order{NORV_DEVICE, TRANSPORT_THIRD_PARTY_DEVICE, QUELT_DEVICE};
    if (!IsCalvorLanguage())
    {
        order << CALVOR_DEVICE;
    }
    order << UPGRADE_SERVER;

    bool bAddNodeNeeded = false;
    const std::vector<tessel::IClientManagerPluginAPI*> plugins = ManagerPlugins();
    for (auto it = plugins.rbegin(); it != plugins.rend(); ++it)
    {
        tessel::IClientManagerPluginAPI* plugin = *it;
        const int family = FindPluginFamily(plugin->GetPluginID(), order);
        QAbstractItemModel** part = nullptr;
        switch (family)
        {
        case NORV_DEVICE:
            part = &m_pNorvModel;
            break;
        case TRANSPORT_THIRD_PARTY_DEVICE:
            part = &m_pTransportModel;
            break;
        case QUELT_DEVICE:
            part = &m_pQueltModel;
            break;
        case CALVOR_DEVICE:
            part = &m_pCalvorModel;
            break;
        case UPGRADE_SERVER:
            part = &m_pUpgradeServerModel;
            break;
        default:
            continue;
        }
        if (!IsSwitchedOn(family))
        {
            bAddNodeNeeded = true;
            continue;
        }
        if (*part != nullptr)
        {
            continue;
        }
        tessel::IPluginManagerWidget* page = plugin->GetManagerWidget();
        QAbstractItemModel* model = page != nullptr ? page->GetDeviceModel() : nullptr;
        if (model == nullptr || !AddModel(model))
        {
            continue;
        }
        *part = model;
        page->Refresh();
    }
    if (bAddNodeNeeded)
    {
        AttachAddNode();
    }
}

void CDeviceResourceModel::ShowAddDeviceTypeNode(bool show)
{
    bool bTransport = false;
    bool bQuelt = false;
    bool bCalvor = false;
    bool bUpgradeServer = false;
    for (tessel::IClientManagerPluginAPI* plugin : ManagerPlugins())
    {
        switch (FindPluginFamily(plugin->GetPluginID(), {NORV_DEVICE, TRANSPORT_THIRD_PARTY_DEVICE, QUELT_DEVICE,
                                                         CALVOR_DEVICE, UPGRADE_SERVER}))
        {
        case TRANSPORT_THIRD_PARTY_DEVICE:
            bTransport = true;
            break;
        case QUELT_DEVICE:
            bQuelt = true;
            break;
        case CALVOR_DEVICE:
            bCalvor = true;
            break;
        case UPGRADE_SERVER:
            bUpgradeServer = true;
            break;
        default:
            break;
        }
    }
    const bool bNeeded = !IsSwitchedOn(STREAM_MEDIA_SERVER) ||
                         (bTransport && !IsSwitchedOn(TRANSPORT_THIRD_PARTY_DEVICE)) ||
                         (bQuelt && !IsSwitchedOn(QUELT_DEVICE)) || (bUpgradeServer && !IsSwitchedOn(UPGRADE_SERVER)) ||
                         (bCalvor && !(IsSwitchedOn(CALVOR_DEVICE) && IsCalvorLanguage()));
    if (!show)
    {
        DetachAddNode();
    }
    else if (bNeeded)
    {
        AttachAddNode();
    }
    m_bShowAddNode = show;
}

int CDeviceResourceModel::GetItemTypeByIndex(const QModelIndex& index) const
{
    const QAbstractItemModel* part = GetModelByProxyIndex(index);
    if (part == nullptr)
    {
        return -1;
    }
    const QList<QPair<const QAbstractItemModel*, int>> families{{m_pNorvModel, NORV_DEVICE},
                                                                {m_pTransportModel, TRANSPORT_THIRD_PARTY_DEVICE},
                                                                {m_pStreamMediaModel, STREAM_MEDIA_SERVER},
                                                                {m_pQueltModel, QUELT_DEVICE},
                                                                {m_pCalvorModel, CALVOR_DEVICE},
                                                                {m_pUpgradeServerModel, UPGRADE_SERVER}};
    for (const auto& family : families)
    {
        if (family.first == part)
        {
            return family.second;
        }
    }
    return -1;
}

QModelIndex CDeviceResourceModel::GetSourceIndex(const QModelIndex& index) const
{
    return MapToSource(index);
}

QIcon CDeviceResourceModel::GetGroupIcon(enumServerItemType type)
{
    switch (type)
    {
    case ADD_DEVICE_TYPE:
        return QIcon(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Add.png"));
    case NORV_DEVICE:
    case CALVOR_DEVICE:
        return QIcon(QLatin1String(kTreeImages) + QStringLiteral("Device.png"));
    case STREAM_MEDIA_SERVER:
        return QIcon(QLatin1String(kTreeImages) + QStringLiteral("ServerStreamMedia.png"));
    case TRANSPORT_THIRD_PARTY_DEVICE:
        return QIcon(QLatin1String(kTreeImages) + QStringLiteral("TransportThirdPartyDevice.png"));
    case UPGRADE_SERVER:
        return QIcon(QLatin1String(kTreeImages) + QStringLiteral("UpgradeServer.png"));
    case QUELT_DEVICE:
    default:
        return QIcon();
    }
}

void CDeviceResourceModel::AttachAddNode()
{
    if (m_pAddNodeModel == nullptr)
    {
        m_pAddNodeModel = std::make_unique<QStandardItemModel>();
        auto* item = new QStandardItem(GetGroupIcon(ADD_DEVICE_TYPE), tr("Add Device Type"));
        item->setEditable(false);
        item->setData(kAddNodeMarker, kAddNodeRole);
        m_pAddNodeModel->appendRow(item);
    }
    AddModel(m_pAddNodeModel.get());
}

void CDeviceResourceModel::DetachAddNode()
{
    if (m_pAddNodeModel != nullptr)
    {
        RemoveModel(m_pAddNodeModel.get());
    }
}
