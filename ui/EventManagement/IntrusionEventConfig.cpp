/*
 * Ties the form's intrusion widgets to the shared rule page behaviour. IntrusionWidgets collects
 * the pointers, and the constructor hands them to CRuleEventConfig with the rule kind and the
 * lock-time callback before RulePage::Connect wires them up.
 */
#include "ui/EventManagement/IntrusionEventConfig.h"

#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/RulePageDefinitions.h"
#include "ui_EventManagement.h"

namespace
{
CRuleEventConfig::Widgets IntrusionWidgets(Ui::CEventManagement& form)
{
    // Slots not assigned below, such as pSensitivityLabel, keep the value Widgets starts with.
    CRuleEventConfig::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Intrusion;
    widgets.pContainer = form.m_pFrameContainer_Intrusion;
    widgets.pDualVCA = form.m_pCheckBox_DualVCA_Instrusion;
    widgets.pLockPtz = form.m_pBtnLockPtz_region;
    widgets.pSchedule = form.m_pcomboBox_IntrusionSchedule;
    widgets.pTemplate = form.m_pBtnTemplate_Intrusion;
    widgets.pTriggerCamera = form.m_pCmb_Instruction_TriggerCamera;
    widgets.pRegionID = form.m_pcomboBox_InRegionID;
    widgets.pPTZ = form.m_pBtnPTZ_Region;
    widgets.pSound = form.m_pComboxIntrsionSound;
    widgets.pPreview = form.m_pPreviewWnd_Intrusion;
    widgets.pSensitivity = form.m_pSlider_Intrusion_Sensitivity;
    widgets.pSensitivityEdit = form.m_pLineEdit_Intrusion_Sensitivity;
    widgets.pDuration = form.m_plineEditIntrusionDur;
    // This page hands over a rate edit, which the loitering page does not.
    widgets.pRate = form.m_plineEditRPercent;
    widgets.pDraw = form.m_pbtnDrawRegion;
    widgets.pSelect = form.m_pbtnSelectRegion;
    widgets.pDeleteOne = form.m_pBtnDeleteOneRegion;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_Intrusion;
    widgets.pAlarmOut = form.m_pTableWidget_Intrusion_Alarmout;
    widgets.pRecord = form.m_pTableWidget_Intrusion_Record;
    widgets.pOther = form.m_pTableWidget_Intrusion_Other;
    return widgets;
}
} // namespace

// A free function, so that its address can go to the base constructor. It passes its four
// arguments on unchanged, user included.
void LockTimeCallBack_region(unsigned int type, void* buffer, unsigned int length, void* user)
{
    CRuleEventConfig::LockTimeReport(type, buffer, length, user);
}

CIntrusionEventConfig::CIntrusionEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CRuleEventConfig(form, frame, Rule::Intrusion, IntrusionWidgets(form), &LockTimeCallBack_region)
{
    // Connected in the constructor body, once the base part that was given the widgets is
    // complete.
    RulePage::Connect(this, FormWidgets(), RulePage::DurationSignals::EditingFinished);
}

TESSEL_RULE_PAGE_DEFINITIONS(CIntrusionEventConfig)
