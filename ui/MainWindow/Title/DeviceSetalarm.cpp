#include "ui/MainWindow/Title/DeviceSetalarm.h"

#include "ui_DeviceSetalarm.h"

#include "ui/MainWindow/Title/DeviceRecord.h"
#include "ui/resources/DeviceManager.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractQuelt.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Quarro/SQlite3Error.h>
#include <Tamber/Log.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/INorvDeviceModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/NorvDeviceEvent.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/QueltDeviceEvent.h>

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

namespace
{
constexpr const char* kLogCategory = "DeviceSetalarm";
constexpr const char* kArmedIcon = ":/Tessel/Alarm/Images/Alarm/Alarm.png";
constexpr const char* kOffGuardIcon = ":/Tessel/Alarm/Images/Alarm/AlarmClear.png";
constexpr const char* kLoading = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

constexpr int kHeaderCheckableRole = Qt::UserRole + 130; // 386
constexpr int kRequestedRole = Qt::UserRole;             // 256
constexpr int kArmedRole = Qt::UserRole + 1;             // 257
constexpr int kCategoryRole = Qt::UserRole + 453;        // 709
constexpr int kDeviceIDRole = Qt::UserRole + 450;        // 706
constexpr int kDeviceGUIDRole = Qt::UserRole + 459;      // 715
constexpr int kAlignLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;

constexpr int kArmedLog = 2100;
constexpr int kDisarmedLog = 2101;
constexpr int kRightDeviceOperation = 101;
constexpr int kQueltCategory = 100;

// The default reasons of a device that is not armed although requested.
constexpr int kNorvReasonModule = 1;
constexpr int kNorvReasonCode = 7;
constexpr int kQueltReasonModule = 0;
constexpr int kQueltReasonCode = 113;

// Maker reports: armed, arming failed, off guard; cloud reports likewise.
constexpr int kNorvArmed = 15;
constexpr int kNorvArmFailed = 16;
constexpr int kNorvOffGuard = 3;
constexpr int kQueltArmed = 4;
constexpr int kQueltArmFailed = 5;
constexpr int kQueltOffGuard = 1;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

using TitleTools::RecordOf;

// The arming operations of either kind of device.
struct Arming
{
    const tessel::IAbstractNorvDevice* norv = nullptr;
    const tessel::IAbstractQuelt* quelt = nullptr;

    explicit Arming(const tessel::IAbstractDevice* device)
        : norv(dynamic_cast<const tessel::IAbstractNorvDevice*>(device)),
          quelt(dynamic_cast<const tessel::IAbstractQuelt*>(device))
    {
    }
    bool Requested() const
    {
        return norv != nullptr ? norv->IsArmRequested() : quelt != nullptr && quelt->IsArmRequested();
    }
    bool Armed() const { return norv != nullptr ? norv->IsArmed() : quelt != nullptr && quelt->IsArmed(); }
    bool HasError() const { return norv != nullptr ? norv->HasArmError() : quelt != nullptr && quelt->HasArmError(); }
    void Error(int& module, int& code) const
    {
        module = 0;
        code = 0;
        if (norv != nullptr)
        {
            norv->GetArmError(module, code);
        }
        else if (quelt != nullptr)
        {
            quelt->GetArmError(module, code);
        }
    }
};

bool SetArmed(tessel::IAbstractDevice* device, bool armed)
{
    if (auto* norv = dynamic_cast<tessel::IAbstractNorvDevice*>(device))
    {
        return norv->SetArmed(armed);
    }
    if (auto* quelt = dynamic_cast<tessel::IAbstractQuelt*>(device))
    {
        return quelt->SetArmed(armed);
    }
    return false;
}

QStandardItem* HeaderItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setData(kAlignLeftCentred, Qt::TextAlignmentRole);
    return item;
}

QStandardItemModel* NewModel(QObject* parent, const QString& all, const QString& status, bool arialStatus)
{
    auto* model = new OxelGUIToolkit::CStandardItemModel(parent);
    // "All" reads ticked exactly when every device is, also after each refresh from the devices.
    model->SetHeaderCheckFollowsRows(true);
    model->insertColumn(0);
    model->insertColumn(1);
    QStandardItem* first = HeaderItem(all);
    first->setData(Qt::Unchecked, Qt::CheckStateRole);
    first->setData(true, kHeaderCheckableRole);
    model->setHorizontalHeaderItem(0, first);
    QStandardItem* second = HeaderItem(status);
    if (arialStatus)
    {
        second->setData(QFont("Arial"), Qt::FontRole);
    }
    model->setHorizontalHeaderItem(1, second);
    return model;
}

QStandardItem* NameItem(const tessel::IAbstractDevice* device)
{
    auto* item = new QStandardItem(OxelGUIToolkit::ConvertToUnicode(RecordOf(device).strDeviceName.c_str()));
    item->setCheckable(true);
    item->setEditable(false);
    return item;
}
} // namespace

CDeviceSetalarm::CDeviceSetalarm(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_AlramSetDlg)
{
    QWidget* content = GetSetUpUiWidget();
    m_pUi->setupUi(content);
    if (content->objectName().isEmpty())
    {
        content->setObjectName("AlramSetDlg");
    }
    content->resize(400, 300);
    setFixedSize(500, 400);
    SetTitle(tr("Device Setalarm"));
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    SetCancelBtnVisible(false);
    m_vecNorvDevices.clear();
    InitModel();
    if (m_pNorvModel != nullptr)
    {
        m_pUi->m_pViewEncoderSetalarm->setModel(m_pNorvModel);
        m_pUi->m_pViewEncoderSetalarm->setColumnWidth(0, 300);
        connect(m_pNorvModel, &QStandardItemModel::dataChanged, this, &CDeviceSetalarm::OnNorvDeviceDataChanged);
    }
    if (m_pQueltModel != nullptr)
    {
        m_pUi->m_pViewQueltSetalarm->setModel(m_pQueltModel);
        m_pUi->m_pViewQueltSetalarm->setColumnWidth(0, 300);
        connect(m_pQueltModel, &QStandardItemModel::dataChanged, this, &CDeviceSetalarm::OnQueltDeviceDataChanged);
    }
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnClickOk()));
    InitDevAlarmInfo();
    UpdateUi();
    SetFrameStyle();
}

CDeviceSetalarm::~CDeviceSetalarm()
{
    delete m_pUi;
}

void CDeviceSetalarm::InitModel()
{
    CDeviceManager* devices = OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance();
    CPublicClientController* facade = Facade();

    std::vector<tessel::IAbstractDevice*> all;
    devices->GetAllNorvDevice(all);
    for (tessel::IAbstractDevice* device : all)
    {
        const int mode = RecordOf(device).stDetail.stLoginParam.iLoginMode;
        if (mode != 5 && mode != 6)
        {
            m_vecNorvDevices.push_back(device);
        }
    }
    m_pNorvModel = NewModel(this, tr("All"), tr("Status of Guard"), true);
    Vistrel::CINorvDeviceManagerModel* norvModels = facade != nullptr ? facade->GetNorvDeviceMgrModel() : nullptr;
    for (tessel::IAbstractDevice* device : m_vecNorvDevices)
    {
        if (dynamic_cast<tessel::IAbstractNorvDevice*>(device) == nullptr)
        {
            continue;
        }
        const std::string guid = RecordOf(device).strDeviceGUID;
        m_pNorvModel->setItem(static_cast<int>(m_vecNorvGUIDs.size()), 0, NameItem(device));
        m_vecNorvGUIDs.push_back(guid);
        Vistrel::CINorvDeviceModel* model =
            norvModels != nullptr ? norvModels->FindDeviceModelByDeviceGUID(guid) : nullptr;
        if (model != nullptr)
        {
            connect(model, &Vistrel::CINorvDeviceModel::SignalDeviceEvent, this,
                    &CDeviceSetalarm::OnNorvDeviceEventInSetAlarm);
        }
    }

    devices->GetAllQueltDevice(m_vecQueltDevices);
    m_pQueltModel = NewModel(this, tr("All"), tr("Status of Guard"), false);
    Vistrel::CIQueltAccountMgrModel* queltModels = facade != nullptr ? facade->GetQueltAccountMgrModel() : nullptr;
    for (tessel::IAbstractDevice* device : m_vecQueltDevices)
    {
        if (dynamic_cast<tessel::IAbstractQuelt*>(device) == nullptr)
        {
            continue;
        }
        const unsigned int id = RecordOf(device).uiDeviceID;
        m_pQueltModel->setItem(static_cast<int>(m_vecQueltIDs.size()), 0, NameItem(device));
        m_vecQueltIDs.push_back(id);
        Vistrel::CIQueltDeviceModel* model = queltModels != nullptr ? queltModels->GetQueltDeviceModel(id) : nullptr;
        if (model != nullptr)
        {
            connect(model, &Vistrel::CIQueltDeviceModel::SignalQueltDeviceEvent, this,
                    &CDeviceSetalarm::OnQueltDeviceEventInSetAlarm);
        }
    }
}

tessel::IAbstractDevice* CDeviceSetalarm::RowDevice(bool norv, int row) const
{
    CPublicClientController* facade = Facade();
    if (facade == nullptr || row < 0)
    {
        return nullptr;
    }
    if (norv)
    {
        return row < static_cast<int>(m_vecNorvGUIDs.size()) ? facade->GetIDeviceByGUID(m_vecNorvGUIDs[row]) : nullptr;
    }
    return row < static_cast<int>(m_vecQueltIDs.size())
               ? facade->GetIDeviceByID(m_vecQueltIDs[row], static_cast<tessel::Device::DeviceCategory>(kQueltCategory))
               : nullptr;
}

void CDeviceSetalarm::FillStatus(bool norv, int row)
{
    QStandardItemModel* model = norv ? m_pNorvModel : m_pQueltModel;
    const tessel::IAbstractDevice* device = RowDevice(norv, row);
    const tessel::AbstractNorvDeviceStruct record = RecordOf(device);
    const Arming arming(device);
    auto* status = new QStandardItem;
    status->setEditable(false);
    if (norv)
    {
        status->setData(QString::fromStdString(m_vecNorvGUIDs[row]), kDeviceGUIDRole);
    }
    else
    {
        status->setData(m_vecQueltIDs[row], kDeviceIDRole);
    }
    status->setData(static_cast<int>(norv ? record.eDeviceCategory : kQueltCategory), kCategoryRole);
    const bool requested = arming.Requested();
    if (arming.Armed())
    {
        status->setData(QIcon(kArmedIcon), Qt::DecorationRole);
        status->setData(tr("On Guard"), Qt::ToolTipRole);
        status->setData(true, kArmedRole);
    }
    else
    {
        status->setData(QIcon(kOffGuardIcon), Qt::DecorationRole);
        status->setData(false, kArmedRole);
        QString tip = tr("Off Guard");
        if (requested)
        {
            int module = norv ? kNorvReasonModule : kQueltReasonModule;
            int code = norv ? kNorvReasonCode : kQueltReasonCode;
            if (arming.HasError())
            {
                arming.Error(module, code);
            }
            CPublicClientController* facade = Facade();
            const QString reason = facade != nullptr ? facade->GetErrorInfoByCode(module, code) : QString();
            tip += "( " + reason + " )";
        }
        status->setData(tip, Qt::ToolTipRole);
    }
    status->setData(requested, kRequestedRole);
    model->setItem(row, 1, status);
    QStandardItem* name = model->item(row, 0);
    if (name != nullptr)
    {
        name->setCheckState(requested ? Qt::Checked : Qt::Unchecked);
    }
}

void CDeviceSetalarm::InitDevAlarmInfo()
{
    if (m_pNorvModel != nullptr)
    {
        disconnect(m_pNorvModel, &QStandardItemModel::dataChanged, this, &CDeviceSetalarm::OnNorvDeviceDataChanged);
        for (int row = 0; row < static_cast<int>(m_vecNorvGUIDs.size()); ++row)
        {
            FillStatus(true, row);
        }
        connect(m_pNorvModel, &QStandardItemModel::dataChanged, this, &CDeviceSetalarm::OnNorvDeviceDataChanged);
    }
    if (m_pQueltModel != nullptr)
    {
        disconnect(m_pQueltModel, &QStandardItemModel::dataChanged, this, &CDeviceSetalarm::OnQueltDeviceDataChanged);
        for (int row = 0; row < static_cast<int>(m_vecQueltIDs.size()); ++row)
        {
            FillStatus(false, row);
        }
        connect(m_pQueltModel, &QStandardItemModel::dataChanged, this, &CDeviceSetalarm::OnQueltDeviceDataChanged);
    }
}

void CDeviceSetalarm::UpdateUi()
{
    const int edition = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetVersionType();
    const QString first = edition != 0 ? tr("Device") : tr("Norv Device");
    const int encode = m_pUi->m_pTabWidget->indexOf(m_pUi->pEncodeFrame);
    m_pUi->m_pTabWidget->setTabText(encode, first);
    m_pUi->m_pTabWidget->setTabToolTip(encode, first);
    CPublicClientController* facade = Facade();
    const int quelt = m_pUi->m_pTabWidget->indexOf(m_pUi->pQueltFrame);
    if (quelt >= 0)
    {
        const QString cloud = tr("%1 Device").arg(facade != nullptr ? facade->GetQueltTrans() : QString());
        m_pUi->m_pTabWidget->setTabText(quelt, cloud);
        m_pUi->m_pTabWidget->setTabToolTip(quelt, cloud);
    }
    if (facade == nullptr || !facade->IsSupportQuelt())
    {
        SetQueltHide();
    }
}

void CDeviceSetalarm::SetQueltHide()
{
    const int quelt = m_pUi->m_pTabWidget->indexOf(m_pUi->pQueltFrame);
    if (quelt >= 0)
    {
        m_pUi->m_pTabWidget->removeTab(quelt);
    }
}

void CDeviceSetalarm::SetFrameStyle()
{
    const QFontMetrics metrics(font());
    int sum = 70;
    for (int tab = 0; tab < m_pUi->m_pTabWidget->count(); ++tab)
    {
        sum += metrics.horizontalAdvance(m_pUi->m_pTabWidget->tabText(tab)) + 8;
    }
    if (width() - 9 < sum)
    {
        m_pUi->m_pTabWidget->setFixedWidth(sum);
    }
    m_pUi->m_pTabWidget->tabBar()->setUsesScrollButtons(false);
}

void CDeviceSetalarm::EmptyFunForWaitThread() {}

void CDeviceSetalarm::OnNorvDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    OnDataChanged(true, topLeft);
}

void CDeviceSetalarm::OnQueltDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    OnDataChanged(false, topLeft);
}

void CDeviceSetalarm::OnDataChanged(bool norv, const QModelIndex& topLeft)
{
    QStandardItemModel* model = norv ? m_pNorvModel : m_pQueltModel;
    if (model == nullptr || !topLeft.isValid() || topLeft.column() != 0)
    {
        return;
    }
    tessel::IAbstractDevice* device = RowDevice(norv, topLeft.row());
    CPublicClientController* facade = Facade();
    if (device == nullptr || facade == nullptr)
    {
        return;
    }
    const tessel::AbstractNorvDeviceStruct record = RecordOf(device);
    const bool allowed = norv ? facade->CheckServerOperRight(kRightDeviceOperation, device->GetPluginID(),
                                                             m_vecNorvGUIDs[topLeft.row()], record.eDeviceCategory,
                                                             record.strDeviceName, this, Vistrel::NO_PRIVILEGE_TELL)
                              : facade->CheckServerOperRight(kRightDeviceOperation, device->GetPluginID(),
                                                             m_vecQueltIDs[topLeft.row()], record.eDeviceCategory,
                                                             record.strDeviceName, this, Vistrel::NO_PRIVILEGE_TELL);
    if (!allowed)
    {
        // The box springs back to what it was before the operator changed it.
        if (norv)
        {
            disconnect(model, &QStandardItemModel::dataChanged, this, &CDeviceSetalarm::OnNorvDeviceDataChanged);
        }
        else
        {
            disconnect(model, &QStandardItemModel::dataChanged, this, &CDeviceSetalarm::OnQueltDeviceDataChanged);
        }
        const int state = topLeft.data(Qt::CheckStateRole).toInt();
        model->setData(topLeft, state != Qt::Unchecked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        if (norv)
        {
            connect(model, &QStandardItemModel::dataChanged, this, &CDeviceSetalarm::OnNorvDeviceDataChanged);
        }
        else
        {
            connect(model, &QStandardItemModel::dataChanged, this, &CDeviceSetalarm::OnQueltDeviceDataChanged);
        }
    }
    OnClickOk();
    InitDevAlarmInfo();
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CDeviceSetalarm::EmptyFunForWaitThread, this, kLoading, tr("Processing..."));
}

void CDeviceSetalarm::ApplyRows(bool norv, QStringList& messages)
{
    QStandardItemModel* model = norv ? m_pNorvModel : m_pQueltModel;
    CPublicClientController* facade = Facade();
    if (model == nullptr || facade == nullptr)
    {
        return;
    }
    const int rows = static_cast<int>(norv ? m_vecNorvGUIDs.size() : m_vecQueltIDs.size());
    for (int row = 0; row < rows; ++row)
    {
        const QModelIndex name = model->index(row, 0);
        const QModelIndex status = model->index(row, 1);
        tessel::IAbstractDevice* device = RowDevice(norv, row);
        if (device == nullptr || !name.isValid() || !status.isValid())
        {
            continue;
        }
        const bool checked = name.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const bool requested = status.data(kRequestedRole).toBool();
        if (checked == requested)
        {
            continue;
        }
        const tessel::AbstractNorvDeviceStruct record = RecordOf(device);
        // A change over several rows (the header's box) passed only the first row's check: each device is
        // checked again, silently, and a refused one is left alone.
        const bool allowed =
            norv ? facade->CheckServerOperRight(kRightDeviceOperation, device->GetPluginID(), m_vecNorvGUIDs[row],
                                                record.eDeviceCategory, record.strDeviceName, this,
                                                Vistrel::NO_PRIVILEGE_SILENT)
                 : facade->CheckServerOperRight(kRightDeviceOperation, device->GetPluginID(), m_vecQueltIDs[row],
                                                record.eDeviceCategory, record.strDeviceName, this,
                                                Vistrel::NO_PRIVILEGE_SILENT);
        if (!allowed)
        {
            continue;
        }
        const QString shownName = OxelGUIToolkit::ConvertToUnicode(record.strDeviceName.c_str());
        const QString failure = shownName + " " + (checked ? tr("set armed failed.") : tr("set unarmed failed."));
        const auto category = static_cast<tessel::Device::DeviceCategory>(norv ? 0 : kQueltCategory);
        try
        {
            if (SetArmed(device, checked))
            {
                facade->WriteServerOperLog(
                    static_cast<CPublicClientController::LogType>(checked ? kArmedLog : kDisarmedLog),
                    record.strDeviceName, category);
            }
            else
            {
                messages << failure;
            }
        }
        catch (const Quarro::CSQlite3Error& error)
        {
            messages << failure;
            if (!checked)
            {
                TLOG_FATAL(kLogCategory, "data base error, error code: %d, error message: %s", error.GetErrorCode(),
                           error.GetErrorMessage().c_str());
            }
        }
    }
}

void CDeviceSetalarm::OnClickOk()
{
    QStringList messages;
    ApplyRows(true, messages);
    ApplyRows(false, messages);
    Vistrel::CInformationMgr* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    for (const QString& message : messages)
    {
        notices->ShowEventInformation(message);
    }
}

QString CDeviceSetalarm::ShowReport(QStandardItem* status, bool armed, int module, int code)
{
    if (armed)
    {
        status->setData(QIcon(kArmedIcon), Qt::DecorationRole);
        status->setData(tr("On Guard"), Qt::ToolTipRole);
        status->setData(true, kArmedRole);
        return tr("On Guard");
    }
    status->setData(QIcon(kOffGuardIcon), Qt::DecorationRole);
    status->setData(false, kArmedRole);
    QString tip = tr("Off Guard");
    if (status->data(kRequestedRole).toBool())
    {
        CPublicClientController* facade = Facade();
        tip += "( " + (facade != nullptr ? facade->GetErrorInfoByCode(module, code) : QString()) + " )";
    }
    status->setData(tip, Qt::ToolTipRole);
    return tip;
}

void CDeviceSetalarm::OnNorvDeviceEventInSetAlarm(const Vistrel::CNorvDeviceEvent& event)
{
    const int kind = event.GetType();
    if (m_pNorvModel == nullptr || (kind != kNorvArmed && kind != kNorvArmFailed && kind != kNorvOffGuard))
    {
        return;
    }
    for (int row = 0; row < static_cast<int>(m_vecNorvGUIDs.size()); ++row)
    {
        if (m_vecNorvGUIDs[row] != event.GetDeviceGUID())
        {
            continue;
        }
        QStandardItem* status = m_pNorvModel->item(row, 1);
        if (status == nullptr)
        {
            return;
        }
        if (kind == kNorvArmed)
        {
            ShowReport(status, true, 0, 0);
            return;
        }
        const QString tip = kind == kNorvArmFailed
                                ? ShowReport(status, false, event.GetErrorModule(), event.GetErrorCode())
                                : ShowReport(status, false, kNorvReasonModule, kNorvReasonCode);
        CPublicClientController* facade = Facade();
        tessel::IAbstractDevice* device = facade != nullptr ? facade->GetIDeviceByGUID(event.GetDeviceGUID()) : nullptr;
        if (device != nullptr)
        {
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
                OxelGUIToolkit::ConvertToUnicode(RecordOf(device).strDeviceName.c_str()) + " " + tip, this);
            return;
        }
    }
}

void CDeviceSetalarm::OnQueltDeviceEventInSetAlarm(const Vistrel::CQueltDeviceEvent& event)
{
    const int kind = event.GetType();
    if (m_pQueltModel == nullptr || (kind != kQueltArmed && kind != kQueltArmFailed && kind != kQueltOffGuard))
    {
        return;
    }
    for (int row = 0; row < static_cast<int>(m_vecQueltIDs.size()); ++row)
    {
        if (m_vecQueltIDs[row] != event.GetDeviceID())
        {
            continue;
        }
        QStandardItem* status = m_pQueltModel->item(row, 1);
        if (status == nullptr)
        {
            return;
        }
        if (kind == kQueltArmed)
        {
            ShowReport(status, true, 0, 0);
            return;
        }
        const QString tip = kind == kQueltArmFailed
                                ? ShowReport(status, false, event.GetErrorModule(), event.GetErrorCode())
                                : ShowReport(status, false, kQueltReasonModule, kQueltReasonCode);
        CPublicClientController* facade = Facade();
        tessel::IAbstractDevice* device =
            facade != nullptr ? facade->GetIDeviceByID(event.GetDeviceID(),
                                                       static_cast<tessel::Device::DeviceCategory>(kQueltCategory))
                              : nullptr;
        if (device != nullptr)
        {
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
                OxelGUIToolkit::ConvertToUnicode(RecordOf(device).strDeviceName.c_str()) + " " + tip, this);
            return;
        }
    }
}
