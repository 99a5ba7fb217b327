#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"

#include "ui_GuideStepWidget.h"

#include <QtCore/QtDebug>

namespace Tessel
{
namespace
{
QString IconSheet(const char* file)
{
    return QStringLiteral("background-image:url(:/Tessel/Guide/Images/Guide/AlarmGuide/%1);min-width:25px;"
                          "max-width:25px;max-height:26px;min-height:26px;")
        .arg(QLatin1String(file));
}

QString LineSheet(bool complete)
{
    return QStringLiteral("background-image:url(:/Tessel/Guide/Images/Guide/AlarmGuide/%1);max-height:26px;")
        .arg(complete ? QStringLiteral("StepBgLineComplete.png") : QStringLiteral("StepBgLine.png"));
}
} // namespace

CGuideStepWidget::CGuideStepWidget(QWidget* parent)
    : QFrame(parent), CAbstractGuideDelegate(nullptr), m_pUi(std::make_unique<Ui::CGuideStepWidgetClass>())
{
    m_pUi->setupUi(this);
}

CGuideStepWidget::~CGuideStepWidget() = default;

void CGuideStepWidget::SetSteps(const QStringList& steps)
{
    if (!m_strListSteps.isEmpty())
    {
        qWarning() << "CGuideStepWidget::AddStep: m_strListSteps.size() > 0";
        return;
    }
    if (steps.size() <= 1)
    {
        qWarning() << "CGuideStepWidget::AddStep: strListSteps.size() <= 1";
        return;
    }
    m_strListSteps = steps;
    if (steps.size() != 3)
    {
        qWarning() << "CGuideStepWidget::AddStep: strListSteps.size() != 3";
        return;
    }
    m_pUi->m_pStep1Info->setText(steps.at(0));
    m_pUi->m_pStep2Info->setText(steps.at(1));
    m_pUi->m_pStep3Info->setText(steps.at(2));
    SetCurrentStep(0);
}

void CGuideStepWidget::SetCurrentStep(int step)
{
    m_iCurrentStep = step;
    if (step < 0 || step > 2)
    {
        return;
    }
    m_pUi->m_pStep1Label->setStyleSheet(IconSheet("StepCurrent1.png"));
    m_pUi->m_pStep12Label->setStyleSheet(LineSheet(step >= 1));
    m_pUi->m_pStep2Label->setStyleSheet(IconSheet(step >= 1 ? "StepCurrent2.png" : "StepBg2.png"));
    m_pUi->m_pStep23Label->setStyleSheet(LineSheet(step >= 2));
    m_pUi->m_pStep3Label->setStyleSheet(IconSheet(step >= 2 ? "StepCurrent3.png" : "StepBg3.png"));
}

void CGuideStepWidget::Home()
{
    SetCurrentStep(0);
}

void CGuideStepWidget::Previous()
{
    SetCurrentStep(m_iCurrentStep - 1);
}

void CGuideStepWidget::Next()
{
    SetCurrentStep(m_iCurrentStep + 1);
}

bool CGuideStepWidget::Finished()
{
    return true;
}
} // namespace Tessel
