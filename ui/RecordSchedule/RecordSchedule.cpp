#include "ui/RecordSchedule/RecordSchedule.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"
#include "ui/RecordSchedule/LocalCaptureCfg.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordScheduleServices.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/RecordSchedule/ServerRecordCfg.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupMgrInterface.h"
#include "ui/resources/TreeViewWidget.h"
#include "ui_RecordSchedule.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/EncodeLogicModel.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicNodeParam.h>
#include <Vistrel/NorvDeviceNodeParam.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/StreamMediaServerMgrModel.h>

#include <QtCore/QMetaType>
#include <QtCore/QScopedValueRollback>

#include <algorithm>
#include <cstring>
#include <list>

namespace Tessel
{
namespace
{
constexpr unsigned int kNoCamera = 0xFFFFFFFF;
constexpr int kCustomTemplate = 1000;
constexpr int kCameraIDRole = 676;
constexpr int kDeviceGUIDRole = 715;
constexpr int kLoginNotConfigurable = -999;
const char* const kLoading = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

bool CheckRight(int right, QWidget* page, Vistrel::ShowNoPrivilegeWay way)
{
    CPublicClientController* facade = Facade();
    return facade != nullptr && facade->CheckOtherOperRight(right, page, way);
}

void ShowNotice(const QString& text, QWidget* parent)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(text, parent);
}
} // namespace

CRecordSchedule::CRecordSchedule(QWidget* parent) : QFrame(parent), m_pUi(new Ui_CRecordSchedule)
{
    m_pUi->setupUi(this);
    std::memset(&m_stQuotaCfg, 0, sizeof(m_stQuotaCfg));

    m_pLocalRecordCfg = new CLocalRecordCfg();
    m_pLocalCaptureCfg = new CLocalCaptureCfg();
    m_pServerRecordCfg = new CServerRecordCfg(parentWidget());

    m_bHasRight = CheckRight(406, this, Vistrel::NO_PRIVILEGE_SILENT);

    qRegisterMetaType<Vistrel::QID>("Vistrel::QID");
    connect(this, &CRecordSchedule::SignalCurCameraChanged, this, &CRecordSchedule::OnCurCameraChanged,
            Qt::QueuedConnection);
    connect(m_pUi->m_pTreeViewWidget, SIGNAL(SignalCurrentIndexChanged(const QModelIndex&)), this,
            SLOT(OnTreeIndexChanged(const QModelIndex&)));

    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    m_pLogicModel = new Vistrel::CEncodeLogicModel(plugins != nullptr ? plugins->GetIGroupManager() : nullptr, this,
                                                   Vistrel::LogicNodeParam());
    if (m_pLogicModel != nullptr)
    {
        m_pProxyModel = new OxelGUIToolkit::CSecondarySortFilterModel(this);
        m_pProxyModel->setDynamicSortFilter(true);
        m_pProxyModel->setFilterRole(670);
        m_pProxyModel->setFilterRegExp(QStringLiteral("0"));
        m_pProxyModel->SetSecondaryFilterRole(719);
        m_pProxyModel->SetSecondaryFilterRegExp(QStringList{"0", "1", "5"}.join('|'));
        m_pProxyModel->setSourceModel(m_pLogicModel);
        m_pUi->m_pTreeViewWidget->SetModel(m_pProxyModel);
        connect(m_pLogicModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CRecordSchedule::OnRowsAboutToBeRemoved);
    }

    m_pGroupMgrInterface = new CGroupMgrInterface();
    m_pUi->m_pTreeViewWidget->SetTitle(tr("Camera"));

    m_pScheduleTemplate = new CScheduleTemplate(this);
    connect(m_pScheduleTemplate, &CScheduleTemplate::SignalUpdateTempName, this, &CRecordSchedule::OnUpdateTempName);
    connect(m_pUi->m_pBtnTemplateDVRRecord, &QPushButton::clicked, this, &CRecordSchedule::OnEditRecordTemplate);
    connect(m_pUi->m_pBtnTemplateDVRSnapshot, &QPushButton::clicked, this, &CRecordSchedule::OnEditSnapshotTemplate);
    connect(m_pUi->m_pBtnTemplateNVRRecord, &QPushButton::clicked, this, &CRecordSchedule::OnEditNVRRecordTemplate);
    connect(m_pUi->m_pComboBoxRecordSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CRecordSchedule::OnDVRRecordScheduleComboBoxIndexChanged);
    connect(m_pUi->m_pSnapshotScheCmb, QOverload<int>::of(&QComboBox::activated), this,
            &CRecordSchedule::OnSnapshotScheduleComboBoxIndexChanged);
    connect(m_pUi->m_pComboBoxNVRSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CRecordSchedule::OnNVRRecordScheduleComboBoxIndexChanged);
    connect(m_pUi->m_pBtnSave, &QPushButton::clicked, this, &CRecordSchedule::OnBtnSaveClicked);
    connect(m_pUi->m_pBtnCopyto, &QPushButton::clicked, this, &CRecordSchedule::OnCopyto);
    connect(m_pUi->m_pCheckBoxDVR, &QCheckBox::stateChanged, this, &CRecordSchedule::OnEnableUseDVRChecked);
    connect(m_pUi->m_pChkBoxSnapshot, &QCheckBox::stateChanged, this, &CRecordSchedule::OnEnableSnapshotChecked);
    connect(m_pUi->m_pCheckBoxNVR, &QCheckBox::stateChanged, this, &CRecordSchedule::OnEnableNVRChecked);
    connect(m_pUi->m_pComboBoxRelatedHD, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRecordSchedule::OnRelateHDChanged);
    connect(m_pUi->m_pBtnNVRMgr, &QPushButton::clicked, this, &CRecordSchedule::OnBtnNVRMgrClick);
    connect(m_pUi->m_pBtnServerRecordAdvance, &QPushButton::clicked, this, &CRecordSchedule::OnServerRecordAdvance);
    connect(m_pUi->m_pBtnQuotaCfg, &QPushButton::clicked, this, &CRecordSchedule::OnQuotaConfig);
    connect(m_pUi->m_pBtnDVRRecordAdvance, &QPushButton::clicked, this, &CRecordSchedule::OnDVRRecordAdvance);
    connect(m_pUi->m_pBtnSnapshotAdvance, &QPushButton::clicked, this, &CRecordSchedule::OnSnapshotAdvance);

    SetConfigable(false);

    Vistrel::NorvDeviceNodeParam serverParam;
    serverParam.bDevice = true;
    serverParam.vecDeviceCategory = {2};
    tessel::CInterfaceSet* interfaces = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    m_pServerModel = new Vistrel::CINorvDeviceManagerModel(
        serverParam, interfaces != nullptr ? interfaces->GetIAbstractNorvDeviceManager() : nullptr, this);
    auto* servers = new CCombinationModelWithClearItem(this);
    servers->setData(servers->index(0, 0), QString(), kDeviceGUIDRole);
    servers->AddModel(m_pServerModel);
    m_pUi->m_pComboBoxNVR->setModel(servers);
    connect(m_pUi->m_pComboBoxNVR, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRecordSchedule::OnStorageServerChanged);
    m_pUi->m_pComboBoxNVR->setCurrentIndex(-1);

    if (CPublicClientController* facade = Facade())
    {
        std::list<tessel::Device::DeviceCategory> types;
        facade->GetSupportDeviceTypeList(types);
        m_bSupportServer =
            std::find(types.begin(), types.end(), static_cast<tessel::Device::DeviceCategory>(2)) != types.end();
        connect(facade, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CRecordSchedule::OnSupportDeviceTypeUpdated);
        connect(facade, &CPublicClientController::SignalAlarmCameraTreeSelection, this,
                &CRecordSchedule::OnAlarmCameraTreeSelection);
    }
    if (!m_bSupportServer)
        m_pUi->m_pWidgetServerRecord->hide();

    m_pUi->m_pBtnVcaResCfg->hide();
    m_pUi->m_pCheckBoxAddInfo->hide();
    // The hard-disk choice belongs to a CVR only, and none is chosen yet.
    m_pUi->m_pLabelRelatedHD->hide();
    m_pUi->m_pComboBoxRelatedHD->hide();
}

CRecordSchedule::~CRecordSchedule()
{
    delete m_pGroupMgrInterface;
    delete m_pDeviceLoginWait;
    delete m_pServerLoginWait;
    delete m_pSaveServerLoginWait;
    delete m_pLocalRecordCfg;
    delete m_pLocalCaptureCfg;
    delete m_pServerRecordCfg;
    delete m_pUi;
}

QWidget* CRecordSchedule::DialogParent() const
{
    return parentWidget() != nullptr ? parentWidget() : const_cast<CRecordSchedule*>(this);
}

void CRecordSchedule::SetConfigable(bool enable)
{
    m_pUi->m_pBtnSave->setEnabled(enable);
    m_pUi->m_pBtnCopyto->setEnabled(enable);
    for (QWidget* child : m_pUi->m_pFrameConfig->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(enable);
}

void CRecordSchedule::UpdateAfterSwitchUser()
{
    m_bHasRight = CheckRight(406, this, Vistrel::NO_PRIVILEGE_SILENT);
    // A previous operator's enabled controls must not outlive the right.
    if (!m_bHasRight)
    {
        SetConfigable(false);
        return;
    }
    if (m_pCurCamera != nullptr && m_nReadUserID != -1 && m_pCurCamera->IsOnline() &&
        m_pCurCamera->GetChannelType() != 2)
    {
        ShowCfg();
        OnEnableUseDVRChecked();
        OnEnableSnapshotChecked();
        OnEnableUseNVRChecked();
        OnEnablePictureChecked();
        OnEnableAddInfoChecked();
    }
}

bool CRecordSchedule::IsWorking() const
{
    auto* self = const_cast<CRecordSchedule*>(this);
    if (self->IsChanged())
    {
        int answer = OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Record schedule config parameters have been modified, do you want to save?"),
            parentWidget(), QPixmap());
        if (answer == 1)
            self->OnBtnSaveClicked();
        else
            self->ReStore();
    }
    return false;
}

bool CRecordSchedule::HolidayOf(int type) const
{
    if (type != CScheduleDbMgr::SnapshotSchedule)
        return m_bHolidayEnable;
    // The snapshot plan has a holiday day only where the channel's capture schedule offers one.
    const Cravel::JpegCaptureAbility& capture = ParameterStore()->m_jpegCaptureAbility;
    return m_bHolidayEnable && (capture.bSupportHolidayCapture || capture.bSupportHolidaySchedule);
}

OxelGUIToolkit::WeekSchedule CRecordSchedule::ScheduleOfCombo(int type, int comboData, int cacheKey) const
{
    CScheduleDbMgr* templates = TemplateStore();
    if (comboData == kCustomTemplate)
        return templates->m_templateMaps.value(static_cast<CScheduleDbMgr::ScheduleType>(cacheKey));
    return templates->GetTemplateDataByType(static_cast<CScheduleDbMgr::ScheduleType>(type), comboData,
                                            HolidayOf(type));
}

namespace
{
int CurrentData(QComboBox* combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentData(Qt::UserRole).toInt();
}
} // namespace

bool CRecordSchedule::IsChanged()
{
    if (m_pCurCamera == nullptr)
        return false;
    if (!m_vecCopyCameraIDs.empty())
        return true;
    if (m_pLocalRecordCfg->IsChanged(m_pUi->m_pCheckBoxDVR->isChecked(),
                                     ScheduleOfCombo(0, CurrentData(m_pUi->m_pComboBoxRecordSchedule), 0)))
        return true;
    if (m_pLocalCaptureCfg->IsChanged(m_pUi->m_pChkBoxSnapshot->isChecked(),
                                      ScheduleOfCombo(5, CurrentData(m_pUi->m_pSnapshotScheCmb), 5)))
        return true;
    std::string guid;
    if (m_pUi->m_pComboBoxNVR->currentIndex() >= 0)
        guid = m_pUi->m_pComboBoxNVR->currentData(kDeviceGUIDRole).toString().toStdString();
    OxelGUIToolkit::WeekSchedule serverWeek;
    int hardDisk = -1;
    if (!guid.empty())
    {
        serverWeek =
            ScheduleOfCombo(0, CurrentData(m_pUi->m_pComboBoxNVRSchedule), CScheduleDbMgr::StorageServerRecordSchedule);
        if (m_bIsCVR && m_pUi->m_pComboBoxRelatedHD->currentIndex() >= 0)
            hardDisk = m_pUi->m_pComboBoxRelatedHD->currentData(Qt::UserRole).toInt();
    }
    if (serverWeek.size() == 8)
        serverWeek.remove(7);
    return m_pServerRecordCfg->IsChanged(guid, m_strOldServerGUID, m_pUi->m_pCheckBoxNVR->isChecked(), serverWeek,
                                         hardDisk, m_pUi->m_pCheckBoxPicture->isChecked(),
                                         m_pUi->m_pCheckBoxAddInfo->isChecked());
}

void CRecordSchedule::ReStore()
{
    QModelIndex index = m_pUi->m_pTreeViewWidget->CurrentGroupViewIndex();
    if (!index.isValid())
        return;
    QVariant id = index.data(kCameraIDRole);
    m_nCurCameraID = kNoCamera;
    unsigned int cameraID = id.isValid() ? id.toUInt() : kNoCamera;
    if (cameraID == kNoCamera)
    {
        m_pCurCamera = nullptr;
        SetConfigable(false);
        return;
    }
    LoadCamera(cameraID);
}

void CRecordSchedule::Clear()
{
    m_pUi->m_pCheckBoxDVR->setChecked(false);
    m_pUi->m_pChkBoxSnapshot->setChecked(false);
    m_pUi->m_pCheckBoxNVR->setChecked(false);
    m_pUi->m_pCheckBoxPicture->setChecked(false);
    m_pUi->m_pCheckBoxAddInfo->setChecked(false);
    m_pUi->m_pComboBoxRecordSchedule->clear();
    m_pUi->m_pSnapshotScheCmb->clear();
    m_pUi->m_pComboBoxNVRSchedule->clear();
    m_pUi->m_pComboBoxNVR->setCurrentIndex(-1);
    m_vecCopyCameraIDs.clear();
    m_stCameraParam = CameraParameterStruct();
    m_strCurServerGUID.clear();
    m_strOldServerGUID.clear();
    m_nServerUserID = -1;
    m_bIsCVR = false;
    m_bIs256NVR = false;
    m_pUi->m_pComboBoxRelatedHD->clear();
}

void CRecordSchedule::FillCameraParameter(CameraParameterStruct& record, tessel::ICamera* camera) const
{
    record.stCamera = camera->ToStruct();
    record.stLoginParam = camera->GetLoginParam();
    unsigned int sms = camera->GetSMSID();
    record.nSMSID = sms == 0xFFFFFFFF ? -1 : static_cast<int>(sms);
    record.stStreamMediaServer = tessel::StreamMediaServerStruct();
    if (record.nSMSID == -1)
        return;
    CPublicClientController* facade = Facade();
    Vistrel::CStreamMediaServerMgrModel* model = facade != nullptr ? facade->GetStreamMediaServerMgrModel() : nullptr;
    if (model != nullptr)
        model->GetStreamMediaServer(sms, record.stStreamMediaServer);
}

bool CRecordSchedule::Load()
{
    if (m_pCurCamera == nullptr)
        return false;
    FillCameraParameter(m_stCameraParam, m_pCurCamera);
    m_nDeviceUserID = m_pCurCamera->GetUserID();
    if (m_nDeviceUserID == -1)
    {
        m_bWaitDeviceLogin = true;
        if (m_pDeviceLoginWait == nullptr)
            m_pDeviceLoginWait = new Vistrel::CDeviceLoginWaitManager(this);
        m_pDeviceLoginWait->NoWaitLogin(m_pCurCamera->GetDeviceGUID());
    }
    if (!m_strCurServerGUID.empty())
    {
        m_stCameraParam.strStorageServerGUID = m_strCurServerGUID;
        m_bIsCVR = m_pServerRecordCfg->IsCVR(m_strCurServerGUID);
        m_bIs256NVR = m_pServerRecordCfg->Is256NVR(m_strCurServerGUID);
        tessel::AbstractNorvDeviceStruct server;
        tessel::CInterfaceSet* interfaces = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
        if (interfaces != nullptr && interfaces->GetAbstractDeviceStructByDeviceGUID(server, m_strCurServerGUID) &&
            server.iUserID == -1)
        {
            m_bWaitServerLogin = true;
            if (m_pServerLoginWait == nullptr)
                m_pServerLoginWait = new Vistrel::CDeviceLoginWaitManager(this);
            m_pServerLoginWait->NoWaitLogin(m_strCurServerGUID);
        }
    }
    m_listErrors.clear();
    RunWorker(&CRecordSchedule::GetRemoteParameters);
    return FindCurrentCameraAgain();
}

void CRecordSchedule::GetRemoteParameters()
{
    bool readDevice = true;
    if (m_bWaitDeviceLogin)
    {
        int userID = m_pDeviceLoginWait->EmptyWaiteFunction();
        m_bWaitDeviceLogin = false;
        if (userID == -1 || userID == m_nReadUserID)
        {
            m_nReadUserID = userID;
            readDevice = false;
        }
        else
        {
            m_nReadUserID = userID;
        }
    }
    else if (m_nDeviceUserID == m_nReadUserID)
    {
        readDevice = false;
    }
    else
    {
        m_nReadUserID = m_nDeviceUserID;
    }
    CRecordScheduleParameter* store = ParameterStore();
    if (readDevice)
    {
        if (!store->GetDeviceParameter(m_nReadUserID))
            m_listErrors.append(DeviceErrorText());
        m_bHolidayEnable = store->IsHolidayEnable();
    }
    m_stCameraParam.stCamera.iUserID = m_nReadUserID;
    m_bRecordLoaded = m_pLocalRecordCfg->GetChannelRecordParameter(m_stCameraParam.stCamera);
    if (!m_bRecordLoaded)
    {
        m_strRecordLoadError = tr("Record Schedule") + ": " + m_pLocalRecordCfg->GetLastError();
        m_listErrors.append(m_strRecordLoadError);
        m_bRecordParamValid = false;
    }
    m_bSnapshotLoaded = m_pLocalCaptureCfg->GetChannelCaptureParameter(m_stCameraParam.stCamera);
    if (!m_bSnapshotLoaded)
    {
        m_strSnapshotLoadError = tr("Snapshot Schedule") + ": " + m_pLocalCaptureCfg->GetLastError();
        m_listErrors.append(m_strSnapshotLoadError);
    }
    if (m_bWaitServerLogin)
    {
        m_nServerUserID = m_pServerLoginWait->EmptyWaiteFunction();
        m_bWaitServerLogin = false;
    }
    m_pServerRecordCfg->GetStorageServerParameter(m_strCurServerGUID);
}

void CRecordSchedule::ShowCfg()
{
    if (m_bSupportServer)
    {
        m_pUi->m_pLabelRelatedHD->setVisible(m_bIsCVR);
        m_pUi->m_pComboBoxRelatedHD->setVisible(m_bIsCVR);
        if (m_bIsCVR)
            GetCVRRelatedHD();
    }
    Update();
    SetDVRRecordSchedule();
    SetSnapshotSchedule();
    SetNVRRecordSchedule();
}

void CRecordSchedule::Update()
{
    if (m_pCurCamera == nullptr || m_nReadUserID == -1 || !m_pCurCamera->IsOnline())
        return;
    SetConfigable(m_bHasRight);
    if (m_bHasRight)
    {
        m_pUi->m_pChkBoxSnapshot->setEnabled(m_pLocalCaptureCfg->IsSupportScheduleCfg());
        m_pUi->m_pBtnSnapshotAdvance->setEnabled(m_pLocalCaptureCfg->IsSupportParameterCfg());
    }
}

void CRecordSchedule::SelectTemplate(QComboBox* combo, const OxelGUIToolkit::WeekSchedule& week, int timeSlots,
                                     int cacheKey)
{
    CScheduleDbMgr* templates = TemplateStore();
    int type = templates->GetTemplateType(week, timeSlots);
    if (type == kCustomTemplate)
    {
        QSignalBlocker blocker(combo);
        combo->setCurrentIndex(combo->findData(kCustomTemplate, Qt::UserRole));
        templates->SetTemplateMap(static_cast<CScheduleDbMgr::ScheduleType>(cacheKey), week);
    }
    else
    {
        combo->setCurrentIndex(type);
    }
}

void CRecordSchedule::SetDVRRecordSchedule()
{
    m_pUi->m_pCheckBoxDVR->setChecked(m_pLocalRecordCfg->IsEnableRecord());
    UpdateRecordTemplateName();
    TemplateStore()->SetTemplateMap(CScheduleDbMgr::RecordSchedule, OxelGUIToolkit::WeekSchedule());
    OxelGUIToolkit::WeekSchedule week;
    m_pLocalRecordCfg->GetScheduleTemplateData(week);
    // The names of type 0 are current again, so the match runs over the recording templates.
    SelectTemplate(m_pUi->m_pComboBoxRecordSchedule, week, m_pLocalRecordCfg->GetTimeSlotNum(),
                   CScheduleDbMgr::RecordSchedule);
}

void CRecordSchedule::SetSnapshotSchedule()
{
    if (!m_pLocalCaptureCfg->IsSupportScheduleCfg())
        return;
    m_pUi->m_pChkBoxSnapshot->setChecked(m_pLocalCaptureCfg->IsEnableCapture());
    UpdateSnapshotTemplateName();
    TemplateStore()->SetTemplateMap(CScheduleDbMgr::SnapshotSchedule, OxelGUIToolkit::WeekSchedule());
    OxelGUIToolkit::WeekSchedule week;
    m_pLocalCaptureCfg->GetScheduleTemplateData(week);
    SelectTemplate(m_pUi->m_pSnapshotScheCmb, week, m_pLocalCaptureCfg->GetTimeSlotNum(),
                   CScheduleDbMgr::SnapshotSchedule);
}

void CRecordSchedule::FillTemplateNames(QComboBox* combo, const QStringList& names)
{
    if (combo->count() > 0)
    {
        for (int i = 0; i < names.size() && i < combo->count(); ++i)
            combo->setItemText(i, names.at(i));
        if (names.size() < combo->count())
            combo->setItemText(names.size(), tr("Custom"));
        return;
    }
    for (int i = 0; i < names.size(); ++i)
        combo->insertItem(i, names.at(i), i);
    combo->addItem(tr("Custom"), kCustomTemplate);
}

void CRecordSchedule::UpdateRecordTemplateName()
{
    QStringList names = TemplateStore()->GetAllTemplateNames(CScheduleDbMgr::RecordSchedule);
    FillTemplateNames(m_pUi->m_pComboBoxRecordSchedule, names);
    FillTemplateNames(m_pUi->m_pComboBoxNVRSchedule, names);
}

void CRecordSchedule::UpdateSnapshotTemplateName()
{
    FillTemplateNames(m_pUi->m_pSnapshotScheCmb,
                      TemplateStore()->GetAllTemplateNames(CScheduleDbMgr::SnapshotSchedule));
}

void CRecordSchedule::OnTreeIndexChanged(const QModelIndex& index)
{
    if (!index.isValid() || index.model() == nullptr)
        return;
    QVariant id = index.data(kCameraIDRole);
    m_bRecordParamValid = true;
    emit SignalCurCameraChanged(id.isValid() ? id.toUInt() : kNoCamera);
}

void CRecordSchedule::OnCurCameraChanged(Vistrel::QID cameraID)
{
    if (m_bWorkerRunning)
    {
        m_bHeldCameraChange = true;
        m_heldCameraID = cameraID;
        return;
    }
    if (IsChanged() && m_nCurCameraID != kNoCamera && m_pLogicModel->FindCameraByCameraID(m_nCurCameraID) != nullptr)
    {
        int answer = OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Record schedule config parameters have been modified, do you want to save?"), this,
            QPixmap());
        if (answer == 1)
            OnBtnSaveClicked();
    }
    Clear();
    m_nCurCameraID = kNoCamera;
    if (cameraID == kNoCamera)
    {
        m_pCurCamera = nullptr;
        SetConfigable(false);
        return;
    }
    LoadCamera(cameraID);
}

void CRecordSchedule::LoadCamera(Vistrel::QID cameraID)
{
    bool right = CheckRight(406, this, Vistrel::NO_PRIVILEGE_TELL);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pUi->m_pBtnSave, m_pUi->m_pBtnCopyto, m_pUi->m_pCheckBoxDVR, m_pUi->m_pChkBoxSnapshot,
             m_pUi->m_pCheckBoxNVR, m_pUi->m_pCheckBoxPicture, m_pUi->m_pLabelPictureTip, m_pUi->m_pCheckBoxAddInfo})
        widget->setEnabled(right);
    m_pCurCamera = m_pLogicModel->FindCameraByCameraID(cameraID);
    if (m_pCurCamera == nullptr)
        return;
    m_nCurCameraID = cameraID;
    m_strCurServerGUID = m_pCurCamera->GetStorageServerGUID();
    m_strOldServerGUID = m_strCurServerGUID;
    QString name = OxelGUIToolkit::ConvertToUnicode(m_pCurCamera->GetCameraName().c_str());
    if (Load())
    {
        ShowCfg();
        if (m_nReadUserID == kLoginNotConfigurable)
        {
            SetConfigable(false);
            return;
        }
        if (m_nReadUserID == -1)
        {
            SetConfigable(false);
            ShowNotice(name + ": " + tr("Failed to connect to the device."), this);
            return;
        }
        OnEnableUseDVRChecked();
        OnEnableSnapshotChecked();
        OnEnableUseNVRChecked();
        OnEnablePictureChecked();
        OnEnableAddInfoChecked();
    }
    if (!m_listErrors.isEmpty())
        ShowNotice(name + ": " + tr("Get parameter failed.") + "\n" + m_listErrors.join("\n"), this);
}

void CRecordSchedule::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int)
{
    QVariant id = m_pLogicModel->index(first, 0, parent).data(kCameraIDRole);
    if (id.isValid() && id.toUInt() != kNoCamera && id.toUInt() == m_nCurCameraID)
        m_nCurCameraID = kNoCamera;
    if (m_pProxyModel != nullptr)
        m_pUi->m_pTreeViewWidget->SetCurrentGroupViewIndex(m_pProxyModel->index(0, 0));
}

void CRecordSchedule::OnUpdateTempName(CScheduleDbMgr::ScheduleType type)
{
    if (type == CScheduleDbMgr::SnapshotSchedule)
        UpdateSnapshotTemplateName();
    else if (type == CScheduleDbMgr::RecordSchedule)
        UpdateRecordTemplateName();
}

void CRecordSchedule::OnEditRecordTemplate()
{
    int type = CurrentData(m_pUi->m_pComboBoxRecordSchedule);
    if (type == kCustomTemplate && sender() == m_pUi->m_pBtnTemplateDVRRecord)
        type = 0;
    m_pScheduleTemplate->ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, type, m_bHolidayEnable,
                                                 m_pLocalRecordCfg->GetTimeSlotNum());
}

void CRecordSchedule::OnEditSnapshotTemplate()
{
    int type = CurrentData(m_pUi->m_pSnapshotScheCmb);
    if (type == kCustomTemplate && sender() == m_pUi->m_pBtnTemplateDVRSnapshot)
        type = 0;
    m_pScheduleTemplate->ShowScheduleTemplateDlg(CScheduleDbMgr::SnapshotSchedule, type,
                                                 HolidayOf(CScheduleDbMgr::SnapshotSchedule),
                                                 m_pLocalCaptureCfg->GetTimeSlotNum());
}

void CRecordSchedule::OnEditNVRRecordTemplate()
{
    int type = CurrentData(m_pUi->m_pComboBoxNVRSchedule);
    if (type == kCustomTemplate)
    {
        if (sender() == m_pUi->m_pBtnTemplateNVRRecord)
            type = 0;
        else
            m_pScheduleTemplate->UseCustomTemplate(
                TemplateStore()->m_templateMaps.value(CScheduleDbMgr::StorageServerRecordSchedule));
    }
    m_pScheduleTemplate->ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, type, false,
                                                 m_pLocalRecordCfg->GetTimeSlotNum());
}

void CRecordSchedule::OnDVRRecordScheduleComboBoxIndexChanged(int index)
{
    if (m_pUi->m_pComboBoxRecordSchedule->itemData(index, Qt::UserRole).toInt() == kCustomTemplate)
        OnEditRecordTemplate();
}

void CRecordSchedule::OnSnapshotScheduleComboBoxIndexChanged(int index)
{
    if (m_pUi->m_pSnapshotScheCmb->itemData(index, Qt::UserRole).toInt() == kCustomTemplate)
        OnEditSnapshotTemplate();
}

void CRecordSchedule::OnNVRRecordScheduleComboBoxIndexChanged(int index)
{
    if (m_pUi->m_pComboBoxNVRSchedule->itemData(index, Qt::UserRole).toInt() == kCustomTemplate)
        OnEditNVRRecordTemplate();
}

void CRecordSchedule::OnEnableUseDVRChecked()
{
    bool enable = m_pUi->m_pCheckBoxDVR->isChecked() && m_bHasRight;
    m_pUi->m_pLabelDVRRecord->setEnabled(enable);
    m_pUi->m_pComboBoxRecordSchedule->setEnabled(enable);
    m_pUi->m_pBtnTemplateDVRRecord->setEnabled(enable);
    m_pUi->m_pBtnDVRRecordAdvance->setEnabled(enable);
}

void CRecordSchedule::OnEnableSnapshotChecked()
{
    bool enable = m_pUi->m_pChkBoxSnapshot->isChecked() && m_bHasRight;
    m_pUi->m_pLabelSnapshot->setEnabled(enable);
    m_pUi->m_pSnapshotScheCmb->setEnabled(enable);
    m_pUi->m_pBtnTemplateDVRSnapshot->setEnabled(enable);
    m_pUi->m_pBtnSnapshotAdvance->setEnabled(enable && m_pLocalCaptureCfg->IsSupportParameterCfg());
}

void CRecordSchedule::OnDVRRecordAdvance()
{
    m_pLocalRecordCfg->AdvanceParamCfg(this);
}

void CRecordSchedule::OnSnapshotAdvance()
{
    m_pLocalCaptureCfg->AdvanceParamCfg(m_stCameraParam.stCamera, this);
}

void CRecordSchedule::OnSupportDeviceTypeUpdated()
{
    if (m_bWorkerRunning)
    {
        m_bHeldTypeUpdate = true;
        return;
    }
    if (CPublicClientController* facade = Facade())
    {
        std::list<tessel::Device::DeviceCategory> types;
        facade->GetSupportDeviceTypeList(types);
        m_bSupportServer =
            std::find(types.begin(), types.end(), static_cast<tessel::Device::DeviceCategory>(2)) != types.end();
    }
    m_pUi->m_pWidgetServerRecord->setVisible(m_bSupportServer);
    UpdateAfterSwitchUser();
}

void CRecordSchedule::OnAlarmCameraTreeSelection(unsigned int cameraID)
{
    if (m_bWorkerRunning)
    {
        m_bHeldAlarmSelection = true;
        m_heldAlarmCameraID = cameraID;
        return;
    }
    QModelIndex index = m_pLogicModel->GetCameraIndexByCameraID(cameraID);
    if (!index.isValid() || m_pProxyModel == nullptr)
        return;
    QModelIndex shown = m_pProxyModel->mapFromSource(index);
    disconnect(this, &CRecordSchedule::SignalCurCameraChanged, this, &CRecordSchedule::OnCurCameraChanged);
    m_pUi->m_pTreeViewWidget->SetCurrentGroupViewIndex(shown);
    connect(this, &CRecordSchedule::SignalCurCameraChanged, this, &CRecordSchedule::OnCurCameraChanged,
            Qt::QueuedConnection);
    emit SignalCurCameraChanged(cameraID);
}

void CRecordSchedule::OnRemoteCfg()
{
    CPublicClientController* facade = Facade();
    if (m_pCurCamera == nullptr || facade == nullptr)
        return;
    facade->SetRemoteLocateToNode(1, 2);
    facade->ShowRemoteConfig(m_pCurCamera->GetDeviceGUID(), this, m_pCurCamera->GetChannelNo(), false, false);
}

void CRecordSchedule::RunWorker(void (CRecordSchedule::*worker)())
{
    {
        QScopedValueRollback<bool> running(m_bWorkerRunning, true);
        OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
            this, worker, DialogParent(), QString::fromLatin1(kLoading), tr("Processing..."));
    }
    // What arrived meanwhile runs after the caller has finished with this worker's results.
    QMetaObject::invokeMethod(
        this, [this] { RunHeldEvents(); }, Qt::QueuedConnection);
}

void CRecordSchedule::RunHeldEvents()
{
    if (m_bWorkerRunning)
        return;
    // Latest of each kind, in the order they would change the page least: types, then the camera.
    if (m_bHeldTypeUpdate)
    {
        m_bHeldTypeUpdate = false;
        OnSupportDeviceTypeUpdated();
    }
    if (m_bHeldAlarmSelection)
    {
        m_bHeldAlarmSelection = false;
        m_bHeldCameraChange = false;
        OnAlarmCameraTreeSelection(m_heldAlarmCameraID);
    }
    else if (m_bHeldCameraChange)
    {
        m_bHeldCameraChange = false;
        emit SignalCurCameraChanged(m_heldCameraID);
    }
}

bool CRecordSchedule::FindCurrentCameraAgain()
{
    tessel::ICamera* camera =
        m_nCurCameraID == kNoCamera ? nullptr : m_pLogicModel->FindCameraByCameraID(m_nCurCameraID);
    if (camera == nullptr)
    {
        m_pCurCamera = nullptr;
        m_nCurCameraID = kNoCamera;
        Clear();
        SetConfigable(false);
        return false;
    }
    m_pCurCamera = camera;
    return true;
}
} // namespace Tessel
