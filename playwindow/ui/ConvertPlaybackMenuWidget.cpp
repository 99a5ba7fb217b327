#include "playwindow/ui/ConvertPlaybackMenuWidget.h"

#include "ui_ConvertPlaybackMenuWidget.h"

#include <Cravel/VideoResolutionEntryOfPlayConvert.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>

#include <algorithm>
#include <iterator>

namespace OxelPlayWindow
{
namespace
{
using Entry = CConvertPlaybackMenuWidget::Entry;

const Entry kResolutions[] = {
    {QStringLiteral("DCIF"), 0},       {QStringLiteral("CIF"), 1},       {QStringLiteral("QCIF"), 2},
    {QStringLiteral("4CIF"), 3},       {QStringLiteral("CIF2"), 4},      {QStringLiteral("VGA"), 16},
    {QStringLiteral("UXGA"), 17},      {QStringLiteral("SVGA"), 18},     {QStringLiteral("HD720p"), 19},
    {QStringLiteral("XVGA"), 20},      {QStringLiteral("HD900p"), 21},   {QStringLiteral("HD1080i"), 27},
    {QStringLiteral("2560*1920"), 28}, {QStringLiteral("1600*304"), 29}, {QStringLiteral("2048*1536"), 30},
    {QStringLiteral("2448*2048"), 31},
};

// Kbps; the codes run from 1 in this order.
const char* const kBitrates[] = {"16",   "32",   "48",   "64",   "80",   "96",   "128",  "160",  "192",
                                 "224",  "256",  "320",  "384",  "448",  "512",  "640",  "768",  "896",
                                 "1024", "1280", "1536", "1792", "2048", "3072", "4096", "8192", "16384"};

// Ascending frames per second; the device's codes are not in that order.
const Entry kFrameRates[] = {
    {QString(), 0},
    {QStringLiteral("1/16"), 1},
    {QStringLiteral("1/8"), 2},
    {QStringLiteral("1/4"), 3},
    {QStringLiteral("1/2"), 4},
    {QStringLiteral("1"), 5},
    {QStringLiteral("2"), 6},
    {QStringLiteral("4"), 7},
    {QStringLiteral("6"), 8},
    {QStringLiteral("8"), 9},
    {QStringLiteral("10"), 10},
    {QStringLiteral("12"), 11},
    {QStringLiteral("15"), 14},
    {QStringLiteral("16"), 12},
    {QStringLiteral("18"), 15},
    {QStringLiteral("20"), 13},
    {QStringLiteral("22"), 16},
};

int CurrentCode(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentData(Qt::UserRole).toInt();
}

// The entries of `codes` that have a text, in the device's order.
QVector<Entry> KnownEntries(const std::vector<int>& codes, const QMap<int, QString>& texts)
{
    QVector<Entry> entries;
    for (const int code : codes)
    {
        const auto found = texts.constFind(code);
        if (found != texts.constEnd())
        {
            entries.append(Entry(found.value(), code));
        }
    }
    return entries;
}
} // namespace

CConvertPlaybackMenuWidget::CConvertPlaybackMenuWidget(QWidget* parent)
    : OxelGUIToolkit::CWidgetMenu(parent), m_pUi(std::make_unique<Ui_CConvertPlaybackMenuWidgetUi>())
{
    m_pUi->setupUi(this);
    // The form's own size: the pop-up does not shrink it to the least its fields need.
    setMinimumSize(size());

    for (const Entry& resolution : kResolutions)
    {
        m_vecResolution.append(resolution);
    }
    QVector<Entry> bitrates;
    for (int i = 0; i < static_cast<int>(std::size(kBitrates)); ++i)
    {
        m_mapBitrateText.insert(i + 1, QString::fromLatin1(kBitrates[i]));
        bitrates.append(Entry(QString::fromLatin1(kBitrates[i]), i + 1));
    }
    QVector<Entry> frameRates;
    for (const Entry& frameRate : kFrameRates)
    {
        const QString text = frameRate.second == 0 ? tr("Full Frame") : frameRate.first;
        m_mapFrameRateText.insert(frameRate.second, text);
        frameRates.append(Entry(text, frameRate.second));
    }

    m_pUi->m_pComboResolution->clear();
    for (const Entry& resolution : qAsConst(m_vecResolution))
    {
        m_mapBitrateByResolution.insert(resolution, bitrates);
        m_mapFrameRateByResolution.insert(resolution, frameRates);
        m_pUi->m_pComboResolution->addItem(resolution.first, resolution.second);
    }

    connect(m_pUi->m_pComboResolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CConvertPlaybackMenuWidget::OnResolutionChanged);
    m_pUi->m_pEditBitrate->hide();
    connect(m_pUi->m_pBtnConvertPlay, &QPushButton::clicked, this, &CConvertPlaybackMenuWidget::OnStartConvertPlayback);
    OnResolutionChanged(0);
}

CConvertPlaybackMenuWidget::~CConvertPlaybackMenuWidget() = default;

void CConvertPlaybackMenuWidget::FillCombo(QComboBox* combo, const QVector<Entry>& entries)
{
    combo->clear();
    for (const Entry& entry : entries)
    {
        combo->addItem(entry.first, entry.second);
    }
    combo->setCurrentIndex(entries.isEmpty() ? -1 : 0);
}

void CConvertPlaybackMenuWidget::OnResolutionChanged(int index)
{
    if (index < 0 || index >= m_vecResolution.size())
    {
        return;
    }
    const Entry& resolution = m_vecResolution.at(index);
    m_pUi->m_pComboVideoBitrate->clear();
    const auto bitrates = m_mapBitrateByResolution.constFind(resolution);
    if (bitrates != m_mapBitrateByResolution.constEnd())
    {
        FillCombo(m_pUi->m_pComboVideoBitrate, bitrates.value());
    }
    m_pUi->m_pComboFrameRate->clear();
    const auto frameRates = m_mapFrameRateByResolution.constFind(resolution);
    if (frameRates != m_mapFrameRateByResolution.constEnd())
    {
        FillCombo(m_pUi->m_pComboFrameRate, frameRates.value());
    }

    // Each resolution shows the field its own bitrate needs, whichever entry came last from the device.
    const auto free = m_mapFreeBitrateByResolution.constFind(resolution);
    const bool bFree = free != m_mapFreeBitrateByResolution.constEnd();
    m_pUi->m_pComboVideoBitrate->setVisible(!bFree);
    m_pUi->m_pEditBitrate->setVisible(bFree);
    if (bFree)
    {
        m_pUi->m_pEditBitrate->SetValidator(free.value().validator);
        m_pUi->m_pEditBitrate->setText(QString::number(free.value().suggested));
    }
}

void CConvertPlaybackMenuWidget::OnStartConvertPlayback()
{
    const int resolution = CurrentCode(m_pUi->m_pComboResolution);
    int bitrate = CurrentCode(m_pUi->m_pComboVideoBitrate);
    const int index = m_pUi->m_pComboResolution->currentIndex();
    if (index >= 0 && index < m_vecResolution.size())
    {
        const auto free = m_mapFreeBitrateByResolution.constFind(m_vecResolution.at(index));
        if (free != m_mapFreeBitrateByResolution.constEnd())
        {
            // The typed value, kept within the device's range (a number still being typed may be short of it).
            bitrate = std::clamp(m_pUi->m_pEditBitrate->text().toInt(), free.value().lowest, free.value().highest);
        }
    }
    emit SignalStartConvertPlayback(resolution, bitrate, CurrentCode(m_pUi->m_pComboFrameRate));
}

void CConvertPlaybackMenuWidget::ClearFreeBitrates()
{
    m_pUi->m_pEditBitrate->SetValidator(nullptr);
    for (const FreeBitrate& free : qAsConst(m_mapFreeBitrateByResolution))
    {
        delete free.validator;
    }
    m_mapFreeBitrateByResolution.clear();
}

void CConvertPlaybackMenuWidget::SetConvertPlaybackAbility(
    const QVector<Cravel::VideoResolutionEntryOfPlayConvert>& entries)
{
    // Keep the refill from answering with the lists of an entry about to go.
    const QSignalBlocker blocker(m_pUi->m_pComboResolution);
    m_pUi->m_pComboResolution->clear();
    m_vecResolution.clear();
    m_mapBitrateByResolution.clear();
    m_mapFrameRateByResolution.clear();
    ClearFreeBitrates();

    for (const Cravel::VideoResolutionEntryOfPlayConvert& ability : entries)
    {
        const Entry resolution(OxelGUIToolkit::ConvertToUnicode(ability.strName.c_str()), ability.iResolution);
        m_vecResolution.append(resolution);
        m_pUi->m_pComboResolution->addItem(resolution.first, resolution.second);
        if (ability.bBitrateList)
        {
            m_mapBitrateByResolution.insert(resolution, KnownEntries(ability.vecBitrate, m_mapBitrateText));
        }
        else
        {
            FreeBitrate free;
            free.lowest = ability.iBitrateMin;
            free.highest = ability.iBitrateMax;
            free.suggested = ability.iBitrateDefault;
            free.validator = new OxelGUIToolkit::CIntValidator(free.lowest, free.highest, this);
            m_mapFreeBitrateByResolution.insert(resolution, free);
        }
        m_mapFrameRateByResolution.insert(resolution, KnownEntries(ability.vecFrameRate, m_mapFrameRateText));
    }
    m_pUi->m_pComboResolution->setCurrentIndex(m_vecResolution.isEmpty() ? -1 : 0);
    OnResolutionChanged(0);
}
} // namespace OxelPlayWindow
