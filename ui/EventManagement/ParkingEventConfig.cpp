#include "ui/EventManagement/ParkingEventConfig.h"

#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/RulePageDefinitions.h"
#include "ui_EventManagement.h"

namespace
{
CRuleEventConfig::Widgets ParkingWidgets(Ui::CEventManagement& form)
{
    CRuleEventConfig::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Parking;
    widgets.pContainer = form.m_pFrameContainer_Parking;
    widgets.pDualVCA = form.m_pCheckBox_DualVCA_Parking;
    widgets.pLockPtz = form.m_pBtnLockPtz_Parking;
    widgets.pSchedule = form.m_pcomboBox_ParkingSchedule;
    widgets.pTemplate = form.m_pBtnTemplate_Parking;
    widgets.pTriggerCamera = form.m_pCmb_Parking_TriggerCamera;
    widgets.pRegionID = form.m_pcomboBox_PrRegionID;
    widgets.pPTZ = form.m_pBtnPTZ_Parking;
    widgets.pSound = form.m_pComboxParkingSound;
    widgets.pPreview = form.m_pPreviewWnd_Parking;
    widgets.pSensitivity = form.m_pSlider_Parking_Sensitivity;
    widgets.pSensitivityEdit = form.m_pLineEdit_Parking_Sensitivity;
    widgets.pDuration = form.m_plineEditParkingDur;
    widgets.pDraw = form.m_pbtnDrawParking;
    widgets.pSelect = form.m_pbtnSelectParking;
    widgets.pDeleteOne = form.m_pBtnDeleteOneParking;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_Parking;
    widgets.pAlarmOut = form.m_pTableWidget_Parking_Alarmout;
    widgets.pRecord = form.m_pTableWidget_Parking_Record;
    widgets.pOther = form.m_pTableWidget_Parking_Other;
    return widgets;
}
} // namespace

void LockTimeCallBack_Parking(unsigned int type, void* buffer, unsigned int length, void* user)
{
    CRuleEventConfig::LockTimeReport(type, buffer, length, user);
}

CParkingEventConfig::CParkingEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CRuleEventConfig(form, frame, Rule::Parking, ParkingWidgets(form), &LockTimeCallBack_Parking)
{
    RulePage::Connect(this, FormWidgets(), RulePage::DurationSignals::EveryChange);
}

TESSEL_RULE_PAGE_DEFINITIONS(CParkingEventConfig)
