#pragma once
// The stream media servers of a server manager, one row each (display: the name; role 752: the server ID). It
// follows the manager: a server created or deleted comes or goes on the model's thread.

#include <PluginAPI/Entity/SMSManagerObserver.h>
#include <PluginAPI/Entity/StreamMediaServerStruct.h>

#include <QtGui/QStandardItemModel>

namespace tessel
{
class ISMSManager;
}

namespace Vistrel
{
class CStreamMediaServerMgrModel : public QStandardItemModel, public tessel::ISMSManagerObserver
{
    Q_OBJECT

public:
    static constexpr int kServerIDRole = 752;

    explicit CStreamMediaServerMgrModel(tessel::ISMSManager* manager, QObject* parent = nullptr);
    ~CStreamMediaServerMgrModel() override;

    void UpdateSMSManagerState(const Param& param) override;
    // The record of a server the manager knows; false (record untouched) otherwise.
    bool GetStreamMediaServer(unsigned int serverID, tessel::StreamMediaServerStruct& server) const;

signals:
    void SignalManagerEvent(int type, unsigned int id);

private:
    void OnManagerEvent(int type, unsigned int id);
    void AppendServer(unsigned int id);
    int RowOf(unsigned int id) const;

    tessel::ISMSManager* m_pManager;
};
} // namespace Vistrel
