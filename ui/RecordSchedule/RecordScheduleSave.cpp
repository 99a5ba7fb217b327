// Saving and copying of the recording schedule page.
#include "ui/RecordSchedule/LocalCaptureCfg.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/ServerRecordCfg.h"
#include "ui_RecordSchedule.h"

#include "logical/Entity/Camera.h"
#include "logical/InterfaceSet.h"
#include "ui/Public/PublicWidget/CopytoDlg.h"
#include "ui/resources/CheckedEncodeGroupModel.h"
#include "ui/resources/GroupMgrInterface.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/EncodeLogicModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QComboBox>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "[RecordSchedule]";
constexpr int kOperateRight = 406;
constexpr int kCameraIDRole = 676;
constexpr int kFilterRole = 670;
constexpr int kSecondaryFilterRole = 719;
constexpr int kServerGUIDRole = 715;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

QString FromLocal(const std::string& text)
{
    return OxelGUIToolkit::ConvertToUnicode(text.c_str());
}

// "<source label>: <error>".
QString SourceLine(const QString& label, const QString& error)
{
    return label + QStringLiteral(": ") + error;
}

QString SaveFailureLine(const QString& sentence, const QString& sourceLine)
{
    return sentence + QStringLiteral(" ") + sourceLine;
}

// The login of the storage server with that GUID; -1 when the registry does not know it or it is logged out.
bool FindServer(const std::string& guid, tessel::AbstractNorvDeviceStruct& server)
{
    return !guid.empty() &&
           Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, guid);
}
} // namespace

void CRecordSchedule::AddSaveFailure(const QString& camera, const QString& line)
{
    m_listSaveFailures.append({camera, line});
    if (!camera.isEmpty() && !m_listFailedCameras.contains(camera))
    {
        m_listFailedCameras.append(camera);
    }
    if (!line.isEmpty())
    {
        m_listErrors.append(line);
    }
}

void CRecordSchedule::OnBtnSaveClicked()
{
    if (!m_pLogicModel)
    {
        return;
    }
    // The page may still show the controls a previous operator was allowed to use.
    CPublicClientController* facade = Facade();
    if (!facade || !facade->CheckOtherOperRight(kOperateRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    m_pCurCamera = m_pLogicModel->FindCameraByCameraID(m_nCurCameraID);
    if (!m_pCurCamera)
    {
        return;
    }
    if (!(IsChanged() || IsCameraChanged() || !m_bRecordParamValid))
    {
        TLOG_INFO(kLogCategory, "No Change, Save successful.");
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Save successful."), this);
        return;
    }

    const QString cameraName = FromLocal(m_pCurCamera->GetCameraName());
    const tessel::CameraStruct cameraRecord = m_pCurCamera->ToStruct();
    m_listFailedCameras.clear();
    m_listErrors.clear();
    m_listSaveFailures.clear();
    Save();

    auto* information = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    bool copyFailed = false;
    if (m_listSaveFailures.isEmpty())
    {
        information->ShowInformationAtScreenRightBottom(tr("Save successful."), this);
    }
    else
    {
        // Each camera's failures under its name, then the copy failures, which name no camera.
        QString message = tr("Save failed! Failed camera list:");
        for (const SaveFailure& failure : m_listSaveFailures)
        {
            if (!failure.camera.isEmpty())
            {
                message += QStringLiteral("\n") + failure.camera;
                if (!failure.line.isEmpty())
                {
                    message += QStringLiteral(": ") + failure.line;
                }
            }
        }
        for (const SaveFailure& failure : m_listSaveFailures)
        {
            if (failure.camera.isEmpty())
            {
                message += QStringLiteral("\n") + failure.line;
                copyFailed = true;
            }
        }
        information->ShowInfoAtRightBottomANDAddEvent(message, this);
    }

    if (!m_listFailedCameras.contains(cameraName))
    {
        if (facade)
        {
            facade->WriteRecordConfigLog(cameraRecord);
        }
        // A failed save keeps the storage-server change pending for the next one.
        if (m_strOldServerGUID != m_strCurServerGUID)
        {
            m_strOldServerGUID = m_strCurServerGUID;
            SetNVRRecordSchedule();
        }
    }
    if (!copyFailed)
    {
        for (const CameraParameterStruct& target : m_listCopyParams)
        {
            if (!m_listFailedCameras.contains(FromLocal(target.stCamera.strCameraName)) && facade)
            {
                facade->WriteRecordConfigLog(target.stCamera);
            }
        }
    }
    if (m_pLocalRecordCfg->IsNeedReboot())
    {
        m_pLocalRecordCfg->ClearNeedRebootList();
    }
}

bool CRecordSchedule::Save()
{
    if (!m_pCurCamera)
    {
        return false;
    }
    m_nReadUserID = m_pCurCamera->GetUserID();
    if (m_nReadUserID == -1)
    {
        m_bWaitDeviceLogin = true;
        if (!m_pDeviceLoginWait)
        {
            m_pDeviceLoginWait = new Vistrel::CDeviceLoginWaitManager(this);
        }
        m_pDeviceLoginWait->NoWaitLogin(m_pCurCamera->GetDeviceGUID());
    }

    tessel::AbstractNorvDeviceStruct server;
    const bool serverKnown = FindServer(m_strCurServerGUID, server);
    if (m_strOldServerGUID != m_strCurServerGUID)
    {
        m_nServerUserID = -1;
        if (serverKnown)
        {
            m_nServerUserID = server.iUserID;
            if (m_nServerUserID == -1)
            {
                m_bWaitServerLogin = true;
                if (!m_pServerLoginWait)
                {
                    m_pServerLoginWait = new Vistrel::CDeviceLoginWaitManager(this);
                }
                m_pServerLoginWait->NoWaitLogin(server.strDeviceGUID);
            }
        }
    }
    if (serverKnown && server.iUserID == -1)
    {
        m_bWaitSaveServerLogin = true;
        if (!m_pSaveServerLoginWait)
        {
            m_pSaveServerLoginWait = new Vistrel::CDeviceLoginWaitManager(this);
        }
        m_pSaveServerLoginWait->NoWaitLogin(server.strDeviceGUID);
    }

    m_listCopyParams.clear();
    m_bServerSaveFailed = false;
    m_bServerCopyFailed = false;
    for (unsigned int cameraID : m_vecCopyCameraIDs)
    {
        tessel::ICamera* target = m_pLogicModel ? m_pLogicModel->FindCameraByCameraID(cameraID) : nullptr;
        if (!target)
        {
            continue;
        }
        CameraParameterStruct record;
        record.strStorageServerGUID = target->GetStorageServerGUID();
        if (!record.strStorageServerGUID.empty() && serverKnown)
        {
            record.nStorageServerUserID = server.iUserID;
        }
        FillCameraParameter(record, target);
        m_listCopyParams.append(record);
    }

    GetConfigParameters();
    RunWorker(&CRecordSchedule::SaveRemoteParameters);
    // The camera may have left the tree while the worker ran.
    FindCurrentCameraAgain();

    // The resource model learns the new storage server only after the device writes.
    auto moveToServer = [this](unsigned int cameraID)
    {
        tessel::ICamera* camera = m_pLogicModel ? m_pLogicModel->FindCameraByCameraID(cameraID) : nullptr;
        if (!camera)
        {
            return;
        }
        bool moved = false;
        if (m_pGroupMgrInterface)
        {
            Tamber::CScopedRefptr<tessel::CCamera> node =
                m_pGroupMgrInterface->FindCameraByID(cameraID, camera->GetGroupID());
            moved = node && node->SetStorageServerGUID(m_strCurServerGUID);
        }
        if (!moved)
        {
            AddSaveFailure(FromLocal(camera->GetCameraName()), QString());
        }
    };
    // A camera whose server write failed stays where the server has it.
    if (m_strOldServerGUID != m_strCurServerGUID && !m_bServerSaveFailed)
    {
        moveToServer(m_stCameraParam.stCamera.uiCameraID);
    }
    if (!m_vecCopyCameraIDs.empty())
    {
        if (m_bCopyServerRecord && !m_bServerCopyFailed)
        {
            for (unsigned int cameraID : m_vecCopyCameraIDs)
            {
                tessel::ICamera* target = m_pLogicModel ? m_pLogicModel->FindCameraByCameraID(cameraID) : nullptr;
                if (target && target->GetStorageServerGUID() != m_strCurServerGUID)
                {
                    moveToServer(cameraID);
                }
            }
        }
        m_vecCopyCameraIDs.clear();
    }
    return true;
}

void CRecordSchedule::GetConfigParameters()
{
    m_pLocalRecordCfg->SetEnableRecord(m_pUi->m_pCheckBoxDVR->isChecked());
    m_pLocalRecordCfg->SetScheduleTemplateData(ScheduleOfCombo(CScheduleDbMgr::RecordSchedule,
                                                               m_pUi->m_pComboBoxRecordSchedule->currentData().toInt(),
                                                               CScheduleDbMgr::RecordSchedule));

    m_pLocalCaptureCfg->SetEnableCapture(m_pUi->m_pChkBoxSnapshot->isChecked());
    m_pLocalCaptureCfg->SetScheduleTemplateData(ScheduleOfCombo(CScheduleDbMgr::SnapshotSchedule,
                                                                m_pUi->m_pSnapshotScheCmb->currentData().toInt(),
                                                                CScheduleDbMgr::SnapshotSchedule));

    if (!m_bSupportServer)
    {
        return;
    }
    const int row = m_pUi->m_pComboBoxNVR->currentIndex();
    m_strCurServerGUID =
        row < 0 ? std::string() : m_pUi->m_pComboBoxNVR->itemData(row, kServerGUIDRole).toString().toStdString();
    if (m_strCurServerGUID.empty())
    {
        return;
    }
    m_pServerRecordCfg->SetEnableRecord(m_pUi->m_pCheckBoxNVR->isChecked());
    m_pServerRecordCfg->SetEnablePicture(m_pUi->m_pCheckBoxPicture->isChecked());
    m_pServerRecordCfg->SetEnableAddInfo(m_pUi->m_pCheckBoxAddInfo->isChecked());
    if (m_pUi->m_pCheckBoxNVR->isChecked())
    {
        m_pServerRecordCfg->SetScheduleTemplateData(
            ScheduleOfCombo(CScheduleDbMgr::RecordSchedule, m_pUi->m_pComboBoxNVRSchedule->currentData().toInt(),
                            CScheduleDbMgr::StorageServerRecordSchedule));
    }
}

bool CRecordSchedule::IsCameraChanged()
{
    if (m_pCurCamera)
    {
        FillCameraParameter(m_stCameraParam, m_pCurCamera);
    }
    return m_pServerRecordCfg->IsCameraInfoChanged(m_stCameraParam);
}

void CRecordSchedule::SaveRemoteParameters()
{
    SaveLocalRemoteParameters();
    if (m_bWaitServerLogin)
    {
        m_nServerUserID = m_pServerLoginWait->EmptyWaiteFunction();
        m_bWaitServerLogin = false;
    }
    if (m_bWaitSaveServerLogin)
    {
        m_pSaveServerLoginWait->EmptyWaiteFunction();
        m_bWaitSaveServerLogin = false;
    }
    m_bServerSaveFailed = !m_pServerRecordCfg->SaveParameter(m_strCurServerGUID, m_stCameraParam);
    if (m_bServerSaveFailed)
    {
        AddSaveFailure(FromLocal(m_stCameraParam.stCamera.strCameraName),
                       SourceLine(tr("Storage server"), m_pServerRecordCfg->m_strErrorInfo));
    }
    if (!m_vecCopyCameraIDs.empty())
    {
        CopyRemoteParameters();
    }
}

void CRecordSchedule::SaveLocalRemoteParameters()
{
    const QString cameraName = FromLocal(m_stCameraParam.stCamera.strCameraName);
    if (m_bWaitDeviceLogin)
    {
        m_nReadUserID = m_pDeviceLoginWait->EmptyWaiteFunction();
        m_bWaitDeviceLogin = false;
    }
    if (m_nReadUserID == -1)
    {
        AddSaveFailure(cameraName, tr("Login failed!"));
        return;
    }
    // The login of the last load may be gone: write with the one this save found or obtained.
    m_stCameraParam.stCamera.iUserID = m_nReadUserID;

    // What the load could not read is not written back: the store holds zeroes for it.
    if (!m_bRecordLoaded)
    {
        AddSaveFailure(cameraName, SaveFailureLine(tr("Save DVR record parameters failed!"), m_strRecordLoadError));
        return;
    }
    if (!m_pLocalRecordCfg->SaveParameter(m_stCameraParam.stCamera))
    {
        AddSaveFailure(cameraName,
                       SaveFailureLine(tr("Save DVR record parameters failed!"),
                                       SourceLine(tr("Record Schedule"), m_pLocalRecordCfg->GetLastError())));
        m_bRecordParamValid = false;
        return;
    }
    if (!m_bSnapshotLoaded)
    {
        AddSaveFailure(cameraName, SaveFailureLine(tr("Save DVR snapshot parameters failed!"), m_strSnapshotLoadError));
        return;
    }
    if (!m_pLocalCaptureCfg->SaveParameter(m_stCameraParam.stCamera))
    {
        AddSaveFailure(cameraName,
                       SaveFailureLine(tr("Save DVR snapshot parameters failed!"),
                                       SourceLine(tr("Snapshot Schedule"), m_pLocalCaptureCfg->GetLastError())));
    }
}

void CRecordSchedule::CopyRemoteParameters()
{
    QList<tessel::CameraStruct> cameras;
    for (const CameraParameterStruct& target : m_listCopyParams)
    {
        cameras.append(target.stCamera);
    }
    if (m_bCopyRecord)
    {
        if (!m_bRecordLoaded)
        {
            AddSaveFailure(QString(), SaveFailureLine(tr("Save DVR record parameters failed!"), m_strRecordLoadError));
        }
        else if (!m_pLocalRecordCfg->CopyParameter(cameras))
        {
            AddSaveFailure(QString(),
                           SaveFailureLine(tr("Save DVR record parameters failed!"),
                                           SourceLine(tr("Record Schedule"), m_pLocalRecordCfg->GetLastError())));
        }
    }
    if (m_bCopySnapshot)
    {
        if (!m_bSnapshotLoaded)
        {
            AddSaveFailure(QString(),
                           SaveFailureLine(tr("Save DVR snapshot parameters failed!"), m_strSnapshotLoadError));
        }
        else if (!m_pLocalCaptureCfg->CopyParameter(cameras))
        {
            AddSaveFailure(QString(),
                           SaveFailureLine(tr("Save DVR snapshot parameters failed!"),
                                           SourceLine(tr("Snapshot Schedule"), m_pLocalCaptureCfg->GetLastError())));
        }
    }
    m_bServerCopyFailed =
        m_bCopyServerRecord && !m_pServerRecordCfg->CopyParameter(m_listCopyParams, m_strCurServerGUID);
    if (m_bServerCopyFailed)
    {
        AddSaveFailure(QString(),
                       SaveFailureLine(tr("Save storage server parameters failed!"),
                                       SourceLine(tr("Storage server"), m_pServerRecordCfg->m_strErrorInfo)));
    }
}

void CRecordSchedule::OnCopyto()
{
    CPublicClientController* facade = Facade();
    if (!facade || !facade->CheckOtherOperRight(kOperateRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    if (!m_pCurCamera)
    {
        return;
    }
    // The source camera is not offered.
    CCheckedEncodeGroupModel checked;
    OxelGUIToolkit::CSecondarySortFilterModel encoders;
    encoders.setDynamicSortFilter(true);
    encoders.setFilterRole(kFilterRole);
    encoders.setFilterRegExp(QStringLiteral("0"));
    encoders.SetSecondaryFilterRole(kSecondaryFilterRole);
    encoders.SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    encoders.setSourceModel(&checked);
    OxelGUIToolkit::CSortFilterModel withoutSource;
    withoutSource.setDynamicSortFilter(true);
    withoutSource.SetFilterMode(1);
    withoutSource.setFilterRole(kCameraIDRole);
    withoutSource.setFilterRegExp(QRegExp(QStringLiteral("^%1$").arg(m_pCurCamera->GetCameraID())));
    withoutSource.setSourceModel(&encoders);
    CCopytoDlg dialog(FromLocal(m_pCurCamera->GetCameraName()), this);
    QStringList items{tr("Encoder Record Schedule"), tr("Snapshot Schedule")};
    if (m_bSupportServer)
    {
        items << tr("Storage Server Record Schedule");
    }
    dialog.SetCopyItemTexts(items);

    dialog.SetCopyTreeModel(&withoutSource);

    if (dialog.exec() == 1)
    {
        const QVector<bool> kinds = dialog.GetCopyItems();
        m_bCopyRecord = kinds.value(0);
        m_bCopySnapshot = kinds.value(1);
        m_bCopyServerRecord = kinds.value(2);
        // A camera ticked in two groups is written once.
        m_vecCopyCameraIDs.clear();
        for (unsigned int cameraID : checked.GetCheckedCameras())
        {
            if (std::find(m_vecCopyCameraIDs.begin(), m_vecCopyCameraIDs.end(), cameraID) == m_vecCopyCameraIDs.end())
            {
                m_vecCopyCameraIDs.push_back(cameraID);
            }
        }
    }
}
} // namespace Tessel
