#include "ui/MainWindow/Title/Guide/GuideDelegate.h"

#include "ui/MainWindow/Title/Guide/GuideDelegateSteps.h"
#include "ui/MainWindow/Title/Guide/GuidePageWidget.h"
#include "ui/MainWindow/Title/Guide/HomePageWidget.h"

namespace Tessel
{
CGuideDelegate::CGuideDelegate(Ui::CGuideDialogClass* form) : CAbstractGuideDelegate(form)
{
    m_pGuideUi->pSwitchWidget->addWidget(new CHomePageWidget(m_pGuideUi->pSwitchWidget));
    m_pGuideUi->pSwitchWidget->addWidget(new CGuidePageWidget(m_pGuideUi, m_pGuideUi->pSwitchWidget));
}

void CGuideDelegate::Home()
{
    GuideDelegateSteps::Home<CGuidePageWidget>(*m_pGuideUi);
    m_pGuideUi->pPreviousBtn->hide();
    m_pGuideUi->pHomeBtn->hide();
    m_pGuideUi->pNextBtn->hide();
    m_pGuideUi->pCloseBtn->setText(tr("Close"));
    m_pGuideUi->pLinkBtn->setText(tr("Config Device and Record Schedule"));
    m_pGuideUi->pLinkBtn->show();
    m_pGuideUi->pLinkBtn->setFixedWidth(m_pGuideUi->pLinkBtn->sizeHint().width() + 20);
    m_pGuideUi->pLinkBtn->setFocus();
}

void CGuideDelegate::Previous()
{
    GuideDelegateSteps::Previous<CGuidePageWidget>(*m_pGuideUi);
}

void CGuideDelegate::Next()
{
    GuideDelegateSteps::Next<CGuidePageWidget>(*m_pGuideUi, "CGuideDelegate::Next: NULL == pHomeWidget",
                                               "CGuideDelegate::Next: NULL == pWidget");
}

bool CGuideDelegate::Finished()
{
    return GuideDelegateSteps::Finished<CGuidePageWidget>(*m_pGuideUi);
}
} // namespace Tessel
