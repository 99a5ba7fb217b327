#include "ui/EventManagement/UnBaggageEventConfig.h"

#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/RulePageDefinitions.h"
#include "ui_EventManagement.h"

namespace
{
CRuleEventConfig::Widgets UnBaggageWidgets(Ui::CEventManagement& form)
{
    CRuleEventConfig::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_UnBaggage;
    widgets.pContainer = form.m_pFrameContainer_UnBaggage;
    widgets.pDualVCA = form.m_pCheckBox_DualVCA_UnBaggage;
    widgets.pLockPtz = form.m_pBtnLockPtz_UnBaggage;
    widgets.pSchedule = form.m_pcomboBox_UnBaggageSchedule;
    widgets.pTemplate = form.m_pBtnTemplate_UnBaggage;
    widgets.pTriggerCamera = form.m_pCmb_UnBaggage_TriggerCamera;
    widgets.pRegionID = form.m_pcomboBox_uBaRegionID;
    widgets.pPTZ = form.m_pBtnPTZ_UnBaggage;
    widgets.pSound = form.m_pComboxUnBagSound;
    widgets.pPreview = form.m_pPreviewWnd_UnBaggage;
    widgets.pSensitivity = form.m_pSlider_UnBaggage_Sensitivity;
    widgets.pSensitivityEdit = form.m_pLineEdit_UnBaggage_Sensitivity;
    widgets.pDuration = form.m_plineEditUnBaggageDur;
    widgets.pDraw = form.m_pbtnDrawUnBaggage;
    widgets.pSelect = form.m_pbtnSelectUnBaggage;
    widgets.pDeleteOne = form.m_pBtnDeleteOneUnBaggage;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_UnBaggage;
    widgets.pAlarmOut = form.m_pTableWidget_UnBaggage_Alarmout;
    widgets.pRecord = form.m_pTableWidget_UnBaggage_Record;
    widgets.pOther = form.m_pTableWidget_UnBaggage_Other;
    return widgets;
}
} // namespace

void LockTimeCallBack_UnBaggage(unsigned int type, void* buffer, unsigned int length, void* user)
{
    CRuleEventConfig::LockTimeReport(type, buffer, length, user);
}

CUnBaggageEventConfig::CUnBaggageEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CRuleEventConfig(form, frame, Rule::UnBaggage, UnBaggageWidgets(form), &LockTimeCallBack_UnBaggage)
{
    RulePage::Connect(this, FormWidgets(), RulePage::DurationSignals::EveryChange);
    // After the duration slot, as the text change reaches both.
    connect(FormWidgets().pDuration, &QLineEdit::textChanged, this, &CUnBaggageEventConfig::OnTimeThresholdChanged);
}

TESSEL_RULE_PAGE_DEFINITIONS(CUnBaggageEventConfig)

void CUnBaggageEventConfig::OnTimeThresholdChanged()
{
    CRuleEventConfig::OnTimeThresholdChanged();
}
