#include "ui/EventManagement/CameraEvent.h"

#include "ui/EventManagement/AudioEventConfig.h"
#include "ui/EventManagement/BaggageEventConfig.h"
#include "ui/EventManagement/DefocusEventConfig.h"
#include "ui/EventManagement/EntranceEventConfig.h"
#include "ui/EventManagement/ExitingEventConfig.h"
#include "ui/EventManagement/FaceEventConfig.h"
#include "ui/EventManagement/GroupEventConfig.h"
#include "ui/EventManagement/IntrusionEventConfig.h"
#include "ui/EventManagement/LoiteringEventConfig.h"
#include "ui/EventManagement/MotionEventConfig.h"
#include "ui/EventManagement/ParkingEventConfig.h"
#include "ui/EventManagement/PirAlarmEventConfig.h"
#include "ui/EventManagement/RapidEventConfig.h"
#include "ui/EventManagement/SceneChangeEventConfig.h"
#include "ui/EventManagement/TamperEventConfig.h"
#include "ui/EventManagement/TraverseEventConfig.h"
#include "ui/EventManagement/UnBaggageEventConfig.h"
#include "ui/EventManagement/VCADetectionConfig.h"
#include "ui/EventManagement/VILostEventConfig.h"
#include "ui_EventManagement.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/System/SelfAlarmSound.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/AlarmAbility.h>
#include <Cravel/EventAbility.h>
#include <Cravel/SmartCap.h>
#include <Cravel/VideoPicAbility.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/EncodeLogicModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicNodeParam.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <list>
#include <string>

namespace Tessel
{
namespace
{
constexpr unsigned int kNoCamera = 0xFFFFFFFF;
constexpr int kTypeCount = 19;
constexpr int kLastType = 18;
constexpr int kEventConfigRight = 408;
constexpr int kCameraIDRole = 676;
constexpr int kEmapRow = 3;
constexpr int kRowsWithoutTvWall = 4;
constexpr unsigned int kMotionSound = 1;
constexpr unsigned int kExceptionSound = 2;
const char* const kLoading = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

// The types of the first and last behaviour rule page: their settings are per camera, never copied.
constexpr int kFirstRuleType = 7;
constexpr int kLastRuleType = 16;

const char* const kTypeTexts[kTypeCount] = {
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Motion Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Tampering Alarm"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Pir Alarm"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Video Loss"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Audio Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Defocus Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Face Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Traverse Plane"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Intrusion"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Region Entrance Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Region Exiting Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Loitering Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Fast Moving Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "People Gathering Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Parking Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Object Removal Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Unattended Baggage Detection"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Scene Change"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "VCA Exception"),
};

// The combo's first filling, and the order of every rebuild.
const std::vector<int> kConstructionOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 9, 10, 11, 12, 13, 14, 16, 15};
const std::vector<int> kRebuildOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15, 17, 18};
// The order the pages are made in.
const int kCreationOrder[kTypeCount] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 17, 18, 9, 10, 11, 12, 13, 14, 16, 15};
// The pages that show live video.
const int kPreviewTypes[] = {0, 1, 7, 8, 9, 10, 12, 13, 11, 15, 16, 14};

const char* const kClientActionRows[] = {
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Audio Warning"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Email Linkage"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "Alarm AutoPreview"),
    QT_TRANSLATE_NOOP("Tessel::CCameraEvent", "EMap Alarm"),
};

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

bool HasEventRight(QWidget* parent, Vistrel::ShowNoPrivilegeWay way)
{
    CPublicClientController* facade = Facade();
    return facade != nullptr && facade->CheckOtherOperRight(kEventConfigRight, parent, way);
}

bool IsExceptionSoundType(int type)
{
    return type == 1 || type == 3 || type == 4 || type == 5 || type == 17;
}

bool IsOffered(int type, const Cravel::VideoPicAbility& video, const Cravel::AlarmAbility& alarm,
               const Cravel::EventAbility& event, const Cravel::SmartCap& smart)
{
    switch (type)
    {
    case 0:
        return video.stMotion.bSupport;
    case 1:
        return video.stTamper.bSupport;
    case 2:
        return alarm.bPIR;
    case 3:
        return video.stVideoLoss.bSupport;
    case 4:
        return event.stAudioException.bSupport;
    case 5:
        return event.stDefocus.bSupport;
    case 6:
        return event.stFaceDetection.bSupport;
    case 7:
        return event.stLineCrossing.bSupport;
    case 8:
        return event.stIntrusion.bSupport;
    case 9:
        return smart.bRegionEntrance;
    case 10:
        return smart.bSupport && smart.bRegionExiting;
    case 11:
        return smart.bLoitering;
    case 12:
        return smart.bFastMoving;
    case 13:
        return smart.bPeopleGathering;
    case 14:
        return smart.bParking;
    case 15:
        return smart.bObjectRemoval;
    case 16:
        return smart.bUnattendedBaggage;
    case 17:
        return event.stSceneChange.bSupport;
    case 18:
        return event.stVCAException.bSupport;
    default:
        return false;
    }
}
} // namespace

CCameraEvent::CCameraEvent(Ui::CEventManagement& form, QWidget* frame)
    : CCameraEvent(form, frame, &CCameraEvent::CreateDefaultPage)
{
}

CCameraEvent::CCameraEvent(Ui::CEventManagement& form, QWidget* frame, PageFactory factory)
    : CBaseEventConfig(form, frame), m_factory(std::move(factory))
{
    LoadConfigUI();

    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.bResourceFolder = false;
    param.bCamera = true;
    m_pLogicModel =
        new Vistrel::CEncodeLogicModel(plugins != nullptr ? plugins->GetIGroupManager() : nullptr, this, param);
    if (m_pLogicModel != nullptr)
    {
        m_pFilterModel = new OxelGUIToolkit::CSecondarySortFilterModel(this);
        m_pFilterModel->setDynamicSortFilter(true);
        m_pFilterModel->setFilterRole(670);
        m_pFilterModel->setFilterRegExp(QStringLiteral("0"));
        m_pFilterModel->SetSecondaryFilterRole(719);
        m_pFilterModel->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
        m_pFilterModel->setSourceModel(m_pLogicModel);
        m_ui.m_pCameraTreeViewWidget->SetModel(m_pFilterModel);
        connect(m_pLogicModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CCameraEvent::OnRowsAboutToBeRemoved);
    }
    m_ui.m_pCameraTreeViewWidget->SetTitle(tr("Camera"));

    for (int type : kConstructionOrder)
    {
        const QString text = tr(kTypeTexts[type]);
        m_ui.m_pComboBoxCameraEventType->AddItem(text, text, type);
    }
    // The form's widths fit neither the longest type nor its own label in every font: the two keep their whole
    // texts, and the camera's title gives way (it carries its whole text as a tool tip).
    m_ui.m_pLabelEventType->setMinimumWidth(
        std::max(m_ui.m_pLabelEventType->minimumWidth(), m_ui.m_pLabelEventType->sizeHint().width()));
    // The closed combo shows a usual type whole; the list shows every type whole.
    m_ui.m_pComboBoxCameraEventType->setMinimumContentsLength(18);
    m_ui.m_pComboBoxCameraEventType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_ui.m_pComboBoxCameraEventType->setMinimumWidth(
        std::max(m_ui.m_pComboBoxCameraEventType->minimumWidth(), m_ui.m_pComboBoxCameraEventType->sizeHint().width()));
    m_ui.m_pComboBoxCameraEventType->setMaximumWidth(m_ui.m_pComboBoxCameraEventType->minimumWidth());
    m_ui.m_pComboBoxCameraEventType->view()->setMinimumWidth(
        m_ui.m_pComboBoxCameraEventType->view()->sizeHintForColumn(0) + 24);
    m_ui.m_pLabelCameraEvent->setMinimumWidth(1);

    qRegisterMetaType<Vistrel::QID>("Vistrel::QID");
    connect(this, &CCameraEvent::SignalCurCameraChanged, this, &CCameraEvent::OnCurCameraChanged, Qt::QueuedConnection);
    connect(m_ui.m_pCameraTreeViewWidget, &CTreeViewWidget::SignalCurrentIndexChanged, this,
            &CCameraEvent::OnCameraTreeIndexChanged);
    ConnectEventTypeCombo(true);
    OnCameraEventTypeChanged(0);
    connect(m_ui.m_pBtnCameraEventSave, &QPushButton::clicked, this, &CCameraEvent::OnBtnSave);
    connect(m_ui.m_pBtnCameraEventCopyto, &QPushButton::clicked, this, &CCameraEvent::OnCopyto);
    if (CPublicClientController* facade = Facade())
    {
        connect(facade, &CPublicClientController::SignalSelfAlarmSoundChanged, this,
                &CCameraEvent::OnAlarmSoundChanged);
    }

    SetConfigable(false);
}

CCameraEvent::~CCameraEvent()
{
    for (auto it = m_mapEventConfig.begin(); it != m_mapEventConfig.end(); ++it)
    {
        delete it.value();
        it.value() = nullptr;
    }
    m_mapEventConfig.clear();
}

CBaseEventConfig* CCameraEvent::CreateDefaultPage(int type, Ui::CEventManagement& form, QWidget* frame)
{
    switch (type)
    {
    case 0:
        return new CMotionEventConfig(form, frame);
    case 1:
        return new CTamperEventConfig(form, frame);
    case 2:
        return new CPirAlarmEventConfig(form, frame);
    case 3:
        return new CVILostEventConfig(form, frame);
    case 4:
        return new CAudioEventConfig(form, frame);
    case 5:
        return new CDefocusEventConfig(form, frame);
    case 6:
        return new CFaceEventConfig(form, frame);
    case 7:
        return new CTraverseEventConfig(form, frame);
    case 8:
        return new CIntrusionEventConfig(form, frame);
    case 9:
        return new CEntranceEventConfig(form, frame);
    case 10:
        return new CExitingEventConfig(form, frame);
    case 11:
        return new CLoiteringEventConfig(form, frame);
    case 12:
        return new CRapidEventConfig(form, frame);
    case 13:
        return new CGroupEventConfig(form, frame);
    case 14:
        return new CParkingEventConfig(form, frame);
    case 15:
        return new CBaggageEventConfig(form, frame);
    case 16:
        return new CUnBaggageEventConfig(form, frame);
    case 17:
        return new CSceneChangeEventConfig(form, frame);
    case 18:
        return new CVCADetectionConfig(form, frame);
    default:
        return nullptr;
    }
}

CBaseEventConfig* CCameraEvent::CurrentPage() const
{
    return CheckEventType() ? m_mapEventConfig.value(m_nCurEventType, nullptr) : nullptr;
}

tessel::ICamera* CCameraEvent::FindCamera(unsigned int cameraID) const
{
    return m_pLogicModel != nullptr && cameraID != kNoCamera ? m_pLogicModel->FindCameraByCameraID(cameraID) : nullptr;
}

OxelGUIToolkit::CTableWidget* CCameraEvent::ClientActionTable(int type) const
{
    OxelGUIToolkit::CTableWidget* const tables[kTypeCount] = {
        m_ui.m_pTableWidget_Motion_Other,   m_ui.m_pTableWidget_Cover_Other,     m_ui.m_pTableWidget_Pir_Other,
        m_ui.m_pTableWidget_VILost_Other,   m_ui.m_pTableWidgetAudioOther,       m_ui.m_pTableWidgetDefocusOther,
        m_ui.m_pTableWidgetFaceOther,       m_ui.m_pTableWidget_TPlane_Other,    m_ui.m_pTableWidget_Intrusion_Other,
        m_ui.m_pTableWidget_Entrance_Other, m_ui.m_pTableWidget_Exiting_Other,   m_ui.m_pTableWidget_Loitering_Other,
        m_ui.m_pTableWidget_Rapid_Other,    m_ui.m_pTableWidget_Group_Other,     m_ui.m_pTableWidget_Parking_Other,
        m_ui.m_pTableWidget_Baggage_Other,  m_ui.m_pTableWidget_UnBaggage_Other, m_ui.m_pTableWidgetSceneOther,
        m_ui.m_pTableWidget_VCAD_Other};
    return type >= 0 && type < kTypeCount ? tables[type] : nullptr;
}

QComboBox* CCameraEvent::SoundCombo(int type) const
{
    QComboBox* const combos[kTypeCount] = {
        m_ui.m_pComboxMotionSound,   m_ui.m_pComboxTamperSound,  m_ui.m_pComboxPirSound,
        m_ui.m_pComboxVLostSound,    m_ui.m_pComboxAudioSound,   m_ui.m_pComboxDefoucsSound,
        m_ui.m_pComboxFaceSound,     m_ui.m_pComboxTPlaneSound,  m_ui.m_pComboxIntrsionSound,
        m_ui.m_pComboxEntranceSound, m_ui.m_pComboxExitingSound, m_ui.m_pComboxLoiteringSound,
        m_ui.m_pComboxRapidSound,    m_ui.m_pComboxGroupSound,   m_ui.m_pComboxParkingSound,
        m_ui.m_pComboxBaggageSound,  m_ui.m_pComboxUnBagSound,   m_ui.m_pComboxSceneSound,
        m_ui.m_pComboxVCADSound};
    return type >= 0 && type < kTypeCount ? combos[type] : nullptr;
}

bool CCameraEvent::Load(unsigned int cameraID)
{
    bool loaded = false;
    if (CBaseEventConfig* page = CurrentPage())
    {
        loaded = page->Load(cameraID);
    }
    tessel::ICamera* camera = nullptr;
    if (cameraID != kNoCamera && HasEventRight(m_pParent, Vistrel::NO_PRIVILEGE_TELL) &&
        (camera = FindCamera(cameraID)) != nullptr)
    {
        const QString name = OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str());
        auto* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
        if (camera->GetUserID() == -1)
        {
            notices->ShowInfoAtRightBottomANDAddEvent(name + ": " + tr("Failed to connect to the device."), m_pParent);
            SetConfigable(false);
            return false;
        }
        if (camera->IsOnline())
        {
            SetConfigable(loaded);
            return loaded;
        }
        notices->ShowInfoAtRightBottomANDAddEvent(name + ": " + tr("Camera is offline."), m_pParent);
        SetConfigable(false);
        return false;
    }
    SetConfigable(false);
    return false;
}

void CCameraEvent::AskToSave(CBaseEventConfig* page)
{
    const int answer = OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
        tr("Information"), tr("Event config parameters have been modified, do you want to save?"), m_pParent,
        QPixmap());
    if (answer == 1)
    {
        page->OnBtnSave();
    }
    else
    {
        page->Restore();
    }
}

bool CCameraEvent::IsChanged()
{
    CBaseEventConfig* page = CurrentPage();
    if (page != nullptr && page->IsChanged() && m_uiCurCameraID != kNoCamera && FindCamera(m_uiCurCameraID) != nullptr)
    {
        AskToSave(page);
    }
    // Already asked: the caller must not ask again.
    return false;
}

bool CCameraEvent::Save()
{
    return true;
}

bool CCameraEvent::CheckInputValid() const
{
    return true;
}

void CCameraEvent::Update()
{
    // A page behind the current one can set the tab's buttons as its own; they are the current page's.
    const bool save = m_ui.m_pBtnCameraEventSave->isEnabled();
    const bool copy = m_ui.m_pBtnCameraEventCopyto->isEnabled();
    CBaseEventConfig* current = CurrentPage();
    for (CBaseEventConfig* page : m_mapEventConfig)
    {
        if (page != nullptr && page != current)
        {
            page->Update();
        }
    }
    m_ui.m_pBtnCameraEventSave->setEnabled(save);
    m_ui.m_pBtnCameraEventCopyto->setEnabled(copy);
    if (current != nullptr)
    {
        current->Update();
    }
    SetCopyDisiable();
    // A user switch can leave an operator without the right behind the buttons of the one before.
    if (!HasEventRight(m_pParent, Vistrel::NO_PRIVILEGE_SILENT))
    {
        m_ui.m_pBtnCameraEventSave->setEnabled(false);
        m_ui.m_pBtnCameraEventCopyto->setEnabled(false);
    }
}

void CCameraEvent::Clear() {}

void CCameraEvent::Restore() {}

void CCameraEvent::StopPreview()
{
    for (int type : kPreviewTypes)
    {
        if (CBaseEventConfig* page = m_mapEventConfig.value(type, nullptr))
        {
            page->StopPreview();
        }
    }
}

void CCameraEvent::RestorePreview()
{
    CBaseEventConfig* page = CurrentPage();
    if (m_ui.m_pComboBoxCameraEventType->count() > 0 && page != nullptr)
    {
        page->RestorePreview();
    }
}

void CCameraEvent::SetConfigable(bool configable)
{
    m_ui.m_pBtnCameraEventSave->setEnabled(configable);
    m_ui.m_pBtnCameraEventCopyto->setEnabled(configable);
    SetCopyDisiable();
    if (CBaseEventConfig* page = CurrentPage())
    {
        page->SetConfigable(configable);
    }
}

void CCameraEvent::OnBtnSave()
{
    if (CBaseEventConfig* page = CurrentPage())
    {
        page->OnBtnSave();
    }
}

void CCameraEvent::OnCopyto()
{
    if (CBaseEventConfig* page = CurrentPage())
    {
        page->OnCopyto();
    }
}

void CCameraEvent::GetRemoteParameters() {}

void CCameraEvent::SaveRemoteParameters() {}

bool CCameraEvent::SaveDVRRemoteParameters(const ParameterStruct& /*target*/)
{
    return true;
}

void CCameraEvent::LoadConfigUI()
{
    for (int type : kCreationOrder)
    {
        m_mapEventConfig.insert(type, m_factory ? m_factory(type, m_ui, m_pParent) : nullptr);
    }

    for (const char* text : kClientActionRows)
    {
        for (int type = 0; type < kTypeCount; ++type)
        {
            OxelGUIToolkit::CTableWidget* table = ClientActionTable(type);
            const int row = table->AddBottomLevelItem();
            table->SetText(row, 0, tr(text));
            table->SetCheckState(row, 0, false);
            if (row == 0)
            {
                table->SetItemWidget(row, 1, SoundCombo(type));
            }
        }
    }

    SetTvWallConfigItem();
    OnAlarmSoundChanged();
}

void CCameraEvent::FitClientActionTexts()
{
    // The row texts are read whole, and the sound box of row 0 has a column of its own width beside them: squeezed
    // into what the texts left, it showed as a stray sliver of a column past them. The texts' column takes what
    // the table has beyond the box, and the table asks for room for both.
    for (int type = 0; type < kTypeCount; ++type)
    {
        OxelGUIToolkit::CTableWidget* table = ClientActionTable(type);
        QHeaderView* header = table->horizontalHeader();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Interactive);
        table->resizeColumnToContents(0);
        const int textWidth = table->columnWidth(0);
        const QComboBox* sound = SoundCombo(type);
        const int soundWidth =
            std::max(sound != nullptr ? sound->minimumSizeHint().width() : 0, header->minimumSectionSize());
        header->setSectionResizeMode(1, QHeaderView::Fixed);
        header->resizeSection(1, soundWidth);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        table->setMinimumWidth(textWidth + soundWidth + 2 * table->frameWidth() +
                               table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table));
    }
}

void CCameraEvent::ConnectEventTypeCombo(bool connected)
{
    auto signal = QOverload<int>::of(&QComboBox::currentIndexChanged);
    if (connected)
    {
        connect(m_ui.m_pComboBoxCameraEventType, signal, this, &CCameraEvent::OnCameraEventTypeChanged);
    }
    else
    {
        disconnect(m_ui.m_pComboBoxCameraEventType, signal, this, &CCameraEvent::OnCameraEventTypeChanged);
    }
}

void CCameraEvent::RebuildEventTypes(const std::vector<int>& types, bool loadFirstWhenMissing)
{
    OxelGUIToolkit::CComboBox* combo = m_ui.m_pComboBoxCameraEventType;
    ConnectEventTypeCombo(false);
    combo->clear();
    for (int type : types)
    {
        const QString text = tr(kTypeTexts[type]);
        combo->AddItem(text, text, type);
    }
    const int index = combo->findData(m_nCurEventType);
    if (index >= 0 || !loadFirstWhenMissing || combo->count() == 0)
    {
        combo->setCurrentIndex(index);
        ConnectEventTypeCombo(true);
        return;
    }
    // The first type is chosen as the operator would choose it, so that its page is shown and loaded. The page it
    // replaces is not asked again, but its live view would run on hidden.
    if (CBaseEventConfig* page = CurrentPage())
    {
        page->StopPreview();
    }
    combo->setCurrentIndex(-1);
    m_nCurEventType = combo->itemData(0).toInt();
    ConnectEventTypeCombo(true);
    combo->setCurrentIndex(0);
}

void CCameraEvent::InitCameraEventType()
{
    RebuildEventTypes(kRebuildOrder, false);
}

void CCameraEvent::LoadCameraAbility()
{
    // Runs on the worker: no widget, no model, only what the GUI thread took before.
    m_bAbilityRead = false;
    m_vecOfferedTypes.clear();
    int loginID = m_nDeviceLoginID;
    if (m_bWaitLogin)
    {
        loginID = m_pLoginWaitManager != nullptr ? m_pLoginWaitManager->EmptyWaiteFunction() : -1;
        m_bWaitLogin = false;
    }
    m_nLoginID = loginID;
    if (loginID == -1 || m_nAbilityChannel == -1 || !m_bAbilityOnline)
    {
        return;
    }
    const auto channel = static_cast<unsigned int>(m_nAbilityChannel);
    unsigned int status = 0;
    Cravel::VideoPicAbility video{std::string()};
    Cravel::VideoPicAbility::GetVideoPicAbility(video, status, loginID, m_nAbilityChannel, std::string());
    Cravel::AlarmAbility alarm{std::string()};
    Cravel::AlarmAbility::GetAlarmAbility(alarm, status, loginID, channel);
    Cravel::EventAbility event{std::string()};
    Cravel::EventAbility::GetEventAbility(event, status, loginID, channel);
    Cravel::SmartCap smart{std::string()};
    unsigned int number = 0;
    Cravel::SmartCap::GetSmartCapAbility(smart, number, loginID, channel);
    for (int type : kRebuildOrder)
    {
        if (IsOffered(type, video, alarm, event, smart))
        {
            m_vecOfferedTypes.push_back(type);
        }
    }
    m_bAbilityRead = true;
}

void CCameraEvent::SetTvWallConfigItem()
{
    SetElecMapConfigItem();
    CPublicClientController* facade = Facade();
    if (facade == nullptr)
    {
        return;
    }
    std::list<tessel::Device::DeviceCategory> kinds;
    facade->GetSupportDeviceTypeList(kinds);
    const bool tvWall = std::any_of(kinds.begin(), kinds.end(),
                                    [](tessel::Device::DeviceCategory kind)
                                    { return static_cast<int>(kind) == 1 || static_cast<int>(kind) == 4; });
    if (!tvWall)
    {
        FitClientActionTexts();
        return;
    }
    for (int type = 0; type < kTypeCount; ++type)
    {
        OxelGUIToolkit::CTableWidget* table = ClientActionTable(type);
        if (table->rowCount() == kRowsWithoutTvWall)
        {
            const int row = table->AddBottomLevelItem();
            table->SetText(row, 0, tr("Warning on Monitor"));
            table->SetCheckState(row, 0, false);
        }
    }
    FitClientActionTexts();
}

void CCameraEvent::SetElecMapConfigItem()
{
    const bool emap = Tamber::CSingleton<tessel::CPluginManager>::Instance()->FindAppPlugin("EmapPlugin") != nullptr;
    for (int type = 0; type < kTypeCount; ++type)
    {
        OxelGUIToolkit::CTableWidget* table = ClientActionTable(type);
        if (table->rowCount() > kEmapRow)
        {
            table->setRowHidden(kEmapRow, !emap);
        }
    }
}

void CCameraEvent::SetCopyDisiable()
{
    if (m_nCurEventType >= kFirstRuleType && m_nCurEventType <= kLastRuleType)
    {
        m_ui.m_pBtnCameraEventCopyto->setEnabled(false);
    }
}

bool CCameraEvent::CheckEventType() const
{
    return static_cast<unsigned int>(m_nCurEventType) <= static_cast<unsigned int>(kLastType);
}

void CCameraEvent::OnCameraEventTypeChanged(int index)
{
    CBaseEventConfig* page = CurrentPage();
    if (page == nullptr)
    {
        return;
    }
    if (page->IsChanged())
    {
        AskToSave(page);
    }
    page->StopPreview();

    const int type = static_cast<int>(m_ui.m_pComboBoxCameraEventType->itemData(index).toUInt());
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(type);
    m_nCurEventType = type;
    if (!CheckEventType())
    {
        return;
    }
    const QModelIndex current = m_ui.m_pCameraTreeViewWidget->CurrentGroupViewIndex();
    const QVariant cameraID = current.isValid() ? current.data(kCameraIDRole) : QVariant();
    if (cameraID.isValid())
    {
        Load(cameraID.toUInt());
    }
    else if (CBaseEventConfig* shown = CurrentPage())
    {
        shown->SetConfigable(false);
    }
}

void CCameraEvent::OnCameraTreeIndexChanged(const QModelIndex& index)
{
    unsigned int cameraID = kNoCamera;
    if (index.isValid() && index.model() != nullptr)
    {
        const QVariant value = index.data(kCameraIDRole);
        if (value.isValid())
        {
            cameraID = value.toUInt();
        }
    }
    emit SignalCurCameraChanged(cameraID);
}

void CCameraEvent::OnCurCameraChanged(Vistrel::QID cameraID)
{
    IsChanged();
    m_ui.m_pLabelCameraEvent->clear();
    m_ui.m_pLabelCameraEvent->setToolTip(QString());
    m_uiCurCameraID = kNoCamera;
    if (cameraID == kNoCamera)
    {
        SetConfigable(false);
        InitCameraEventType();
        Load(kNoCamera);
        return;
    }
    tessel::ICamera* camera = FindCamera(cameraID);
    if (camera == nullptr)
    {
        SetConfigable(false);
        return;
    }
    m_uiCurCameraID = cameraID;
    m_strName = OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str());
    m_ui.m_pLabelCameraEvent->setText(m_strName + " " + tr("Event Configuration"));
    // A long camera name can be cut by the buttons beside the label.
    m_ui.m_pLabelCameraEvent->setToolTip(m_ui.m_pLabelCameraEvent->text());

    m_nDeviceLoginID = camera->GetUserID();
    if (m_nDeviceLoginID == -1)
    {
        m_bWaitLogin = true;
        if (m_pLoginWaitManager == nullptr)
        {
            m_pLoginWaitManager = new Vistrel::CDeviceLoginWaitManager(this);
        }
        m_pLoginWaitManager->NoWaitLogin(camera->GetDeviceGUID());
    }
    m_nAbilityChannel = camera->GetChannelNo();
    m_bAbilityOnline = camera->IsOnline();
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CCameraEvent::LoadCameraAbility, m_pParent, QString::fromLatin1(kLoading), tr("Processing..."));
    // The combo is rebuilt here, on the GUI thread, once the worker has finished.
    if (m_bAbilityRead)
    {
        RebuildEventTypes(m_vecOfferedTypes, true);
    }
    else
    {
        InitCameraEventType();
    }
    Load(cameraID);
}

void CCameraEvent::OnAlarmSoundChanged()
{
    for (int type = 0; type < kTypeCount; ++type)
    {
        SoundCombo(type)->clear();
    }
    tessel::CSystemManager* system = Tamber::CSingleton<tessel::CSystemManager>::Instance();
    const tessel::CSystemConfig* config = system != nullptr ? system->GetSystemConfig() : nullptr;
    if (config != nullptr)
    {
        std::vector<tessel::SelfAlarmSound> sounds;
        config->GetAllAlarmSound(sounds);
        for (int type = 0; type < kTypeCount; ++type)
        {
            QComboBox* combo = SoundCombo(type);
            if (IsExceptionSoundType(type))
            {
                combo->insertItem(0, QIcon(), tr("Audio | Video Exception Sound"), kExceptionSound);
            }
            else
            {
                combo->insertItem(0, QIcon(), tr("Motion Sound"), kMotionSound);
            }
            for (const tessel::SelfAlarmSound& sound : sounds)
            {
                combo->addItem(OxelGUIToolkit::ConvertToUnicode(sound.strName.c_str()), sound.uiID);
            }
        }
    }
    for (CBaseEventConfig* page : m_mapEventConfig)
    {
        if (page != nullptr)
        {
            page->UpdateAlarmSound();
        }
    }
    // The sound boxes' names decide the room they need.
    FitClientActionTexts();
}

void CCameraEvent::OnRowsAboutToBeRemoved(const QModelIndex& /*parent*/, int /*first*/, int /*last*/)
{
    if (m_pLogicModel != nullptr && m_pFilterModel != nullptr)
    {
        m_ui.m_pCameraTreeViewWidget->SetCurrentIndex(m_pFilterModel->index(0, 0));
    }
}
} // namespace Tessel
