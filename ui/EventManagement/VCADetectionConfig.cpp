#include "ui/EventManagement/VCADetectionConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventAlarmDevice.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventDeviceLevel.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventPlainOutputs.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/EventAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Vistrel/LogicModel.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
constexpr int kVCAPage = 18;
constexpr int kVCAEventKind = 15;
constexpr auto kScheduleType = CScheduleDbMgr::VcaDetectionSchedule;
constexpr int kCameraIDRole = 676;
constexpr int kOutputEntries = int(std::size(tagDAXO_VCA_DETECTION_CFG_V40().dwRelAlarmOut));
constexpr int kChannelEntries = int(std::size(tagDAXO_VCA_DETECTION_CFG_V40().dwRelRecordChan));
constexpr int kRowDataRole = 256;

template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

bool Enabled(const tagDAXO_VCA_DETECTION_CFG_V40& record)
{
    return record.byEnable != 0 && (record.dwHandleType & EventPage::kHandleUpload) != 0;
}

// At most `count` entries of the device, up to the first free one.
int Scan(std::uint32_t count, int entries)
{
    return int(std::min<std::uint32_t>(count, std::uint32_t(entries)));
}

// Channel n marks position n - 1; numbers outside 1 to 512 mark nothing.
std::vector<bool> LinkedChannels(const tagDAXO_VCA_DETECTION_CFG_V40& record)
{
    std::vector<bool> linked(std::size_t(kChannelEntries), false);
    const int scan = Scan(record.dwMaxRecordChanNum, kChannelEntries);
    for (int index = 0; index < scan && record.dwRelRecordChan[index] != EventPage::kFreeEntry; ++index)
    {
        const std::uint32_t channel = record.dwRelRecordChan[index];
        if (channel >= 1 && channel <= std::uint32_t(kChannelEntries))
        {
            linked[channel - 1] = true;
        }
    }
    return linked;
}

void ClearLists(tagDAXO_VCA_DETECTION_CFG_V40& record)
{
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), EventPage::kFreeEntry);
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), EventPage::kFreeEntry);
}

} // namespace

CVCADetectionConfig::CVCADetectionConfig(Ui::CEventManagement& form, QWidget* frame)
    : CCameraEventPage(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()),
      m_pDevice(std::make_unique<EventPage::DeviceLevelData>()),
      m_pVCA(std::make_unique<tagDAXO_VCA_DETECTION_CFG_V40>()),
      m_pVCARead(std::make_unique<tagDAXO_VCA_DETECTION_CFG_V40>()),
      m_pAbility(std::make_unique<Cravel::EventAbility>(std::string()))
{
    Zero(*m_pVCA);
    ClearLists(*m_pVCA);
    Zero(*m_pVCARead);
    ClearLists(*m_pVCARead);

    WatchCameraModel(FacadeCameraModel());
    connect(m_ui.m_pcheckBox_VCADetection, &QCheckBox::stateChanged, this,
            &CVCADetectionConfig::OnVCADCheckStateChanged);

    SetUpTriggerCameraCombo(m_ui.m_pCmb_VcaDete_TriggerCamera);

    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CVCADetectionConfig::OnUpdateTempName);
    connect(m_ui.m_pBtnTemplate_VCADetection, &QPushButton::clicked, this, &CVCADetectionConfig::OnEditTemplate);
    connect(m_ui.m_pcomboBox_VCADSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CVCADetectionConfig::OnScheduleComboBoxIndexChanged);

    m_ui.m_pTableWidget_VCAD_Alarmout->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidget_VCAD_Record->SetHeaderLabel(0, tr("Channel Record Linkage"));
    m_ui.m_pTableWidget_VCAD_Other->SetHeaderLabel(0, tr("Client Action Linkage"));

    SetConfigable(false);
}

CVCADetectionConfig::~CVCADetectionConfig()
{
    delete m_pScheduleTemplate;
    m_pScheduleTemplate = nullptr;
}

bool CVCADetectionConfig::VCASupported() const
{
    return m_pAbility->stVCAException.bSupport;
}

int CVCADetectionConfig::SegmentsPerDay() const
{
    // A capability without a segment count takes the record's eight.
    const int segments = VCASupported() ? m_pAbility->stVCAException.iSegmentsPerDay : 0;
    return segments > 0 ? segments : EventPage::kSegmentsPerDay;
}

bool CVCADetectionConfig::Load(unsigned int cameraID)
{
    if (!BeginLoad(cameraID) || !ReadLoadedCamera())
    {
        return false;
    }
    *m_pVCARead = *m_pVCA;
    if (!FinishLoad(kVCAEventKind, VCASupported(), true))
    {
        return false;
    }
    ShowVCADetectionCfg();
    return true;
}

bool CVCADetectionConfig::IsChanged()
{
    if (!m_ui.m_pcheckBox_VCADetection->isEnabled() || !RecordComparable(VCASupported()))
    {
        return false;
    }
    GetConfigParameters();
    return std::memcmp(m_pVCA.get(), m_pVCARead.get(), sizeof(tagDAXO_VCA_DETECTION_CFG_V40)) != 0 ||
           CopiesOrLinkageChanged();
}

bool CVCADetectionConfig::Save()
{
    return SaveCamera(kVCAEventKind, m_bCopyItems[4] || m_bCopyItems[5]);
}

bool CVCADetectionConfig::CheckInputValid() const
{
    return true;
}

void CVCADetectionConfig::Update()
{
    // A record that could not be read stays locked: a save would have nothing to write.
    if (m_nLoginID != -1 && !m_bRecordUnreadable && CurrentCameraEditable())
    {
        SetConfigable(HasPermission());
        ShowVCADetectionCfg();
    }
}

void CVCADetectionConfig::Clear()
{
    m_ui.m_pcomboBox_VCADSchedule->clear();
    m_ui.m_pcheckBox_VCADetection->setChecked(false);
    m_ui.m_pCmb_VcaDete_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pTableWidget_VCAD_Alarmout->setRowCount(0);
    m_ui.m_pTableWidget_VCAD_Record->setRowCount(0);
    m_ui.m_pTableWidget_VCAD_Other->ClearCheckState();
    m_vecCopyCameraIDs.clear();
}

void CVCADetectionConfig::Restore()
{
    *m_pVCA = *m_pVCARead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowVCADetectionCfg();
}

void CVCADetectionConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pcheckBox_VCADetection->setEnabled(configable);
    OnVCADCheckStateChanged();
    m_bConfigable = true;
}

void CVCADetectionConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_ui.m_pComboxVCADSound, m_struTrigger.TriggerSoundID);
}

void CVCADetectionConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kVCAPage || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    SaveAndReport(tr("VCA Exception Configuration"), m_ui.m_pcheckBox_VCADetection->isChecked(),
                  m_ui.m_pTableWidget_VCAD_Other->rowCount() == 5, [this] { *m_pVCARead = *m_pVCA; });
}

void CVCADetectionConfig::OnCopyto()
{
    // The tree offers other makers' cameras too.
    ChooseCopies(kVCAPage, CEventParamCopy::Event_VCADetection, true, false);
}

void CVCADetectionConfig::GetRemoteParameters()
{
    if (TakeReadLogin())
    {
        if (!EventPage::ReadDeviceLevelData(*m_pDeviceCfg, m_nLoginID, *m_pDevice, m_uiReadError))
        {
            m_bShowReadError = true;
        }
    }
    m_pAbility = std::make_unique<Cravel::EventAbility>(std::string());
    unsigned int status = 0;
    Cravel::EventAbility::GetEventAbility(*m_pAbility, status, m_nLoginID, unsigned(m_nChannel));

    Zero(*m_pVCA);
    ClearLists(*m_pVCA);
    // The write sets the size field: a record that could not be read must not reach the device.
    if (m_pStreamCfg->GetVCADetection(m_nLoginID, m_nChannel, m_pVCA.get()) != 0 && m_nLoginID != -1)
    {
        Zero(*m_pVCA);
        ClearLists(*m_pVCA);
        m_bRecordUnreadable = true;
        m_uiReadError = DAXO_GetLastError();
        m_bShowReadError = true;
    }
}

bool CVCADetectionConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    return m_pStreamCfg->SetVCADetection(target.nLoginID, target.nNo, m_pVCA.get()) == 0;
}

void CVCADetectionConfig::GetConfigParameters()
{
    tagDAXO_VCA_DETECTION_CFG_V40& record = *m_pVCA;
    if (m_ui.m_pcheckBox_VCADetection->isChecked())
    {
        record.byEnable = 1;
        record.dwHandleType |= EventPage::kHandleUpload;
    }
    else if (Enabled(record))
    {
        record.byEnable = 0;
    }
    EventPage::ReadArmSchedule(m_ui.m_pcomboBox_VCADSchedule, kScheduleType, false, record.struAlarmSched);
    // Outputs as their 0-based row data; the entry count stays the device's.
    EventPage::TakePlainOutputs(m_ui.m_pTableWidget_VCAD_Alarmout, record.dwHandleType, record.dwRelAlarmOut,
                                m_pVCARead->dwHandleType, m_pVCARead->dwRelAlarmOut,
                                Scan(m_pVCARead->dwMaxRelAlarmOutChanNum, kOutputEntries), kOutputEntries);
    // Recording channels as 1-based numbers; with none ticked, a read list that names none goes back as read.
    const int ticked =
        EventPage::PlainListFromTable(m_ui.m_pTableWidget_VCAD_Record, record.dwRelRecordChan, kChannelEntries);
    for (int index = 0; index < ticked; ++index)
    {
        ++record.dwRelRecordChan[index];
    }
    const std::vector<bool> readChannels = LinkedChannels(*m_pVCARead);
    if (ticked == 0 && std::find(readChannels.begin(), readChannels.end(), true) == readChannels.end())
    {
        std::copy(std::begin(m_pVCARead->dwRelRecordChan), std::end(m_pVCARead->dwRelRecordChan),
                  record.dwRelRecordChan);
    }
    EventPage::ReadClientActions(m_ui.m_pTableWidget_VCAD_Other, m_ui.m_pComboxVCADSound,
                                 m_ui.m_pCmb_VcaDete_TriggerCamera, m_struTrigger);
}

void CVCADetectionConfig::CopyLocalParameters()
{
    EventPage::CopyClientLinkage(m_vecCopyTargetIDs, kVCAEventKind, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5],
                                 m_pCameraModel, m_failed);
}

void CVCADetectionConfig::CopyRemoteParameters()
{
    auto record = std::make_unique<tagDAXO_VCA_DETECTION_CFG_V40>();
    CopyToEachTarget(
        [&](const ParameterStruct& target)
        {
            Zero(*record);
            ClearLists(*record);
            if (m_pStreamCfg->GetVCADetection(target.nLoginID, target.nNo, record.get()) != 0)
            {
                return false;
            }
            if (m_bCopyItems[0])
            {
                record->byEnable = m_pVCA->byEnable;
                if (record->byEnable != 0)
                {
                    record->dwHandleType |= EventPage::kHandleUpload;
                }
            }
            if (m_bCopyItems[1])
            {
                std::memcpy(record->struAlarmSched, m_pVCA->struAlarmSched, sizeof(record->struAlarmSched));
            }
            return m_pStreamCfg->SetVCADetection(target.nLoginID, target.nNo, record.get()) == 0;
        });
}

void CVCADetectionConfig::ShowVCADetectionCfg()
{
    m_ui.m_pcheckBox_VCADetection->setChecked(Enabled(*m_pVCA));
    m_ui.m_pCmb_VcaDete_TriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_ui.m_pCmb_VcaDete_TriggerCamera, m_struTrigger.TriggerCameraID);
    SetArmSchedule();
    SetTriggerAlarmOut();
    SetTriggerChanRecord();
    SetOtherLinkage();
}

void CVCADetectionConfig::OnVCADCheckStateChanged()
{
    FollowEnableBox(m_ui.m_pcheckBox_VCADetection, m_ui.m_pFrameContainer_VCAD, m_ui.m_pComboxVCADSound, true);
}

void CVCADetectionConfig::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid())
    {
        return;
    }
    const QAbstractItemModel* model = parent.model();
    for (int row = first; row <= last && m_uiCameraID != kNoCamera; ++row)
    {
        const QVariant id = model->index(row, 0, parent).data(kCameraIDRole);
        if (id.isValid() && id.toUInt() == m_uiCameraID)
        {
            m_uiCameraID = kNoCamera;
            m_pCurCamera = nullptr;
        }
    }
}

void CVCADetectionConfig::SetTriggerAlarmOut()
{
    const std::vector<bool> linked = EventPage::MarkPlainList(
        m_pVCA->dwRelAlarmOut, Scan(m_pVCA->dwMaxRelAlarmOutChanNum, kOutputEntries), std::size_t(kOutputEntries));
    EventPage::FillAlarmOutTable(m_ui.m_pTableWidget_VCAD_Alarmout, m_pDevice->Linkage(), linked,
                                 (m_pVCA->dwHandleType & EventPage::kHandleAlarmOut) != 0);
}

void CVCADetectionConfig::SetTriggerChanRecord()
{
    // The analog rows' data is their row number.
    const std::vector<bool> linked = LinkedChannels(*m_pVCA);
    EventPage::DeviceLinkage device = m_pDevice->Linkage();
    device.pLocalOutputs = nullptr;
    device.pIPOutputs = nullptr;
    CCheckTableWidget* table = m_ui.m_pTableWidget_VCAD_Record;
    EventPage::FillRecordTable(table, device, linked);
    const int analog = std::min(m_pDevice->struDevice.ChanNum(), table->rowCount());
    for (int row = 0; row < analog; ++row)
    {
        table->SetUserDefineData(row, 0, row, kRowDataRole);
        table->SetCheckState(row, 0, row < kChannelEntries && linked[std::size_t(row)]);
    }
}

void CVCADetectionConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_ui.m_pTableWidget_VCAD_Other, m_ui.m_pComboxVCADSound, m_struTrigger);
}

void CVCADetectionConfig::SetArmSchedule()
{
    EventPage::ShowArmSchedule(m_ui.m_pcomboBox_VCADSchedule, kScheduleType, m_pVCA->struAlarmSched, SegmentsPerDay());
}

void CVCADetectionConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_ui.m_pcomboBox_VCADSchedule, kScheduleType);
}

void CVCADetectionConfig::OnEditTemplate()
{
    int chosen = m_ui.m_pcomboBox_VCADSchedule->currentData().toInt();
    if (chosen == EventPage::kCustomSchedule && sender() == m_ui.m_pBtnTemplate_VCADetection)
    {
        chosen = 0;
    }
    m_pScheduleTemplate->ShowScheduleTemplateDlg(kScheduleType, chosen, false, SegmentsPerDay());
}

void CVCADetectionConfig::OnScheduleComboBoxIndexChanged(int index)
{
    if (m_ui.m_pcomboBox_VCADSchedule->itemData(index).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

void CVCADetectionConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType /*type*/)
{
    UpdateTemplateName();
}
