#include "ui/MainWindow/Title/AlarmGuide/AlarmGuidePageWidget.h"

#include "ui/MainWindow/Title/AlarmGuide/CurDealAlarm.h"
#include "ui/MainWindow/Title/AlarmGuide/DevConfigWidget.h"
#include "ui/MainWindow/Title/Guide/ResourcePageLoan.h"
#include "ui_AlarmGuidePageWidget.h"
#include "ui_GuideDialog.h"

#include "ui/resources/ResourceMgr.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <string>

namespace Tessel
{
namespace
{
const int kDeviceTab = 0;
enum Reason
{
    NotLoggedIn = 2,
    NotAlarmHost = 3,
    NoRight = 4
};
} // namespace

CAlarmGuidePageWidget::CAlarmGuidePageWidget(Ui::CGuideDialogClass* form, QWidget* parent)
    : CAbstractPageWidget(parent), CAbstractGuideDelegate(form),
      m_pUi(std::make_unique<Ui::CAlarmGuidePageWidgetClass>())
{
    m_pUi->setupUi(this);
    m_pResMgrLoan = std::make_unique<CResourcePageLoan>();
    if (m_pResMgrLoan->Page() != nullptr)
    {
        m_pUi->pGuideWidget->addWidget(m_pResMgrLoan->Page());
    }
    m_pDevConfig = new CDevConfigWidget(this);
    m_pCurDealAlarm = new CCurDealAlarm(this);
    m_pUi->pGuideWidget->addWidget(m_pDevConfig);
    m_pUi->pGuideWidget->addWidget(m_pCurDealAlarm);
    connect(m_pCurDealAlarm, SIGNAL(SignalCompleteClicked()), m_pGuideUi->pCloseBtn, SIGNAL(clicked()));
    m_pUi->m_pStepFrame->SetSteps({tr("Add Device"), tr("Device Settings"), tr("Completed")});
}

CAlarmGuidePageWidget::~CAlarmGuidePageWidget()
{
    m_pResMgrLoan->GiveBack();
}

void CAlarmGuidePageWidget::PopupSaveInformation() {}

void CAlarmGuidePageWidget::SetBarTexts()
{
    m_pGuideUi->pCloseBtn->setText(tr("Finished"));
    m_pGuideUi->pLinkBtn->hide();
    m_pGuideUi->pHomeBtn->hide();
}

void CAlarmGuidePageWidget::Home()
{
    SetBarTexts();
    m_pResMgrLoan->SetTab(kDeviceTab);
    m_pGuideUi->horizontalSpacer_2->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pGuideUi->gridLayout_2->invalidate();
    m_pGuideUi->m_pCtrlFrame->show();
    m_pUi->pGuideWidget->setCurrentIndex(0);
    m_pGuideUi->pNextBtn->show();
    m_pGuideUi->pPreviousBtn->hide();
    m_pUi->m_pStepFrame->Home();
    m_iCurrentStep = 0;
}

void CAlarmGuidePageWidget::Previous()
{
    SetBarTexts();
    const bool borrowed = m_pResMgrLoan->Page() != nullptr;
    if (borrowed)
    {
        m_pUi->pGuideWidget->setCurrentIndex(0);
    }
    m_pGuideUi->pNextBtn->show();
    m_pGuideUi->pCloseBtn->hide();
    m_pGuideUi->m_pCtrlFrame->show();
    if (m_iCurrentStep == 1)
    {
        m_pGuideUi->pPreviousBtn->hide();
        m_pResMgrLoan->SetTab(kDeviceTab);
        m_iCurrentStep = 0;
    }
    else if (m_iCurrentStep == 2)
    {
        m_pGuideUi->pPreviousBtn->show();
        if (borrowed)
        {
            m_pUi->pGuideWidget->setCurrentWidget(m_pDevConfig);
        }
        m_iCurrentStep = 1;
    }
    // The bar follows the step, which stays at the first step.
    m_pUi->m_pStepFrame->SetCurrentStep(m_iCurrentStep);
}

QString CAlarmGuidePageWidget::NoticeOf(int reason)
{
    switch (reason)
    {
    case NotLoggedIn:
        return tr("The device is offline. Select online device for configuration.");
    case NotAlarmHost:
        return tr("Device not supported. Select the security control panel.");
    case NoRight:
        return QString();
    default:
        return tr("Select one device and click Next.");
    }
}

bool CAlarmGuidePageWidget::TakeSelectedDevice()
{
    std::string deviceGUID;
    int reason = 1;
    CResourceMgr* page = m_pResMgrLoan->Page();
    if (page != nullptr && page->GetSelectNorvDevGUIID(deviceGUID, reason))
    {
        m_pDevConfig->SetGuiID(deviceGUID);
        return true;
    }
    const QString notice = NoticeOf(page != nullptr ? reason : 1);
    if (notice.isEmpty())
    {
        return false;
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(notice, this);
    return false;
}

void CAlarmGuidePageWidget::Next()
{
    SetBarTexts();
    m_pGuideUi->pCloseBtn->hide();
    m_pGuideUi->m_pCtrlFrame->show();
    if (m_iCurrentStep == 0)
    {
        if (!TakeSelectedDevice())
        {
            return;
        }
        m_pUi->pGuideWidget->setCurrentWidget(m_pDevConfig);
        m_pGuideUi->pPreviousBtn->show();
        m_iCurrentStep = 1;
        m_pGuideUi->pNextBtn->show();
    }
    else if (m_iCurrentStep == 1)
    {
        m_pUi->pGuideWidget->setCurrentWidget(m_pCurDealAlarm);
        m_pGuideUi->pPreviousBtn->hide();
        m_iCurrentStep = 2;
        m_pGuideUi->pNextBtn->hide();
        m_pGuideUi->m_pCtrlFrame->hide();
    }
    m_pUi->m_pStepFrame->SetCurrentStep(m_iCurrentStep);
}

bool CAlarmGuidePageWidget::Finished()
{
    return true;
}
} // namespace Tessel
