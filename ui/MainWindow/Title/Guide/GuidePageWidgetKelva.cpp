#include "ui/MainWindow/Title/Guide/GuidePageWidgetKelva.h"

#include "ui_GuideDialog.h"
#include "ui_GuidePageWidget.h"

#include "ui/Kelva/CameraImportWidget.h"
#include "ui/Kelva/DiskConfigInterface.h"
#include "ui/Kelva/DiskConfigWidget.h"
#include "ui/Kelva/ImportCameraInterface.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleInterface.h"

namespace Tessel
{
CGuidePageWidgetKelva::CGuidePageWidgetKelva(Ui::CGuideDialogClass* form, QWidget* parent)
    : CAbstractPageWidget(parent), CAbstractGuideDelegate(form), m_pUi(std::make_unique<Ui::CGuidePageWidgetClass>())
{
    m_pUi->setupUi(this);
    m_pUi->pGuideWidget->addWidget(new CDiskConfigWidget(nullptr));
    m_pUi->pGuideWidget->addWidget(new CCameraImportWidget(nullptr));
    m_pRecordSchedule = new CRecordSchedule();
    m_pUi->pGuideWidget->addWidget(m_pRecordSchedule);
    m_pUi->m_pStepFrame->SetSteps({CDiskConfigInterface().GetPanelName(), CImportCameraInterface().GetPanelName(),
                                   CRecordScheduleInterface().GetPanelName()});
}

CGuidePageWidgetKelva::~CGuidePageWidgetKelva() = default;

void CGuidePageWidgetKelva::PopupSaveInformation()
{
    if (m_pUi->pGuideWidget->currentWidget() == m_pRecordSchedule)
    {
        m_pRecordSchedule->IsWorking();
    }
}

void CGuidePageWidgetKelva::UpdateButtons(bool alwaysNext)
{
    const int index = m_pUi->pGuideWidget->currentIndex();
    m_pGuideUi->pCloseBtn->setText(tr("Finished"));
    m_pGuideUi->pLinkBtn->hide();
    m_pGuideUi->pHomeBtn->show();
    m_pGuideUi->pNextBtn->setVisible(alwaysNext || index != m_pUi->pGuideWidget->count() - 1);
    m_pGuideUi->pPreviousBtn->setVisible(index != 0);
}

void CGuidePageWidgetKelva::Home()
{
    PopupSaveInformation();
    m_pUi->pGuideWidget->setCurrentIndex(0);
    UpdateButtons(false);
    m_pUi->m_pStepFrame->Home();
}

void CGuidePageWidgetKelva::Previous()
{
    PopupSaveInformation();
    m_pUi->pGuideWidget->setCurrentIndex(m_pUi->pGuideWidget->currentIndex() - 1);
    UpdateButtons(true);
    m_pUi->m_pStepFrame->Previous();
}

void CGuidePageWidgetKelva::Next()
{
    m_pUi->pGuideWidget->setCurrentIndex(m_pUi->pGuideWidget->currentIndex() + 1);
    UpdateButtons(false);
    m_pUi->m_pStepFrame->Next();
}

bool CGuidePageWidgetKelva::Finished()
{
    PopupSaveInformation();
    return true;
}
} // namespace Tessel
