#include "ui/Kelva/LoginDevThread.h"

#include "logical/InterfaceSet.h"
#include "ui/Kelva/IPChannelRules.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QMutexLocker>
#include <QtGui/QStandardItemModel>

#include <cstring>
#include <vector>

CLoginDevThread::CLoginDevThread(QStandardItemModel* model, const QList<QString>& addresses, const QString& userName,
                                 const QString& password, unsigned short port)
    : m_pModel(model), m_listAddresses(addresses), m_strUserName(userName), m_strPassword(password), m_usPort(port)
{
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    std::vector<tessel::AbstractNorvDeviceStruct> devices;
    if (manager == nullptr || !manager->GetDeviceStructs(devices) || devices.empty())
    {
        return;
    }
    m_pIPParaCfg = std::make_unique<tagDAXO_IPPARACFG_V40>();
    std::memset(m_pIPParaCfg.get(), 0, sizeof(*m_pIPParaCfg));
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(devices.front().iUserID, 1062, 0, m_pIPParaCfg.get(), sizeof(*m_pIPParaCfg), &returned))
    {
        m_pIPParaCfg.reset();
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Get Kelva Configuration information failed."), nullptr, false, false, false);
    }
}

CLoginDevThread::~CLoginDevThread()
{
    stop();
    wait();
}

void CLoginDevThread::stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
}

void CLoginDevThread::OnStopThread()
{
    stop();
}

bool CLoginDevThread::Stopped()
{
    QMutexLocker lock(&m_mutex);
    return m_bStop;
}

bool CLoginDevThread::HasAddedInKelva(const std::string& address, unsigned short port, int channelNo) const
{
    return Tessel::IPChannel::HasAddedDirect(m_pIPParaCfg.get(), address, port, channelNo);
}

void CLoginDevThread::InsertChannelItem(const QString& address, int channelNo, bool online)
{
    QList<QStandardItem*> items;
    auto* index = new QStandardItem(QString::number(m_pModel->rowCount() + 1));
    index->setCheckable(true);
    auto* status = new QStandardItem(online ? tr("Online") : tr("Offline"));
    status->setData(online ? QStringLiteral("1") : QStringLiteral("0"), kOnlineRole);
    items << index << new QStandardItem(address) << new QStandardItem(QString::number(channelNo)) << status;
    for (QStandardItem* item : items)
    {
        item->setEditable(false);
    }
    m_pModel->appendRow(items);
}

void CLoginDevThread::run()
{
    QList<ADD_DEV_CHANNEL_INFO> list;
    if (m_pModel == nullptr)
    {
        emit SignalOver();
        return;
    }
    const std::string user = OxelGUIToolkit::ConvertFromUnicode(m_strUserName);
    const std::string password = OxelGUIToolkit::ConvertFromUnicode(m_strPassword);
    for (const QString& address : m_listAddresses)
    {
        if (Stopped())
        {
            emit SignalLoginEnd(list);
            emit SignalOver();
            return;
        }
        tagAddDevChannelInfo record;
        const std::string bytes = OxelGUIToolkit::ConvertFromUnicode(address);
        Tessel::IPChannel::SetField(record.Address, 128, bytes);
        record.Port = m_usPort;
        Tessel::IPChannel::SetField(record.UserName, 64, user);
        Tessel::IPChannel::SetField(record.Password, 64, password);
        record.AddressKind = Tessel::IPChannel::kKindDirect;
        tagDAXO_DEVICEINFO_V30 login;
        std::memset(&login, 0, sizeof(login));
        const int loginID = DAXO_Login_V30(bytes.c_str(), m_usPort, user.c_str(), password.c_str(), &login);
        if (loginID < 0)
        {
            record.ChannelNo = 1;
            InsertChannelItem(address, 1, false);
            list.append(record);
            continue;
        }
        auto own = std::make_unique<tagDAXO_IPPARACFG_V40>();
        std::memset(own.get(), 0, sizeof(*own));
        unsigned int returned = 0;
        const bool read = DAXO_GetDVRConfig(loginID, 1062, 0, own.get(), sizeof(*own), &returned);
        for (const Tessel::IPChannel::ListedChannel& channel :
             Tessel::IPChannel::ListChannels(read ? own.get() : nullptr, login))
        {
            if (HasAddedInKelva(bytes, m_usPort, channel.channelNo))
            {
                continue;
            }
            record.ChannelNo = channel.channelNo;
            InsertChannelItem(address, channel.channelNo, channel.online);
            list.append(record);
        }
        DAXO_Logout_V30(loginID);
    }
    emit SignalLoginEnd(list);
    emit SignalOver();
}
