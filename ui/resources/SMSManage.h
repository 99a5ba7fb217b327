#pragma once
// The page that lists the client's stream media servers and adds, changes and removes them, and opens the
// choice of the cameras that stream through one of them.

#include <QtCore/QItemSelection>
#include <QtCore/QModelIndex>
#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <cstdint>
#include <vector>

namespace Ui
{
class CKelvaManageClass;
}

namespace OxelGUIToolkit
{
class CMutilColumnFilterProxyModel;
}

namespace tessel
{
class CSMSMDeviceMgrModel;
}

namespace Tessel
{
struct tagDeviceLoginParam;
}
using Tessel::tagDeviceLoginParam;

class CSMSManage : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kMaxServers = 16;

    explicit CSMSManage(QWidget* parent = nullptr);
    ~CSMSManage() override;

    void UpdateAfterSwitchUser();
    void InitFrame();

signals:
    void ConfigFinished();
    void SignalAddDevice(tagDeviceLoginParam* param);
    void SignalDeleteDevice(tagDeviceLoginParam* param);

public slots:
    void OnBtnAddClicked();
    void OnRemoveBtn();
    void OnModifyBtn();
    void OnConfigBtn();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSlotDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSignalRefresh(const QModelIndex& index);
    void OnSearchDev(const QString& text);
    void OnRowInserted(const QModelIndex& parent, int first, int last);
    void OnRowRemoved(const QModelIndex& parent, int first, int last);
    void OnSortTable(int column);
    void OnSignalAddDevice(tagDeviceLoginParam* param);
    void OnSignalDeleteDevice(tagDeviceLoginParam* param);

private:
    // Pool-thread bodies; reached only through the wait watcher, whose dialog lets the GUI thread answer their
    // blocking self-signals.
    void WaitForAddDeviceFinished();
    void WaitForDeleteDeviceFinished();
    void UpdateCountLabel();
    void SetCurrentRow(int row);
    void ShowNotice(const QString& text, QWidget* parent);

    Ui::CKelvaManageClass* m_pUi;
    tessel::CSMSMDeviceMgrModel* m_pSMSModel;
    OxelGUIToolkit::CMutilColumnFilterProxyModel* m_pProxyModel;
    QStringList m_listFailed;
    tagDeviceLoginParam* m_pAddParam = nullptr;
    int m_iRowsAtAddStart = 0;
    QModelIndexList m_listSelectedRows;
    std::vector<std::uint32_t> m_vecDeleteIDs;
};
