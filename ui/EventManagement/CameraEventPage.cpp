#include "ui/EventManagement/CameraEventPage.h"

#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

namespace
{
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}
} // namespace

CCameraEventPage::CCameraEventPage(Ui::CEventManagement& form, QWidget* frame) : CBaseEventConfig(form, frame) {}

CCameraEventPage::~CCameraEventPage() = default;

Vistrel::CLogicModel* CCameraEventPage::FacadeCameraModel()
{
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
}

void CCameraEventPage::WatchCameraModel(Vistrel::CLogicModel* cameras)
{
    m_pCameraModel = cameras;
    if (m_pCameraModel != nullptr)
    {
        connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CCameraEventPage::OnRowsAboutToBeRemoved);
    }
}

void CCameraEventPage::SetUpTriggerCameraCombo(CGroupComboBox* combo)
{
    m_pTriggerCameraCombo = combo;
    m_pTriggerCameraModel = new CCombinationModelWithClearItem(this);
    if (m_pCameraModel != nullptr)
    {
        m_pTriggerCameraModel->AddModel(m_pCameraModel);
    }
    combo->SetLocationModel(m_pTriggerCameraModel);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(combo, &CGroupComboBox::SignalPressed, this, &CCameraEventPage::OnComboBoxTriggerCameraPressed);
}

tessel::ICamera* CCameraEventPage::CurrentCamera() const
{
    if (m_uiCameraID == kNoCamera || m_pCameraModel == nullptr)
    {
        return nullptr;
    }
    return m_pCameraModel->FindCameraByCameraID(m_uiCameraID);
}

bool CCameraEventPage::CurrentCameraEditable() const
{
    tessel::ICamera* camera = CurrentCamera();
    return camera != nullptr && camera->IsOnline() && camera->GetChannelType() != 2;
}

void CCameraEventPage::StartLogin(tessel::ICamera* camera)
{
    m_bWaitLogin = true;
    if (m_pLoginWaitManager == nullptr)
    {
        m_pLoginWaitManager = new Vistrel::CDeviceLoginWaitManager(this);
    }
    m_pLoginWaitManager->NoWaitLogin(camera->GetDeviceGUID());
}

void CCameraEventPage::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_pCameraModel != nullptr && m_uiCameraID != kNoCamera &&
        EventPage::RowsHoldCamera(m_pCameraModel, parent, first, last, m_uiCameraID))
    {
        ForgetRemovedCamera();
    }
}

void CCameraEventPage::ForgetRemovedCamera()
{
    m_uiCameraID = kNoCamera;
    m_pCurCamera = nullptr;
}

void CCameraEventPage::OnComboBoxTriggerCameraPressed(const QModelIndex& index)
{
    if (m_pTriggerCameraCombo != nullptr && index.data(257).toString() == QLatin1String("Clear"))
    {
        m_pTriggerCameraCombo->ClearCurrentIndex();
        m_pTriggerCameraCombo->HidePupup();
    }
}

bool CCameraEventPage::FollowEnableBox(QCheckBox* enable, QWidget* container, QWidget* sound, bool descendants)
{
    const bool enabled = m_bConfigable && enable->isChecked() && HasPermission();
    const Qt::FindChildOptions options = descendants ? Qt::FindChildrenRecursively : Qt::FindDirectChildrenOnly;
    for (QWidget* child : container->findChildren<QWidget*>(QString(), options))
    {
        if (child != sound && !(descendants && sound->isAncestorOf(child)))
        {
            child->setEnabled(enabled);
        }
    }
    return enabled;
}

bool CCameraEventPage::BeginLoad(unsigned int cameraID)
{
    Clear();
    SetConfigable(false);
    m_uiCameraID = cameraID;
    m_pCurCamera = CurrentCamera();
    return m_pCurCamera != nullptr;
}

bool CCameraEventPage::ReadLoadedCamera()
{
    m_strName = QString::fromStdString(m_pCurCamera->GetCameraName());
    m_nChannel = m_pCurCamera->GetChannelNo();
    if (m_nChannel == -1)
    {
        return false;
    }
    m_nDeviceLoginID = m_pCurCamera->GetUserID();
    if (m_nDeviceLoginID == -1)
    {
        StartLogin(m_pCurCamera);
    }
    m_bRecordUnreadable = false;
    m_bShowReadError = false;
    EventPage::RunWithWaitDialog(m_pParent, [this] { GetRemoteParameters(); });
    if (m_bShowReadError)
    {
        CPublicClientController* facade = Facade();
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            facade != nullptr ? facade->GetErrorInfoByCode(1, int(m_uiReadError)) : QString(), QString(), QString(),
            this);
    }
    return true;
}

bool CCameraEventPage::FinishLoad(int eventKind, bool supported, bool refuseWithoutLogin)
{
    m_struTrigger = tessel::TriggerActionStruct();
    m_struTriggerRead = tessel::TriggerActionStruct();
    m_pCurCamera = CurrentCamera();
    SetConfigable(true);
    // A record that could not be read is never shown as the device's, nor written back.
    const bool refused = m_nLoginID == -1 ? refuseWithoutLogin : !supported || m_bRecordUnreadable;
    if (refused)
    {
        SetConfigable(false);
        return false;
    }
    if (m_pCurCamera != nullptr && m_pCurCamera->GetEvent(m_struTrigger, tessel::Event::EventType(eventKind)))
    {
        m_struTriggerRead = m_struTrigger;
    }
    return true;
}

bool CCameraEventPage::TakeReadLogin()
{
    int login = m_nDeviceLoginID;
    bool loginFailed = false;
    if (m_bWaitLogin)
    {
        login = m_pLoginWaitManager->EmptyWaiteFunction();
        m_bWaitLogin = false;
        loginFailed = login == -1;
    }
    const int previous = m_nLoginID;
    m_nLoginID = login;
    return login != previous && !loginFailed;
}

bool CCameraEventPage::RecordComparable(bool supported) const
{
    // A record that could not be read has nothing to compare with and is never written.
    return m_uiCameraID != kNoCamera && m_nLoginID != -1 && supported && !m_bRecordUnreadable;
}

bool CCameraEventPage::CopiesOrLinkageChanged() const
{
    return !m_vecCopyCameraIDs.empty() || !EventPage::SameTriggerAction(m_struTrigger, m_struTriggerRead);
}

bool CCameraEventPage::SaveCamera(int eventKind, bool copyClientLinkage)
{
    tessel::ICamera* camera = CurrentCamera();
    if (camera == nullptr)
    {
        return false;
    }
    m_nLoginID = camera->GetUserID();
    if (m_nLoginID == -1)
    {
        StartLogin(camera);
    }
    m_struParameter = ParameterStruct();
    m_struParameter.nLoginID = m_nLoginID;
    m_struParameter.nNo = m_nChannel;
    m_struParameter.strName = m_strName;
    EventPage::CopyTargetParameters(m_pCameraModel, m_vecCopyCameraIDs, m_lstCopyParams, m_vecCopyTargetIDs);
    const unsigned int cameraID = m_uiCameraID;
    EventPage::RunWithWaitDialog(m_pParent, [this] { SaveRemoteParameters(); });
    if (!m_failed.Contains(cameraID))
    {
        camera = m_pCameraModel->FindCameraByCameraID(cameraID);
        if (camera != nullptr && !camera->SetEvent(tessel::Event::EventType(eventKind), m_struTrigger))
        {
            m_failed.AddFirst(cameraID, m_strName);
        }
    }
    if (copyClientLinkage)
    {
        CopyLocalParameters();
    }
    m_lstErrorItems = m_failed.Names();
    return true;
}

void CCameraEventPage::SaveRemoteParameters()
{
    int login = m_nLoginID;
    if (m_bWaitLogin)
    {
        login = m_pLoginWaitManager->EmptyWaiteFunction();
        m_bWaitLogin = false;
    }
    if (login == -1 || m_bRecordUnreadable)
    {
        m_failed.Add(m_uiCameraID, m_strName);
    }
    else
    {
        m_struParameter.nLoginID = login;
        if (!SaveDVRRemoteParameters(m_struParameter))
        {
            m_failed.Add(m_uiCameraID, m_strName);
        }
    }
    if (!m_lstCopyParams.isEmpty() && (m_bCopyItems[0] || m_bCopyItems[1] || m_bCopyItems[2] || m_bCopyItems[3]))
    {
        CopyRemoteParameters();
    }
}

CCameraEventPage::SaveOutcome CCameraEventPage::SaveAndReport(const QString& title, bool enabled,
                                                              bool tvWallNeedsCamera,
                                                              const std::function<void()>& keepSaved)
{
    if (CurrentCamera() == nullptr || !IsChanged())
    {
        if (!enabled || IsLinkageCamera(m_struTrigger, tvWallNeedsCamera))
        {
            EventPage::ReportSave(title, EventPage::CFailedCameras(), m_pParent);
            return SaveOutcome::Unchanged;
        }
        return SaveOutcome::Refused;
    }
    if (enabled && !IsLinkageCamera(m_struTrigger, tvWallNeedsCamera))
    {
        return SaveOutcome::Refused;
    }
    m_failed.Clear();
    m_lstErrorItems.clear();
    const unsigned int cameraID = m_uiCameraID;
    Save();
    EventPage::ReportSave(title, m_failed, m_pParent);
    if (!m_failed.Contains(cameraID))
    {
        keepSaved();
        m_struTriggerRead = m_struTrigger;
    }
    std::vector<unsigned int> logged{cameraID};
    logged.insert(logged.end(), m_vecCopyTargetIDs.begin(), m_vecCopyTargetIDs.end());
    EventPage::WriteEventConfigLogs(logged, m_failed, m_pCameraModel);
    m_vecCopyCameraIDs.clear();
    m_lstCopyParams.clear();
    m_vecCopyTargetIDs.clear();
    return SaveOutcome::Saved;
}

void CCameraEventPage::CopyToEachTarget(const std::function<bool(const ParameterStruct& target)>& copy)
{
    for (int index = 0; index < m_lstCopyParams.size(); ++index)
    {
        const ParameterStruct& target = m_lstCopyParams.at(index);
        if (target.nLoginID == -1 || !copy(target))
        {
            m_failed.Add(m_vecCopyTargetIDs[std::size_t(index)], target.strName);
        }
    }
}

bool CCameraEventPage::MayCopy(int page) const
{
    return m_ui.m_pStackedWidgetCameraEvent->currentIndex() == page && CurrentCamera() != nullptr &&
           EventPage::MayConfigureEvents(m_pParent);
}

void CCameraEventPage::ChooseCopies(int page, int copyType, bool option, bool hideOtherMakers)
{
    if (MayCopy(page))
    {
        EventPage::ChooseCopyTargets(copyType, m_strName, m_uiCameraID, m_pParent, m_bCopyItems, m_vecCopyCameraIDs,
                                     option, hideOtherMakers);
    }
}
