// The storage-server block of the recording schedule page.
#include "ui/RecordSchedule/DeviceManagementDialog.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ServerRecordCfg.h"
#include "ui_RecordSchedule.h"

#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>

#include <cstring>

namespace Tessel
{
namespace
{
// Item role under which a row of the server combo box holds its GUID. Reading the chosen row and
// finding the row of a known GUID both go through it, so the code that fills the box has to use
// the same role.
constexpr int kServerGUIDRole = 715;
constexpr int kServerManageRight = 300;
constexpr int kServerQuotaRight = 101;

// Can give null, and the callers test for it: the state handlers then disable the management
// button, and the click handlers return without doing anything.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// An empty GUID counts as not found and skips the lookup, so callers can pass the current GUID
// without checking for a selection first. Use the server structure only after a true result.
bool FindServer(const std::string& guid, tessel::AbstractNorvDeviceStruct& server)
{
    return !guid.empty() &&
           Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, guid);
}
} // namespace

// Takes the row from the combo box and ignores the argument. The user ID, the GUID and both server
// kind flags have to be set before the OnEnable handlers and ShowQuotaLabels run, because those
// decide from these members. With no row, or a server that is not found, the ID stays -1 and the
// recording controls end up disabled.
void CRecordSchedule::OnStorageServerChanged(int)
{
    m_nServerUserID = -1;
    m_strCurServerGUID.clear();
    const int row = m_pUi->m_pComboBoxNVR->currentIndex();
    if (row >= 0)
    {
        m_strCurServerGUID = m_pUi->m_pComboBoxNVR->itemData(row, kServerGUIDRole).toString().toStdString();
    }
    m_bIsCVR = m_pServerRecordCfg->IsCVR(m_strCurServerGUID);
    m_bIs256NVR = m_pServerRecordCfg->Is256NVR(m_strCurServerGUID);
    // The disk list is rebuilt just for a CVR server; for other servers the box is hidden with
    // whatever it last held.
    if (m_bIsCVR)
    {
        GetCVRRelatedHD();
    }
    m_pUi->m_pLabelRelatedHD->setVisible(m_bIsCVR);
    m_pUi->m_pComboBoxRelatedHD->setVisible(m_bIsCVR);

    tessel::AbstractNorvDeviceStruct server;
    if (FindServer(m_strCurServerGUID, server))
    {
        m_nServerUserID = server.iUserID;
    }
    OnEnableUseNVRChecked();
    OnEnablePictureChecked();
    OnEnableAddInfoChecked();
    ShowQuotaLabels();
}

// Without a known server the ratios show as 0%. Otherwise they are taken from m_stQuotaCfg
// straight after RunWorker returns, so the read has to be complete by then. A ratio of 70 gives
// the caption followed by ":70%", since %1 is replaced and the last percent sign stays.
void CRecordSchedule::ShowQuotaLabels()
{
    m_pUi->m_pLabelStorageQuota->setText(tr("Storage Quota") + QStringLiteral(":"));
    int record = 0;
    int picture = 0;
    int addInfo = 0;
    if (m_nServerUserID != -1)
    {
        RunWorker(&CRecordSchedule::GetServerQuotaCfg);
        record = m_stQuotaCfg.struRecordQuota.byQuotaRatio;
        picture = m_stQuotaCfg.struPicQuota.byQuotaRatio;
        addInfo = m_stQuotaCfg.struAddInfoQuota.byQuotaRatio;
    }
    m_pUi->m_pLabelRecordQuota->setText(tr("Quota Ratio For Record") + QStringLiteral(":%1%").arg(record));
    m_pUi->m_pLabelPicQuota->setText(tr("Quota Ratio For Picture") + QStringLiteral(":%1%").arg(picture));
    m_pUi->m_pLabelAddInfoQuota->setText(tr("Quota Ratio For AddInfo") + QStringLiteral(":%1%").arg(addInfo));
    // The ratios follow their captions: the column grows to the longest, so none is cut.
    for (QLabel* quota : {m_pUi->m_pLabelRecordQuota, m_pUi->m_pLabelPicQuota, m_pUi->m_pLabelAddInfoQuota})
    {
        quota->setMinimumWidth(quota->sizeHint().width());
    }
}

void CRecordSchedule::GetServerQuotaCfg()
{
    // A failed read leaves zeroes, shown as 0%.
    std::memset(&m_stQuotaCfg, 0, sizeof(m_stQuotaCfg));
    m_pServerRecordCfg->GetQuotaCfg(m_nServerUserID, &m_stQuotaCfg);
}

void CRecordSchedule::SetNVRRecordSchedule()
{
    if (!m_bSupportServer)
    {
        return;
    }
    if (!m_strCurServerGUID.empty())
    {
        m_pUi->m_pComboBoxNVR->setCurrentIndex(
            m_pUi->m_pComboBoxNVR->findData(QString::fromStdString(m_strCurServerGUID), kServerGUIDRole));
    }
    // The read stands first in the condition, so it runs even when no server is chosen, but its
    // failure is listed as an error only when one is. The controls below are filled from
    // m_pServerRecordCfg either way, so they must come after it.
    if (!m_pServerRecordCfg->GetChannelRecordParameter(m_stCameraParam) && !m_strCurServerGUID.empty())
    {
        m_listErrors.append(tr("Storage server") + QStringLiteral(": ") + m_pServerRecordCfg->m_strErrorInfo);
    }
    m_pUi->m_pCheckBoxNVR->setChecked(m_pServerRecordCfg->IsEnableRecord());
    m_pUi->m_pCheckBoxPicture->setChecked(m_pServerRecordCfg->IsEnablePicture());
    const bool addInfo = CRecordScheduleParameter::Instance()->bSupportAddInfo(m_stCameraParam.stCamera.iUserID,
                                                                               m_stCameraParam.stCamera.iChannelNo);
    m_pUi->m_pBtnVcaResCfg->setEnabled(addInfo);
    m_pUi->m_pCheckBoxAddInfo->setEnabled(addInfo);
    m_pUi->m_pCheckBoxAddInfo->setChecked(m_pServerRecordCfg->IsEnableAddInfo());

    UpdateRecordTemplateName();
    // Drops the custom week kept under this key, so that one from an earlier fill is not left
    // behind when SelectTemplate gets the week just read.
    CScheduleDbMgr::Instance()->SetTemplateMap(CScheduleDbMgr::StorageServerRecordSchedule, {});
    OxelGUIToolkit::WeekSchedule week;
    m_pServerRecordCfg->GetScheduleTemplateData(week);
    SelectTemplate(m_pUi->m_pComboBoxNVRSchedule, week, m_pLocalRecordCfg->GetTimeSlotNum(),
                   CScheduleDbMgr::StorageServerRecordSchedule);

    if (m_bIsCVR)
    {
        const int disk = m_pServerRecordCfg->GetCVRRelatedHDNo();
        // A disk of -1 selects row 0, the "not set" entry. Other disks are looked up by item data,
        // not by caption; one missing from the list gives row -1 and leaves the selection as it
        // is.
        const int row = disk == -1 ? 0 : m_pUi->m_pComboBoxRelatedHD->findData(disk);
        if (row >= 0)
        {
            m_pUi->m_pComboBoxRelatedHD->setCurrentIndex(row);
        }
    }
}

void CRecordSchedule::GetCVRRelatedHD()
{
    if (!m_bSupportServer)
    {
        return;
    }
    QComboBox* disks = m_pUi->m_pComboBoxRelatedHD;
    // Clearing and refilling the box moves its current index, which would run OnRelateHDChanged
    // and overwrite m_iRelatedHDNo with -1. The signal stays cut until the list is complete.
    disconnect(disks, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CRecordSchedule::OnRelateHDChanged);
    disks->clear();
    disks->addItem(tr("not set"), -1);
    for (int disk : m_pServerRecordCfg->GetCVRHDNoList(m_strCurServerGUID))
    {
        // Captions count from 1 while the item data keeps the number from 0 that the configuration
        // uses: disk 0 is shown as 1.
        disks->addItem(QString::number(disk + 1), disk);
    }
    connect(disks, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CRecordSchedule::OnRelateHDChanged,
            Qt::UniqueConnection);
}

void CRecordSchedule::OnRelateHDChanged()
{
    const int row = m_pUi->m_pComboBoxRelatedHD->currentIndex();
    // Row 0 is the "not set" entry and row -1 means no selection; both store -1.
    m_pServerRecordCfg->m_iRelatedHDNo = row < 1 ? -1 : m_pUi->m_pComboBoxRelatedHD->currentData().toInt();
}

void CRecordSchedule::OnEnableUseNVRChecked()
{
    CPublicClientController* facade = Facade();
    m_pUi->m_pBtnNVRMgr->setEnabled(
        facade && facade->CheckOtherOperRight(kServerManageRight, this, Vistrel::NO_PRIVILEGE_SILENT));
    const bool ready = m_bHasRight && m_nServerUserID != -1;
    m_pUi->m_pLabelNVRRecord->setEnabled(ready);
    m_pUi->m_pBtnServerRecordAdvance->setEnabled(ready);
    m_pUi->m_pCheckBoxNVR->setEnabled(ready);
    if (m_bIsCVR)
    {
        m_pUi->m_pLabelRelatedHD->setEnabled(ready);
        m_pUi->m_pComboBoxRelatedHD->setEnabled(ready);
    }
    // Has to come last: it reads whether the check box is enabled, which was settled above, and it
    // decides the final state of the advanced button.
    OnEnableNVRChecked();
}

void CRecordSchedule::OnEnableNVRChecked()
{
    const bool ready = m_bHasRight && m_nServerUserID != -1;
    // Qt also reports a widget as disabled while its parent is, so the template controls follow
    // the state the user really sees.
    const bool enabled = ready && m_pUi->m_pCheckBoxNVR->isChecked() && m_pUi->m_pCheckBoxNVR->isEnabled();
    m_pUi->m_pComboBoxNVRSchedule->setEnabled(enabled);
    m_pUi->m_pBtnTemplateNVRRecord->setEnabled(enabled);
    m_pUi->m_pBtnServerRecordAdvance->setEnabled(enabled);
}

void CRecordSchedule::OnEnablePictureChecked()
{
    CPublicClientController* facade = Facade();
    m_pUi->m_pBtnNVRMgr->setEnabled(
        facade && facade->CheckOtherOperRight(kServerManageRight, this, Vistrel::NO_PRIVILEGE_SILENT));
    const bool enabled = m_bHasRight && m_nServerUserID != -1 && !m_bIsCVR && !m_bIs256NVR;
    m_pUi->m_pCheckBoxPicture->setEnabled(enabled);
    m_pUi->m_pLabelPictureTip->setEnabled(enabled);
    m_pUi->m_pBtnQuotaCfg->setEnabled(enabled);
    if (!enabled)
    {
        // Takes the tick away too, so that one set for another server does not survive a switch to
        // a CVR or 256 server, where the box can no longer be changed.
        m_pUi->m_pCheckBoxPicture->setChecked(false);
    }
}

void CRecordSchedule::OnEnableAddInfoChecked()
{
    CPublicClientController* facade = Facade();
    m_pUi->m_pBtnNVRMgr->setEnabled(
        facade && facade->CheckOtherOperRight(kServerManageRight, this, Vistrel::NO_PRIVILEGE_SILENT));
    // The same conditions as for pictures, plus support by the camera's own channel, so the result
    // can change with the camera while the server stays the same.
    const bool enabled = m_bHasRight && m_nServerUserID != -1 && !m_bIsCVR && !m_bIs256NVR &&
                         CRecordScheduleParameter::Instance()->bSupportAddInfo(m_stCameraParam.stCamera.iUserID,
                                                                               m_stCameraParam.stCamera.iChannelNo);
    m_pUi->m_pCheckBoxAddInfo->setEnabled(enabled);
    m_pUi->m_pBtnVcaResCfg->setEnabled(enabled);
    if (!enabled)
    {
        m_pUi->m_pCheckBoxAddInfo->setChecked(false);
    }
}

void CRecordSchedule::OnBtnNVRMgrClick()
{
    // The button may still be enabled from a previous operator.
    CPublicClientController* facade = Facade();
    // Unlike the silent checks that set the button state, this one uses NO_PRIVILEGE_TELL, as the
    // user has asked for the action.
    if (!facade || !facade->CheckOtherOperRight(kServerManageRight, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    CDeviceManagementDialog dialog(this);
    dialog.SetTitle(tr("Storage Server Management"));
    dialog.SetCloseBtnVisible(true);
    dialog.Init();
    dialog.setFixedSize(800, 600);
    dialog.exec();
}

void CRecordSchedule::OnServerRecordAdvance()
{
    // Advanced settings belong to the saved server. If another one is selected, the user must
    // agree to save first; an answer other than 1 leaves everything as it was.
    if (m_strOldServerGUID != m_strCurServerGUID)
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"),
                tr("Linkage storage server has been modified. Must save to use advanced configuration. Do you want "
                   "to save?"),
                this, QPixmap()) != 1)
        {
            return;
        }
        OnBtnSaveClicked();
        // A failed save leaves the camera on its old server: its advanced settings would be the wrong ones.
        if (m_strOldServerGUID != m_strCurServerGUID)
        {
            return;
        }
    }
    m_pServerRecordCfg->AdvanceParamCfg(this);
}

void CRecordSchedule::OnQuotaConfig()
{
    tessel::AbstractNorvDeviceStruct server;
    CPublicClientController* facade = Facade();
    // The lookup is needed for the device name that the right check takes, so an unknown or
    // unselected server ends here.
    if (!facade || !FindServer(m_strCurServerGUID, server))
    {
        return;
    }
    if (!facade->CheckServerOperRight(kServerQuotaRight, "NorvDevicePlugin", m_strCurServerGUID,
                                      tessel::Device::STORAGE_SERVER, server.strDeviceName, this,
                                      Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    facade->SetRemoteLocateToNode(41, 3);
    facade->ShowRemoteConfig(m_strCurServerGUID, this, 0, false, false);
    // Reads the quota from the server again, so the labels pick up changes made in the remote
    // configuration.
    ShowQuotaLabels();
}
} // namespace Tessel
