#include "ui/EventManagement/DefocusEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CameraGroupRead.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventDeviceLevel.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include "controller/Plugin/PluginManager.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/EventAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/Slider.h>
#include <Tamber/Singleton.h>
#include <Vistrel/EncodeLogicModel.h>

#include <QtCore/QDebug>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <cstring>
#include <new>

namespace
{
constexpr int kDefocusPage = 5;
constexpr int kDefocusEventKind = 103;

void ClearOutputs(tagDAXO_VCA_DEFOCUSPARAM& record)
{
    record.dwRelAlarmOutChanNum = 0;
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), EventPage::kFreeEntry);
}

tagDAXO_VCA_DEFOCUSPARAM EmptyDefocusRecord()
{
    tagDAXO_VCA_DEFOCUSPARAM record;
    std::memset(&record, 0, sizeof(record));
    ClearOutputs(record);
    return record;
}

bool SameRecords(const std::vector<tagDAXO_VCA_DEFOCUSPARAM>& working,
                 const std::vector<tagDAXO_VCA_DEFOCUSPARAM>& read)
{
    if (working.size() != read.size())
    {
        return false;
    }
    for (std::size_t group = 0; group < working.size(); ++group)
    {
        if (std::memcmp(&working[group], &read[group], sizeof(tagDAXO_VCA_DEFOCUSPARAM)) != 0)
        {
            return false;
        }
    }
    return true;
}

// Marks of a record's output lists as row flags: number n marks output n - 1.
std::vector<bool> LinkedOutputs(const std::vector<tagDAXO_VCA_DEFOCUSPARAM>& groups, int count)
{
    std::vector<bool> linked(EventPage::kOutputFlags, false);
    for (int group = 0; group < count && group < int(groups.size()); ++group)
    {
        EventPage::MarkLinked(linked, groups[std::size_t(group)].dwRelAlarmOut);
    }
    return linked;
}
} // namespace

CDefocusEventConfig::CDefocusEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CCameraEventPage(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()),
      m_pDevice(std::make_unique<EventPage::DeviceLevelData>()),
      m_pAbility(std::make_unique<Cravel::EventAbility>(std::string()))
{
    m_struDefocus = EmptyDefocusRecord();
    std::memset(&m_struDefocusRead, 0, sizeof(m_struDefocusRead));

    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.bResourceFolder = false;
    param.bCamera = true;
    // The page keeps a camera model of its own rather than the facade's.
    WatchCameraModel(
        new Vistrel::CEncodeLogicModel(plugins != nullptr ? plugins->GetIGroupManager() : nullptr, this, param));
    connect(m_ui.m_pcheckBox_Defocus, &QCheckBox::stateChanged, this, &CDefocusEventConfig::OnDefocusCheckStateChanged);

    SetUpTriggerCameraCombo(m_ui.m_pCmb_Defocus_TriggerCamera);

    m_ui.m_pTableWidgetDefocusAOut->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidgetDefocusOther->SetHeaderLabel(0, tr("Client Action Linkage"));

    SetConfigable(false);
}

CDefocusEventConfig::~CDefocusEventConfig() = default;

bool CDefocusEventConfig::DefocusSupported() const
{
    return m_pAbility->stDefocus.bSupport;
}

int CDefocusEventConfig::GroupsOf(const tagDAXO_VCA_DEFOCUSPARAM& record) const
{
    return EventPage::OutputGroups(record, m_pDevice->LocalOutputs());
}

bool CDefocusEventConfig::Load(unsigned int cameraID)
{
    if (!BeginLoad(cameraID) || !ReadLoadedCamera())
    {
        return false;
    }
    m_struDefocusRead = m_struDefocus;
    if (!FinishLoad(kDefocusEventKind, DefocusSupported()))
    {
        return false;
    }
    ShowDefocusEventCfg();
    return true;
}

bool CDefocusEventConfig::IsChanged()
{
    if (!RecordComparable(DefocusSupported()) || !CurrentCameraEditable())
    {
        return false;
    }
    GetConfigParameters();
    return !SameRecords(m_vecDefocus, m_vecDefocusRead) || CopiesOrLinkageChanged();
}

bool CDefocusEventConfig::Save()
{
    return SaveCamera(kDefocusEventKind, m_bCopyItems[4] || m_bCopyItems[5]);
}

bool CDefocusEventConfig::CheckInputValid() const
{
    return true;
}

void CDefocusEventConfig::Update()
{
    // A record that could not be read stays locked: a save would have nothing to write.
    if (m_nLoginID != -1 && DefocusSupported() && !m_bRecordUnreadable && CurrentCameraEditable())
    {
        SetConfigable(HasPermission());
        ShowDefocusEventCfg();
    }
}

void CDefocusEventConfig::Clear()
{
    // The slider keeps its value.
    m_ui.m_pcheckBox_Defocus->setChecked(false);
    m_ui.m_pCmb_Defocus_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pTableWidgetDefocusAOut->setRowCount(0);
    m_ui.m_pTableWidgetDefocusOther->ClearCheckState();
    m_vecCopyCameraIDs.clear();
}

void CDefocusEventConfig::Restore()
{
    m_struDefocus = m_struDefocusRead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowDefocusEventCfg();
}

void CDefocusEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pcheckBox_Defocus->setEnabled(configable);
    OnDefocusCheckStateChanged();
    m_bConfigable = true;
}

void CDefocusEventConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_ui.m_pComboxDefoucsSound, m_struTrigger.TriggerSoundID);
}

void CDefocusEventConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kDefocusPage || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    SaveAndReport(tr("Defocus Info Event Configuration"), m_ui.m_pcheckBox_Defocus->isChecked(),
                  m_ui.m_pTableWidgetDefocusOther->rowCount() == 5,
                  [this]
                  {
                      m_struDefocusRead = m_struDefocus;
                      m_vecDefocusRead = m_vecDefocus;
                  });
}

void CDefocusEventConfig::OnCopyto()
{
    ChooseCopies(kDefocusPage, CEventParamCopy::Event_Defocus);
}

void CDefocusEventConfig::GetRemoteParameters()
{
    if (TakeReadLogin())
    {
        if (!EventPage::ReadDeviceLevelData(*m_pDeviceCfg, m_nLoginID, *m_pDevice, m_uiReadError))
        {
            m_bShowReadError = true;
        }
    }
    else if (m_nLoginID == -1)
    {
        // A device without a login offers no outputs or channels; those of the device read before are not its own.
        m_pDevice->Clear();
    }
    m_pAbility = EventPage::ReadCameraAbility(m_nLoginID, m_nChannel);
    const auto read = [this](tagDAXO_CHANNEL_GROUP* condition, tagDAXO_VCA_DEFOCUSPARAM* record)
    { return m_pStreamCfg->GetDefocusDetection(m_nLoginID, condition, record, 1); };
    const auto groupsOf = [this](const tagDAXO_VCA_DEFOCUSPARAM& first) { return GroupsOf(first); };
    EventPage::ReadCameraGroups(m_nLoginID, m_nChannel, EmptyDefocusRecord(), read, groupsOf, m_vecDefocus,
                                m_vecDefocusRead, m_struDefocus,
                                {m_uiReadError, m_bRecordUnreadable, m_bShowReadError});
}

bool CDefocusEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    const auto write = [&](tagDAXO_CHANNEL_GROUP* condition, tagDAXO_VCA_DEFOCUSPARAM* record)
    { return m_pStreamCfg->SetDefocusDetection(target.nLoginID, condition, record, 1); };
    return EventPage::WriteGroupRecords(target.nNo, m_vecDefocus, write);
}

void CDefocusEventConfig::GetConfigParameters()
{
    EventPage::TakeEnableBox(m_ui.m_pcheckBox_Defocus->isChecked(), m_struDefocus, m_struDefocusRead);
    if (m_pAbility->stDefocus.stSensitivity.bSupport)
    {
        m_struDefocus.bySensitivity =
            EventPage::TakeSensitivity(m_ui.m_pSliderDefoucsSen->value(), m_iShownSensitivity, m_byShownSensitivity);
    }

    const int groups = std::min(GroupsOf(m_struDefocus), EventPage::kMaxOutputGroups);
    std::vector<EventPage::GroupList> lists;
    try
    {
        lists = EventPage::CheckedLists(m_ui.m_pTableWidgetDefocusAOut, groups);
    }
    catch (const std::bad_alloc&)
    {
        qDebug() << "Fialed to alloc DWORD[MAX_CHANNUM_V30]";
        return;
    }
    bool anyChecked = false;
    for (const EventPage::GroupList& list : lists)
    {
        anyChecked = anyChecked || list.dwCount != 0;
    }
    const bool keepOutputs = EventPage::TakeAlarmOutBit(
        anyChecked, m_struDefocus.dwHandleType, m_struDefocusRead.dwHandleType, m_struDefocusRead.dwRelAlarmOutChanNum);
    std::vector<tagDAXO_VCA_DEFOCUSPARAM> built;
    for (int group = 0; group < groups; ++group)
    {
        tagDAXO_VCA_DEFOCUSPARAM each = m_struDefocus;
        const tagDAXO_VCA_DEFOCUSPARAM* kept =
            group < int(m_vecDefocusRead.size()) ? &m_vecDefocusRead[std::size_t(group)] : nullptr;
        ClearOutputs(each);
        if (keepOutputs)
        {
            if (kept != nullptr)
            {
                each.dwRelAlarmOutChanNum = kept->dwRelAlarmOutChanNum;
                std::copy(std::begin(kept->dwRelAlarmOut), std::end(kept->dwRelAlarmOut), each.dwRelAlarmOut);
            }
        }
        else
        {
            each.dwRelAlarmOutChanNum = lists[std::size_t(group)].dwCount;
            std::copy(lists[std::size_t(group)].entries.begin(), lists[std::size_t(group)].entries.end(),
                      each.dwRelAlarmOut);
        }
        built.push_back(each);
    }
    if (!built.empty())
    {
        m_struDefocus = built.front();
    }
    m_vecDefocus = built;
    EventPage::ReadClientActions(m_ui.m_pTableWidgetDefocusOther, m_ui.m_pComboxDefoucsSound,
                                 m_ui.m_pCmb_Defocus_TriggerCamera, m_struTrigger);
}

void CDefocusEventConfig::CopyLocalParameters()
{
    EventPage::CopyClientLinkage(m_vecCopyTargetIDs, kDefocusEventKind, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5],
                                 m_pCameraModel, m_failed);
}

void CDefocusEventConfig::CopyRemoteParameters()
{
    CopyToEachTarget(
        [&](const ParameterStruct& target)
        {
            tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(target.nNo, 0);
            auto record = std::make_unique<tagDAXO_VCA_DEFOCUSPARAM>(EmptyDefocusRecord());
            if (m_pStreamCfg->GetDefocusDetection(target.nLoginID, &condition, record.get(), 1) != 0)
            {
                return false;
            }
            if (m_bCopyItems[0])
            {
                record->byEnable = m_struDefocus.byEnable;
                if (record->byEnable != 0)
                {
                    record->dwHandleType |= EventPage::kHandleUpload;
                }
            }
            if (m_bCopyItems[3])
            {
                record->bySensitivity = m_struDefocus.bySensitivity;
            }
            return m_pStreamCfg->SetDefocusDetection(target.nLoginID, &condition, record.get(), 1) >= 0;
        });
}

void CDefocusEventConfig::ShowDefocusEventCfg()
{
    m_ui.m_pcheckBox_Defocus->setChecked(m_struDefocus.byEnable != 0 &&
                                         (m_struDefocus.dwHandleType & EventPage::kHandleUpload) != 0);
    const Cravel::ValueRange& sensitivity = m_pAbility->stDefocus.stSensitivity;
    m_ui.m_plabelDefoucsSen->setVisible(sensitivity.bSupport);
    m_ui.m_pSliderDefoucsSen->setVisible(sensitivity.bSupport);
    m_ui.m_pSliderDefoucsSen->SetToolTipVisible(sensitivity.bSupport);
    if (sensitivity.bSupport)
    {
        m_ui.m_pSliderDefoucsSen->setRange(sensitivity.iMin, sensitivity.iMax);
        m_ui.m_pSliderDefoucsSen->setValue(m_struDefocus.bySensitivity);
        m_iShownSensitivity = m_ui.m_pSliderDefoucsSen->value();
        m_byShownSensitivity = m_struDefocus.bySensitivity;
    }
    m_ui.m_pCmb_Defocus_TriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_ui.m_pCmb_Defocus_TriggerCamera, m_struTrigger.TriggerCameraID);
    SetTriggerAlarmOut();
    SetOtherLinkage();
}

void CDefocusEventConfig::OnDefocusCheckStateChanged()
{
    FollowEnableBox(m_ui.m_pcheckBox_Defocus, m_ui.m_pFrameContainer_Defocus, m_ui.m_pComboxDefoucsSound, true);
}

void CDefocusEventConfig::SetTriggerAlarmOut()
{
    const int groups = m_struDefocus.dwMaxRelAlarmOutChanNum != 0 ? GroupsOf(m_struDefocus) : 0;
    EventPage::FillAlarmOutTable(m_ui.m_pTableWidgetDefocusAOut, m_pDevice->Linkage(),
                                 LinkedOutputs(m_vecDefocusRead, groups),
                                 (m_struDefocus.dwHandleType & EventPage::kHandleAlarmOut) != 0);
}

void CDefocusEventConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_ui.m_pTableWidgetDefocusOther, m_ui.m_pComboxDefoucsSound, m_struTrigger);
}
