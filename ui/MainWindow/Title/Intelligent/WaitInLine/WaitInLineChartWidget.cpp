/*
 * Shows one queue chart with a legend of up to six colour squares and titles. The owner sets the
 * colour mode and the titles separately, and both address the legend by the same pair index, so
 * the two calls must follow the same order of series.
 */
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineChartWidget.h"
#include "ui_WaitInLineChartWidget.h"

namespace Tessel
{
namespace
{
const char* const kDefaultRules[] = {
    "background-color: rgb(103, 242, 120);", "background-color: rgb(103, 168, 255);",
    "background-color: rgb(103, 242, 255);", "background-color: rgb(255, 1, 213);",
    "background-color: rgb(0, 100, 0);",     "background-color: rgb(232, 229, 134);",
};
// Green, yellow and red for levels 1, 2 and 3.
const char* const kLevelRules[] = {
    "background-color: rgb(0, 255, 0);",
    "background-color: rgb(255, 255, 0);",
    "background-color: rgb(255, 0, 0);",
};
} // namespace

CWaitInLineChartWidget::CWaitInLineChartWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::WaitInLineChartWidget>())
{
    m_pUi->setupUi(this);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it.
CWaitInLineChartWidget::~CWaitInLineChartWidget() = default;

CWaitInLineDetectionLineChart* CWaitInLineChartWidget::Chart() const
{
    return m_pUi->chart;
}

QLabel* CWaitInLineChartWidget::ColorLabel(int pair) const
{
    QLabel* const labels[] = {m_pUi->m_pLabelColorOne,  m_pUi->m_pLabelColorTwo, m_pUi->m_pLabelColorThree,
                              m_pUi->m_pLabelColorFour, m_pUi->m_pLabelColorFive, m_pUi->m_pLabelColorSix};
    return pair >= 0 && pair < kPairs ? labels[pair] : nullptr;
}

QLabel* CWaitInLineChartWidget::TitleLabel(int pair) const
{
    QLabel* const labels[] = {m_pUi->m_pLabelTitleOne,  m_pUi->m_pLabelTitleTwo, m_pUi->m_pLabelTitleThree,
                              m_pUi->m_pLabelTitleFour, m_pUi->m_pLabelTitleFive, m_pUi->m_pLabelTitleSix};
    return pair >= 0 && pair < kPairs ? labels[pair] : nullptr;
}

// Titles beyond the sixth are dropped and unused pairs are hidden, so an empty list hides the
// whole legend.
void CWaitInLineChartWidget::SetTitle(const QStringList& titles)
{
    for (int j = 0; j < titles.size() && j < kPairs; ++j)
    {
        TitleLabel(j)->setText(titles.at(j));
        TitleLabel(j)->show();
        ColorLabel(j)->show();
    }
    for (int j = titles.size(); j < kPairs; ++j)
    {
        TitleLabel(j)->hide();
        ColorLabel(j)->hide();
    }
}

void CWaitInLineChartWidget::SetColorMode(bool multiLevel, bool level1, bool level2, bool level3)
{
    Chart()->SetColorMode(multiLevel, level1, level2, level3);
    if (multiLevel)
    {
        QStringList rules;
        const bool levels[] = {level1, level2, level3};
        for (int i = 0; i < 3; ++i)
        {
            if (levels[i])
            {
                // Ticked levels are packed to the front: with levels 1 and 3, square 0 turns green
                // and square 1 red. Titles must skip unticked levels in the same way. Squares past
                // the last ticked level keep their old colour.
                rules << QString::fromLatin1(kLevelRules[i]);
            }
        }
        for (int j = 0; j < rules.size(); ++j)
        {
            ColorLabel(j)->setStyleSheet(rules.at(j));
        }
        return;
    }
    for (int j = 0; j < kPairs; ++j)
    {
        ColorLabel(j)->setStyleSheet(QString::fromLatin1(kDefaultRules[j]));
    }
}
} // namespace Tessel
