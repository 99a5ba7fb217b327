/*
 * Builds the event page for the Rapid rule from the shared rule page code. The constructor hands
 * the base the rule, the form's Rapid controls and a lock time callback, then connects the
 * controls. The macro at the end supplies the page's remaining definitions.
 */
#include "ui/EventManagement/RapidEventConfig.h"

#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/RulePageDefinitions.h"
#include "ui_EventManagement.h"

namespace
{
// Runs while the base class is still being constructed, so it takes just the form and touches no
// member of the page.
CRuleEventConfig::Widgets RapidWidgets(Ui::CEventManagement& form)
{
    CRuleEventConfig::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Rapid;
    widgets.pContainer = form.m_pFrameContainer_Rapid;
    widgets.pDualVCA = form.m_pCheckBox_DualVCA_Rapid;
    widgets.pLockPtz = form.m_pBtnLockPtz_Rapid;
    widgets.pSchedule = form.m_pcomboBox_RapidSchedule;
    widgets.pTemplate = form.m_pBtnTemplate_Rapid;
    widgets.pTriggerCamera = form.m_pCmb_Rapid_TriggerCamera;
    widgets.pRegionID = form.m_pcomboBox_RaRegionID;
    widgets.pPTZ = form.m_pBtnPTZ_Rapid;
    widgets.pSound = form.m_pComboxRapidSound;
    widgets.pPreview = form.m_pPreviewWnd_Rapid;
    widgets.pSensitivityLabel = form.m_pLabel_Rapid_Sensitivity;
    widgets.pSensitivity = form.m_pSlider_Rapid_Sensitivity;
    widgets.pSensitivityEdit = form.m_pLineEdit_Rapid_Sensitivity;
    widgets.pDraw = form.m_pbtnDrawRapid;
    widgets.pSelect = form.m_pbtnSelectRapid;
    widgets.pDeleteOne = form.m_pBtnDeleteOneRapid;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_Rapid;
    widgets.pAlarmOut = form.m_pTableWidget_Rapid_Alarmout;
    widgets.pRecord = form.m_pTableWidget_Rapid_Record;
    widgets.pOther = form.m_pTableWidget_Rapid_Other;
    return widgets;
}
} // namespace

// A free function, because the constructor passes its address as a plain callback. All four
// arguments go on unchanged.
void LockTimeCallBack_Rapid(unsigned int type, void* buffer, unsigned int length, void* user)
{
    CRuleEventConfig::LockTimeReport(type, buffer, length, user);
}

CRapidEventConfig::CRapidEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CRuleEventConfig(form, frame, Rule::Rapid, RapidWidgets(form), &LockTimeCallBack_Rapid)
{
    // FormWidgets() belongs to the base, which is complete by now.
    RulePage::Connect(this, FormWidgets(), RulePage::DurationSignals::None);
}

TESSEL_RULE_PAGE_DEFINITIONS(CRapidEventConfig)
