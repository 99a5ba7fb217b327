#include "ui/MainWindow/Title/Guide/GuideAnySetpWidget.h"

#include "ui_GuideAnySetpWidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

namespace TESSEL
{
namespace
{
const char kLineComplete[] =
    "background-image:url(:/Tessel/Guide/Images/Guide/AlarmGuide/StepBgLineComplete.png);max-height:26px;";
const char kLinePending[] =
    "background-image:url(:/Tessel/Guide/Images/Guide/AlarmGuide/StepBgLine.png);max-height:26px;";
const int kSpacerHeight = 10;
} // namespace

CGuideAnySetpWidget::CGuideAnySetpWidget(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CGuideAnySetpWidget>())
{
    m_pUi->setupUi(this);
}

CGuideAnySetpWidget::~CGuideAnySetpWidget() = default;

int CGuideAnySetpWidget::SetSetps(const QStringList& steps, const QStringList& reachedIcons,
                                  const QStringList& pendingIcons)
{
    if (steps.size() < 2 || !m_strListSteps.isEmpty() || reachedIcons.size() != steps.size() ||
        pendingIcons.size() != steps.size())
    {
        return -1;
    }
    m_strListSteps = steps;
    m_strListReachedIcons = reachedIcons;
    m_strListPendingIcons = pendingIcons;
    m_iSetpCount = steps.size();
    return 0;
}

void CGuideAnySetpWidget::SetCurrentSetp(const int& step)
{
    if (step < 1 || step > m_iSetpCount)
    {
        return;
    }
    m_iCurrentSetp = step;
    SetCurIcoiStep();
    SetCurLineStep();
}

QString CGuideAnySetpWidget::GetIconPath(int step, bool reached) const
{
    if (step < 1 || step > m_iSetpCount)
    {
        return QString();
    }
    const QStringList& icons = reached ? m_strListReachedIcons : m_strListPendingIcons;
    return QStringLiteral("background-image:url(:/Tessel/Guide/Images/Guide/%1);min-width:25px;max-width:25px;"
                          "max-height:26px;min-height:26px;")
        .arg(icons.at(step - 1));
}

QSpacerItem* CGuideAnySetpWidget::GetHorizontalSpacerItem(int width, int height) const
{
    return new QSpacerItem(width, height, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

void CGuideAnySetpWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    InitSetpUI();
}

void CGuideAnySetpWidget::InitSetpUI()
{
    if (m_bBuilt || m_strListSteps.isEmpty())
    {
        return;
    }
    m_bBuilt = true;
    const int unit = m_pUi->m_pStepFrame->width() / (m_iSetpCount + 1);
    const int iconSpace = unit - m_iIconWidth / 2;
    const int textSpace = unit / 2;
    m_pUi->m_SetpLayout->addItem(GetHorizontalSpacerItem(iconSpace, kSpacerHeight));
    m_pUi->m_TitleLayot->addItem(GetHorizontalSpacerItem(textSpace, kSpacerHeight));
    GetSetpICONLabel();
    GetSetpLineLabel();
    GetSetpTextLabel();
    for (int i = 0; i < m_iSetpCount; ++i)
    {
        m_pUi->m_SetpLayout->addWidget(m_iconLabels[static_cast<size_t>(i)]);
        if (i < m_iSetpCount - 1)
        {
            m_pUi->m_SetpLayout->addWidget(m_lineLabels[static_cast<size_t>(i)]);
        }
        m_pUi->m_TitleLayot->addWidget(m_textLabels[static_cast<size_t>(i)]);
    }
    m_pUi->m_SetpLayout->addItem(GetHorizontalSpacerItem(iconSpace, kSpacerHeight));
    m_pUi->m_TitleLayot->addItem(GetHorizontalSpacerItem(textSpace, kSpacerHeight));
    if (m_iCurrentSetp >= 1 && m_iCurrentSetp <= m_iSetpCount)
    {
        SetCurIcoiStep();
        SetCurLineStep();
    }
}

void CGuideAnySetpWidget::SetCurIcoiStep()
{
    if (!m_bBuilt || m_iCurrentSetp < 1 || m_iCurrentSetp > m_iSetpCount)
    {
        return;
    }
    for (int i = 1; i <= m_iSetpCount; ++i)
    {
        m_iconLabels[static_cast<size_t>(i - 1)]->setStyleSheet(GetIconPath(i, m_iCurrentSetp >= i));
    }
}

void CGuideAnySetpWidget::SetCurLineStep()
{
    if (!m_bBuilt || m_iCurrentSetp < 1 || m_iCurrentSetp > m_iSetpCount || m_iSetpCount < 2)
    {
        return;
    }
    for (int i = 1; i < m_iSetpCount; ++i)
    {
        m_lineLabels[static_cast<size_t>(i - 1)]->setStyleSheet(
            QLatin1String(m_iCurrentSetp >= i + 1 ? kLineComplete : kLinePending));
    }
}

void CGuideAnySetpWidget::GetSetpICONLabel()
{
    for (int i = 0; i < m_iSetpCount; ++i)
    {
        auto* label = new QLabel(m_pUi->m_pStepFrame);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setPointSize(12);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
        label->setPalette(palette);
        m_iconLabels.push_back(label);
    }
}

void CGuideAnySetpWidget::GetSetpLineLabel()
{
    for (int i = 0; i + 1 < m_iSetpCount; ++i)
    {
        auto* label = new QLabel(m_pUi->m_pStepFrame);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_lineLabels.push_back(label);
    }
}

void CGuideAnySetpWidget::GetSetpTextLabel()
{
    for (int i = 0; i < m_iSetpCount; ++i)
    {
        auto* label = new QLabel(m_strListSteps.at(i), m_pUi->m_pStepFrame);
        label->setAlignment(Qt::AlignCenter);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_textLabels.push_back(label);
    }
}
} // namespace TESSEL
