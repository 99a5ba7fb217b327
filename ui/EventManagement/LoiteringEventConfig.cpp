/*
 * Ties the form's loitering widgets to the shared rule page behaviour. LoiteringWidgets fills the
 * pointer set, the constructor passes it to CRuleEventConfig along with Rule::Loitering and this
 * page's own lock-time callback, and RulePage::Connect then joins the signals.
 */
#include "ui/EventManagement/LoiteringEventConfig.h"

#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/RulePageDefinitions.h"
#include "ui_EventManagement.h"

namespace
{
CRuleEventConfig::Widgets LoiteringWidgets(Ui::CEventManagement& form)
{
    // pRate is not assigned below and keeps the value Widgets starts with, so code using the set
    // has to allow for a page without it.
    CRuleEventConfig::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Loitering;
    widgets.pContainer = form.m_pFrameContainer_Loitering;
    widgets.pDualVCA = form.m_pCheckBox_DualVCA_Loitering;
    widgets.pLockPtz = form.m_pBtnLockPtz_Loitering;
    widgets.pSchedule = form.m_pcomboBox_LoiteringSchedule;
    widgets.pTemplate = form.m_pBtnTemplate_Loitering;
    widgets.pTriggerCamera = form.m_pCmb_Loitering_TriggerCamera;
    widgets.pRegionID = form.m_pcomboBox_LoRegionID;
    widgets.pPTZ = form.m_pBtnPTZ_Loitering;
    widgets.pSound = form.m_pComboxLoiteringSound;
    widgets.pPreview = form.m_pPreviewWnd_Loitering;
    // Unlike the intrusion page, this one also hands over the label beside the sensitivity slider.
    widgets.pSensitivityLabel = form.m_pLabel_Loitering_Sensitivity;
    widgets.pSensitivity = form.m_pSlider_Loitering_Sensitivity;
    widgets.pSensitivityEdit = form.m_pLineEdit_Loitering_Sensitivity;
    widgets.pDuration = form.m_plineEditLoiteringDur;
    widgets.pDraw = form.m_pbtnDrawLoitering;
    widgets.pSelect = form.m_pbtnSelectLoitering;
    widgets.pDeleteOne = form.m_pBtnDeleteOneLoitering;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_Loitering;
    widgets.pAlarmOut = form.m_pTableWidget_Loitering_Alarmout;
    widgets.pRecord = form.m_pTableWidget_Loitering_Record;
    widgets.pOther = form.m_pTableWidget_Loitering_Other;
    return widgets;
}
} // namespace

void LockTimeCallBack_Loitering(unsigned int type, void* buffer, unsigned int length, void* user)
{
    // The report goes straight to the shared handler; user is the one argument that can tell it
    // which page is meant.
    CRuleEventConfig::LockTimeReport(type, buffer, length, user);
}

CLoiteringEventConfig::CLoiteringEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CRuleEventConfig(form, frame, Rule::Loitering, LoiteringWidgets(form), &LockTimeCallBack_Loitering)
{
    // Here the duration edit reports when editing has finished, as on the intrusion page.
    RulePage::Connect(this, FormWidgets(), RulePage::DurationSignals::EditingFinished);
}

TESSEL_RULE_PAGE_DEFINITIONS(CLoiteringEventConfig)
