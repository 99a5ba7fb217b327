#include "ui/MainWindow/Title/AlarmGuide/CurDealAlarm.h"

#include "ui/MainWindow/Title/Guide/GuideLooks.h"
#include "ui/MainWindow/Title/Guide/GuideResources.h"
#include "ui_CurDealAlarm.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
CCurDealAlarm::CCurDealAlarm(QWidget* parent)
    : CAbstractPageWidget(parent), m_pUi(std::make_unique<Ui::CCurDealAlarmClass>())
{
    InitGuideResources();
    m_pUi->setupUi(this);
    m_pUi->m_label_Look->SetStrText(m_pUi->m_label_Look->text());
    m_pUi->pPageFrame->setLayoutDirection(Qt::LeftToRight);
    LoadHomePageByTypeAndLanguage();
    connect(m_pUi->m_label_Look, &OxelGUIToolkit::CLabel::SignalMouseClicked, this, &CCurDealAlarm::OnOpenCurAlarm);
}

CCurDealAlarm::~CCurDealAlarm() = default;

void CCurDealAlarm::LoadHomePageByTypeAndLanguage()
{
    SetAlarmGuideFont(m_pUi->m_label_Look, 12);
    SetAlarmGuideFont(m_pUi->m_labelTip, 12);
    SetAlarmGuideFont(m_pUi->m_labelDone, 18);
    m_pUi->m_label_Look->setStyleSheet(QStringLiteral("color: rgb(54, 113, 234);"));
    m_pUi->m_labelTip->setStyleSheet(QStringLiteral("color: rgb(85, 85, 85);"));
    m_pUi->m_labelDone->setStyleSheet(QStringLiteral("color: rgb(51, 51, 51);"));
    m_pUi->m_label_Pic->setStyleSheet(
        QStringLiteral("background-image:url(:/Tessel/Guide/Images/Guide/AlarmGuide/Succeed.png);min-width:40px;"
                       "max-width:40px;max-height:40px;min-height:40px;"));
    m_strBackground = QStringLiteral(":/Tessel/Guide/Images/Guide/AlarmGuide/Config_bg.png");
    m_pUi->pPageFrame->SetDrawPixmap(m_strBackground);
}

void CCurDealAlarm::OnOpenCurAlarm()
{
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        facade->ShowDealAlarmFrame();
    }
    emit SignalCompleteClicked();
}
} // namespace Tessel
