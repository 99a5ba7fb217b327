#include "ui/MainWindow/Title/Guide/GuidePageWidget.h"

#include "ui/MainWindow/Title/Guide/ResourcePageLoan.h"
#include "ui_GuideDialog.h"
#include "ui_GuidePageWidget.h"

#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleInterface.h"
#include "ui/resources/ResourceMgr.h"

#include <Tamber/Log.h>

namespace Tessel
{
namespace
{
const char kGuideCategory[] = "[Guide]";
const int kDeviceTab = 0;
const int kGroupTab = 1;
} // namespace

CGuidePageWidget::CGuidePageWidget(Ui::CGuideDialogClass* form, QWidget* parent)
    : CAbstractPageWidget(parent), CAbstractGuideDelegate(form), m_pUi(std::make_unique<Ui::CGuidePageWidgetClass>())
{
    m_pUi->setupUi(this);
    TLOG_INFO(kGuideCategory, "[iWndId > 0 Success.]");
    m_pResMgrLoan = std::make_unique<CResourcePageLoan>();
    if (m_pResMgrLoan->Page() != nullptr)
    {
        m_pUi->pGuideWidget->addWidget(m_pResMgrLoan->Page());
    }
    m_pRecordSchedule = new CRecordSchedule();
    m_pUi->pGuideWidget->addWidget(m_pRecordSchedule);
    m_pUi->m_pStepFrame->SetSteps(
        {tr("Device Management"), tr("Group Management"), CRecordScheduleInterface().GetPanelName()});
}

CGuidePageWidget::~CGuidePageWidget()
{
    // The borrowed page leaves before the stack's children are deleted.
    m_pResMgrLoan->GiveBack();
}

void CGuidePageWidget::PopupSaveInformation()
{
    if (m_pUi->pGuideWidget->currentWidget() == m_pRecordSchedule)
    {
        m_pRecordSchedule->IsWorking();
    }
}

void CGuidePageWidget::ShowStepButtons()
{
    m_pGuideUi->pCloseBtn->setText(tr("Finished"));
    m_pGuideUi->pLinkBtn->hide();
    m_pGuideUi->pHomeBtn->show();
}

void CGuidePageWidget::Home()
{
    PopupSaveInformation();
    m_pResMgrLoan->SetTab(kDeviceTab);
    m_pUi->pGuideWidget->setCurrentIndex(0);
    ShowStepButtons();
    const int index = m_pUi->pGuideWidget->currentIndex();
    m_pGuideUi->pNextBtn->setVisible(index + 1 != m_pUi->pGuideWidget->count());
    m_pGuideUi->pPreviousBtn->setVisible(index != 0);
    m_pUi->m_pStepFrame->Home();
    m_iCurrentStep = 0;
}

void CGuidePageWidget::Previous()
{
    PopupSaveInformation();
    m_pUi->pGuideWidget->setCurrentIndex(0);
    ShowStepButtons();
    m_pGuideUi->pNextBtn->show();
    if (m_iCurrentStep == 1)
    {
        m_pResMgrLoan->SetTab(kDeviceTab);
        m_pGuideUi->pPreviousBtn->hide();
        m_iCurrentStep = 0;
    }
    else if (m_iCurrentStep == 2)
    {
        m_pResMgrLoan->SetTab(kGroupTab);
        m_pGuideUi->pPreviousBtn->show();
        m_iCurrentStep = 1;
    }
    // The bar follows the step, which stays at the first step and at the last.
    m_pUi->m_pStepFrame->SetCurrentStep(m_iCurrentStep);
}

void CGuidePageWidget::Next()
{
    ShowStepButtons();
    if (m_iCurrentStep == 0)
    {
        m_pResMgrLoan->SetTab(kGroupTab);
        m_pUi->pGuideWidget->setCurrentIndex(0);
        m_pGuideUi->pPreviousBtn->show();
        m_pGuideUi->pNextBtn->show();
        m_iCurrentStep = 1;
    }
    else if (m_iCurrentStep == 1)
    {
        m_pUi->pGuideWidget->setCurrentIndex(1);
        m_pGuideUi->pPreviousBtn->show();
        m_pGuideUi->pNextBtn->hide();
        m_iCurrentStep = 2;
    }
    m_pUi->m_pStepFrame->SetCurrentStep(m_iCurrentStep);
}

bool CGuidePageWidget::Finished()
{
    PopupSaveInformation();
    return true;
}
} // namespace Tessel
