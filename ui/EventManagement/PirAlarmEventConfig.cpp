#include "ui/EventManagement/PirAlarmEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/EventManagement/IPAlarmName.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/AlarmAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <Vistrel/LogicModel.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTextCodec>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kPirPage = 2;
constexpr int kPirEventKind = 12;
constexpr auto kScheduleType = CScheduleDbMgr::PirAlarmSchedule;
constexpr int kLocalOutputRecords = 96;
constexpr int kLocalOutputs = 32;
constexpr int kIPOutputs = 64;
constexpr int kChannels = 64;
constexpr int kRowDataRole = 256;
constexpr int kKelvaDeviceType = 2301;
constexpr std::size_t kNameBytes = sizeof(tagDAXO_IPC_PIR_ALARMCFG_EX::sAlarmName);
// The IP channel entries of the first group: in use when this byte of entry j (496 bytes each) is not 0.
constexpr std::size_t kIPChannelUsedAt = 19033;
constexpr std::size_t kIPChannelEntrySize = 496;

template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

QTextCodec* Gbk()
{
    return QTextCodec::codecForName("GBK");
}

// The first entry of type PIR, or -1.
int PirEntry(const tagDAXO_IPC_AUX_ALARMCFG& alarms)
{
    for (int entry = 0; entry < tagDAXO_IPC_AUX_ALARMCFG::kEntries; ++entry)
    {
        if (alarms.Type(entry) == tagDAXO_IPC_AUX_ALARMCFG::kPir)
        {
            return entry;
        }
    }
    return -1;
}

QString StoredName(const tagDAXO_IPC_PIR_ALARMCFG_EX& record)
{
    char name[kNameBytes + 1] = {};
    std::memcpy(name, record.sAlarmName, kNameBytes);
    return OxelGUIToolkit::ConvertToUnicode(name, Gbk());
}

// The longest run of whole characters whose GBK bytes fit the field; the device never gets half a character.
std::string FittingName(const QString& text)
{
    for (int length = text.size(); length > 0; --length)
    {
        if (text.at(length - 1).isHighSurrogate())
        {
            continue;
        }
        const std::string bytes = OxelGUIToolkit::ConvertFromUnicode(text.left(length), Gbk());
        if (bytes.size() <= kNameBytes)
        {
            return bytes;
        }
    }
    return std::string();
}

bool AnyFlag(const std::uint8_t* flags, std::size_t count)
{
    return std::any_of(flags, flags + count, [](std::uint8_t flag) { return flag != 0; });
}
} // namespace

// What the page reads of the device once per login: the device record, the first IP channel group and the alarm
// outputs (local records and the 64-entry IP list).
struct CPirAlarmEventConfig::DeviceData
{
    DAXO_DEVICECFG_V40 struDevice;
    tagDAXO_IPPARACFG_V40 struIPPara;
    DAXO_ALARMOUTCFG_V30 struLocal[kLocalOutputRecords];
    DAXO_IPALARMOUTCFG struIPOut;
};

CPirAlarmEventConfig::CPirAlarmEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CCameraEventPage(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()), m_pDevice(std::make_unique<DeviceData>()),
      m_pAbility(std::make_unique<Cravel::AlarmAbility>(std::string()))
{
    Zero(*m_pDevice);
    Zero(m_struPir);
    Zero(m_struPirRead);
    m_ui.m_pEdit_Pir_Name->setValidator(new OxelGUIToolkit::CRegExpValidator(32, this));

    WatchCameraModel(FacadeCameraModel());
    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CPirAlarmEventConfig::OnUpdateTempName);
    connect(m_ui.m_pBtnTemplate_PIR, &QPushButton::clicked, this, &CPirAlarmEventConfig::OnEditTemplate);
    connect(m_ui.m_pcomboBox_PIRSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CPirAlarmEventConfig::OnScheduleComboBoxIndexChanged);
    connect(m_ui.m_pcheckBox_PIRAlarm, &QCheckBox::stateChanged, this,
            &CPirAlarmEventConfig::OnPirAlarmCheckStateChanged);

    SetUpTriggerCameraCombo(m_ui.m_pCmb_Pir_TriggerCamera);

    m_ui.m_pTableWidget_Pir_Alarmout->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidget_Pir_Record->SetHeaderLabel(0, tr("Channel Record Linkage"));
    m_ui.m_pTableWidget_Pir_Other->SetHeaderLabel(0, tr("Client Action Linkage"));

    SetConfigable(false);
}

CPirAlarmEventConfig::~CPirAlarmEventConfig()
{
    delete m_pScheduleTemplate;
    m_pScheduleTemplate = nullptr;
}

bool CPirAlarmEventConfig::ScheduleSupported() const
{
    return m_pAbility->bValid && m_pAbility->bSchedule;
}

bool CPirAlarmEventConfig::Load(unsigned int cameraID)
{
    if (!BeginLoad(cameraID) || !ReadLoadedCamera())
    {
        return false;
    }
    m_struTrigger = tessel::TriggerActionStruct();
    m_pCurCamera = CurrentCamera();
    if (m_pCurCamera != nullptr)
    {
        m_pCurCamera->GetEvent(m_struTrigger, tessel::Event::EventType(kPirEventKind));
    }
    m_struPirRead = m_struPir;
    m_struTriggerRead = m_struTrigger;
    SetConfigable(true);
    // An auxiliary record that could not be read, or holds no PIR alarm, shows as the zeroed record the read left,
    // never as the camera shown before; the page is then locked and writes nothing.
    ShowPirAlarmEventCfg();
    if (m_nLoginID != -1 && m_bRecordUnreadable)
    {
        SetConfigable(false);
        return false;
    }
    if (m_nLoginID != -1 && !m_pAbility->bValid)
    {
        SetConfigable(false);
        return false;
    }
    return true;
}

bool CPirAlarmEventConfig::IsChanged()
{
    if (!RecordComparable(m_pAbility->bValid))
    {
        return false;
    }
    GetConfigParameters();
    return std::memcmp(&m_struPir, &m_struPirRead, sizeof(m_struPir)) != 0 || CopiesOrLinkageChanged();
}

bool CPirAlarmEventConfig::Save()
{
    return SaveCamera(kPirEventKind, m_bCopyItems[4] || m_bCopyItems[5]);
}

bool CPirAlarmEventConfig::CheckInputValid() const
{
    return true;
}

void CPirAlarmEventConfig::Update()
{
    if (m_nLoginID != -1 && m_pAbility->bValid && !m_bRecordUnreadable && CurrentCameraEditable())
    {
        SetConfigable(HasPermission());
        ShowPirAlarmEventCfg();
    }
}

void CPirAlarmEventConfig::Clear()
{
    m_ui.m_pcheckBox_PIRAlarm->setChecked(false);
    m_ui.m_pCmb_Pir_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pTableWidget_Pir_Alarmout->setRowCount(0);
    m_ui.m_pTableWidget_Pir_Record->setRowCount(0);
    m_ui.m_pTableWidget_Pir_Other->ClearCheckState();
    m_vecCopyCameraIDs.clear();
}

void CPirAlarmEventConfig::Restore()
{
    m_struPir = m_struPirRead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowPirAlarmEventCfg();
}

void CPirAlarmEventConfig::StopPreview() {}

void CPirAlarmEventConfig::RestorePreview() {}

void CPirAlarmEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pcheckBox_PIRAlarm->setEnabled(configable);
    OnPirAlarmCheckStateChanged();
    m_bConfigable = true;
}

void CPirAlarmEventConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_ui.m_pComboxPirSound, m_struTrigger.TriggerSoundID);
}

void CPirAlarmEventConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kPirPage || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    SaveAndReport(tr("PIR Alarm Event Configuration"), m_ui.m_pcheckBox_PIRAlarm->isChecked(),
                  m_ui.m_pTableWidget_Pir_Other->rowCount() == 5, [this] { m_struPirRead = m_struPir; });
}

void CPirAlarmEventConfig::OnCopyto()
{
    ChooseCopies(kPirPage, CEventParamCopy::Event_PIR, ScheduleSupported());
}

void CPirAlarmEventConfig::GetRemoteParameters()
{
    if (TakeReadLogin())
    {
        Zero(*m_pDevice);
        m_pDeviceCfg->GetDeviceV40Parameters(m_nLoginID, &m_pDevice->struDevice);
        m_pDeviceCfg->GetIPParametersV40(m_nLoginID, &m_pDevice->struIPPara);
        m_pDeviceCfg->GetAlarmOutputSettings(m_nLoginID, m_pDevice->struLocal, &m_pDevice->struIPOut, nullptr);
    }
    else if (m_nLoginID == -1)
    {
        // A device without a login offers no outputs or channels; those of the device read before are not its own.
        Zero(*m_pDevice);
    }
    m_pAbility = std::make_unique<Cravel::AlarmAbility>(std::string());
    if (m_nLoginID != -1)
    {
        unsigned int status = 0;
        Cravel::AlarmAbility::GetAlarmAbility(*m_pAbility, status, m_nLoginID, unsigned(m_nChannel));
    }
    // Read here rather than when the record is shown: no device call on the GUI thread.
    m_bHoliday = m_nLoginID != -1 && m_pStreamCfg->ParaseAllHolidayEnable(m_nLoginID);

    Zero(m_struPir);
    if (m_nLoginID == -1)
    {
        return;
    }
    auto alarms = std::make_unique<tagDAXO_IPC_AUX_ALARMCFG>();
    Zero(*alarms);
    if (m_pStreamCfg->GetAuxAlarmInfo(m_nLoginID, m_nChannel, alarms.get()) == -1)
    {
        m_bRecordUnreadable = true;
        m_uiReadError = DAXO_GetLastError();
        m_bShowReadError = true;
        return;
    }
    const int entry = PirEntry(*alarms);
    if (entry < 0)
    {
        // Nothing to show or write back: the device keeps no PIR alarm on this channel.
        m_bRecordUnreadable = true;
        return;
    }
    std::memcpy(&m_struPir, alarms->Payload(entry), sizeof(m_struPir));
}

bool CPirAlarmEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    auto record = std::make_unique<tagDAXO_IPC_PIR_ALARMCFG_EX>(m_struPir);
    return m_pStreamCfg->SetPirAlarmInfo(target.nLoginID, target.nNo, record.get()) >= 0;
}

void CPirAlarmEventConfig::ShowPirAlarmEventCfg()
{
    m_ui.m_pcheckBox_PIRAlarm->setChecked(m_struPir.byAlarmEnable != 0 &&
                                          (m_struPir.dwHandleType & EventPage::kHandleUpload) != 0);
    m_ui.m_pEdit_Pir_Name->setText(StoredName(m_struPir));
    m_ui.m_pCmb_Pir_TriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_ui.m_pCmb_Pir_TriggerCamera, m_struTrigger.TriggerCameraID);
    SetArmSchedule();
    SetTriggerAlarmOut();
    SetTriggerChanRecord();
    SetOtherLinkage();
}

void CPirAlarmEventConfig::GetConfigParameters()
{
    if (m_ui.m_pcheckBox_PIRAlarm->isChecked())
    {
        m_struPir.byAlarmEnable = 1;
        m_struPir.dwHandleType |= EventPage::kHandleUpload;
    }
    else if (m_struPir.byAlarmEnable != 0 && (m_struPir.dwHandleType & EventPage::kHandleUpload) != 0)
    {
        m_struPir.byAlarmEnable = 0;
    }

    const QString name = m_ui.m_pEdit_Pir_Name->text().trimmed();
    if (name != StoredName(m_struPir))
    {
        const std::string bytes = FittingName(name);
        std::memset(m_struPir.sAlarmName, 0, kNameBytes);
        std::memcpy(m_struPir.sAlarmName, bytes.data(), std::min(bytes.size(), kNameBytes));
    }

    if (ScheduleSupported())
    {
        EventPage::ReadArmSchedule(m_ui.m_pcomboBox_PIRSchedule, kScheduleType, m_bHoliday, m_struPir.struAlarmSched);
    }

    std::uint8_t outputs[kLocalOutputs + kIPOutputs] = {};
    const CCheckTableWidget* outputTable = m_ui.m_pTableWidget_Pir_Alarmout;
    for (int row = 0; row < outputTable->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = outputTable->item(row, 0);
        const int data = cell != nullptr ? cell->data(kRowDataRole).toInt() : -1;
        if (data >= 0 && data < int(sizeof(outputs)))
        {
            outputs[data] = cell->checkState() == Qt::Checked ? 1 : 0;
        }
    }
    const bool anyOutput = AnyFlag(outputs, sizeof(outputs));
    if ((m_struPirRead.dwHandleType & EventPage::kHandleAlarmOut) == 0)
    {
        if (anyOutput)
        {
            m_struPir.dwHandleType |= EventPage::kHandleAlarmOut;
            std::memcpy(m_struPir.byRelAlarmOut, outputs, sizeof(outputs));
        }
        else
        {
            std::memcpy(m_struPir.byRelAlarmOut, m_struPirRead.byRelAlarmOut, sizeof(outputs));
        }
    }
    else
    {
        if (!anyOutput && std::memcmp(outputs, m_struPirRead.byRelAlarmOut, sizeof(outputs)) != 0)
        {
            m_struPir.dwHandleType &= ~EventPage::kHandleAlarmOut;
        }
        std::memcpy(m_struPir.byRelAlarmOut, outputs, sizeof(outputs));
    }

    std::uint8_t channels[kChannels];
    std::memcpy(channels, m_struPirRead.byRelRecordChan, sizeof(channels));
    const CCheckTableWidget* recordTable = m_ui.m_pTableWidget_Pir_Record;
    for (int row = 0; row < recordTable->rowCount(); ++row)
    {
        const QTableWidgetItem* cell = recordTable->item(row, 0);
        const int data = cell != nullptr ? cell->data(kRowDataRole).toInt() : -1;
        if (data >= 0 && data < kChannels)
        {
            channels[data] = cell->checkState() == Qt::Checked ? 1 : 0;
        }
    }
    std::memcpy(m_struPir.byRelRecordChan, channels, sizeof(channels));

    EventPage::ReadClientActions(m_ui.m_pTableWidget_Pir_Other, m_ui.m_pComboxPirSound, m_ui.m_pCmb_Pir_TriggerCamera,
                                 m_struTrigger);
}

void CPirAlarmEventConfig::CopyLocalParameters()
{
    EventPage::CopyClientLinkage(m_vecCopyTargetIDs, kPirEventKind, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5],
                                 m_pCameraModel, m_failed);
}

void CPirAlarmEventConfig::CopyRemoteParameters()
{
    CopyToEachTarget(
        [&](const ParameterStruct& target)
        {
            auto alarms = std::make_unique<tagDAXO_IPC_AUX_ALARMCFG>();
            Zero(*alarms);
            const int entry =
                m_pStreamCfg->GetAuxAlarmInfo(target.nLoginID, target.nNo, alarms.get()) == -1 ? -1 : PirEntry(*alarms);
            // A target without a PIR alarm has nothing to take the copy; writing would only report it done.
            if (entry < 0)
            {
                return false;
            }
            auto base = std::make_unique<tagDAXO_IPC_PIR_ALARMCFG_EX>();
            std::memcpy(base.get(), alarms->Payload(entry), sizeof(*base));
            if (m_bCopyItems[0])
            {
                base->byAlarmEnable = m_struPir.byAlarmEnable;
                if (base->byAlarmEnable != 0)
                {
                    base->dwHandleType |= EventPage::kHandleUpload;
                }
            }
            if (m_bCopyItems[1] && ScheduleSupported())
            {
                std::memcpy(base->struAlarmSched, m_struPir.struAlarmSched, sizeof(base->struAlarmSched));
            }
            return m_pStreamCfg->SetPirAlarmInfo(target.nLoginID, target.nNo, base.get()) != -1;
        });
}

void CPirAlarmEventConfig::OnPirAlarmCheckStateChanged()
{
    FollowEnableBox(m_ui.m_pcheckBox_PIRAlarm, m_ui.m_pFrameContainer_Pir, m_ui.m_pComboxPirSound, false);
}

void CPirAlarmEventConfig::SetTriggerAlarmOut()
{
    CCheckTableWidget* table = m_ui.m_pTableWidget_Pir_Alarmout;
    table->setRowCount(0);
    const auto addRow = [table](const QString& text, int data)
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, text);
        table->SetUserDefineData(row, 0, data, kRowDataRole);
        table->SetCheckState(row, 0, false);
    };
    for (int output = 0; output < kLocalOutputs; ++output)
    {
        if (DaxoRecord::Word(m_pDevice->struLocal[output].byData, 0) != 0)
        {
            addRow(QString::asprintf("A->%d", output + 1), output);
        }
    }
    const bool kelva = m_pDevice->struDevice.DevType() == kKelvaDeviceType;
    for (int entry = 0; entry < kIPOutputs; ++entry)
    {
        if (!m_pDevice->struIPOut.InUse(entry))
        {
            continue;
        }
        DAXO_IPALARMOUTINFO info;
        std::memcpy(&info, m_pDevice->struIPOut.byData + 4 + std::size_t(entry) * sizeof(info), sizeof(info));
        const std::string name = kelva ? Tessel::GetKelvaIPAlarmOutName(&m_pDevice->struIPPara, info)
                                       : Tessel::GetIPAlarmOutName(&m_pDevice->struIPPara, info);
        addRow(QString::fromStdString(name), kLocalOutputs + entry);
    }
    if ((m_struPir.dwHandleType & EventPage::kHandleAlarmOut) != 0)
    {
        for (int row = 0; row < table->rowCount(); ++row)
        {
            const int data = table->item(row, 0)->data(kRowDataRole).toInt();
            table->SetCheckState(row, 0,
                                 data >= 0 && data < kLocalOutputs + kIPOutputs && m_struPir.byRelAlarmOut[data] != 0);
        }
    }
}

void CPirAlarmEventConfig::SetTriggerChanRecord()
{
    CCheckTableWidget* table = m_ui.m_pTableWidget_Pir_Record;
    table->setRowCount(0);
    const auto addRow = [table](const QString& text, int data)
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, text);
        table->SetUserDefineData(row, 0, data, kRowDataRole);
        table->SetCheckState(row, 0, false);
    };
    std::uint8_t flags[kChannels];
    std::memcpy(flags, m_struPir.byRelRecordChan, sizeof(flags));
    for (int channel = 0; channel < m_pDevice->struDevice.ChanNum(); ++channel)
    {
        addRow(QCoreApplication::translate("CBaseEventConfig", "Camera") + QString::asprintf("%02d", channel + 1),
               channel);
    }
    const auto* ip = reinterpret_cast<const std::uint8_t*>(&m_pDevice->struIPPara);
    for (int slot = 0; slot < EventPage::kGroupSize; ++slot)
    {
        if (ip[kIPChannelUsedAt + kIPChannelEntrySize * std::size_t(slot)] != 0)
        {
            addRow(QCoreApplication::translate("CBaseEventConfig", "IP Camera ") + QString::asprintf("%02d", slot + 1),
                   slot + int(m_pDevice->struIPPara.dwStartDChan) - 1);
        }
    }
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const int data = table->item(row, 0)->data(kRowDataRole).toInt();
        table->SetCheckState(row, 0, data >= 0 && data < kChannels && flags[data] != 0);
    }
}

void CPirAlarmEventConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_ui.m_pTableWidget_Pir_Other, m_ui.m_pComboxPirSound, m_struTrigger);
}

void CPirAlarmEventConfig::SetArmSchedule()
{
    const bool supported = ScheduleSupported();
    m_ui.m_pLabelSchedule_PIR->setVisible(supported);
    m_ui.m_pcomboBox_PIRSchedule->setVisible(supported);
    m_ui.m_pBtnTemplate_PIR->setVisible(supported);
    if (!supported)
    {
        return;
    }
    EventPage::ShowArmSchedule(m_ui.m_pcomboBox_PIRSchedule, kScheduleType, m_struPir.struAlarmSched,
                               m_pAbility->iSegmentsPerDay);
}

void CPirAlarmEventConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_ui.m_pcomboBox_PIRSchedule, kScheduleType);
}

void CPirAlarmEventConfig::OnEditTemplate()
{
    int chosen = m_ui.m_pcomboBox_PIRSchedule->currentData().toInt();
    if (chosen == EventPage::kCustomSchedule && sender() == m_ui.m_pBtnTemplate_PIR)
    {
        chosen = 0;
    }
    m_pScheduleTemplate->ShowScheduleTemplateDlg(kScheduleType, chosen, m_bHoliday, EventPage::kSegmentsPerDay);
}

void CPirAlarmEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    if (m_ui.m_pcomboBox_PIRSchedule->itemData(index).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

void CPirAlarmEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType /*type*/)
{
    UpdateTemplateName();
}
