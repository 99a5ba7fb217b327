#pragma once
// The voice broadcast dialog "Broadcast": the maker's encoding devices, decoders and alarm hosts with a tick each;
// confirming adds the newly ticked devices to the broadcast and takes the unticked ones out. The outcome of every
// request arrives from the broadcast controller as an event notice; devices whose request failed are asked again
// every 10 seconds. One dialog is kept for the whole run and shown modally.

#include "logical/NetworkComm/BroadcastObserver.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QModelIndex>
#include <QtCore/QTimer>

#include <vector>

class QShowEvent;
class QStandardItemModel;
class Ui_CBroadcastDlg;

namespace tessel
{
class IAbstractDevice;
}

// The signal and its slot name the record as the queued connection's registered type does.
using tessel::BroadcastStateParam;

class CBroadcastDlg : public OxelGUIToolkit::CBaseDialogWithBottom, public tessel::CBroadcastObserver
{
    Q_OBJECT

public:
    explicit CBroadcastDlg(QWidget* parent);
    ~CBroadcastDlg() override;

    // Runs on the controller's notify thread: only hands the record to the GUI thread.
    void UpdateBroadcastState(const tessel::BroadcastStateParam& param) override;

    // True when the queue holds an entry of the same device and voice channel.
    static bool DeviceIsBroadcast(tessel::IAbstractDevice* device, int voiceChannel);
    // Starts the client audio when it is not running, then asks for the device.
    static bool StartBroadCast(tessel::IAbstractDevice* device, int voiceChannel);
    static bool CheckNeedStartBroadCast(const QStandardItemModel* model);

    void SetDecodeShow();
    void SetAlarmHostShow();
    void SetEncodeHide();
    void SetDecodeHide();
    void SetAlarmHostHide();

signals:
    void SignalUpdateBroadcastState(const BroadcastStateParam& param);

public slots:
    void OnUpdateBroadcastState(const BroadcastStateParam& param);
    void OnClickOk();
    // The retry of the waiting devices.
    void OnProcess();
    void OnSetUiStatus();
    void OnCloseApp();
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnRemoveDevice(const tessel::IAbstractDevice* device);
    void OnUpdate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitWidget();
    void InitModel();
    void LoadDeviceModel();
    void ProcessBroadCast(QStandardItemModel* model);
    void GetBroadcastDevices(std::vector<tessel::IAbstractDevice*>& devices) const;
    bool FindDevice(const tessel::IAbstractDevice* device);
    tessel::IAbstractDevice* FindDeviceByUserID(int userID);

    Ui_CBroadcastDlg* m_pUi;
    QTimer m_timer;
    QStandardItemModel* m_pModel = nullptr;
    std::vector<tessel::IAbstractDevice*> m_vecDevices;
};
