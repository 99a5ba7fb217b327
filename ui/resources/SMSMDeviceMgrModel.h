#pragma once
// The stream media servers of the resource model, one row each in ID order of arrival. The manager's and the
// servers' notifications come on their notifier thread and are turned into row changes on the GUI thread.

#include "logical/Entity/StreamMediaServerObserver.h"
#include <PluginAPI/Entity/SMSManagerObserver.h>

#include <Tamber/ScopedRefptr.h>

#include <QtGui/QStandardItemModel>

#include <vector>

namespace Tessel
{
struct tagDeviceLoginParam;
}

namespace tessel
{
class CStreamMediaServer;

class CSMSMDeviceMgrModel : public QStandardItemModel, public ISMSManagerObserver, public IStreamMediaServerObserver
{
    Q_OBJECT

public:
    static constexpr int kIDRole = 257;
    static constexpr int kSortRole = 396;
    static constexpr int kStatusIconRole = 436;
    static constexpr int kStatusTextRole = 466;
    static constexpr int kStatusFlagRole = 441;

    explicit CSMSMDeviceMgrModel(QObject* parent);
    ~CSMSMDeviceMgrModel() override;

    // The row comes later, with the manager's notification.
    bool CreatDevice(const Tessel::tagDeviceLoginParam& param);
    bool ModifyDevice(const Tessel::tagDeviceLoginParam& param, const QModelIndex& index);
    bool GetDeviceInfo(const QModelIndex& index, Tessel::tagDeviceLoginParam& param) const;
    // Safe from the pool thread: reads only the server manager.
    bool GetDeviceInfo(unsigned int id, Tessel::tagDeviceLoginParam& param) const;
    bool DeleteDevice(unsigned int id);
    void CheckSMSAuthValid(unsigned int id);

    void UpdateSMSManagerState(const ISMSManagerObserver::Param& param) override;
    void UpdateSMSState(const IStreamMediaServerObserver::Param& param) override;

signals:
    void SignalDeviceMgrEvent(int type, unsigned int id);
    void SignalDeviceEvent(int type, unsigned int id);

private slots:
    void OnSignalDeviceMgrEvent(int type, unsigned int id);
    void OnSignalDeviceEvent(int type, unsigned int id);

private:
    using ServerRef = Tamber::CScopedRefptr<CStreamMediaServer>;

    void AppendRow(const ServerRef& server, bool alwaysSetStatus);
    void SetStatus(QStandardItem* item, bool authEnabled) const;
    void SetTexts(int row, const ServerRef& server);
    QString WarningText() const;

    std::vector<ServerRef> m_vecServers;
};
} // namespace tessel
