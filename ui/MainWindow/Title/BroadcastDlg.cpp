#include "ui/MainWindow/Title/BroadcastDlg.h"

#include "ui_BroadcastDlg.h"

#include "logical/NetworkComm/BroadcastCtrl.h"
#include "ui/MainWindow/Title/BroadcastMgr.h"
#include "ui/MainWindow/Title/DeviceRecord.h"
#include "ui/resources/DeviceManager.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QMetaType>
#include <QtGui/QShowEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kHeaderCheckableRole = Qt::UserRole + 130; // 386
constexpr int kVoiceChannelRole = Qt::UserRole + 1;      // 257
constexpr int kCategoryRole = Qt::UserRole + 453;        // 709
constexpr int kDeviceGUIDRole = Qt::UserRole + 459;      // 715
constexpr int kAlignLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;

constexpr int kRightBroadcast = 102;
constexpr int kBroadcastLog = 2000;
constexpr int kVoiceChannel = 1;
constexpr int kRetryPeriodMs = 10000;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

tessel::CBroadcastCtrl* Controller()
{
    return Tamber::CSingleton<tessel::CBroadcastCtrl>::Instance();
}

CBroadcastMgr* Queue()
{
    return OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance();
}

void Notice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowEventInformation(text);
}

using TitleTools::RecordOf;

QString NameOf(const tessel::IAbstractDevice* device)
{
    return OxelGUIToolkit::ConvertToUnicode(RecordOf(device).strDeviceName.c_str());
}

// The operator's right 102 for the device; way 0 is silent, way 1 tells a refusal.
bool MayBroadcast(QWidget* parent, const tessel::IAbstractDevice* device, Vistrel::ShowNoPrivilegeWay way)
{
    CPublicClientController* facade = Facade();
    if (facade == nullptr || device == nullptr)
    {
        return false;
    }
    const tessel::AbstractNorvDeviceStruct record = RecordOf(device);
    return facade->CheckServerOperRight(kRightBroadcast, device->GetPluginID(), record.strDeviceGUID,
                                        record.eDeviceCategory, record.strDeviceName, parent, way);
}
} // namespace

CBroadcastDlg::CBroadcastDlg(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_CBroadcastDlg)
{
    qRegisterMetaType<tessel::BroadcastStateParam>("BroadcastStateParam");
    qRegisterMetaType<tessel::IAbstractDevice*>("IAbstractDevice*");
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Broadcast"));
    GetConfirmBtn()->setText(tr("Ok"));
    GetCancelBtn()->setText(tr("Cancel"));
    GetConfirmBtn()->setVisible(true);
    GetCancelBtn()->setVisible(true);
    setFixedSize(500, 400);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnClickOk()));

    InitWidget();
    InitModel();

    m_timer.setInterval(kRetryPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &CBroadcastDlg::OnProcess);
    m_timer.start();

    Controller()->RegisterObserver(this);
    connect(this, &CBroadcastDlg::SignalUpdateBroadcastState, this, &CBroadcastDlg::OnUpdateBroadcastState);
}

CBroadcastDlg::~CBroadcastDlg()
{
    m_timer.stop();
    Controller()->AsyncUnregisterObserver(this);
    delete m_pUi;
}

void CBroadcastDlg::InitWidget()
{
    m_pUi->stackedWidget->setCurrentIndex(0);
    m_pUi->tabWidget->setCurrentIndex(0);
    const int version = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType();
    m_pUi->tabWidget->setTabText(0, version != 0 ? tr("Device") : tr("Norv Device"));
}

void CBroadcastDlg::InitModel()
{
    m_pModel = new QStandardItemModel(this);
    m_pModel->insertColumn(0);
    auto* header = new QStandardItem(tr("All"));
    header->setData(Qt::Unchecked, Qt::CheckStateRole);
    header->setData(true, kHeaderCheckableRole);
    header->setData(kAlignLeftCentred, Qt::TextAlignmentRole);
    m_pModel->setHorizontalHeaderItem(0, header);
    m_pUi->pEncodeView->setModel(m_pModel);
    connect(m_pModel, &QStandardItemModel::dataChanged, this, &CBroadcastDlg::OnDataChanged);
    connect(OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance(), &CDeviceManager::SignalRemoveNorvDevice, this,
            &CBroadcastDlg::OnRemoveDevice);
}

void CBroadcastDlg::showEvent(QShowEvent* event)
{
    LoadDeviceModel();
    OnSetUiStatus();
    OxelGUIToolkit::CBaseDialogWithBottom::showEvent(event);
}

void CBroadcastDlg::LoadDeviceModel()
{
    disconnect(m_pModel, &QStandardItemModel::dataChanged, this, &CBroadcastDlg::OnDataChanged);
    m_pModel->removeRows(0, m_pModel->rowCount());
    GetBroadcastDevices(m_vecDevices);
    for (tessel::IAbstractDevice* device : m_vecDevices)
    {
        if (dynamic_cast<tessel::IAbstractNorvDevice*>(device) == nullptr)
        {
            continue;
        }
        const tessel::AbstractNorvDeviceStruct record = RecordOf(device);
        const int category = static_cast<int>(record.eDeviceCategory);
        if (category != 0 && category != 1 && category != 101)
        {
            continue;
        }
        const bool right = MayBroadcast(this, device, Vistrel::NO_PRIVILEGE_SILENT);
        const bool queued = Queue()->QueryIsExist(device, kVoiceChannel);
        auto* item = new QStandardItem(OxelGUIToolkit::ConvertToUnicode(record.strDeviceName.c_str()));
        item->setCheckable(true);
        item->setEditable(false);
        item->setData(QString::fromStdString(record.strDeviceGUID), kDeviceGUIDRole);
        item->setData(static_cast<unsigned int>(category), kCategoryRole);
        item->setData(kVoiceChannel, kVoiceChannelRole);
        item->setData(right && queued ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        m_pModel->appendRow(item);
    }
    connect(m_pModel, &QStandardItemModel::dataChanged, this, &CBroadcastDlg::OnDataChanged);
}

void CBroadcastDlg::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    disconnect(m_pModel, &QStandardItemModel::dataChanged, this, &CBroadcastDlg::OnDataChanged);
    CPublicClientController* facade = Facade();
    if (topLeft.isValid() && facade != nullptr)
    {
        tessel::IAbstractDevice* device =
            facade->GetIDeviceByGUID(topLeft.data(kDeviceGUIDRole).toString().toStdString());
        if (device != nullptr && !MayBroadcast(this, device, Vistrel::NO_PRIVILEGE_TELL))
        {
            const bool checked = topLeft.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            m_pModel->setData(topLeft, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
    }
    connect(m_pModel, &QStandardItemModel::dataChanged, this, &CBroadcastDlg::OnDataChanged);
}

bool CBroadcastDlg::DeviceIsBroadcast(tessel::IAbstractDevice* device, int voiceChannel)
{
    QVector<CBroadcastDevice> entries;
    Queue()->GetBroadcastedDevices(entries);
    for (const CBroadcastDevice& entry : entries)
    {
        if (entry.m_iVoiceChannel == voiceChannel && CBroadcastMgr::IsSameDevice(entry.m_pDevice, device))
        {
            return true;
        }
    }
    return false;
}

bool CBroadcastDlg::StartBroadCast(tessel::IAbstractDevice* device, int voiceChannel)
{
    tessel::CBroadcastCtrl* controller = Controller();
    if (!controller->IsBroadcasting() && !controller->StartBroadcast())
    {
        return false;
    }
    return controller->BroadcastAddDevice(RecordOf(device).iUserID, voiceChannel);
}

bool CBroadcastDlg::CheckNeedStartBroadCast(const QStandardItemModel* model)
{
    if (model == nullptr)
    {
        return false;
    }
    for (int row = 0; row < model->rowCount(); ++row)
    {
        if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            return true;
        }
    }
    return false;
}

void CBroadcastDlg::ProcessBroadCast(QStandardItemModel* model)
{
    CPublicClientController* facade = Facade();
    if (facade == nullptr)
    {
        return;
    }
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QModelIndex index = model->index(row, 0);
        if (!index.isValid())
        {
            continue;
        }
        const int voiceChannel = index.data(kVoiceChannelRole).toInt();
        tessel::IAbstractDevice* device =
            facade->GetIDeviceByGUID(index.data(kDeviceGUIDRole).toString().toStdString());
        if (device == nullptr)
        {
            continue;
        }
        if (index.data(Qt::CheckStateRole).toInt() != Qt::Checked)
        {
            Queue()->RemoveFromBroadcastQueue(device, voiceChannel);
            continue;
        }
        // A device the operator may not broadcast to is left alone, whatever its tick says.
        if (DeviceIsBroadcast(device, voiceChannel) || !MayBroadcast(this, device, Vistrel::NO_PRIVILEGE_SILENT))
        {
            continue;
        }
        if (StartBroadCast(device, voiceChannel))
        {
            continue;
        }
        Notice(index.data().toString() + " " + tr("Broadcast failed.") + facade->GetErrorInfo());
        Queue()->AddtoBroadcastQueue(device, voiceChannel, false, -1);
    }
}

void CBroadcastDlg::OnClickOk()
{
    ProcessBroadCast(m_pModel);
    if (CheckNeedStartBroadCast(m_pModel))
    {
        Controller()->StartBroadcast();
    }
    else
    {
        Controller()->StopBroadcast();
    }
    accept();
}

void CBroadcastDlg::UpdateBroadcastState(const tessel::BroadcastStateParam& param)
{
    emit SignalUpdateBroadcastState(param);
}

void CBroadcastDlg::OnUpdateBroadcastState(const BroadcastStateParam& param)
{
    if (param.iState == tessel::BroadcastStateParam::STATE_DEVICE_ADDED ||
        param.iState == tessel::BroadcastStateParam::STATE_ADD_FAILED)
    {
        tessel::IAbstractDevice* device = FindDeviceByUserID(param.iLoginID);
        if (device == nullptr)
        {
            return;
        }
        const QString name = NameOf(device);
        CPublicClientController* facade = Facade();
        if (param.iState == tessel::BroadcastStateParam::STATE_DEVICE_ADDED)
        {
            Notice(name + " " + tr("Broadcast succeed."));
            Queue()->AddtoBroadcastQueue(device, param.iVoiceChannel, true, param.iHandle);
            if (facade != nullptr)
            {
                const tessel::AbstractNorvDeviceStruct record = RecordOf(device);
                facade->WriteServerOperLog(static_cast<CPublicClientController::LogType>(kBroadcastLog),
                                           record.strDeviceName, record.eDeviceCategory);
            }
            return;
        }
        if (!Queue()->QueryIsExist(device, param.iVoiceChannel))
        {
            Notice(name + " " + tr("Broadcast failed.") +
                   (facade != nullptr ? facade->GetErrorInfoByCode(param.iFailed, param.iErrorCode) : QString()));
        }
        Queue()->AddtoBroadcastQueue(device, param.iVoiceChannel, false, -1);
        return;
    }
    if (param.iState == tessel::BroadcastStateParam::STATE_REMOVE_FAILED)
    {
        const QString name = Queue()->TakeRemovedDeviceName(param.iHandle);
        if (!name.isEmpty())
        {
            Notice(name + " " + tr("Stop Broadcast failed."));
        }
        return;
    }
    if (param.iState == tessel::BroadcastStateParam::STATE_DEVICE_REMOVED)
    {
        Queue()->TakeRemovedDeviceName(param.iHandle);
    }
}

void CBroadcastDlg::OnProcess()
{
    CBroadcastMgr* queue = Queue();
    if (queue->NoDeviceIsBrocatcasting() || Facade() == nullptr)
    {
        Controller()->StopBroadcast();
        return;
    }
    QVector<CBroadcastDevice> entries;
    queue->GetBroadcastedDevices(entries);
    for (const CBroadcastDevice& entry : entries)
    {
        if (entry.m_pDevice == nullptr || dynamic_cast<tessel::IAbstractNorvDevice*>(entry.m_pDevice) == nullptr ||
            entry.m_bBroadcasting)
        {
            continue;
        }
        if (!MayBroadcast(this, entry.m_pDevice, Vistrel::NO_PRIVILEGE_SILENT) || !FindDevice(entry.m_pDevice))
        {
            continue;
        }
        tessel::CBroadcastCtrl* controller = Controller();
        if (!controller->IsBroadcasting())
        {
            controller->StartBroadcast();
        }
        if (controller->IsBroadcasting())
        {
            controller->BroadcastAddDevice(RecordOf(entry.m_pDevice).iUserID, entry.m_iVoiceChannel);
        }
    }
}

void CBroadcastDlg::GetBroadcastDevices(std::vector<tessel::IAbstractDevice*>& devices) const
{
    devices.clear();
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllNorvDevice(devices);
}

bool CBroadcastDlg::FindDevice(const tessel::IAbstractDevice* device)
{
    GetBroadcastDevices(m_vecDevices);
    for (const tessel::IAbstractDevice* listed : m_vecDevices)
    {
        if (CBroadcastMgr::IsSameDevice(listed, device))
        {
            return true;
        }
    }
    return false;
}

tessel::IAbstractDevice* CBroadcastDlg::FindDeviceByUserID(int userID)
{
    GetBroadcastDevices(m_vecDevices);
    for (tessel::IAbstractDevice* device : m_vecDevices)
    {
        if (device != nullptr && RecordOf(device).iUserID == userID)
        {
            return device;
        }
    }
    return nullptr;
}

void CBroadcastDlg::SetDecodeShow()
{
    if (m_pUi->tabWidget->indexOf(m_pUi->pDecodeFrame) < 0)
    {
        m_pUi->tabWidget->addTab(m_pUi->pDecodeFrame, tr("DecodeDevice"));
    }
}

void CBroadcastDlg::SetAlarmHostShow()
{
    if (m_pUi->tabWidget->indexOf(m_pUi->pAlarmHostFrame) < 0)
    {
        m_pUi->tabWidget->addTab(m_pUi->pAlarmHostFrame, tr("Alarm Host"));
    }
}

void CBroadcastDlg::SetEncodeHide()
{
    const int tab = m_pUi->tabWidget->indexOf(m_pUi->pEncodeFrame);
    if (tab >= 0)
    {
        m_pUi->tabWidget->removeTab(tab);
    }
}

void CBroadcastDlg::SetDecodeHide()
{
    const int tab = m_pUi->tabWidget->indexOf(m_pUi->pDecodeFrame);
    if (tab >= 0)
    {
        m_pUi->tabWidget->removeTab(tab);
    }
}

void CBroadcastDlg::SetAlarmHostHide()
{
    const int tab = m_pUi->tabWidget->indexOf(m_pUi->pAlarmHostFrame);
    if (tab >= 0)
    {
        m_pUi->tabWidget->removeTab(tab);
    }
}

void CBroadcastDlg::OnSetUiStatus()
{
    SetDecodeHide();
    SetAlarmHostHide();
}

void CBroadcastDlg::OnCloseApp()
{
    m_timer.stop();
}

void CBroadcastDlg::OnRemoveDevice(const tessel::IAbstractDevice* device)
{
    Queue()->RemoveFromBroadcastQueue(device, kVoiceChannel);
}

void CBroadcastDlg::OnUpdate()
{
    LoadDeviceModel();
}
