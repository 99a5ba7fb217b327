#include "ui/EventManagement/TraverseEventConfig.h"

#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/RulePageDefinitions.h"
#include "ui_EventManagement.h"

namespace
{
CRuleEventConfig::Widgets TraverseWidgets(Ui::CEventManagement& form)
{
    CRuleEventConfig::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_TPlane;
    widgets.pContainer = form.m_pFrameContainer_TPlane;
    widgets.pDualVCA = form.m_pCheckBox_DualVCA_TPlane;
    widgets.pLockPtz = form.m_pBtnLockPtz_plane;
    widgets.pSchedule = form.m_pcomboBox_TPlaneSchedule;
    widgets.pTemplate = form.m_pBtnTemplate_TPlane;
    widgets.pTriggerCamera = form.m_pCmb_TPlane_TriggerCamera;
    widgets.pRegionID = form.m_pcomboBoxTPlaneLID;
    widgets.pPTZ = form.m_pBtnPTZ_Plane;
    widgets.pSound = form.m_pComboxTPlaneSound;
    widgets.pPreview = form.m_pPreviewWnd_TPlane;
    widgets.pSensitivity = form.m_pSlider_TPlane_Sensitivity;
    widgets.pSensitivityEdit = form.m_pLineEdit_TPlane_Sensitivity;
    widgets.pDirection = form.m_pcomboBoxTPDirection;
    widgets.pDraw = form.m_pbtnDrawLine;
    widgets.pSelect = form.m_pbtnSelectLine;
    widgets.pDeleteOne = form.m_pBtnDeleteOneTPlane;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_TPlane;
    widgets.pAlarmOut = form.m_pTableWidget_TPlane_Alarmout;
    widgets.pRecord = form.m_pTableWidget_TPlane_Record;
    widgets.pOther = form.m_pTableWidget_TPlane_Other;
    return widgets;
}
} // namespace

void LockTimeCallBack_plane(unsigned int type, void* buffer, unsigned int length, void* user)
{
    CRuleEventConfig::LockTimeReport(type, buffer, length, user);
}

CTraverseEventConfig::CTraverseEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CRuleEventConfig(form, frame, Rule::Traverse, TraverseWidgets(form), &LockTimeCallBack_plane)
{
    const Widgets& w = FormWidgets();
    RulePage::ConnectCommon(this, w);
    connect(w.pEnable, &QCheckBox::stateChanged, this, &CTraverseEventConfig::OnTraverseCheckStateChanged);
    connect(w.pRegionID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTraverseEventConfig::OnLineIDChanged);
    connect(GetEventPlayWindow(), &CEventPlayWindow::SignalSelectID, this, &CTraverseEventConfig::OnSelectLineID);
    connect(w.pDirection, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTraverseEventConfig::OnSelectLineDirect);
}

TESSEL_RULE_PAGE_COMMON_DEFINITIONS(CTraverseEventConfig)

void CTraverseEventConfig::OnTraverseCheckStateChanged()
{
    CRuleEventConfig::OnIntrusionCheckStateChanged();
}

void CTraverseEventConfig::OnLineIDChanged(int iIndex)
{
    CRuleEventConfig::OnRegionIDChanged(iIndex);
}

void CTraverseEventConfig::OnSelectLineID(int iID)
{
    CRuleEventConfig::OnSelectAreaID(iID);
}

void CTraverseEventConfig::OnSelectLineDirect(int iIndex)
{
    CRuleEventConfig::OnSelectLineDirect(iIndex);
}
