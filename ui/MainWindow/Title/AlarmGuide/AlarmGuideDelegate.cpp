#include "ui/MainWindow/Title/AlarmGuide/AlarmGuideDelegate.h"

#include "ui/MainWindow/Title/AlarmGuide/AlarmGuidePageWidget.h"
#include "ui/MainWindow/Title/AlarmGuide/AlarmHostHomePage.h"
#include "ui/MainWindow/Title/Guide/GuideDelegateSteps.h"

namespace Tessel
{
CAlarmGuideDelegate::CAlarmGuideDelegate(Ui::CGuideDialogClass* form) : CAbstractGuideDelegate(form)
{
    auto* home = new CAlarmHostHomePage(m_pGuideUi->pSwitchWidget);
    m_pGuideUi->pSwitchWidget->addWidget(home);
    m_pGuideUi->pSwitchWidget->addWidget(new CAlarmGuidePageWidget(m_pGuideUi, m_pGuideUi->pSwitchWidget));
    QObject::connect(home, SIGNAL(SignalEnterClicked()), m_pGuideUi->pLinkBtn, SIGNAL(clicked()));
}

void CAlarmGuideDelegate::Home()
{
    GuideDelegateSteps::Home<CAlarmGuidePageWidget>(*m_pGuideUi);
    m_pGuideUi->pPreviousBtn->hide();
    m_pGuideUi->pHomeBtn->hide();
    m_pGuideUi->pNextBtn->hide();
    m_pGuideUi->pCloseBtn->setText(tr("Close"));
    m_pGuideUi->pLinkBtn->hide();
    m_pGuideUi->pCloseBtn->hide();
    m_pGuideUi->m_pCtrlFrame->hide();
}

void CAlarmGuideDelegate::Previous()
{
    GuideDelegateSteps::Previous<CAlarmGuidePageWidget>(*m_pGuideUi);
}

void CAlarmGuideDelegate::Next()
{
    GuideDelegateSteps::Next<CAlarmGuidePageWidget>(*m_pGuideUi, "CAlarmGuideDelegate::Next: NULL == pHomeWidget",
                                                    "CAlarmGuideDelegate::Next: NULL == pWidget");
}

bool CAlarmGuideDelegate::Finished()
{
    return GuideDelegateSteps::Finished<CAlarmGuidePageWidget>(*m_pGuideUi);
}
} // namespace Tessel
