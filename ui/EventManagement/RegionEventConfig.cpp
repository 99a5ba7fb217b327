/*
 * Edits one arming region of an alarm host: its zone record, kept by the device, and its client
 * linkage, kept by the region object. Choosing a tree row runs Load, which reads both, and copies
 * them as the saved state before the widgets are filled. GetConfigParameters reads the widgets
 * back into the same records, and IsChanged compares these with the saved copies. OnBtnSave checks
 * the input and calls Save, which writes the device record first, then the linkage, then any copy
 * targets. Failures of single regions gather in m_failed and decide which saved copies and logs
 * are updated.
 */
#include "ui/EventManagement/RegionEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventNameField.h"
#include "ui/EventManagement/EventObjectActions.h"
#include "ui/EventManagement/EventPageSteps.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventRecordWrite.h"
#include "ui/EventManagement/EventSoundList.h"
#include "ui/resources/CheckedEncodeGroupModel.h"
#include "ui/resources/CheckedRegionModel.h"
#include "ui/resources/TreeViewWidget.h"
#include "ui_EventManagement.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include <PluginAPI/Plugin/IRegion.h>

#include <Cravel/AlarmHostAbility.h>
#include <Cravel/BasicCapability.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstring>
#include <list>

namespace
{
// Stands for no region in m_nRegionID and for no sound in TriggerSoundID.
constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kRegionIDRole = 821;
constexpr int kOtherMakerRole = 670;
constexpr int kRowDataRole = Qt::UserRole;
constexpr int kCIDAlarmSound = 7;
constexpr auto kZoneEvent = tessel::Event::EventType(400);
// Row numbers of the client action table. They must match the order in which the constructor adds
// the rows. The monitor row comes last because it may be absent: the table has four rows without
// it and kAllRows with it.
constexpr int kAudioRow = 0;
constexpr int kEmailRow = 1;
constexpr int kPreviewRow = 2;
constexpr int kEmapRow = 3;
constexpr int kMonitorRow = 4;
constexpr int kAllRows = 5;
constexpr int kActionColumnWidth = 165;
constexpr int kActionTableWidth = 290;
constexpr int kCopyRegionType = 24;
// Copy choices the zone page reads.
constexpr int kCopyClientActions = 4;
constexpr int kCopyCameras = 5;
constexpr int kCopyZoneType = 6;
constexpr int kCopyRelays = 7;
constexpr int kCopySirens = 8;

// Ties a keyword from the device's ability to the value stored in byType and to the text shown in
// the type list.
struct ZoneType
{
    const char* keyword;
    int value;
    const char* text;
};

// ShowRegionType compares the keywords exactly, so their spelling matters as it stands. The texts
// are only marked for translation here and pass through tr() when the list is filled. Values must
// fit the single byte of byType; 255 is the largest that does.
const ZoneType kZoneTypes[] = {
    {"instantZone", 0, QT_TRANSLATE_NOOP("CRegionEventConfig", "Instant Defence")},
    {"24hourAudibleZone", 1, QT_TRANSLATE_NOOP("CRegionEventConfig", "24 Hour Standoff Defence")},
    {"delayZone", 2, QT_TRANSLATE_NOOP("CRegionEventConfig", "Time Delay Control Defence")},
    {"interiorWithDelayZone", 3, QT_TRANSLATE_NOOP("CRegionEventConfig", "In Defence")},
    {"keyswitchZone", 4, QT_TRANSLATE_NOOP("CRegionEventConfig", "Key Defence")},
    {"supervisedFireZone", 5, QT_TRANSLATE_NOOP("CRegionEventConfig", "Fire Defence")},
    {"perimeterZone", 6, QT_TRANSLATE_NOOP("CRegionEventConfig", "Beside Defence")},
    {"24hourSlientZone", 7, QT_TRANSLATE_NOOP("CRegionEventConfig", "24 Hour No Sound Defence")},
    {"24hourAuxiliaryAlarmIn", 8, QT_TRANSLATE_NOOP("CRegionEventConfig", "24 Hour Auxiliary Defence")},
    {"24hourVibrationAlarmIn", 9, QT_TRANSLATE_NOOP("CRegionEventConfig", "24 Hour Vibration Defence")},
    {"disable", 255, QT_TRANSLATE_NOOP("CRegionEventConfig", "No Defence")},
};

// Types whose byte 677 the device keeps.
bool KeepsTypeFlag(unsigned int type)
{
    return type == 0 || type == 2 || type == 3 || type == 6;
}

int RangeCount(const Cravel::NumberRange& range)
{
    // Both ends count: a range from 1 to 4 gives 4. An unsupported or reversed range gives 0, so
    // callers can add results without checking.
    return range.bSupport && range.iLast >= range.iFirst ? range.iLast - range.iFirst + 1 : 0;
}

using EventPage::Facade;
using EventPage::Information;
using EventPage::RowChecked;
using EventPage::SetRowChecked;

// The number kept under kRowDataRole is the byte index that CheckedBytes later writes, so it need
// not equal the row.
void AddRow(OxelGUIToolkit::CTableWidget* table, const QString& text, int data)
{
    const int row = table->AddBottomLevelItem();
    table->SetText(row, 0, text);
    table->SetUserDefineData(row, 0, data, kRowDataRole);
    table->SetCheckState(row, 0, false);
}

// The bytes of each checked row's data, within count.
void CheckedBytes(const QTableWidget* table, std::uint8_t* bytes, int count)
{
    // Clearing first means that unchecked rows end as 0. With count 4 and the rows holding 0 and 2
    // checked, the result is 1, 0, 1, 0.
    std::memset(bytes, 0, std::size_t(count));
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = table->item(row, 0);
        const QVariant data = cell != nullptr ? cell->data(kRowDataRole) : QVariant();
        // A missing cell yields an invalid QVariant, so the first test also protects the use of
        // cell after it. The range test keeps the write inside the array.
        if (data.isValid() && cell->data(Qt::CheckStateRole).toInt() == Qt::Checked && data.toInt() >= 0 &&
            data.toInt() < count)
        {
            bytes[data.toInt()] = 1;
        }
    }
}

// Makes names comparable with memcmp, which also sees the bytes behind the terminator. Two fields
// holding "ab", a NUL and different leftovers become equal. A name that fills the field without a
// NUL is left as it is.
void ZeroAfterNul(std::uint8_t* name)
{
    std::uint8_t* end = std::find(name, name + EventPage::kNameFieldBytes, 0);
    std::fill(end, name + EventPage::kNameFieldBytes, 0);
}

void ResetActions(tessel::TriggerMultiCameraActionStruct& actions)
{
    actions = tessel::TriggerMultiCameraActionStruct();
}

// Leaves the camera list out. IsChanged compares that separately, because its order does not
// matter.
bool SameFlags(const tessel::TriggerMultiCameraActionStruct& left, const tessel::TriggerMultiCameraActionStruct& right)
{
    return left.TriggerAlarmSound == right.TriggerAlarmSound && left.TriggerSendEmail == right.TriggerSendEmail &&
           left.TriggerEMap == right.TriggerEMap && left.TriggerVideo == right.TriggerVideo &&
           left.TriggerTVWall == right.TriggerTVWall && left.TriggerSoundID == right.TriggerSoundID;
}

// Takes copies so that sorting leaves the callers' lists alone. {3, 1} equals {1, 3}, but {1, 1}
// differs from {1}.
bool SameCameras(std::vector<unsigned int> left, std::vector<unsigned int> right)
{
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    return left == right;
}
} // namespace

CRegionEventConfig::CRegionEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CBaseEventConfig(form, frame), m_pDeviceCfgBusiness(new Tessel::CDeviceCfgBusiness()),
      m_alarmHostAbility(std::make_unique<Cravel::AlarmHostAbility>()),
      m_basicCapability(std::make_unique<Cravel::BasicCapability>())
{
    // These are plain records without initial values; zeroing them keeps undefined bytes out of
    // the comparisons and the display before the first read.
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    std::memset(&m_struZoneParam, 0, sizeof(m_struZoneParam));
    std::memset(&m_struZoneParamSaved, 0, sizeof(m_struZoneParamSaved));

    CPublicClientController* facade = Facade();
    // Without the facade the model stays null, and FindRegion then finds nothing.
    m_pRegionModel = facade != nullptr ? facade->GetRegionGroupMgrModel() : nullptr;
    if (m_pRegionModel != nullptr)
    {
        connect(m_pRegionModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CRegionEventConfig::OnRowsAboutToBeRemoved);
    }
    connect(m_ui.m_pRegionTreeViewWidget, &CTreeViewWidget::SignalCurrentIndexChanged, this,
            &CRegionEventConfig::OnTreeIndexChanged);
    m_ui.m_pRegionTreeViewWidget->SetTitle(tr("Arming Region"));
    // The tree shows the region model through this filter on kOtherMakerRole. The indexes that
    // reach OnTreeIndexChanged therefore belong to the filter, which is why that slot reads the
    // region ID by role and not by row.
    auto* filter = new OxelGUIToolkit::CSortFilterModel(this);
    filter->setDynamicSortFilter(true);
    filter->setFilterRole(kOtherMakerRole);
    filter->setFilterRegExp(QStringLiteral("0"));
    filter->setSourceModel(m_pRegionModel);
    m_ui.m_pRegionTreeViewWidget->SetModel(filter);

    connect(m_ui.m_pBtnRegionSave, &QPushButton::clicked, this, &CRegionEventConfig::OnBtnSave);
    connect(m_ui.m_pBtnCopytoRegion, &QPushButton::clicked, this, &CRegionEventConfig::OnCopyto);
    m_ui.m_pEditRegionName->setValidator(new OxelGUIToolkit::CRegExpValidator(32, this));

    m_pCameraLinkModel = new CCheckedEncodeGroupModel();
    m_ui.m_pTreeViewCameraLinkage->setModel(m_pCameraLinkModel);
    m_ui.m_pLocationViewWidget->SetView(m_ui.m_pTreeViewCameraLinkage);

    m_ui.m_pTableWidgetRegionLinkTrigger->SetHeaderLabel(0, tr("Relay Linkage"));
    m_ui.m_pTableWidgetRegionLinkSiren->SetHeaderLabel(0, tr("Siren Linkage"));
    CCheckTableWidgetEx* actions = m_ui.m_pTableWidgetRegionLinkClient;
    actions->SetHeaderLabel(0, tr("Client Action Linkage"));
    // The action texts beside their check boxes and the sound list beside the first, in full.
    actions->setColumnWidth(0, kActionColumnWidth);
    actions->setMinimumWidth(kActionTableWidth);
    m_ui.m_pComboxRegionSound->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_ui.m_pComboxRegionSound->setMinimumContentsLength(4);

    if (facade != nullptr)
    {
        connect(facade, &CPublicClientController::SignalSelfAlarmSoundChanged, this,
                &CRegionEventConfig::OnAlarmSoundChanged);
    }
    // Nothing is selected yet, so the page stays disabled until OnTreeIndexChanged finds a region.
    SetConfigable(false);
    m_bTvWallSupported = MonitorWallSupported();
    // Same order as kAudioRow to kEmapRow; a change here must be made in those constants too.
    const char* rows[] = {QT_TR_NOOP("Audio Warning"), QT_TR_NOOP("Email Linkage"), QT_TR_NOOP("Alarm AutoPreview"),
                          QT_TR_NOOP("EMap Alarm")};
    for (const char* text : rows)
    {
        const int row = actions->AddBottomLevelItem();
        actions->SetText(row, 0, tr(text));
        actions->SetCheckState(row, 0, false);
    }
    actions->SetItemWidget(kAudioRow, 1, m_ui.m_pComboxRegionSound);
    m_bNoEmapPlugin = EmapPluginMissing();
    // The row is hidden, not left out, so that the monitor row keeps its index 4 with or without
    // the plugin.
    actions->setRowHidden(kEmapRow, m_bNoEmapPlugin);
    if (m_bTvWallSupported)
    {
        const int row = actions->AddBottomLevelItem();
        actions->SetText(row, 0, tr("Warning on Monitor"));
        actions->SetCheckState(row, 0, false);
    }
    OnAlarmSoundChanged();
}

CRegionEventConfig::~CRegionEventConfig()
{
    // The view belongs to the form, so it must let go of the model before the model is deleted.
    m_ui.m_pTreeViewCameraLinkage->setModel(nullptr);
    delete m_pCameraLinkModel;
    delete m_pDeviceCfgBusiness;
}

tessel::IRegion* CRegionEventConfig::FindRegion(unsigned int regionID) const
{
    // Gives null for kNone, for an unknown ID and when there is no model. Load and Save call it
    // again after their wait dialog, because the region may have been removed meanwhile.
    return m_pRegionModel != nullptr && regionID != kNone ? m_pRegionModel->FindRegionInputByRegionInputID(regionID)
                                                          : nullptr;
}

// The next worker read or write waits for it.
void CRegionEventConfig::StartDeferredLogin()
{
    // Needs a valid m_pRegion; Load and Save both check it before they call this.
    EventPage::StartDeferredLogin(this, m_pLoginWaitManager, m_bWaitLogin, m_pRegion->GetDeviceGUID());
}

bool CRegionEventConfig::MonitorWallSupported() const
{
    return EventPage::MonitorWallOffered();
}

bool CRegionEventConfig::EmapPluginMissing() const
{
    return EventPage::AppPluginMissing("EmapPlugin");
}

int CRegionEventConfig::RelayCount(const Cravel::BasicCapability& capability)
{
    if (!capability.bRelayOutputs)
    {
        return 0;
    }
    // The two ranges are counted together: 1 to 4 and 9 to 12 give 8 relays, if the limit allows.
    // The limit keeps the row numbers within the bytes that CheckedBytes fills.
    return std::min(kMaxRelays, RangeCount(capability.stRelayRange) + RangeCount(capability.stRelayRange2));
}

int CRegionEventConfig::SirenCount(const Cravel::BasicCapability& capability)
{
    return std::min(kMaxSirens, RangeCount(capability.stSirenOutputs));
}

// Called once by the constructor to fill the list, and again by the facade's signal when the
// sounds change.
void CRegionEventConfig::OnAlarmSoundChanged()
{
    EventPage::FillSoundList(m_ui.m_pComboxRegionSound, tr("CID Alarm Sound"), kCIDAlarmSound,
                             m_struTriggerAction.TriggerSoundID);
}

void CRegionEventConfig::OnTreeIndexChanged(const QModelIndex& index)
{
    const QVariant data = index.isValid() ? index.data(kRegionIDRole) : QVariant();
    const unsigned int regionID = data.isValid() ? data.toUInt() : kNone;
    // Must come before Clear and before the ID changes, since IsChanged reads the widgets, which
    // still show the previous region. Any answer other than 1 drops the edits.
    if (m_nRegionID != kNone && IsChanged())
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("Event config parameters have been modified, do you want to save?"), m_pParent,
                QPixmap()) == 1)
        {
            OnBtnSave();
        }
    }
    Clear();
    // Until the new region is found there is none, so the early returns below leave IsChanged
    // false and the save question does not come up for an empty page.
    m_nRegionID = kNone;
    m_pRegion = nullptr;
    if (regionID == kNone)
    {
        SetConfigable(false);
        return;
    }
    SetConfigable(EventPage::MayConfigureEvents(m_pParent));
    m_pRegion = FindRegion(regionID);
    if (m_pRegion == nullptr)
    {
        return;
    }
    // Set before Load, which takes the region from this member and refuses kNone.
    m_nRegionID = regionID;
    m_ui.m_pLabelRegion->setText(OxelGUIToolkit::ConvertToUnicode(m_pRegion->GetRegionName().c_str()) +
                                 QLatin1Char(' ') + tr("Event Configuration"));
    if (!Load(m_nRegionID))
    {
        SetConfigable(false);
        return;
    }
    // The state that IsChanged compares with and Restore returns to. It is taken before the
    // widgets are filled, because filling them can already alter the record (see
    // OnZoneTypeChanged).
    m_struZoneParamSaved = m_struZoneParam;
    m_struTriggerActionSaved = m_struTriggerAction;
    ShowRegionEventCfg();
    // The values are shown in each of these cases, but the page is locked. m_pRegion is tested
    // because Load looks it up again and may find it gone. The last case adds no message, since
    // Load has already shown the read error.
    if (m_nLoginID == -1)
    {
        SetConfigable(false);
        Information()->ShowInfoAtRightBottomANDAddEvent(
            m_strName + QStringLiteral(": ") + tr("Failed to connect to the device."), m_pParent);
    }
    else if (m_pRegion != nullptr && !m_pRegion->IsOnline())
    {
        SetConfigable(false);
        Information()->ShowInfoAtRightBottomANDAddEvent(
            m_strName + QStringLiteral(": ") + tr("Arming Region is offline."), m_pParent);
    }
    else if (m_bRecordUnread)
    {
        SetConfigable(false);
    }
}

// Works on m_nRegionID and m_pRegion, not on its argument. False means that the region cannot be
// configured here at all. A failed device read still returns true and is reported through
// m_nLoginID and m_bRecordUnread.
bool CRegionEventConfig::Load(unsigned int /*resourceID*/)
{
    if (m_nRegionID == kNone || m_pRegion == nullptr)
    {
        return false;
    }
    m_strName = OxelGUIToolkit::ConvertToUnicode(m_pRegion->GetRegionName().c_str());
    m_nZoneNo = m_pRegion->GetRegionNo();
    if (m_nZoneNo == -1)
    {
        return false;
    }
    const int category = int(m_pRegion->GetDeviceCategoty());
    if (category == 15 || category == 104 || category == 16)
    {
        return false;
    }
    // -1 means that the device is not logged in. The login is started here and its result is
    // collected by GetRemoteParameters.
    m_nDeviceLoginID = m_pRegion->GetUserID();
    if (m_nDeviceLoginID == -1)
    {
        StartDeferredLogin();
    }
    // Kept because m_pRegion may become null while the wait dialog is open (see
    // OnRowsAboutToBeRemoved).
    const unsigned int id = m_pRegion->GetRegionID();
    // GetRemoteParameters only ever sets this flag, so it must be reset before each read.
    m_bRecordUnread = false;
    m_vecReadErrors.clear();
    EventPage::RunWithWaitDialog(m_pParent, [this] { GetRemoteParameters(); });
    ShowReadErrors();

    // Without the reset, a region that has vanished would show the linkage of the one before it.
    ResetActions(m_struTriggerAction);
    m_pRegion = FindRegion(id);
    if (m_pRegion != nullptr)
    {
        m_pRegion->GetEvent(m_struTriggerAction, kZoneEvent);
    }
    return true;
}

void CRegionEventConfig::ShowReadErrors()
{
    EventPage::ShowReadErrors(m_vecReadErrors, m_pParent);
    m_vecReadErrors.clear();
}

// Does the device reads for Load inside the wait dialog. It touches no widgets and puts error
// codes into m_vecReadErrors, which Load shows once the dialog is done.
void CRegionEventConfig::GetRemoteParameters()
{
    int login = m_nDeviceLoginID;
    bool readDevice = true;
    // A pending login is waited for once; clearing the flag lets later reads go straight on. If
    // the login fails, the record is zeroed and marked unread so that it cannot be saved.
    if (m_bWaitLogin)
    {
        login = m_pLoginWaitManager->EmptyWaiteFunction();
        m_bWaitLogin = false;
        if (login == -1)
        {
            m_nLoginID = -1;
            std::memset(&m_struZoneParam, 0, sizeof(m_struZoneParam));
            m_bRecordUnread = true;
            return;
        }
    }
    // Moving from one zone to another on the same login reads just the new zone record; the device
    // configuration and both abilities stay as they were.
    if (login == m_nLoginID)
    {
        readDevice = false; // the device data of this login is cached
    }
    m_nLoginID = login;
    if (readDevice && login != -1)
    {
        std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
        if (m_pDeviceCfgBusiness->GetDeviceV40Parameters(login, &m_struDeviceCfg) < 0)
        {
            m_vecReadErrors.push_back(DAXO_GetLastError());
        }
        // Each ability object is replaced by an empty one before its read, so that a failed read
        // does not leave the options of the previous device in place.
        unsigned int status = 0;
        *m_alarmHostAbility = Cravel::AlarmHostAbility();
        if (!Cravel::AlarmHostAbility::GetAlarmHostAbility(*m_alarmHostAbility, status, login))
        {
            m_vecReadErrors.push_back(status);
        }
        *m_basicCapability = Cravel::BasicCapability();
        if (!Cravel::BasicCapability::GetBasicCapability(*m_basicCapability, status, login))
        {
            m_vecReadErrors.push_back(status);
        }
    }
    std::memset(&m_struZoneParam, 0, sizeof(m_struZoneParam));
    if (login == -1)
    {
        m_bRecordUnread = true;
        return;
    }
    if (m_pDeviceCfgBusiness->GetRegionParameters(login, m_nZoneNo, &m_struZoneParam) < 0)
    {
        // Zeroed again because a failed call may have filled part of the record. The unread flag
        // then locks the page and is passed on at save time.
        std::memset(&m_struZoneParam, 0, sizeof(m_struZoneParam));
        m_bRecordUnread = true;
        m_vecReadErrors.push_back(DAXO_GetLastError());
    }
}

// The type comes before the sirens, because a silent type clears the siren bytes that
// ShowSirenLinkage draws. Update and Restore also call this without Clear, so each step must
// replace what is already shown.
void CRegionEventConfig::ShowRegionEventCfg()
{
    m_ui.m_pEditRegionName->setText(EventPage::StoredName(m_struZoneParam.byName));
    ShowRegionType();
    ShowTriggerLinkage();
    ShowSirenLinkage();
    ShowClientLinkage();
    ShowCameraLinkage();
}

void CRegionEventConfig::ShowRegionType()
{
    QComboBox* types = m_ui.m_pComboBoxRegionType;
    // Filling the list changes its current index several times. The slot stays disconnected
    // meanwhile, so that it cannot clear siren bytes for a type that is just passing through.
    disconnect(types, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CRegionEventConfig::OnZoneTypeChanged);
    types->clear();
    // The sirens follow this zone's own type: only the silent one disables them, whatever the last zone had.
    m_ui.m_pTableWidgetRegionLinkSiren->setEnabled(true);
    const Cravel::ZoneTypeOption& options = m_alarmHostAbility->stZoneType;
    if (!options.bSupport)
    {
        return;
    }
    // Keeps the device's order and skips keywords that are not in the table: instantZone, an
    // unknown word and disable give two items, with the values 0 and 255.
    for (const std::string& keyword : options.vecZoneTypes)
    {
        const auto type = std::find_if(std::begin(kZoneTypes), std::end(kZoneTypes),
                                       [&keyword](const ZoneType& entry) { return keyword == entry.keyword; });
        if (type != std::end(kZoneTypes))
        {
            types->addItem(tr(type->text), type->value);
        }
    }
    // A list counts only when it names exactly one zone; otherwise the result is -1. These lists
    // number zones from 1 and m_nZoneNo from 0, so a list holding 5 matches zone number 4. Kind 1
    // is the help call zone, 2 the consult zone and 0 an ordinary one; help call wins if both
    // match.
    const auto single = [](const std::vector<int>& zones) { return zones.size() == 1 ? zones.front() : -1; };
    const int helpCall = single(m_alarmHostAbility->vecHelpCallZones);
    const int consult = single(m_alarmHostAbility->vecConsultZones);
    m_nSpecialZoneKind = helpCall != -1 && helpCall == m_nZoneNo + 1 ? 1
                         : consult != -1 && consult == m_nZoneNo + 1 ? 2
                                                                     : 0;
    if (m_nSpecialZoneKind != 0)
    {
        const QString text = m_nSpecialZoneKind == 1 ? tr("Emergency Help Call Zone") : tr("Consult Zone");
        // The item's data is its text, not a number, and the list is disabled, so
        // GetConfigParameters leaves the stored type alone.
        types->addItem(text, text);
        types->setCurrentIndex(types->count() - 1);
        types->setEnabled(false);
    }
    else
    {
        // A type the device does not offer gives index -1: the list shows no choice and the stored
        // type is kept. The slot is disconnected here, so it is called by hand to set the siren
        // table.
        const int index = types->findData(int(m_struZoneParam.byType));
        types->setCurrentIndex(index);
        OnZoneTypeChanged(index);
        types->setEnabled(true);
    }
    connect(types, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CRegionEventConfig::OnZoneTypeChanged);
}

void CRegionEventConfig::ShowTriggerLinkage()
{
    if (!m_basicCapability->bRelayOutputs)
    {
        return;
    }
    CCheckTableWidget* table = m_ui.m_pTableWidgetRegionLinkTrigger;
    // Rows are rebuilt each time, since AddRow appends and a second call would otherwise double
    // them.
    table->setRowCount(0);
    const int count = RelayCount(*m_basicCapability);
    for (int i = 0; i < count; ++i)
    {
        AddRow(table, tr("Relay") + QString::number(i + 1), i);
        // Byte 0 belongs to the row named with number 1. Only the value 1 counts as linked.
        table->SetCheckState(i, 0, m_struZoneParam.byAssociateAlarmOut[i] == 1);
    }
}

// OnZoneTypeChanged uses this too, to redraw the rows after it has cleared the bytes.
void CRegionEventConfig::ShowSirenLinkage()
{
    if (!m_basicCapability->stSirenOutputs.bSupport)
    {
        return;
    }
    CCheckTableWidget* table = m_ui.m_pTableWidgetRegionLinkSiren;
    table->setRowCount(0);
    const int count = SirenCount(*m_basicCapability);
    for (int i = 0; i < count; ++i)
    {
        AddRow(table, tr("Siren") + QString::number(i + 1), i);
        table->SetCheckState(i, 0, m_struZoneParam.byAssociateSirenOut[i] == 1);
    }
}

void CRegionEventConfig::ShowClientLinkage()
{
    QTableWidget* table = m_ui.m_pTableWidgetRegionLinkClient;
    SetRowChecked(table, kAudioRow, m_struTriggerAction.TriggerAlarmSound);
    SetRowChecked(table, kEmailRow, m_struTriggerAction.TriggerSendEmail);
    SetRowChecked(table, kPreviewRow, m_struTriggerAction.TriggerVideo);
    // EMap and monitor rows are set only where they are offered; their flags in the action stay
    // untouched otherwise.
    if (!m_bNoEmapPlugin)
    {
        SetRowChecked(table, kEmapRow, m_struTriggerAction.TriggerEMap);
    }
    if (m_bTvWallSupported)
    {
        SetRowChecked(table, kMonitorRow, m_struTriggerAction.TriggerTVWall);
    }
    EventPage::SelectSound(m_ui.m_pComboxRegionSound, m_struTriggerAction.TriggerSoundID);
}

void CRegionEventConfig::ShowCameraLinkage()
{
    m_pCameraLinkModel->SetCheckedCameras(m_struTriggerAction.TriggerCameraIDs);
}

void CRegionEventConfig::OnZoneTypeChanged(int index)
{
    const int type = m_ui.m_pComboBoxRegionType->itemData(index).toInt();
    // Index -1 means no choice, and its missing data would read as type 0, hence the index test. A
    // silent zone has no sirens: the bytes are cleared, the rows redrawn unchecked and the table
    // locked. Choosing another type unlocks the table but does not bring the old checks back.
    if (index >= 0 && type == kSilentZoneType)
    {
        std::memset(m_struZoneParam.byAssociateSirenOut, 0, sizeof(m_struZoneParam.byAssociateSirenOut));
        ShowSirenLinkage();
        m_ui.m_pTableWidgetRegionLinkSiren->setEnabled(false);
        return;
    }
    m_ui.m_pTableWidgetRegionLinkSiren->setEnabled(true);
}

void CRegionEventConfig::GetConfigParameters()
{
    const QString name = m_ui.m_pEditRegionName->text().trimmed();
    // An untouched name is not written again, so its stored bytes stay exactly as the device sent
    // them.
    if (name != EventPage::StoredName(m_struZoneParam.byName))
    {
        EventPage::StoreName(name, m_struZoneParam.byName);
    }
    // Only an offered type is stored: a special zone, or a type the device does not offer, keeps the one it has.
    const QVariant type = m_ui.m_pComboBoxRegionType->currentData();
    if (m_nSpecialZoneKind == 0 && type.isValid() && type.type() == QVariant::Int)
    {
        m_struZoneParam.byType = static_cast<std::uint8_t>(type.toUInt());
        // Going to type 1 clears the flag, while going to type 2 keeps it.
        if (!KeepsTypeFlag(type.toUInt()))
        {
            m_struZoneParam.byTypeFlag = 0;
        }
    }
    // Both arrays are rebuilt from the tables, so the tables must be showing this zone when the
    // method runs.
    CheckedBytes(m_ui.m_pTableWidgetRegionLinkTrigger, m_struZoneParam.byAssociateAlarmOut, kMaxRelays);
    CheckedBytes(m_ui.m_pTableWidgetRegionLinkSiren, m_struZoneParam.byAssociateSirenOut, kMaxSirens);

    const QTableWidget* table = m_ui.m_pTableWidgetRegionLinkClient;
    m_struTriggerAction.TriggerAlarmSound = RowChecked(table, kAudioRow);
    m_struTriggerAction.TriggerSendEmail = RowChecked(table, kEmailRow);
    m_struTriggerAction.TriggerVideo = RowChecked(table, kPreviewRow);
    // A hidden row is not read, so the stored EMap flag survives while the plugin is missing.
    if (!m_bNoEmapPlugin)
    {
        m_struTriggerAction.TriggerEMap = RowChecked(table, kEmapRow);
    }
    // The row count tells whether the monitor row was ever added. Without it the stored flag is
    // kept.
    if (table->rowCount() == kAllRows)
    {
        m_struTriggerAction.TriggerTVWall = RowChecked(table, kMonitorRow);
    }
    m_struTriggerAction.TriggerCameraIDs = m_pCameraLinkModel->GetCheckedCameras();
    const QVariant sound = m_ui.m_pComboxRegionSound->currentData();
    m_struTriggerAction.TriggerSoundID = sound.isValid() ? sound.toUInt() : kNone;
}

// Adapts the table when the plugin or the monitor wall has come or gone. The monitor row is added
// at most once, when there are four rows, and afterwards just hidden or shown, so the row
// constants stay valid.
void CRegionEventConfig::SetConfigItem()
{
    CCheckTableWidgetEx* table = m_ui.m_pTableWidgetRegionLinkClient;
    m_bNoEmapPlugin = EmapPluginMissing();
    if (table->rowCount() > kEmapRow)
    {
        table->setRowHidden(kEmapRow, m_bNoEmapPlugin);
    }
    m_bTvWallSupported = MonitorWallSupported();
    if (m_bTvWallSupported && table->rowCount() == kAllRows - 1)
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, tr("Warning on Monitor"));
        table->SetCheckState(row, 0, false);
    }
    if (table->rowCount() == kAllRows)
    {
        table->setRowHidden(kMonitorRow, !m_bTvWallSupported);
    }
}

void CRegionEventConfig::Update()
{
    // Looked up again, since the stored pointer may be out of date. If the region is gone, offline
    // or without a login, or its host's ability is not valid, the page stays as it is.
    m_pRegion = FindRegion(m_nRegionID);
    if (m_pRegion == nullptr || m_nLoginID == -1 || !m_alarmHostAbility->bValid || !m_pRegion->IsOnline())
    {
        return;
    }
    // A record that was not read keeps the page locked even for a user with permission.
    SetConfigable(HasPermission() && !m_bRecordUnread);
    ShowRegionEventCfg();
}

void CRegionEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pBtnRegionSave->setEnabled(configable);
    m_ui.m_pBtnCopytoRegion->setEnabled(configable);
    m_ui.m_pFrameContainerRegion->setEnabled(configable);
}

bool CRegionEventConfig::CheckInputValid() const
{
    return true;
}

// Empties the widgets but leaves the records alone. The type slot is disconnected first so that
// clearing the list does not trigger it; ShowRegionType connects it again. The client action rows
// are made once, so only their checks are cleared. Chosen copy targets belonged to the previous
// zone and are dropped.
void CRegionEventConfig::Clear()
{
    m_ui.m_pLabelRegion->clear();
    m_ui.m_pEditRegionName->clear();
    QComboBox* types = m_ui.m_pComboBoxRegionType;
    disconnect(types, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CRegionEventConfig::OnZoneTypeChanged);
    types->clear();
    m_ui.m_pTableWidgetRegionLinkTrigger->setRowCount(0);
    m_ui.m_pTableWidgetRegionLinkSiren->setRowCount(0);
    m_ui.m_pTableWidgetRegionLinkClient->ClearCheckState();
    m_vecCopyRegionIDs.clear();
}

void CRegionEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // Runs before the rows go, while the model can still give their IDs. Forgetting the region
    // here prevents later use of its pointer, and IsChanged then returns false for it.
    if (m_nRegionID != kNone &&
        EventPage::RowsHoldValue(m_pRegionModel, parent, first, last, kRegionIDRole, m_nRegionID))
    {
        m_nRegionID = kNone;
        m_pRegion = nullptr;
        SetConfigable(false);
    }
}

// Preview and monitor warning need a camera to show. With no camera chosen, preview alone makes
// this true and email alone does not. The monitor flag counts only while the wall is offered and
// its row exists.
bool CRegionEventConfig::CameraMissing() const
{
    return m_struTriggerAction.TriggerCameraIDs.empty() &&
           (m_struTriggerAction.TriggerVideo || (m_struTriggerAction.TriggerTVWall && m_bTvWallSupported &&
                                                 m_ui.m_pTableWidgetRegionLinkClient->rowCount() == kAllRows));
}

bool CRegionEventConfig::IsChanged()
{
    if (m_nRegionID == kNone || FindRegion(m_nRegionID) == nullptr || m_nZoneNo == -1)
    {
        return false;
    }
    // This call has a side effect that OnBtnSave relies on: it moves the edits from the widgets
    // into the records. Chosen copy targets count as a change too, so a copy can be saved without
    // any edit.
    GetConfigParameters();
    if (IsRegionChanged() || !m_vecCopyRegionIDs.empty() || !SameFlags(m_struTriggerAction, m_struTriggerActionSaved))
    {
        return true;
    }
    return !SameCameras(m_struTriggerAction.TriggerCameraIDs, m_struTriggerActionSaved.TriggerCameraIDs);
}

// Compares just the fields this page edits, after clearing the leftovers behind both names. The
// type is ignored for special zones, whose list holds no type.
bool CRegionEventConfig::IsRegionChanged()
{
    ZeroAfterNul(m_struZoneParam.byName);
    ZeroAfterNul(m_struZoneParamSaved.byName);
    const tagDAXO_ALARMIN_PARAM& now = m_struZoneParam;
    const tagDAXO_ALARMIN_PARAM& saved = m_struZoneParamSaved;
    return std::memcmp(now.byName, saved.byName, sizeof(now.byName)) != 0 ||
           (m_nSpecialZoneKind == 0 && now.byType != saved.byType) ||
           std::memcmp(now.byAssociateAlarmOut, saved.byAssociateAlarmOut, sizeof(now.byAssociateAlarmOut)) != 0 ||
           std::memcmp(now.byAssociateSirenOut, saved.byAssociateSirenOut, sizeof(now.byAssociateSirenOut)) != 0;
}

void CRegionEventConfig::OnBtnSave()
{
    if (!HasPermission())
    {
        return;
    }
    const QString successful = QCoreApplication::translate("CBaseEventConfig", "Save successful.");
    const QString noCamera = tr("Save failed. Please select the linkage Camera.");
    // With nothing to write the user still gets an answer. The camera check is repeated here
    // because a zone may already be stored with preview on and no camera.
    if (m_nRegionID == kNone || !IsChanged())
    {
        Information()->ShowInformationAtScreenRightBottom(
            m_nRegionID != kNone && CameraMissing() ? noCamera : successful, m_pParent, false, false, false);
        return;
    }
    // This limit and the camera check come before Save, so a refused input reaches neither the
    // device nor the copy targets.
    if (m_struTriggerAction.TriggerCameraIDs.size() > std::size_t(kMaxLinkedCameras))
    {
        Information()->ShowInformationAtScreenRightBottom(
            tr("Save failed!") + QLatin1Char(' ') + tr("Maximum %1 cameras can be triggered.").arg(kMaxLinkedCameras),
            m_pParent, false, false, false);
        return;
    }
    if (CameraMissing())
    {
        Information()->ShowInformationAtScreenRightBottom(noCamera, m_pParent, false, false, false);
        return;
    }
    // Save adds the failures of this run, so those of the last one must go first. ReportSave and
    // the steps below read the list.
    m_failed.Clear();
    Save();
    EventPage::ReportSave(tr("Arming Region Event Configuration"), m_failed, m_pParent);
    CPublicClientController* facade = Facade();
    // The saved state moves on only if this region was written. After a failure the edits still
    // count as changed and can be saved again.
    if (!m_failed.Contains(m_nRegionID))
    {
        m_struZoneParamSaved = m_struZoneParam;
        m_struTriggerActionSaved = m_struTriggerAction;
        m_pRegion = FindRegion(m_nRegionID);
        if (m_pRegion != nullptr && facade != nullptr)
        {
            facade->WriteRegionEventConfigLog(m_pRegion->ToStruct());
        }
    }
    // Logs the targets that Save found and that did not fail.
    for (unsigned int targetID : m_vecCopyTargetIDs)
    {
        tessel::IRegion* target = m_failed.Contains(targetID) ? nullptr : FindRegion(targetID);
        if (target != nullptr && facade != nullptr)
        {
            facade->WriteRegionEventConfigLog(target->ToStruct());
        }
    }
    // A copy is done once. Left in place, these lists would make IsChanged true and repeat the
    // copy on the next save.
    m_vecCopyRegionIDs.clear();
    m_vecCopyTargetIDs.clear();
    m_lstCopyParams.clear();
}

// Returns false only if the region is gone. Failed writes still return true and are found in
// m_failed.
bool CRegionEventConfig::Save()
{
    m_pRegion = FindRegion(m_nRegionID);
    if (m_pRegion == nullptr)
    {
        return false;
    }
    m_nLoginID = m_pRegion->GetUserID();
    if (m_nLoginID == -1)
    {
        StartDeferredLogin();
    }
    // Logins, numbers and names are collected before the wait dialog starts, so the device writes
    // inside it need no region objects.
    m_struParameter = ParameterStruct();
    m_struParameter.nLoginID = m_nLoginID;
    m_struParameter.nNo = m_nZoneNo;
    m_struParameter.strName = m_strName;
    m_lstCopyParams.clear();
    m_vecCopyTargetIDs.clear();
    for (unsigned int targetID : m_vecCopyRegionIDs)
    {
        tessel::IRegion* target = FindRegion(targetID);
        if (target == nullptr)
        {
            continue;
        }
        ParameterStruct parameter;
        parameter.nLoginID = target->GetUserID();
        parameter.nNo = target->GetRegionNo();
        parameter.strName = OxelGUIToolkit::ConvertToUnicode(target->GetRegionName().c_str());
        // The two lists run in step: entry i of one belongs to entry i of the other, which both
        // copy methods depend on. A vanished target is skipped in both: of 5, 8 and 9 with 8 gone,
        // each list holds entries for 5 and 9.
        m_lstCopyParams.append(parameter);
        m_vecCopyTargetIDs.push_back(targetID);
    }
    EventPage::RunWithWaitDialog(m_pParent, [this] { SaveRemoteParameters(); });
    // The linkage is stored only after the device has taken the record, so a failed write leaves
    // the client side unchanged as well.
    if (!m_failed.Contains(m_nRegionID))
    {
        m_pRegion = FindRegion(m_nRegionID);
        if (m_pRegion != nullptr && !m_pRegion->SetEvent(kZoneEvent, m_struTriggerAction))
        {
            m_failed.AddFirst(m_nRegionID, m_strName);
        }
    }
    // Client side copies come last, because CopyLocalParameters skips targets whose device write
    // has failed.
    if (m_struCopyItems[kCopyClientActions] || m_struCopyItems[kCopyCameras])
    {
        CopyLocalParameters();
    }
    return true;
}

void CRegionEventConfig::SaveCurrentRemoteParameters()
{
    // A record that could not be read is never written back: it would wipe the zone's name, type and relays.
    const auto write = [this](const ParameterStruct& parameter) { return SaveDVRRemoteParameters(parameter); };
    // A failure recorded here also stops Save from storing the linkage and OnBtnSave from updating
    // the saved state.
    if (!EventPage::WriteOwnRecord(m_pLoginWaitManager, m_bWaitLogin, m_nLoginID, !m_bRecordUnread, m_struParameter,
                                   write))
    {
        m_failed.Add(m_nRegionID, m_strName);
    }
}

// The own zone is written first, but its failure does not stop the copies. They are skipped when
// no target is chosen or when the choices concern the client side alone.
void CRegionEventConfig::SaveRemoteParameters()
{
    SaveCurrentRemoteParameters();
    if (!m_lstCopyParams.isEmpty() &&
        (m_struCopyItems[kCopyZoneType] || m_struCopyItems[kCopyRelays] || m_struCopyItems[kCopySirens]))
    {
        CopyRemoteParameters();
    }
}

bool CRegionEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    return m_pDeviceCfgBusiness->SetRegionParameters(target.nLoginID, target.nNo, &m_struZoneParam) >= 0;
}

void CRegionEventConfig::CopyRemoteParameters()
{
    for (int i = 0; i < m_lstCopyParams.size(); ++i)
    {
        // One failed target does not stop the others. The index finds its region ID in the
        // parallel list.
        if (!CopyRegionRemoteParams(m_lstCopyParams.at(i)))
        {
            m_failed.Add(m_vecCopyTargetIDs[std::size_t(i)], m_lstCopyParams.at(i).strName);
        }
    }
}

bool CRegionEventConfig::CopyRegionRemoteParams(const ParameterStruct& target)
{
    // Targets get no deferred login: one that is not logged in counts as failed.
    if (target.nLoginID == -1)
    {
        return false;
    }
    tagDAXO_ALARMIN_PARAM record;
    std::memset(&record, 0, sizeof(record));
    // The target's own record is read first and only the chosen parts are replaced, so its name
    // and other settings survive. With just the relays chosen, only the relay bytes change. If the
    // read fails, nothing is written.
    if (m_pDeviceCfgBusiness->GetRegionParameters(target.nLoginID, target.nNo, &record) == -1)
    {
        return false;
    }
    if (m_struCopyItems[kCopyZoneType])
    {
        record.byType = m_struZoneParam.byType;
    }
    if (m_struCopyItems[kCopyRelays])
    {
        std::memcpy(record.byAssociateAlarmOut, m_struZoneParam.byAssociateAlarmOut,
                    sizeof(record.byAssociateAlarmOut));
    }
    if (m_struCopyItems[kCopySirens])
    {
        std::memcpy(record.byAssociateSirenOut, m_struZoneParam.byAssociateSirenOut,
                    sizeof(record.byAssociateSirenOut));
    }
    return m_pDeviceCfgBusiness->SetRegionParameters(target.nLoginID, target.nNo, &record) != -1;
}

void CRegionEventConfig::CopyLocalParameters()
{
    for (int i = 0; i < m_lstCopyParams.size(); ++i)
    {
        const unsigned int targetID = m_vecCopyTargetIDs[std::size_t(i)];
        tessel::IRegion* target = m_failed.Contains(targetID) ? nullptr : FindRegion(targetID);
        if (target == nullptr)
        {
            continue;
        }
        tessel::TriggerMultiCameraActionStruct actions;
        // Starts from the target's own actions, so the parts not chosen stay as they are: copying
        // cameras alone keeps its sound and email settings. If they cannot be read, nothing is
        // stored and the target is listed as failed.
        bool done = target->GetEvent(actions, kZoneEvent);
        if (done)
        {
            if (m_struCopyItems[kCopyCameras])
            {
                actions.TriggerCameraIDs = m_struTriggerAction.TriggerCameraIDs;
            }
            if (m_struCopyItems[kCopyClientActions])
            {
                actions.TriggerAlarmSound = m_struTriggerAction.TriggerAlarmSound;
                actions.TriggerSendEmail = m_struTriggerAction.TriggerSendEmail;
                actions.TriggerEMap = m_struTriggerAction.TriggerEMap;
                actions.TriggerVideo = m_struTriggerAction.TriggerVideo;
                actions.TriggerTVWall = m_struTriggerAction.TriggerTVWall;
                actions.TriggerSoundID = m_struTriggerAction.TriggerSoundID;
            }
            done = target->SetEvent(kZoneEvent, actions);
        }
        if (!done)
        {
            m_failed.Add(targetID, m_lstCopyParams.at(i).strName);
        }
    }
}

void CRegionEventConfig::OnCopyto()
{
    if (m_nRegionID == kNone || !HasPermission())
    {
        return;
    }
    CEventParamCopy dialog(static_cast<CEventParamCopy::Event_Type>(kCopyRegionType), m_strName, m_pParent, true);
    auto* regions = new CCheckedRegionModel(&dialog);
    // The pattern is anchored at both ends so that it fits this region's ID alone: for region 12
    // it matches 12, but not 112 or 120.
    dialog.SetCopyTreeModel(regions, kRegionIDRole, QRegExp(QStringLiteral("^%1$").arg(m_nRegionID)));
    // Only notes the choices; the copying happens at the next save. Cancelling keeps the earlier
    // choices. The IDs are read here because the model is a child of the dialog and goes with it.
    if (dialog.exec() == 1)
    {
        EventPage::TakeCopyChoices(dialog.GetCopyItems(), m_struCopyItems);
        m_vecCopyRegionIDs = regions->GetCheckedRegions();
    }
}

// Returns to the state of the last load or successful save and drops pending copy targets, then
// redraws from the records. Nothing is read from the device.
void CRegionEventConfig::Restore()
{
    m_struZoneParam = m_struZoneParamSaved;
    m_struTriggerAction = m_struTriggerActionSaved;
    m_vecCopyRegionIDs.clear();
    ShowRegionEventCfg();
}
