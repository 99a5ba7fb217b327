#include "ui/resources/SMSMDeviceMgrModel.h"

#include "ui/resources/DeviceLoginParam.h"

#include "logical/Entity/GroupManager.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Entity/StreamMediaServer.h"
#include "logical/NetworkComm/SMSProbe.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

#include <QtGui/QPixmap>

#include <algorithm>

namespace tessel
{
namespace
{
constexpr int kColumnCount = 3;
constexpr int kAlignment = Qt::AlignLeft | Qt::AlignVCenter; // 129
const char* const kFailedTip = ":/Tessel/Icon/Images/Public/Icon/failedTip.png";
const char* const kRefresh = ":/Tessel/Icon/Images/Public/Icon/Fresh.png";

CSMSManager* Manager()
{
    return Tamber::CSingleton<CSMSManager>::Instance();
}

QString SortKey(const QString& address)
{
    return OxelGUIToolkit::ParseIp4(address) ? OxelGUIToolkit::IPToFullString(address) : address;
}

QStandardItem* NewItem(unsigned int id)
{
    auto* item = new QStandardItem;
    item->setEditable(false);
    item->setData(id, CSMSMDeviceMgrModel::kIDRole);
    return item;
}
} // namespace

CSMSMDeviceMgrModel::CSMSMDeviceMgrModel(QObject* parent) : QStandardItemModel(parent)
{
    Manager()->RegisterObserver(this);
    insertColumns(0, kColumnCount);
    const QStringList headers{tr("Nick Name"), tr("IP"), tr("Refresh")};
    for (int column = 0; column < kColumnCount; ++column)
    {
        setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, kAlignment, Qt::TextAlignmentRole);
    }
    std::vector<ServerRef> servers;
    Manager()->GetAllStreamMediaServers(servers);
    for (const ServerRef& server : servers)
    {
        m_vecServers.push_back(server);
        AppendRow(server, false);
    }
    connect(this, &CSMSMDeviceMgrModel::SignalDeviceMgrEvent, this, &CSMSMDeviceMgrModel::OnSignalDeviceMgrEvent);
    connect(this, &CSMSMDeviceMgrModel::SignalDeviceEvent, this, &CSMSMDeviceMgrModel::OnSignalDeviceEvent);
}

CSMSMDeviceMgrModel::~CSMSMDeviceMgrModel()
{
    for (const ServerRef& server : m_vecServers)
    {
        server->SyncUnregisterObserver(this);
    }
    Manager()->SyncUnregisterObserver(this);
    m_vecServers.clear();
}

void CSMSMDeviceMgrModel::AppendRow(const ServerRef& server, bool alwaysSetStatus)
{
    server->RegisterObserver(this);
    const unsigned int id = server->GetID();
    QStandardItem* name = NewItem(id);
    if (alwaysSetStatus || !server->EnabledAuthentication())
    {
        SetStatus(name, server->EnabledAuthentication());
    }
    QStandardItem* refresh = NewItem(id);
    refresh->setData(QPixmap(kRefresh), kStatusIconRole);
    appendRow({name, NewItem(id), refresh});
    SetTexts(rowCount() - 1, server);
}

void CSMSMDeviceMgrModel::SetStatus(QStandardItem* item, bool authEnabled) const
{
    item->setData(authEnabled ? QPixmap() : QPixmap(kFailedTip), kStatusIconRole);
    item->setData(authEnabled ? QString() : WarningText(), kStatusTextRole);
    item->setData(!authEnabled, kStatusFlagRole);
}

void CSMSMDeviceMgrModel::SetTexts(int row, const ServerRef& server)
{
    const QString name = OxelGUIToolkit::ConvertToUnicode(server->GetName().c_str());
    const QString address = OxelGUIToolkit::ConvertToUnicode(server->GetAddress().c_str());
    item(row, 0)->setData(name, Qt::DisplayRole);
    item(row, 1)->setData(address, Qt::DisplayRole);
    item(row, 1)->setData(SortKey(address), kSortRole);
}

QString CSMSMDeviceMgrModel::WarningText() const
{
    const QString server = tr("stream server");
    return QStringLiteral("<html><head/><body><p>") +
           tr("The security certification of %1 is not the same with the client,so you need do:").arg(server) +
           QStringLiteral("</p><p>") + tr("1.Export the cetification from the client;") + QStringLiteral("</p><p>") +
           tr("2.Copy the exported certification to the PC which %1 runing; ").arg(server) + QStringLiteral("</p><p>") +
           tr("3.Import the certification to the %1.").arg(server) + QStringLiteral("</p></body></html>");
}

bool CSMSMDeviceMgrModel::CreatDevice(const Tessel::tagDeviceLoginParam& param)
{
    return static_cast<bool>(Manager()->CreateStreamMediaServer(OxelGUIToolkit::ConvertFromUnicode(param.strNickName),
                                                                OxelGUIToolkit::ConvertFromUnicode(param.strAddress),
                                                                param.wPort));
}

bool CSMSMDeviceMgrModel::ModifyDevice(const Tessel::tagDeviceLoginParam& param, const QModelIndex& index)
{
    const ServerRef server = Manager()->FindStreamMediaServerByID(index.data(kIDRole).toUInt());
    if (!server)
    {
        return false;
    }
    return server->ModifyBasicInfo(OxelGUIToolkit::ConvertFromUnicode(param.strNickName),
                                   OxelGUIToolkit::ConvertFromUnicode(param.strAddress), param.wPort);
}

bool CSMSMDeviceMgrModel::GetDeviceInfo(const QModelIndex& index, Tessel::tagDeviceLoginParam& param) const
{
    return index.isValid() && GetDeviceInfo(index.data(kIDRole).toUInt(), param);
}

bool CSMSMDeviceMgrModel::GetDeviceInfo(unsigned int id, Tessel::tagDeviceLoginParam& param) const
{
    const ServerRef server = Manager()->FindStreamMediaServerByID(id);
    if (!server)
    {
        return false;
    }
    param.strNickName = OxelGUIToolkit::ConvertToUnicode(server->GetName().c_str());
    param.strAddress = OxelGUIToolkit::ConvertToUnicode(server->GetAddress().c_str());
    param.wPort = server->GetPort();
    param.dwID = server->GetID();
    return true;
}

bool CSMSMDeviceMgrModel::DeleteDevice(unsigned int id)
{
    if (!Manager()->DeleteStreamMediaServer(id))
    {
        return false;
    }
    Tamber::CSingleton<CGroupManager>::Instance()->RemoveSMSID(id);
    return true;
}

void CSMSMDeviceMgrModel::CheckSMSAuthValid(unsigned int id)
{
    const ServerRef server = Manager()->FindStreamMediaServerByID(id);
    if (server)
    {
        server->SetAuthEnabled(CSMSProbe::SMSProbe(id));
    }
}

void CSMSMDeviceMgrModel::UpdateSMSManagerState(const ISMSManagerObserver::Param& param)
{
    emit SignalDeviceMgrEvent(param.iType, param.uiSMSID);
}

void CSMSMDeviceMgrModel::UpdateSMSState(const IStreamMediaServerObserver::Param& param)
{
    emit SignalDeviceEvent(param.iType, param.uiSMSID);
}

void CSMSMDeviceMgrModel::OnSignalDeviceMgrEvent(int type, unsigned int id)
{
    if (type == ISMSManagerObserver::SMS_CREATED)
    {
        const ServerRef server = Manager()->FindStreamMediaServerByID(id);
        // A server made just before the model was built is already listed.
        if (!server || std::find(m_vecServers.begin(), m_vecServers.end(), server) != m_vecServers.end())
        {
            return;
        }
        m_vecServers.push_back(server);
        AppendRow(server, true);
        server->SetAuthEnabled(CSMSProbe::SMSProbe(id));
    }
    else if (type == ISMSManagerObserver::SMS_DELETED)
    {
        for (std::size_t row = 0; row < m_vecServers.size(); ++row)
        {
            if (m_vecServers[row]->GetID() == id)
            {
                removeRow(static_cast<int>(row));
                m_vecServers[row]->AsyncUnregisterObserver(this);
                m_vecServers.erase(m_vecServers.begin() + static_cast<std::ptrdiff_t>(row));
                return;
            }
        }
    }
}

void CSMSMDeviceMgrModel::OnSignalDeviceEvent(int type, unsigned int id)
{
    const ServerRef server = Manager()->FindStreamMediaServerByID(id);
    if (!server)
    {
        return;
    }
    int row = -1;
    for (std::size_t i = 0; i < m_vecServers.size(); ++i)
    {
        if (m_vecServers[i].get() == server.get())
        {
            row = static_cast<int>(i);
            break;
        }
    }
    if (row < 0)
    {
        return;
    }
    if (type == IStreamMediaServerObserver::SMS_AUTHENTICATION_CHANGED)
    {
        SetStatus(item(row, 0), server->EnabledAuthentication());
    }
    else if (type == IStreamMediaServerObserver::SMS_BASIC_INFO_CHANGED)
    {
        SetTexts(row, server);
        server->SetAuthEnabled(CSMSProbe::SMSProbe(id));
    }
}
} // namespace tessel
