#include "ui/MainWindow/Title/AlarmGuide/AlarmHostHomePage.h"

#include "ui/MainWindow/Title/Guide/GuideLooks.h"
#include "ui/MainWindow/Title/Guide/GuideResources.h"
#include "ui_AlarmHostHomePage.h"

namespace Tessel
{
CAlarmHostHomePage::CAlarmHostHomePage(QWidget* parent)
    : CAbstractPageWidget(parent), m_pUi(std::make_unique<Ui::CAlarmHostHomeClass>())
{
    InitGuideResources();
    m_pUi->setupUi(this);
    m_pUi->pHomePageFrame->setLayoutDirection(Qt::LeftToRight);
    LoadHomePageByTypeAndLanguage();
    connect(m_pUi->m_pBtnEnter, &QPushButton::clicked, this, &CAlarmHostHomePage::OnEnterClicked);
}

CAlarmHostHomePage::~CAlarmHostHomePage() = default;

void CAlarmHostHomePage::LoadHomePageByTypeAndLanguage()
{
    const bool chinese = IsGuideChinese();
    SetAlarmGuideFont(m_pUi->m_pDescriptionLabel, 24);
    SetAlarmGuideFont(m_pUi->m_pBtnEnter, 14);
    m_pUi->m_pDescriptionLabel->setStyleSheet(QStringLiteral("color: rgb(102, 102, 102);"));
    m_strBackground = chinese ? QStringLiteral(":/Tessel/Guide/Images/Guide/AlarmGuide/Guidebg_zh")
                              : QStringLiteral(":/Tessel/Guide/Images/Guide/AlarmGuide/Guidebg_en.png");
    m_pUi->pHomePageFrame->SetDrawPixmap(m_strBackground);
    m_pUi->m_pDescriptionLabel->setText(tr("Security Control Panel Wizard"));
    update();
}

void CAlarmHostHomePage::OnEnterClicked()
{
    emit SignalEnterClicked();
}
} // namespace Tessel
