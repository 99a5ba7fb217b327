#include "ui/RecordSchedule/AdvancedSnapshotCfg.h"

#include "ui_AdvancedSnapshotCfg.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtCore/QTextCodec>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace Tessel
{
bool operator==(const CaptureAdvanceParam& left, const CaptureAdvanceParam& right)
{
    return left.iTimeResolution == right.iTimeResolution && left.iTimeQuality == right.iTimeQuality &&
           left.iTimeInterval == right.iTimeInterval && left.iEventResolution == right.iEventResolution &&
           left.iEventQuality == right.iEventQuality && left.iEventInterval == right.iEventInterval &&
           left.iEventCount == right.iEventCount;
}

// The widgets of one capture kind.
struct CAdvancedSnapshotCfg::Section
{
    OxelGUIToolkit::CCheckBox* pSwitch;
    QLabel* pHead;
    QLabel* pResolutionLabel;
    OxelGUIToolkit::CComboBox* pResolution;
    OxelGUIToolkit::CRankButton* pQuality;
    QLabel* pListLabel;
    OxelGUIToolkit::CComboBox* pList;
    QLabel* pEditLabel;
    OxelGUIToolkit::CLineEdit* pEdit;
    QLabel* pUnit;
    // Enabled and disabled with the section: the event section's count.
    QWidget* pExtra;

    void SetEnabled(bool enabled) const
    {
        for (QWidget* widget : {static_cast<QWidget*>(pResolution), static_cast<QWidget*>(pQuality),
                                static_cast<QWidget*>(pList), static_cast<QWidget*>(pEdit), pExtra})
        {
            if (widget != nullptr)
            {
                widget->setEnabled(enabled);
            }
        }
    }
};

namespace
{
constexpr int kListHasSwitch = 0; // an interval code list holding 0 heads its section with a check box

void SelectData(QComboBox* box, int code)
{
    box->setCurrentIndex(box->findData(code));
}

// A list without a current item keeps the record's value.
int CurrentCode(const QComboBox* box, int incoming)
{
    return box->currentIndex() < 0 ? incoming : box->currentData().toInt();
}

bool Lists(const std::vector<int>& codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void PutValidator(QLineEdit* edit, int maximum)
{
    const QValidator* previous = edit->validator();
    edit->setValidator(new OxelGUIToolkit::CIntValidator(0, maximum, edit));
    delete previous;
}

// The picture sizes the device itself lists for the channel (entries of the resolution kind), or false.
bool QueryResolutions(int loginID, int channel, std::vector<std::pair<QString, int>>& sizes)
{
    auto answer = std::make_unique<DAXO_JPEG_CAP_ABILITY>();
    std::memset(answer.get(), 0, sizeof(DAXO_JPEG_CAP_ABILITY));
    if (!DAXO_GetDeviceAbility(loginID, DAXO_DEVICE_JPEG_CAP_ABILITY, &channel, sizeof(channel), answer.get(),
                               sizeof(DAXO_JPEG_CAP_ABILITY)))
    {
        return false;
    }
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    // The counts come from the device: read only what the answer can hold.
    const int entries = std::clamp(answer->iEntryCount, 0, DAXO_ABILITY_MAX_ENTRIES);
    for (int e = 0; e < entries; ++e)
    {
        const DAXO_ABILITY_ENTRY& entry = answer->struEntries[e];
        if (entry.iKind != DAXO_ABILITY_RESOLUTION_KIND)
        {
            continue;
        }
        const int items = std::clamp(entry.iItemCount, 0, DAXO_ABILITY_MAX_ITEMS);
        for (int i = 0; i < items; ++i)
        {
            const DAXO_ABILITY_ITEM& item = entry.struItems[i];
            const char* name = item.szName;
            const int length = static_cast<int>(std::find(name, name + sizeof(item.szName), '\0') - name);
            sizes.emplace_back(gbk != nullptr ? gbk->toUnicode(name, length) : QString::fromLatin1(name, length),
                               item.iIndex);
        }
    }
    return true;
}
} // namespace

CAdvancedSnapshotCfg::CAdvancedSnapshotCfg(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_AdvancedSnapshotCfgClass),
      m_jpegCaptureAbility(std::string())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Advanced Settings"));
    // The values are checked and read back before the dialog is accepted.
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));
    connect(m_pUi->m_pCheckBoxContinuous, &QCheckBox::stateChanged, this,
            &CAdvancedSnapshotCfg::OnContinuousStateChanged);
    connect(m_pUi->m_pCheckBoxEvent, &QCheckBox::stateChanged, this, &CAdvancedSnapshotCfg::OnEventStateChanged);
    setFixedSize(380, 450);
}

CAdvancedSnapshotCfg::~CAdvancedSnapshotCfg()
{
    delete m_pUi;
}

CAdvancedSnapshotCfg::Section CAdvancedSnapshotCfg::ContinuousSection() const
{
    return {m_pUi->m_pCheckBoxContinuous,
            m_pUi->m_plabelContinuous,
            m_pUi->label,
            m_pUi->m_pTimeResolutionCmb,
            m_pUi->m_pTimeQualityRank,
            m_pUi->m_plabel_Interval_Combo,
            m_pUi->m_pTimeIntervalCmb,
            m_pUi->m_plabel_Interval_Editline,
            m_pUi->m_plineEditInterval_Continuous,
            m_pUi->m_label_Continuous_ms,
            nullptr};
}

CAdvancedSnapshotCfg::Section CAdvancedSnapshotCfg::EventSection() const
{
    return {m_pUi->m_pCheckBoxEvent,
            m_pUi->m_plabelEvent,
            m_pUi->label_4,
            m_pUi->m_pEventResolutionCmb,
            m_pUi->m_pEventQualityRank,
            m_pUi->m_plabel_EventInterval_Combo,
            m_pUi->m_pEventIntervalCmb,
            m_pUi->m_plabel_EventInterval_Lineedit,
            m_pUi->m_plineEditInterval_Event,
            m_pUi->m_plabel_Event_ms,
            m_pUi->m_plineEditCount};
}

void CAdvancedSnapshotCfg::SetSnapshotParam(int iUserID, int iChannel, const CaptureAdvanceParam& param,
                                            bool bEnableContinuous, bool bShowResolution)
{
    m_iUserID = iUserID;
    m_iChannel = iChannel;
    m_stCaptureParam = param;
    m_bEnableContinuous = bEnableContinuous;
    m_bShowResolution = bShowResolution;
    InitUiParam();
}

void CAdvancedSnapshotCfg::GetSnapshotParam(CaptureAdvanceParam& param) const
{
    param = m_stCaptureParam;
}

int CAdvancedSnapshotCfg::ConvertSDKValueToTime(int iCode, QString& strUnit) const
{
    struct Interval
    {
        int number;
        const char* unit;
        bool blank;
    };
    static const Interval kIntervals[] = {
        {1, QT_TR_NOOP("s"), false},     {2, QT_TR_NOOP("s"), false},    {3, QT_TR_NOOP("s"), false},
        {4, QT_TR_NOOP("s"), false},     {5, QT_TR_NOOP("s"), false},    {10, QT_TR_NOOP("min"), true},
        {30, QT_TR_NOOP("min"), true},   {1, QT_TR_NOOP("hour"), false}, {12, QT_TR_NOOP("hour"), false},
        {24, QT_TR_NOOP("hour"), false},
    };
    if (iCode < 1 || iCode > static_cast<int>(sizeof(kIntervals) / sizeof(kIntervals[0])))
    {
        return iCode;
    }
    const Interval& interval = kIntervals[iCode - 1];
    strUnit = (interval.blank ? QStringLiteral(" ") : QString()) + tr(interval.unit);
    return interval.number;
}

int CAdvancedSnapshotCfg::SdkQualityToRankValue(int iQuality)
{
    switch (iQuality)
    {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 3;
    }
}

int CAdvancedSnapshotCfg::RankValueToSdkQuality(int iRank)
{
    switch (iRank)
    {
    case 2:
        return 1;
    case 1:
        return 2;
    default:
        return 0;
    }
}

void CAdvancedSnapshotCfg::InitInterval(const Section& section, const Cravel::JpegCapturePart& part, bool& bRange,
                                        int& iMin, int& iMax)
{
    iMin = part.iIntervalMin;
    iMax = part.iIntervalMax;
    const QString unit = OxelGUIToolkit::ConvertToUnicode(part.strIntervalUnit.c_str());
    if (iMin == iMax)
    {
        bRange = false;
        section.pListLabel->show();
        section.pList->show();
        if (part.bIntervalListPresent)
        {
            section.pList->clear();
            for (int code : part.vecIntervalList)
            {
                QString itemUnit;
                const QString text = QString::number(ConvertSDKValueToTime(code, itemUnit)) + itemUnit;
                section.pList->AddItem(text, text, code);
            }
        }
        return;
    }
    bRange = true;
    section.pListLabel->hide();
    section.pList->hide();
    section.pEditLabel->show();
    section.pEdit->show();
    section.pUnit->show();
    PutValidator(section.pEdit, iMax);
    section.pEdit->setToolTip(tr("Interval ranges from %1 to %2.").arg(iMin).arg(iMax));
    section.pUnit->setText(unit);
}

void CAdvancedSnapshotCfg::FillResolutions()
{
    m_pUi->m_pTimeResolutionCmb->clear();
    m_pUi->m_pEventResolutionCmb->clear();
    const Cravel::JpegCaptureAbility& ability = m_jpegCaptureAbility;
    if (ability.bValid && ability.stContinuous.bSupport)
    {
        for (const Cravel::JpegCaptureResolution& entry : ability.stContinuous.vecResolution)
        {
            m_pUi->m_pTimeResolutionCmb->AddItem(QString::fromStdString(entry.strName),
                                                 QString::fromStdString(entry.strName), entry.iIndex);
        }
        for (const Cravel::JpegCaptureResolution& entry : ability.stEvent.vecResolution)
        {
            m_pUi->m_pEventResolutionCmb->AddItem(QString::fromStdString(entry.strName),
                                                  QString::fromStdString(entry.strName), entry.iIndex);
        }
        return;
    }
    std::vector<std::pair<QString, int>> sizes;
    if (!QueryResolutions(m_iUserID, m_iChannel, sizes))
    {
        sizes = {{QStringLiteral("QCIF"), 1}, {QStringLiteral("CIF"), 0}, {QStringLiteral("4CIF"), 2}};
    }
    for (const auto& [name, code] : sizes)
    {
        m_pUi->m_pTimeResolutionCmb->AddItem(name, name, code);
        m_pUi->m_pEventResolutionCmb->AddItem(name, name, code);
    }
}

void CAdvancedSnapshotCfg::InitUiParam()
{
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pUi->m_plabel_Interval_Editline),
          static_cast<QWidget*>(m_pUi->m_plineEditInterval_Continuous),
          static_cast<QWidget*>(m_pUi->m_label_Continuous_ms),
          static_cast<QWidget*>(m_pUi->m_plabel_EventInterval_Lineedit),
          static_cast<QWidget*>(m_pUi->m_plineEditInterval_Event), static_cast<QWidget*>(m_pUi->m_plabel_Event_ms)})
    {
        widget->hide();
    }
    if (!m_bEnableContinuous)
    {
        m_pUi->m_pTimeResolutionCmb->setEnabled(false);
        m_pUi->m_pTimeQualityRank->setEnabled(false);
        m_pUi->m_pTimeIntervalCmb->setEnabled(false);
    }

    const Cravel::JpegCaptureAbility& ability = m_jpegCaptureAbility;
    const Section continuous = ContinuousSection();
    const Section event = EventSection();
    m_bContinuousSwitch = ability.bValid && Lists(ability.stContinuous.vecIntervalList, kListHasSwitch);
    m_bEventSwitch = ability.bValid && Lists(ability.stEvent.vecIntervalList, kListHasSwitch);
    for (const auto& [section, on] :
         {std::make_pair(continuous, m_bContinuousSwitch), std::make_pair(event, m_bEventSwitch)})
    {
        section.pSwitch->setVisible(on);
        section.pHead->setVisible(!on);
    }

    if (ability.bValid)
    {
        InitInterval(continuous, ability.stContinuous, m_bContinuousRange, m_iContinuousMin, m_iContinuousMax);
        InitInterval(event, ability.stEvent, m_bEventRange, m_iEventMin, m_iEventMax);
        const bool count = ability.stEvent.bCountSupport;
        m_pUi->m_plabelCount->setVisible(count);
        m_pUi->m_plineEditCount->setVisible(count);
        if (count)
        {
            m_iCountMin = ability.stEvent.iCountMin;
            m_iCountMax = ability.stEvent.iCountMax;
            PutValidator(m_pUi->m_plineEditCount, m_iCountMax);
            m_pUi->m_plineEditCount->setToolTip(tr("Count ranges from %1 to %2.").arg(m_iCountMin).arg(m_iCountMax));
        }
    }
    else
    {
        m_pUi->m_plabelCount->hide();
        m_pUi->m_plineEditCount->hide();
    }

    FillResolutions();
    ShowValues(continuous, m_stCaptureParam.iTimeResolution, m_stCaptureParam.iTimeQuality,
               m_stCaptureParam.iTimeInterval, m_bContinuousRange, m_bContinuousSwitch);
    ShowValues(event, m_stCaptureParam.iEventResolution, m_stCaptureParam.iEventQuality,
               m_stCaptureParam.iEventInterval, m_bEventRange, m_bEventSwitch);
    m_pUi->m_plineEditCount->setText(QString::number(m_stCaptureParam.iEventCount));
}

void CAdvancedSnapshotCfg::ShowValues(const Section& section, int iResolution, int iQuality, int iInterval, bool bRange,
                                      bool bSwitch)
{
    if (m_bShowResolution)
    {
        SelectData(section.pResolution, iResolution);
    }
    else
    {
        section.pResolution->hide();
        section.pResolutionLabel->hide();
    }
    section.pQuality->SetRank(SdkQualityToRankValue(iQuality));
    if (bRange)
    {
        section.pSwitch->setChecked(iInterval != 0);
        // Without a check box nothing could enable the section again, nor confirm its empty interval.
        section.SetEnabled(iInterval != 0 || !bSwitch);
        if (iInterval != 0)
        {
            section.pEdit->setText(QString::number(iInterval));
        }
        return;
    }
    SelectData(section.pList, iInterval);
    // A shown check box follows the record here too, so that confirming an untouched dialog keeps it.
    if (bSwitch)
    {
        section.pSwitch->setChecked(iInterval != 0);
        if (iInterval == 0)
        {
            section.SetEnabled(false);
        }
    }
}

void CAdvancedSnapshotCfg::OnContinuousStateChanged(int state)
{
    if (state == Qt::Unchecked || state == Qt::Checked)
    {
        ContinuousSection().SetEnabled(state == Qt::Checked);
    }
}

void CAdvancedSnapshotCfg::OnEventStateChanged(int state)
{
    if (state == Qt::Unchecked || state == Qt::Checked)
    {
        EventSection().SetEnabled(state == Qt::Checked);
    }
}

bool CAdvancedSnapshotCfg::ReadChecked(QLineEdit* edit, int iMin, int iMax, const QString& message, int& iValue)
{
    bool ok = false;
    int value = edit->text().toInt(&ok, 10);
    if (!ok)
    {
        value = 0;
    }
    if (value < iMin || value > iMax)
    {
        edit->setFocus();
        OxelGUIToolkit::CToolTip::ShowText(mapToGlobal(edit->mapTo(this, QPoint(0, 0))), message, this);
        return false;
    }
    iValue = value;
    return true;
}

bool CAdvancedSnapshotCfg::ReadInterval(const Section& section, bool bSwitch, int iMin, int iMax, int& iInterval)
{
    const QString message = tr("Interval ranges from %1 to %2.").arg(iMin).arg(iMax);
    const bool bRange = section.pList->isHidden();
    if (bSwitch && !section.pSwitch->isChecked())
    {
        iInterval = 0;
        return true;
    }
    if (!bRange)
    {
        iInterval = CurrentCode(section.pList, iInterval);
        return true;
    }
    return ReadChecked(section.pEdit, iMin, iMax, message, iInterval);
}

void CAdvancedSnapshotCfg::SlotSettings()
{
    CaptureAdvanceParam& param = m_stCaptureParam;
    if (m_bShowResolution)
    {
        param.iTimeResolution = CurrentCode(m_pUi->m_pTimeResolutionCmb, param.iTimeResolution);
    }
    param.iTimeQuality = RankValueToSdkQuality(m_pUi->m_pTimeQualityRank->GetRank());
    if (!ReadInterval(ContinuousSection(), m_bContinuousSwitch, m_iContinuousMin, m_iContinuousMax,
                      param.iTimeInterval))
    {
        return;
    }
    if (m_bShowResolution)
    {
        param.iEventResolution = CurrentCode(m_pUi->m_pEventResolutionCmb, param.iEventResolution);
    }
    param.iEventQuality = RankValueToSdkQuality(m_pUi->m_pEventQualityRank->GetRank());
    if (!ReadInterval(EventSection(), m_bEventSwitch, m_iEventMin, m_iEventMax, param.iEventInterval))
    {
        return;
    }
    // A hidden count row keeps the record's count: its limits were never given.
    if (!m_pUi->m_plineEditCount->isHidden() &&
        !ReadChecked(m_pUi->m_plineEditCount, m_iCountMin, m_iCountMax,
                     tr("Count ranges from %1 to %2.").arg(m_iCountMin).arg(m_iCountMax), param.iEventCount))
    {
        return;
    }
    done(1);
}
} // namespace Tessel
