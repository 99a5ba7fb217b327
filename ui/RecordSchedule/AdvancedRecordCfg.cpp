#include "ui/RecordSchedule/AdvancedRecordCfg.h"

#include "ui_AdvancedRecordCfg.h"

#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <QtCore/QVariant>

#include <algorithm>
#include <climits>

namespace Tessel
{
namespace
{
struct Option
{
    const char* entry; // as the channel input capability names it
    const char* text;
};
// Indexed by code.
const Option kPreRecord[] = {{"0-disable", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "No PreRecord")},
                             {"1-5s", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "5s")},
                             {"2-10s", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "10s")},
                             {"3-15s", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "15s")},
                             {"4-20s", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "20s")},
                             {"5-25s", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "25s")},
                             {"6-30s", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "30s")},
                             {"7-0xffffffff", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "No Limit")}};
const Option kPostRecord[] = {{"0-5s", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "5s")},
                              {"1-10s", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "10s")},
                              {"2-30s", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "30s")},
                              {"3-1min", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "1m")},
                              {"4-2min", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "2m")},
                              {"5-5min", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "5m")},
                              {"6-10min", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "10m")}};
const Option kStream[] = {{"0-mainstream", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "Main Stream")},
                          {"1-substream", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "Sub Stream")},
                          {"2-main_and_sub", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "Main_Sub Stream")},
                          {"3-stream3", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "Third Stream")},
                          {"4-stream4", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "Virtual Stream")},
                          {"5-stream5", QT_TRANSLATE_NOOP("Tessel::CAdvancedRecordCfg", "Fifth Stream")}};
constexpr int kPreRecordCount = sizeof(kPreRecord) / sizeof(kPreRecord[0]);
constexpr int kPostRecordCount = sizeof(kPostRecord) / sizeof(kPostRecord[0]);
constexpr int kNoLimit = kPreRecordCount - 1;

QString Text(const Option& option)
{
    return CAdvancedRecordCfg::tr(option.text);
}

// One item per option the capability offers, in its order; unknown entries add nothing.
void FillOffered(OxelGUIToolkit::CComboBox* box, const std::vector<std::string>& offered, const Option* table,
                 int count)
{
    box->clear();
    for (const std::string& entry : offered)
    {
        for (int code = 0; code < count; ++code)
        {
            if (entry == table[code].entry)
            {
                box->AddItem(Text(table[code]), QString(), code);
                break;
            }
        }
    }
}

bool Lists(const std::vector<std::string>& options, const char* entry)
{
    return std::find(options.begin(), options.end(), std::string(entry)) != options.end();
}

void ShowRow(QWidget* label, QWidget* input, bool visible)
{
    label->setVisible(visible);
    input->setVisible(visible);
}

// No item for a code the list lacks.
void SelectData(QComboBox* box, int code)
{
    box->setCurrentIndex(box->findData(code));
}

// The current item's data, or `incoming` when no item is current: an untouched list must not change the value.
int CurrentCode(const QComboBox* box, int incoming)
{
    return box->currentIndex() < 0 ? incoming : box->currentData().toInt();
}
} // namespace

CAdvancedRecordCfg::CAdvancedRecordCfg(QWidget* parent, bool bStorageServer)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_AdvancedRecordCfgClass)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Advanced Settings"));
    // The values are read back before the dialog is accepted.
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));
    // A digit the range refuses is dropped by the field: the operator is told the range there.
    QLineEdit* duration = m_pUi->m_plineEdit_Duration;
    connect(duration, &QLineEdit::inputRejected, this,
            [duration] {
                OxelGUIToolkit::CToolTip::ShowText(duration->mapToGlobal(QPoint(0, 0)), duration->toolTip(), duration);
            });

    FillPreRecord(true);
    for (int code = 0; code < kPostRecordCount; ++code)
    {
        m_pUi->m_pcomboBox_PostRecord->AddItem(Text(kPostRecord[code]), QString(), code);
    }
    m_pUi->m_pLabelRedundant->setText(tr("Redundant:"));

    if (!bStorageServer)
    {
        for (OxelGUIToolkit::CComboBox* box :
             {m_pUi->m_pcomboBox_Redundant, m_pUi->m_pcomboBox_AudioRecord, m_pUi->m_pcomboBox_EnableCabac})
        {
            box->AddItem(tr("No"), QString(), 0);
            box->AddItem(tr("Yes"), QString(), 1);
        }
    }
    else
    {
        ShowRow(m_pUi->m_pLabelRedundant, m_pUi->m_pcomboBox_Redundant, false);
        ShowRow(m_pUi->m_pLabelAudioRecord, m_pUi->m_pcomboBox_AudioRecord, false);
        ShowRow(m_pUi->m_pEnableCabaclabel, m_pUi->m_pcomboBox_EnableCabac, false);
        ShowRow(m_pUi->m_pLabelDuration, m_pUi->m_plineEdit_Duration, false);
        m_pUi->m_pLabelDay->setVisible(false);
    }
    m_pUi->m_pComboxRecordType->AddItem(Text(kStream[0]), QString(), 0);
    m_pUi->m_pComboxRecordType->AddItem(Text(kStream[1]), QString(), 1);
    setFixedSize(390, bStorageServer ? 200 : 320);
}

CAdvancedRecordCfg::~CAdvancedRecordCfg()
{
    delete m_pUi;
}

void CAdvancedRecordCfg::FillPreRecord(bool bNoLimit)
{
    m_pUi->m_pcomboBox_PreRecord->clear();
    for (int code = 0; code < (bNoLimit ? kPreRecordCount : kNoLimit); ++code)
    {
        m_pUi->m_pcomboBox_PreRecord->AddItem(Text(kPreRecord[code]), QString(), code);
    }
}

void CAdvancedRecordCfg::SetChannelInputAbility(Cravel::ChannelInputAbility& ability)
{
    m_channelInputAbility = ability;
    InitMainSubStreamType();
}

void CAdvancedRecordCfg::SetChannelInputAbilityCVR(Cravel::ChannelInputAbility& ability)
{
    m_serverChannelInputAbility = ability;
    InitStreamType();
}

void CAdvancedRecordCfg::SetRecordAbility(Cravel::RecordAbility& ability)
{
    m_recordAbility = ability;
}

void CAdvancedRecordCfg::InitMainSubStreamType()
{
    const std::vector<std::string>& offered = m_channelInputAbility.stStreamType.vecOptions;
    for (int code = 2; code <= 5; ++code)
    {
        if (Lists(offered, kStream[code].entry))
        {
            m_pUi->m_pComboxRecordType->AddItem(Text(kStream[code]), QString(), code);
            return;
        }
    }
}

void CAdvancedRecordCfg::InitStreamType()
{
    ShowRow(m_pUi->label, m_pUi->m_pcomboBox_PreRecord, false);
    ShowRow(m_pUi->label_2, m_pUi->m_pcomboBox_PostRecord, false);
    const std::vector<std::string>& offered = m_serverChannelInputAbility.stStreamType.vecOptions;
    if (!offered.empty())
    {
        ShowRow(m_pUi->m_pLabelRecordType, m_pUi->m_pComboxRecordType, true);
        m_pUi->m_pComboxRecordType->clear();
        for (int code = 0; code <= 2; ++code)
        {
            if (Lists(offered, kStream[code].entry))
            {
                m_pUi->m_pComboxRecordType->AddItem(Text(kStream[code]), QString(), code);
            }
        }
    }
    else if (m_serverChannelInputAbility.bStreamTypeChoosable)
    {
        ShowRow(m_pUi->m_pLabelRecordType, m_pUi->m_pComboxRecordType, true);
    }
    else
    {
        m_pUi->m_pLabelRecordType->setEnabled(false);
        m_pUi->m_pComboxRecordType->setEnabled(false);
    }
}

void CAdvancedRecordCfg::RemoveNoLimit()
{
    FillPreRecord(false);
}

void CAdvancedRecordCfg::ShowAdvancedInfo(const ParamShowOption& option)
{
    if (option.bDeviceType2301)
    {
        RemoveNoLimit();
        m_pUi->m_plineEdit_Duration->setEnabled(true);
        ShowRow(m_pUi->m_pLabelAudioRecord, m_pUi->m_pcomboBox_AudioRecord, false);
    }
    if (!option.bShowRedundant)
    {
        ShowRow(m_pUi->m_pLabelRedundant, m_pUi->m_pcomboBox_Redundant, false);
    }
    if (m_channelInputAbility.bValid && m_channelInputAbility.bRecordSettingExist)
    {
        const Cravel::ChannelInputAbility& ability = m_channelInputAbility;
        if (ability.stPreRecordTime.vecOptions.empty())
        {
            ShowRow(m_pUi->label, m_pUi->m_pcomboBox_PreRecord, false);
        }
        else
        {
            FillOffered(m_pUi->m_pcomboBox_PreRecord, ability.stPreRecordTime.vecOptions, kPreRecord, kPreRecordCount);
        }
        if (ability.stPostRecordTime.vecOptions.empty())
        {
            ShowRow(m_pUi->label_2, m_pUi->m_pcomboBox_PostRecord, false);
        }
        else
        {
            FillOffered(m_pUi->m_pcomboBox_PostRecord, ability.stPostRecordTime.vecOptions, kPostRecord,
                        kPostRecordCount);
        }
        if (!m_channelInputAbility.bSupportRedundant)
        {
            ShowRow(m_pUi->m_pLabelRedundant, m_pUi->m_pcomboBox_Redundant, false);
        }
        if (!m_channelInputAbility.bSupportAudioRecord)
        {
            ShowRow(m_pUi->m_pLabelAudioRecord, m_pUi->m_pcomboBox_AudioRecord, false);
        }
    }
    SelectData(m_pUi->m_pcomboBox_PreRecord, m_nPreRecord);
    SelectData(m_pUi->m_pcomboBox_PostRecord, m_nPostRecord);

    int iMin = 0;
    int iMax = 0;
    SetRecordLockTime(iMin, iMax);
    const int shown = m_nDuration < iMin || m_nDuration > iMax ? iMax : m_nDuration;
    m_pUi->m_plineEdit_Duration->setText(QString::number(shown));

    SelectData(m_pUi->m_pcomboBox_Redundant, m_bRedundant ? 1 : 0);
    SelectData(m_pUi->m_pcomboBox_AudioRecord, m_bAudioRecord ? 1 : 0);
    ShowRow(m_pUi->m_pEnableCabaclabel, m_pUi->m_pcomboBox_EnableCabac, false);
    SelectData(m_pUi->m_pComboxRecordType, m_nStreamType);
    m_pUi->m_pLabelRecordType->setEnabled(option.bEnableStreamType);
    m_pUi->m_pComboxRecordType->setEnabled(option.bEnableStreamType);
}

void CAdvancedRecordCfg::SetRecordLockTime(int& iMin, int& iMax)
{
    iMin = 0;
    iMax = 60;
    if (m_recordAbility.bExist && m_recordAbility.stRecordLockTime.bSupport)
    {
        iMin = m_recordAbility.stRecordLockTime.iMin;
        iMax = m_recordAbility.stRecordLockTime.iMax;
    }
    const QValidator* previous = m_pUi->m_plineEdit_Duration->validator();
    m_pUi->m_plineEdit_Duration->setValidator(
        new OxelGUIToolkit::CIntValidator(iMin, iMax, m_pUi->m_plineEdit_Duration));
    delete previous;
    m_pUi->m_plineEdit_Duration->setToolTip(tr("Duration ranges from %1 to %2.").arg(iMin).arg(iMax));
}

void CAdvancedRecordCfg::SlotSettings()
{
    m_nPreRecord = CurrentCode(m_pUi->m_pcomboBox_PreRecord, m_nPreRecord);
    m_nPostRecord = CurrentCode(m_pUi->m_pcomboBox_PostRecord, m_nPostRecord);
    bool ok = false;
    const unsigned int days = m_pUi->m_plineEdit_Duration->text().trimmed().toUInt(&ok, 10);
    m_nDuration = ok && days <= static_cast<unsigned int>(INT_MAX) ? static_cast<int>(days) : 0;
    m_bRedundant = CurrentCode(m_pUi->m_pcomboBox_Redundant, m_bRedundant ? 1 : 0) != 0;
    m_bAudioRecord = CurrentCode(m_pUi->m_pcomboBox_AudioRecord, m_bAudioRecord ? 1 : 0) != 0;
    m_nStreamType = CurrentCode(m_pUi->m_pComboxRecordType, m_nStreamType);
    done(1);
}
} // namespace Tessel
