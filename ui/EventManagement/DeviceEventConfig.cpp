#include "ui/EventManagement/DeviceEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/DeviceEventBlocks.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/EventManagement/EventSoundList.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/DeviceCombinationModel.h"
#include "ui_EventManagement.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>

#include <Cravel/EventAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/NorvDeviceNodeParam.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QDoubleValidator>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <cmath>
#include <cstring>

namespace
{
constexpr int kActionColumnWidth = 210;
constexpr int kActionTableWidth = 360;
constexpr int kEventConfigRight = 408;
constexpr int kDeviceKindRole = 709;
constexpr int kDeviceGUIDRole = 715;
constexpr int kExceptionSound = 4;
constexpr int kVideoPlatform = 4;
constexpr int kNoEventType = -2;
constexpr int kDeviceOfflineEvent = 36;
constexpr auto kScheduleType = CScheduleDbMgr::ScheduleType(4);
constexpr int kMinTemperature = -2500;
constexpr int kMaxTemperature = 8500;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

std::uint32_t Word(const std::uint8_t* bytes, std::size_t at)
{
    return DaxoRecord::Word(bytes, at);
}

void SetWord(std::uint8_t* bytes, std::size_t at, std::uint32_t value)
{
    DaxoRecord::SetWord(bytes, at, value);
}

void SetBit(std::uint8_t* bytes, std::size_t at, std::uint32_t bit, bool on)
{
    const std::uint32_t value = Word(bytes, at);
    SetWord(bytes, at, on ? value | bit : value & ~bit);
}

bool Checked(const QTableWidget* table, int row)
{
    const QTableWidgetItem* cell = row < table->rowCount() ? table->item(row, 0) : nullptr;
    return cell != nullptr && cell->data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

void SetChecked(QTableWidget* table, int row, bool checked)
{
    if (QTableWidgetItem* cell = row < table->rowCount() ? table->item(row, 0) : nullptr)
    {
        cell->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
    }
}

// The matrix types whose enable is a pair of enable byte and handling flags, with their schedule.
struct MatrixEnable
{
    std::size_t enable;
    std::size_t handle;
    std::size_t schedule;
};

bool MatrixPair(int type, MatrixEnable& pair)
{
    if (type == CDeviceEventConfig::MATRIX_TEMPERATURE_EXCEPTION)
    {
        pair = {DaxoMatrixAlarm::kTemperatureEnable, DaxoMatrixAlarm::kTemperatureHandle,
                DaxoMatrixAlarm::kTemperatureSchedule};
        return true;
    }
    if (type == CDeviceEventConfig::MATRIX_HOT_PLUG)
    {
        pair = {DaxoMatrixAlarm::kHotPlugEnable, DaxoMatrixAlarm::kHotPlugHandle, DaxoMatrixAlarm::kHotPlugSchedule};
        return true;
    }
    return false;
}
} // namespace

CDeviceEventConfig::CDeviceEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CBaseEventConfig(form, frame), m_pBlocks(std::make_unique<Blocks>()),
      m_eventAbility(std::make_unique<Cravel::EventAbility>(std::string()))
{
    m_pBlocks->Zero();
    m_pDeviceCfgBusiness = new Tessel::CDeviceCfgBusiness();

    Vistrel::NorvDeviceNodeParam norv;
    norv.bDevice = true;
    norv.bReserved32 = true;
    m_pDeviceModel =
        new CDeviceCombinationModel(this, true, false, false, false, true, norv, false, Vistrel::CalvorDeviceParam());
    m_pTreeFilter = new OxelGUIToolkit::CSortFilterModel(this);
    m_pTreeFilter->setDynamicSortFilter(true);
    m_pTreeFilter->SetFilterMode(OxelGUIToolkit::CSortFilterModel::KeepMatching);
    m_pTreeFilter->setFilterRole(kDeviceKindRole);
    m_pTreeFilter->setFilterRegExp(QStringLiteral("^0$|^1$|^2$"));
    m_pTreeFilter->setSourceModel(m_pDeviceModel);

    m_ui.m_pDeviceTreeViewWidget->SetTitle(tr("Device Group"));
    connect(m_pDeviceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CDeviceEventConfig::OnRowsAboutToBeRemoved);
    m_ui.m_pDeviceTreeViewWidget->SetModel(m_pTreeFilter);
    // Queued, so the tree settles before a question may open; held by a persistent index, as the tree may sort or
    // rebuild its rows before then and a plain one would name another row, or a freed one.
    connect(m_ui.m_pDeviceTreeViewWidget, &CTreeViewWidget::SignalCurrentIndexChanged, this,
            [this](const QModelIndex& index)
            {
                QMetaObject::invokeMethod(
                    this, [this, chosen = QPersistentModelIndex(index)] { OnTreeIndexChanged(chosen); },
                    Qt::QueuedConnection);
            });
    m_ui.m_pDeviceTreeViewWidget->SetCurrentGroupViewIndex(QModelIndex());

    connect(m_ui.m_pcheckBox_Device, &QCheckBox::stateChanged, this, &CDeviceEventConfig::OnCheckStateChanged);
    connect(m_ui.m_pBtnDeviceSave, &QPushButton::clicked, this, &CDeviceEventConfig::OnBtnSave);
    connect(m_ui.m_pBtnCopyto_Device, &QPushButton::clicked, this, &CDeviceEventConfig::OnCopyto);
    connect(m_ui.m_pComboBoxType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDeviceEventConfig::OnExceptionTypeChanged);

    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CDeviceEventConfig::OnUpdateTempName);
    connect(m_ui.m_pBtnDeviceArmSchedule, &QPushButton::clicked, this, &CDeviceEventConfig::OnEditTemplate);
    connect(m_ui.m_pComboBoxDeviceArmSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CDeviceEventConfig::OnScheduleComboBoxIndexChanged);

    if (CPublicClientController* facade = Facade())
    {
        connect(facade, &CPublicClientController::SignalSelfAlarmSoundChanged, this,
                &CDeviceEventConfig::OnAlarmSoundChanged);
    }

    auto* validator = new QDoubleValidator(-25, 85, 2, this);
    validator->setNotation(QDoubleValidator::StandardNotation);
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_ui.m_pLineEditMaxValue), static_cast<QLineEdit*>(m_ui.m_pLineEditMinValue)})
    {
        edit->setValidator(validator);
        edit->setToolTip(tr("Value ranges from -25 to 85."));
    }

    m_ui.m_pTableWidget_Device_AlarmOutput->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    CCheckTableWidgetEx* actions = m_ui.m_pTableWidget_Device_Other;
    actions->SetHeaderLabel(0, tr("Client Action Linkage"));
    // Wide enough for the header and the longest action's text beside its check box.
    actions->setColumnWidth(0, kActionColumnWidth);
    actions->setMinimumWidth(kActionTableWidth);
    actions->setMaximumWidth(kActionTableWidth);
    int row = actions->AddBottomLevelItem();
    actions->SetText(row, 0, tr("Audio Warning"));
    actions->SetCheckState(row, 0, false);
    actions->SetItemWidget(row, 1, m_ui.m_pComboxExceptionSound);
    row = actions->AddBottomLevelItem();
    actions->SetText(row, 0, tr("Email Linkage"));
    actions->SetCheckState(row, 0, false);

    SetConfigable(false);
    OnAlarmSoundChanged();
    ShowDeviceExceptionEventCfg();
}

CDeviceEventConfig::~CDeviceEventConfig()
{
    delete m_pDeviceCfgBusiness;
    delete m_pScheduleTemplate;
}

tessel::IAbstractDevice* CDeviceEventConfig::FindDevice(const std::string& guid) const
{
    return guid.empty() ? nullptr : m_pDeviceModel->GetDevice(guid);
}

tessel::IAbstractDevice* CDeviceEventConfig::LoadedDevice()
{
    // The device model gives its device object back at every change of the device (a failed login too), so the
    // object is looked up again before each use.
    m_pDevice = FindDevice(m_strDeviceGUID);
    return m_pDevice;
}

bool CDeviceEventConfig::DeviceRecord(tessel::IAbstractDevice* device, DeviceFacts& facts) const
{
    tessel::AbstractNorvDeviceStruct record;
    if (device == nullptr || !device->ToStruct(record))
    {
        return false;
    }
    facts.strName = record.strDeviceName;
    facts.iUserID = record.iUserID;
    facts.strGUID = record.strDeviceGUID;
    facts.iDeviceType = record.iDeviceType;
    facts.eCategory = record.eDeviceCategory;
    return true;
}

bool CDeviceEventConfig::IsUnsupported() const
{
    return m_nDeviceType == 203 || m_nDeviceType == 603 || m_nDeviceType == 605 || m_nDeviceType == 861 ||
           m_nDeviceType == 2213;
}

tessel::TriggerActionStruct& CDeviceEventConfig::ClientAction(int type)
{
    // A type the map does not hold yet starts from the defaults.
    return m_mapClientAction[type];
}

std::uint8_t* CDeviceEventConfig::ExceptionRecord(int type)
{
    return m_pBlocks->Exception(type);
}

bool CDeviceEventConfig::IsTabCurrent() const
{
    // The frame shows the form's tab, never this page widget: the tab is what the operator is on.
    return m_pParent->isVisible() && m_ui.m_pTabWidget->currentWidget() == m_ui.m_pTabWidgetPage3;
}

void CDeviceEventConfig::showEvent(QShowEvent* event)
{
    m_bVisible = true;
    CBaseEventConfig::showEvent(event);
}

void CDeviceEventConfig::hideEvent(QHideEvent* event)
{
    m_bVisible = false;
    CBaseEventConfig::hideEvent(event);
}

void CDeviceEventConfig::OnAlarmSoundChanged()
{
    EventPage::FillSoundList(m_ui.m_pComboxExceptionSound, tr("Device Exception Sound"), kExceptionSound,
                             ClientAction(m_nExceptionType).TriggerSoundID);
}

void CDeviceEventConfig::OnTreeIndexChanged(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr)
    {
        return;
    }
    const QVariant guidData = index.data(kDeviceGUIDRole);
    const std::string guid = guidData.isValid() ? guidData.toString().toStdString() : std::string();
    const QVariant kindData = index.data(kDeviceKindRole);
    const int kind = kindData.isValid() ? int(kindData.toUInt()) : 0;
    if (!m_strDeviceGUID.empty() && !IsUnsupported() && IsChanged())
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("Event config parameters have been modified, do you want to save?"), m_pParent,
                QPixmap()) == 1)
        {
            OnBtnSave();
        }
    }
    Clear();
    m_mapClientAction.clear();
    m_mapClientActionSaved.clear();
    m_strDeviceGUID.clear();
    m_pDevice = nullptr;
    m_nDeviceType = -1;
    QWidget* typeWidgets[] = {m_ui.m_pBtnDeviceSave, m_ui.m_pBtnCopyto_Device, m_ui.m_pcheckBox_Device,
                              m_ui.m_pLabelExceptionType, m_ui.m_pComboBoxType};
    if (guid.empty())
    {
        for (QWidget* widget : typeWidgets)
        {
            widget->setEnabled(false);
        }
        return;
    }
    CPublicClientController* facade = Facade();
    const bool right =
        facade != nullptr && facade->CheckOtherOperRight(kEventConfigRight, m_pParent, Vistrel::NO_PRIVILEGE_TELL);
    for (QWidget* widget : typeWidgets)
    {
        widget->setEnabled(right);
    }
    m_bMatrix = kind == kVideoPlatform;
    tessel::IAbstractDevice* device = FindDevice(guid);
    DeviceFacts facts;
    if (!DeviceRecord(device, facts))
    {
        return;
    }
    m_pDevice = device;
    m_strDeviceGUID = guid;
    m_nDeviceKind = kind;
    m_nDeviceType = facts.iDeviceType;
    const QString name = OxelGUIToolkit::ConvertToUnicode(facts.strName.c_str());
    m_ui.m_pLabelTitle_Device->setText(name + QLatin1Char(' ') + tr("Event Configuration"));

    if (IsUnsupported())
    {
        m_pBlocks->ZeroException();
        SetConfigable(false);
        if (IsTabCurrent())
        {
            Information()->ShowInfoAtRightBottomANDAddEvent(
                name + QStringLiteral(": ") + tr("The device is not supported."), m_pParent);
        }
        return;
    }
    if (!Load(unsigned(-1)))
    {
        return;
    }
    {
        const QSignalBlocker blocker(m_ui.m_pComboBoxType);
        if (m_bMatrix)
        {
            m_pBlocks->struMatrixAlarmSaved = m_pBlocks->struMatrixAlarm;
            for (MatrixExceptionType type :
                 {MATRIX_FAN_EXCEPTION, MATRIX_SUBSYSTEM_EXCEPTION, MATRIX_ILLEGAL_ACCESS, MATRIX_OPTICAL_EXCEPTION,
                  MATRIX_FRONT_PANEL_EXCEPTION, MATRIX_TEMPERATURE_EXCEPTION, MATRIX_HOT_PLUG})
            {
                AddMatrixExceptionType(type);
            }
        }
        else
        {
            m_pBlocks->struExceptionSaved = m_pBlocks->struException;
            if (m_eventAbility->bExceptionTypes)
            {
                for (Cravel::ExceptionType::Type type : m_eventAbility->vecExceptionTypes)
                {
                    AddExceptionType(type);
                }
            }
            else if (kind == 8 || kind == 1)
            {
                AddExceptionType(Cravel::ExceptionType::ILLEGAL_ACCESS);
            }
            else
            {
                for (int type : {0, 1, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15})
                {
                    AddExceptionType(Cravel::ExceptionType::Type(type));
                }
            }
            AddClientExceptionType(CLIENT_DEVICE_OFFLINE);
        }
    }
    m_ui.m_pComboBoxType->setCurrentIndex(m_ui.m_pComboBoxType->count() > 0 ? 0 : -1);
    m_mapClientActionSaved = m_mapClientAction;
    ShowDeviceExceptionEventCfg();
    if (m_nLoginID == -1)
    {
        SetConfigable(false);
        if (m_bVisible || IsTabCurrent())
        {
            Information()->ShowInfoAtRightBottomANDAddEvent(
                name + QStringLiteral(": ") + tr("Failed to connect to the device."), m_pParent);
        }
    }
    else if (m_bBlockUnread)
    {
        // Never offered for editing: a save would write a zeroed block over the device's 32 records.
        SetConfigable(false);
    }
}

bool CDeviceEventConfig::Load(unsigned int /*resourceID*/)
{
    DeviceFacts facts;
    if (m_pDevice == nullptr || !DeviceRecord(LoadedDevice(), facts))
    {
        return false;
    }
    m_strName = OxelGUIToolkit::ConvertToUnicode(facts.strName.c_str());
    m_nDeviceLoginID = facts.iUserID;
    if (m_nDeviceLoginID == -1)
    {
        m_bWaitLogin = true;
        if (m_pLoginWaitManager == nullptr)
        {
            m_pLoginWaitManager = new Vistrel::CDeviceLoginWaitManager(this);
        }
        m_pLoginWaitManager->NoWaitLogin(facts.strGUID);
    }
    m_bBlockUnread = false;
    m_nBlockReadError = 0;
    EventPage::RunWithWaitDialog(m_pParent, [this] { GetRemoteParameters(); });
    if (m_bBlockUnread && m_nLoginID != -1)
    {
        CPublicClientController* facade = Facade();
        Information()->ShowLastErrorInfo(facade != nullptr ? facade->GetErrorInfoByCode(1, int(m_nBlockReadError))
                                                           : QString(),
                                         QString(), QString(), this);
    }
    return true;
}

void CDeviceEventConfig::GetRemoteParameters()
{
    if (m_bWaitLogin)
    {
        m_nLoginID = m_pLoginWaitManager->EmptyWaiteFunction();
        m_bWaitLogin = false;
    }
    else
    {
        m_nLoginID = m_nDeviceLoginID;
    }
    Blocks& blocks = *m_pBlocks;
    if (m_bMatrix)
    {
        std::memset(&blocks.struMatrixAlarm, 0, sizeof(blocks.struMatrixAlarm));
        m_bBlockUnread = m_pDeviceCfgBusiness->GetMatrixAlarm(m_nLoginID, &blocks.struMatrixAlarm) < 0;
        m_nBlockReadError = m_bBlockUnread ? DAXO_GetLastError() : 0;
        return;
    }
    unsigned int error = 0;
    if (!EventPage::ReadDeviceLevelData(*m_pDeviceCfgBusiness, m_nLoginID, m_device, error))
    {
        CPublicClientController* facade = Facade();
        Information()->ShowLastErrorInfo(facade != nullptr ? facade->GetErrorInfoByCode(1, int(error)) : QString(),
                                         QString(), QString(), this);
    }
    blocks.ZeroException();
    m_bBlockUnread = m_pDeviceCfgBusiness->GetExceptionParameters(m_nLoginID, &blocks.struException, 0) < 0;
    // Taken now: the capability query below sets the library's last error of its own.
    m_nBlockReadError = m_bBlockUnread ? DAXO_GetLastError() : 0;
    m_eventAbility = std::make_unique<Cravel::EventAbility>(std::string());
    unsigned int status = unsigned(-1);
    Cravel::EventAbility::GetEventAbility(*m_eventAbility, status, m_nLoginID, 1);
}

void CDeviceEventConfig::AddType(int type, const QString& text)
{
    tessel::IAbstractDevice* device = LoadedDevice();
    if (device == nullptr)
    {
        return;
    }
    m_ui.m_pComboBoxType->AddItem(text, text, type);
    tessel::TriggerActionStruct action;
    if (auto* norv = dynamic_cast<tessel::IAbstractNorvDevice*>(device))
    {
        norv->GetEvent(action, tessel::Event::EventType(ExceptionTypeConvert(type)));
    }
    m_mapClientAction[type] = action;
}

void CDeviceEventConfig::AddExceptionType(Cravel::ExceptionType::Type type)
{
    if (type == 2 || type == 3 || type == 12)
    {
        return;
    }
    AddType(int(type), GetExceptionString(type));
}

void CDeviceEventConfig::AddMatrixExceptionType(MatrixExceptionType type)
{
    if (type == MATRIX_IP_CONFLICT || type == MATRIX_NETWORK_BROKEN)
    {
        return;
    }
    AddType(int(type), GetMatrixExceptionString(type));
}

void CDeviceEventConfig::AddClientExceptionType(ClientExceptionType type)
{
    AddType(int(type), type == CLIENT_DEVICE_OFFLINE ? tr("Device Offline") : QString());
}

QString CDeviceEventConfig::GetExceptionString(Cravel::ExceptionType::Type type) const
{
    switch (int(type))
    {
    case 0:
        return tr("HDD Full");
    case 1:
        return tr("HDD Fault");
    case 2:
        return tr("Network Broken");
    case 3:
        return tr("IP Address Conflict");
    case 4:
        return tr("Illegal Access");
    case 5:
        return tr("Video Out Standard Mismatch");
    case 6:
        return tr("Video Signal Exception");
    case 7:
        return tr("Record | Capture Exception");
    case 8:
        return tr("Array Exception");
    case 9:
        return tr("Input/recording resolution mismatch");
    case 11:
        return tr("Spare Exception");
    case 12:
        return tr("Temperature Exception");
    case 13:
        return tr("Sub System Exception");
    case 14:
        return tr("Fan Exception");
    case 15:
        return tr("POE Power Exception");
    default:
        return QString();
    }
}

QString CDeviceEventConfig::GetMatrixExceptionString(MatrixExceptionType type) const
{
    switch (type)
    {
    case MATRIX_FAN_EXCEPTION:
        return tr("Fan Exception");
    case MATRIX_SUBSYSTEM_EXCEPTION:
        return tr("Sub System Exception");
    case MATRIX_IP_CONFLICT:
        return tr("IP Address Conflict");
    case MATRIX_NETWORK_BROKEN:
        return tr("Network Broken");
    case MATRIX_ILLEGAL_ACCESS:
        return tr("Illegal Access");
    case MATRIX_OPTICAL_EXCEPTION:
        return tr("Optical Exception");
    case MATRIX_FRONT_PANEL_EXCEPTION:
        return tr("Front Panel Exception");
    case MATRIX_TEMPERATURE_EXCEPTION:
        return tr("Temperature Exception");
    case MATRIX_HOT_PLUG:
        return tr("Hot Plug");
    }
    return QString();
}

int CDeviceEventConfig::ExceptionTypeConvert(int type) const
{
    if (m_bMatrix)
    {
        static const int kMatrix[] = {304, 305, kNoEventType, kNoEventType, 306, 307, 308, 302, 300};
        return type >= 0 && type <= 8 ? kMatrix[type] : kNoEventType;
    }
    static const int kDevice[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, kNoEventType, 31, 33, 34, 35, 32};
    if (type >= 0 && type <= 15)
    {
        return kDevice[type];
    }
    return type == CLIENT_DEVICE_OFFLINE ? kDeviceOfflineEvent : kNoEventType;
}

int CDeviceEventConfig::ClientExceptionTypeConvert(int type) const
{
    return type == CLIENT_DEVICE_OFFLINE ? kDeviceOfflineEvent : kNoEventType;
}

void CDeviceEventConfig::ShowDeviceExceptionEventCfg()
{
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.m_pLabelDeviceArmSchedule),
          static_cast<QWidget*>(m_ui.m_pComboBoxDeviceArmSchedule), static_cast<QWidget*>(m_ui.m_pBtnDeviceArmSchedule),
          static_cast<QWidget*>(m_ui.m_pLabelMaxValue), static_cast<QWidget*>(m_ui.m_pLineEditMaxValue),
          static_cast<QWidget*>(m_ui.m_pLabelMinValue), static_cast<QWidget*>(m_ui.m_pLineEditMinValue)})
    {
        widget->hide();
    }
    if (m_ui.m_pComboBoxType->currentIndex() < 0)
    {
        return;
    }
    m_nExceptionType = int(m_ui.m_pComboBoxType->currentData().toUInt());
    const int type = m_nExceptionType;
    bool enabled = false;
    if (m_bMatrix)
    {
        const std::uint8_t* block = m_pBlocks->struMatrixAlarm.byData;
        MatrixEnable pair;
        if (MatrixPair(type, pair))
        {
            m_ui.m_pLabelDeviceArmSchedule->show();
            m_ui.m_pComboBoxDeviceArmSchedule->show();
            m_ui.m_pBtnDeviceArmSchedule->show();
            if (type == MATRIX_TEMPERATURE_EXCEPTION)
            {
                for (QWidget* widget :
                     {static_cast<QWidget*>(m_ui.m_pLabelMaxValue), static_cast<QWidget*>(m_ui.m_pLineEditMaxValue),
                      static_cast<QWidget*>(m_ui.m_pLabelMinValue), static_cast<QWidget*>(m_ui.m_pLineEditMinValue)})
                {
                    widget->show();
                }
                const auto maxValue = std::int32_t(Word(block, DaxoMatrixAlarm::kMaxTemperature));
                const auto minValue = std::int32_t(Word(block, DaxoMatrixAlarm::kMinTemperature));
                m_ui.m_pLineEditMaxValue->setText(QString::asprintf("%.2lf", maxValue / 100.0));
                m_ui.m_pLineEditMinValue->setText(QString::asprintf("%.2lf", minValue / 100.0));
            }
            enabled = block[pair.enable] != 0 && (Word(block, pair.handle) & EventPage::kHandleUpload) != 0;
            SetArmSchedule();
        }
        else
        {
            enabled = (Word(block, DaxoMatrixAlarm::OtherHandle(type)) & EventPage::kHandleUpload) != 0;
        }
        m_ui.m_pcheckBox_Device->setChecked(enabled);
        m_ui.m_pTableWidget_Device_AlarmOutput->hide();
        SetOtherLinkage();
        return;
    }
    if (type == CLIENT_DEVICE_OFFLINE)
    {
        enabled = ClientAction(type).TriggerEnable;
        m_ui.m_pcheckBox_Device->setEnabled(true);
        m_ui.m_pTableWidget_Device_AlarmOutput->show();
        m_ui.m_pTableWidget_Device_AlarmOutput->setEnabled(false);
        m_ui.m_pTableWidget_Device_AlarmOutput->hide();
    }
    else
    {
        const std::uint8_t* record = ExceptionRecord(type);
        enabled = record != nullptr && (Word(record, DaxoException::kHandleType) & EventPage::kHandleUpload) != 0;
        m_ui.m_pcheckBox_Device->setEnabled(true);
        m_ui.m_pTableWidget_Device_AlarmOutput->show();
        m_ui.m_pTableWidget_Device_AlarmOutput->setEnabled(enabled);
    }
    m_ui.m_pcheckBox_Device->setChecked(enabled);
    SetTriggerAlarmOut();
    SetOtherLinkage();
}

void CDeviceEventConfig::SetTriggerAlarmOut()
{
    std::vector<bool> linked(std::size_t(EventPage::kOutputFlags), false);
    const std::uint8_t* record = ExceptionRecord(m_nExceptionType);
    bool checkRows = false;
    if (record != nullptr)
    {
        checkRows = (Word(record, DaxoException::kHandleType) & EventPage::kHandleAlarmOut) != 0;
        const std::uint32_t count =
            std::min<std::uint32_t>(Word(record, DaxoException::kOutputCount), DaxoException::kOutputEntries);
        for (std::uint32_t entry = 0; entry < count; ++entry)
        {
            const std::uint32_t output = Word(record, DaxoException::kOutputs + std::size_t(entry) * 4);
            if (output == EventPage::kFreeEntry)
            {
                break;
            }
            if (output < linked.size())
            {
                linked[output] = true;
            }
        }
    }
    EventPage::FillAlarmOutTable(m_ui.m_pTableWidget_Device_AlarmOutput, m_device.Linkage(), linked, checkRows);
}

void CDeviceEventConfig::SetOtherLinkage()
{
    const tessel::TriggerActionStruct& action = ClientAction(m_nExceptionType);
    SetChecked(m_ui.m_pTableWidget_Device_Other, 0, action.TriggerAlarmSound);
    SetChecked(m_ui.m_pTableWidget_Device_Other, 1, action.TriggerSendEmail);
    EventPage::SelectSound(m_ui.m_pComboxExceptionSound, action.TriggerSoundID);
}

void CDeviceEventConfig::SetArmSchedule()
{
    MatrixEnable pair;
    if (!m_bMatrix || !MatrixPair(m_nExceptionType, pair))
    {
        return;
    }
    EventPage::ShowArmSchedule(m_ui.m_pComboBoxDeviceArmSchedule, kScheduleType,
                               m_pBlocks->struMatrixAlarm.byData + pair.schedule, EventPage::kSegmentsPerDay);
}

void CDeviceEventConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_ui.m_pComboBoxDeviceArmSchedule, kScheduleType);
}

void CDeviceEventConfig::OnEditTemplate()
{
    int chosen = m_ui.m_pComboBoxDeviceArmSchedule->currentData().toInt();
    if (chosen == EventPage::kCustomSchedule && sender() == m_ui.m_pBtnDeviceArmSchedule)
    {
        chosen = 0;
    }
    m_pScheduleTemplate->ShowScheduleTemplateDlg(kScheduleType, chosen, m_bHoliday, EventPage::kSegmentsPerDay);
}

void CDeviceEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    if (m_ui.m_pComboBoxDeviceArmSchedule->itemData(index).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

void CDeviceEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType /*type*/)
{
    UpdateTemplateName();
}

int CDeviceEventConfig::TemperatureField(const QLineEdit* edit) const
{
    return int(std::trunc(edit->displayText().trimmed().toDouble() * 100.0));
}

void CDeviceEventConfig::GetConfigParameters()
{
    const bool enable = m_ui.m_pcheckBox_Device->isChecked();
    const int type = m_nExceptionType;
    if (m_bMatrix)
    {
        std::uint8_t* block = m_pBlocks->struMatrixAlarm.byData;
        const std::uint8_t* saved = m_pBlocks->struMatrixAlarmSaved.byData;
        MatrixEnable pair;
        if (MatrixPair(type, pair))
        {
            if (enable)
            {
                block[pair.enable] = 1;
                SetBit(block, pair.handle, EventPage::kHandleUpload, true);
            }
            else if (saved[pair.enable] != 0 && (Word(saved, pair.handle) & EventPage::kHandleUpload) != 0)
            {
                block[pair.enable] = 0;
                SetBit(block, pair.handle, EventPage::kHandleUpload, false);
            }
            else
            {
                block[pair.enable] = saved[pair.enable];
                SetBit(block, pair.handle, EventPage::kHandleUpload,
                       (Word(saved, pair.handle) & EventPage::kHandleUpload) != 0);
            }
            if (type == MATRIX_TEMPERATURE_EXCEPTION)
            {
                SetWord(block, DaxoMatrixAlarm::kMaxTemperature,
                        std::uint32_t(TemperatureField(m_ui.m_pLineEditMaxValue)));
                SetWord(block, DaxoMatrixAlarm::kMinTemperature,
                        std::uint32_t(TemperatureField(m_ui.m_pLineEditMinValue)));
            }
            EventPage::ReadArmSchedule(m_ui.m_pComboBoxDeviceArmSchedule, kScheduleType, m_bHoliday,
                                       block + pair.schedule);
        }
        else if (type >= 0 && type <= 6)
        {
            SetBit(block, DaxoMatrixAlarm::OtherHandle(type), EventPage::kHandleUpload, enable);
        }
    }
    else if (type == CLIENT_DEVICE_OFFLINE)
    {
        ClientAction(type).TriggerEnable = enable;
    }
    else if (std::uint8_t* record = ExceptionRecord(type))
    {
        const std::uint8_t* saved = m_pBlocks->ExceptionSaved(type);
        std::uint32_t handle = Word(record, DaxoException::kHandleType);
        handle = enable ? handle | EventPage::kHandleUpload : handle & ~EventPage::kHandleUpload;
        std::uint8_t* list = record + DaxoException::kOutputs;
        std::memset(list, 0xFF, std::size_t(DaxoException::kOutputEntries) * 4);
        const std::vector<std::uint32_t> checked = EventPage::CheckedRowData(m_ui.m_pTableWidget_Device_AlarmOutput);
        for (std::size_t at = 0; at < checked.size() && at < std::size_t(DaxoException::kOutputEntries); ++at)
        {
            SetWord(list, at * 4, checked[at]);
        }
        const std::uint32_t savedHandle = Word(saved, DaxoException::kHandleType);
        const bool differs =
            std::memcmp(list, saved + DaxoException::kOutputs, std::size_t(DaxoException::kOutputEntries) * 4) != 0;
        if ((savedHandle & EventPage::kHandleAlarmOut) == 0)
        {
            if (!checked.empty())
            {
                handle |= EventPage::kHandleAlarmOut;
            }
            else
            {
                std::memcpy(list, saved + DaxoException::kOutputs, std::size_t(DaxoException::kOutputEntries) * 4);
            }
        }
        else if (checked.empty() && differs)
        {
            handle &= ~EventPage::kHandleAlarmOut;
        }
        SetWord(record, DaxoException::kHandleType, handle);
    }
    if (type != -1)
    {
        tessel::TriggerActionStruct& action = ClientAction(type);
        action.TriggerAlarmSound = Checked(m_ui.m_pTableWidget_Device_Other, 0);
        action.TriggerSendEmail = Checked(m_ui.m_pTableWidget_Device_Other, 1);
        const QComboBox* sound = m_ui.m_pComboxExceptionSound;
        action.TriggerSoundID = sound->currentIndex() >= 0 ? sound->currentData().toUInt() : 0xFFFFFFFF;
    }
}

bool CDeviceEventConfig::IsChanged()
{
    DeviceFacts facts;
    if (m_pDevice == nullptr || !DeviceRecord(LoadedDevice(), facts) || facts.iUserID == -1 || m_nExceptionType == -1)
    {
        return false;
    }
    GetConfigParameters();
    const bool offline = !m_bMatrix && m_nExceptionType == CLIENT_DEVICE_OFFLINE;
    if (m_bMatrix ? !m_pBlocks->SameMatrix() : (!offline && !m_pBlocks->SameException()))
    {
        return true;
    }
    if (!offline && !m_vecCopyDeviceGUIDs.empty())
    {
        return true;
    }
    for (auto it = m_mapClientAction.constBegin(); it != m_mapClientAction.constEnd(); ++it)
    {
        const auto saved = m_mapClientActionSaved.constFind(it.key());
        if (saved != m_mapClientActionSaved.constEnd() && !EventPage::SameTriggerAction(it.value(), saved.value()))
        {
            return true;
        }
    }
    return false;
}

bool CDeviceEventConfig::CheckInputValid() const
{
    if (!m_bMatrix || m_nExceptionType != MATRIX_TEMPERATURE_EXCEPTION)
    {
        return true;
    }
    const int maxValue = TemperatureField(m_ui.m_pLineEditMaxValue);
    const int minValue = TemperatureField(m_ui.m_pLineEditMinValue);
    auto refuse = [](QLineEdit* edit, const QString& text)
    {
        edit->setFocus(Qt::FocusReason(7));
        OxelGUIToolkit::CToolTip::ShowText(edit->mapToGlobal(QPoint(0, 0)), text);
        return false;
    };
    if (maxValue < kMinTemperature || maxValue > kMaxTemperature)
    {
        return refuse(m_ui.m_pLineEditMaxValue, tr("The max temperature value range is  -25 to 85."));
    }
    if (minValue < kMinTemperature || minValue > kMaxTemperature)
    {
        return refuse(m_ui.m_pLineEditMinValue, tr("The min temperature value range is  -25 to 85."));
    }
    if (maxValue < minValue)
    {
        return refuse(m_ui.m_pLineEditMinValue, tr("The min value can not bigger than max value."));
    }
    return true;
}

void CDeviceEventConfig::OnExceptionTypeChanged(int row)
{
    if (row < 0)
    {
        return;
    }
    if (!CheckInputValid())
    {
        const QSignalBlocker blocker(m_ui.m_pComboBoxType);
        m_ui.m_pComboBoxType->setCurrentIndex(m_ui.m_pComboBoxType->findData(m_nExceptionType));
    }
    if (IsChanged())
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("Event config parameters have been modified, do you want to save?"), m_pParent,
                QPixmap()) == 1)
        {
            OnBtnSave();
        }
        else
        {
            Restore();
        }
    }
    GetConfigParameters();
    ShowDeviceExceptionEventCfg();
}

void CDeviceEventConfig::Update()
{
    if (m_pDevice != nullptr && m_nLoginID != -1 && !m_bBlockUnread)
    {
        SetConfigable(HasPermission());
        ShowDeviceExceptionEventCfg();
    }
}

void CDeviceEventConfig::Clear()
{
    m_ui.m_pLabelTitle_Device->clear();
    m_ui.m_pcheckBox_Device->setChecked(false);
    {
        const QSignalBlocker blocker(m_ui.m_pComboBoxType);
        m_ui.m_pComboBoxType->clear();
    }
    m_nExceptionType = -1;
    m_ui.m_pTableWidget_Device_AlarmOutput->setRowCount(0);
    m_ui.m_pTableWidget_Device_Other->ClearCheckState();
    m_vecCopyDeviceGUIDs.clear();
    m_bMatrix = false;
    // Without a type the schedule and temperature rows of a video platform are hidden.
    ShowDeviceExceptionEventCfg();
}

void CDeviceEventConfig::Restore()
{
    if (m_bMatrix)
    {
        m_pBlocks->struMatrixAlarm = m_pBlocks->struMatrixAlarmSaved;
    }
    else
    {
        m_pBlocks->struException = m_pBlocks->struExceptionSaved;
    }
    m_mapClientAction = m_mapClientActionSaved;
    m_vecCopyDeviceGUIDs.clear();
    ShowDeviceExceptionEventCfg();
}

void CDeviceEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.m_pLabelExceptionType), static_cast<QWidget*>(m_ui.m_pComboBoxType),
          static_cast<QWidget*>(m_ui.m_pBtnDeviceSave), static_cast<QWidget*>(m_ui.m_pBtnCopyto_Device),
          static_cast<QWidget*>(m_ui.m_pcheckBox_Device)})
    {
        widget->setEnabled(configable);
    }
    OnCheckStateChanged();
    m_bConfigable = true;
}

void CDeviceEventConfig::OnCheckStateChanged()
{
    CPublicClientController* facade = Facade();
    const bool enabled = m_bConfigable && m_ui.m_pcheckBox_Device->isChecked() && facade != nullptr &&
                         facade->CheckOtherOperRight(kEventConfigRight, m_pParent, Vistrel::NO_PRIVILEGE_SILENT);
    for (QWidget* child : m_ui.m_pFrameContainer_Device->findChildren<QWidget*>())
    {
        child->setEnabled(enabled);
    }
}

void CDeviceEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // Every removed row counts, and the devices under a removed group too.
    if (m_strDeviceGUID.empty())
    {
        return;
    }
    std::vector<QModelIndex> pending;
    for (int row = first; row <= last; ++row)
    {
        pending.push_back(m_pDeviceModel->index(row, 0, parent));
    }
    while (!pending.empty())
    {
        const QModelIndex index = pending.back();
        pending.pop_back();
        if (!index.isValid())
        {
            continue;
        }
        if (index.data(kDeviceGUIDRole).toString().toStdString() == m_strDeviceGUID)
        {
            m_strDeviceGUID.clear();
            m_pDevice = nullptr;
            return;
        }
        for (int child = 0; child < m_pDeviceModel->rowCount(index); ++child)
        {
            pending.push_back(m_pDeviceModel->index(child, 0, index));
        }
    }
}
