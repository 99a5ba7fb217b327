#include <Vistrel/StreamMediaServerMgrModel.h>

#include <PluginAPI/Plugin/ISMSManager.h>

#include <OxelGUIToolkit/GUIToolkit.h>

namespace Vistrel
{
CStreamMediaServerMgrModel::CStreamMediaServerMgrModel(tessel::ISMSManager* manager, QObject* parent)
    : QStandardItemModel(parent), m_pManager(manager)
{
    // Queued: the manager calls on its notification thread.
    connect(this, &CStreamMediaServerMgrModel::SignalManagerEvent, this, &CStreamMediaServerMgrModel::OnManagerEvent,
            Qt::QueuedConnection);
    m_pManager->RegisterObserver(this);
    std::vector<tessel::StreamMediaServerStruct> servers;
    m_pManager->GetAllSMSStructs(servers);
    for (const tessel::StreamMediaServerStruct& server : servers)
    {
        AppendServer(server.uiSMSID);
    }
}

CStreamMediaServerMgrModel::~CStreamMediaServerMgrModel()
{
    m_pManager->SyncUnregisterObserver(this);
}

void CStreamMediaServerMgrModel::UpdateSMSManagerState(const Param& param)
{
    emit SignalManagerEvent(param.iType, param.uiSMSID);
}

void CStreamMediaServerMgrModel::OnManagerEvent(int type, unsigned int id)
{
    if (type == SMS_CREATED && RowOf(id) < 0)
    {
        AppendServer(id);
    }
    else if (type == SMS_DELETED)
    {
        const int row = RowOf(id);
        if (row >= 0)
        {
            removeRow(row);
        }
    }
}

void CStreamMediaServerMgrModel::AppendServer(unsigned int id)
{
    tessel::StreamMediaServerStruct server;
    if (!m_pManager->GetSMSStructByID(server, id))
    {
        return;
    }
    auto* item = new QStandardItem(OxelGUIToolkit::ConvertToUnicode(server.strName.c_str()));
    item->setEditable(false);
    item->setData(server.uiSMSID, kServerIDRole);
    appendRow(item);
}

int CStreamMediaServerMgrModel::RowOf(unsigned int id) const
{
    for (int row = 0; row < rowCount(); ++row)
    {
        if (item(row)->data(kServerIDRole).toUInt() == id)
        {
            return row;
        }
    }
    return -1;
}
bool CStreamMediaServerMgrModel::GetStreamMediaServer(unsigned int serverID,
                                                      tessel::StreamMediaServerStruct& server) const
{
    tessel::StreamMediaServerStruct found;
    if (m_pManager == nullptr || !m_pManager->GetSMSStructByID(found, serverID))
        return false;
    server = found;
    return true;
}
} // namespace Vistrel
