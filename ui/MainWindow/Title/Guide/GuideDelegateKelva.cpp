#include "ui/MainWindow/Title/Guide/GuideDelegateKelva.h"

#include "ui/MainWindow/Title/Guide/GuideDelegateSteps.h"
#include "ui/MainWindow/Title/Guide/GuidePageWidgetKelva.h"

namespace Tessel
{
CGuideDelegateKelva::CGuideDelegateKelva(Ui::CGuideDialogClass* form) : CAbstractGuideDelegate(form)
{
    m_pGuideUi->pSwitchWidget->addWidget(new CGuidePageWidgetKelva(m_pGuideUi, m_pGuideUi->pSwitchWidget));
}

void CGuideDelegateKelva::Home()
{
    if (auto* page = GuideDelegateSteps::CurrentGuidePage<CGuidePageWidgetKelva>(*m_pGuideUi))
    {
        page->Home();
    }
    m_pGuideUi->pLinkBtn->hide();
    m_pGuideUi->pHomeBtn->hide();
    // The stack has no home page; were there one, it would be selected with the general guide's bar.
    for (int i = 0; i < m_pGuideUi->pSwitchWidget->count(); ++i)
    {
        auto* home = dynamic_cast<CAbstractPageWidget*>(m_pGuideUi->pSwitchWidget->widget(i));
        if (home != nullptr && home->GetPageType() == CAbstractPageWidget::kHomePage)
        {
            m_pGuideUi->pSwitchWidget->setCurrentIndex(i);
            m_pGuideUi->pPreviousBtn->hide();
            m_pGuideUi->pNextBtn->hide();
            m_pGuideUi->pCloseBtn->setText(tr("Close"));
            m_pGuideUi->pLinkBtn->show();
            m_pGuideUi->pLinkBtn->setFixedWidth(m_pGuideUi->pLinkBtn->sizeHint().width() + 20);
            m_pGuideUi->pLinkBtn->setFocus();
            break;
        }
    }
}

void CGuideDelegateKelva::Previous()
{
    GuideDelegateSteps::Previous<CGuidePageWidgetKelva>(*m_pGuideUi);
    m_pGuideUi->pHomeBtn->hide();
}

void CGuideDelegateKelva::Next()
{
    GuideDelegateSteps::Next<CGuidePageWidgetKelva>(*m_pGuideUi, "CGuideDelegateKelva::Next: NULL == pHomeWidget",
                                                    "CGuideDelegateKelva::Next: NULL == pWidget");
    m_pGuideUi->pHomeBtn->hide();
}

bool CGuideDelegateKelva::Finished()
{
    return GuideDelegateSteps::Finished<CGuidePageWidgetKelva>(*m_pGuideUi);
}
} // namespace Tessel
