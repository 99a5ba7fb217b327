#include "ui/EventManagement/GroupEventConfig.h"

#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include <OxelGUIToolkit/LineEdit.h>
#include <Vistrel/LogicModel.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

namespace
{
CRuleEventConfig::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CRuleEventConfig::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Group;
    widgets.pContainer = form.m_pFrameContainer_Group;
    widgets.pDualVCA = form.m_pCheckBox_DualVCA_Group;
    widgets.pLockPtz = form.m_pBtnLockPtz_Group;
    widgets.pSchedule = form.m_pcomboBox_GroupSchedule;
    widgets.pTemplate = form.m_pBtnTemplate_Group;
    widgets.pTriggerCamera = form.m_pCmb_Group_TriggerCamera;
    widgets.pRegionID = form.m_pcomboBox_GrRegionID;
    widgets.pPTZ = form.m_pBtnPTZ_Group;
    widgets.pSound = form.m_pComboxGroupSound;
    widgets.pPreview = form.m_pPreviewWnd_Group;
    widgets.pDuration = form.m_plineEditGroupDur;
    widgets.pDraw = form.m_pbtnDrawGroup;
    widgets.pSelect = form.m_pbtnSelectGroup;
    widgets.pDeleteOne = form.m_pBtnDeleteOneGroup;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_Group;
    widgets.pAlarmOut = form.m_pTableWidget_Group_Alarmout;
    widgets.pRecord = form.m_pTableWidget_Group_Record;
    widgets.pOther = form.m_pTableWidget_Group_Other;
    return widgets;
}
} // namespace

void LockTimeCallBack_Group(unsigned int type, void* buffer, unsigned int length, void* user)
{
    CRuleEventConfig::LockTimeReport(type, buffer, length, user);
}

CGroupEventConfig::CGroupEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CRuleEventConfig(form, frame, Rule::Group, PageWidgets(form), &LockTimeCallBack_Group)
{
    if (CameraModel() != nullptr)
    {
        connect(CameraModel(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CGroupEventConfig::OnRowsAboutToBeRemoved);
    }
    connect(m_w.pEnable, &QCheckBox::stateChanged, this, &CGroupEventConfig::OnIntrusionCheckStateChanged);
    connect(m_w.pTriggerCamera, &CGroupComboBox::SignalPressed, this,
            &CGroupEventConfig::OnComboBoxTriggerCameraPressed);
    connect(ScheduleTemplate(), &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CGroupEventConfig::OnUpdateTempName);
    connect(m_w.pTemplate, &QPushButton::clicked, this, &CGroupEventConfig::OnEditTemplate);
    connect(m_w.pSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CGroupEventConfig::OnScheduleComboBoxIndexChanged);
    connect(m_w.pRegionID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CGroupEventConfig::OnRegionIDChanged);
    connect(GetEventPlayWindow(), &CEventPlayWindow::SignalSelectID, this, &CGroupEventConfig::OnSelectAreaID);
    connect(m_w.pDeleteAll, &QToolButton::clicked, this, &CGroupEventConfig::OnBtnDeletAllClicked);
    connect(m_w.pDeleteOne, &QToolButton::clicked, this, &CGroupEventConfig::OnBtnDeletOneClicked);
    connect(m_w.pSelect, &QToolButton::clicked, this, &CGroupEventConfig::OnBtnSelectClicked);
    connect(m_w.pDraw, &QToolButton::clicked, this, &CGroupEventConfig::OnBtnDrawClicked);
    connect(form.m_plineEditGroupDur, &OxelGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CGroupEventConfig::OnIntrusionDurChanged);
    connect(m_w.pPTZ, &QPushButton::clicked, this, &CGroupEventConfig::OnShowPTZWnd);
    connect(m_w.pLockPtz, &QPushButton::clicked, this, &CGroupEventConfig::OnLockPtz);
    connect(this, &CGroupEventConfig::SignalLockTimeChanged, this, &CGroupEventConfig::OnLockTimeChanged);
}

CGroupEventConfig::~CGroupEventConfig()
{
    // No report may reach the page once it is going.
    EndLockSession();
}

bool CGroupEventConfig::Load(unsigned int cameraID)
{
    return CRuleEventConfig::Load(cameraID);
}

bool CGroupEventConfig::IsChanged()
{
    return CRuleEventConfig::IsChanged();
}

bool CGroupEventConfig::Save()
{
    return CRuleEventConfig::Save();
}

bool CGroupEventConfig::CheckInputValid() const
{
    return CRuleEventConfig::CheckInputValid();
}

void CGroupEventConfig::Update()
{
    CRuleEventConfig::Update();
}

void CGroupEventConfig::Clear()
{
    CRuleEventConfig::Clear();
}

void CGroupEventConfig::Restore()
{
    CRuleEventConfig::Restore();
}

void CGroupEventConfig::StopPreview()
{
    CRuleEventConfig::StopPreview();
}

void CGroupEventConfig::RestorePreview()
{
    CRuleEventConfig::RestorePreview();
}

void CGroupEventConfig::SetConfigable(bool configable)
{
    CRuleEventConfig::SetConfigable(configable);
}

void CGroupEventConfig::UpdateAlarmSound()
{
    CRuleEventConfig::UpdateAlarmSound();
}

void CGroupEventConfig::GetRemoteParameters()
{
    CRuleEventConfig::GetRemoteParameters();
}

void CGroupEventConfig::SaveRemoteParameters()
{
    CRuleEventConfig::SaveRemoteParameters();
}

bool CGroupEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    return CRuleEventConfig::SaveDVRRemoteParameters(target);
}

void CGroupEventConfig::EmitLockTimeChangedSignal(int iTime)
{
    emit SignalLockTimeChanged(iTime);
}

void CGroupEventConfig::OnBtnSave()
{
    CRuleEventConfig::OnBtnSave();
}

void CGroupEventConfig::OnRegionIDChanged(int iIndex)
{
    CRuleEventConfig::OnRegionIDChanged(iIndex);
}

void CGroupEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast)
{
    CRuleEventConfig::OnRowsAboutToBeRemoved(miParent, iFirst, iLast);
}

void CGroupEventConfig::OnCopyto()
{
    CRuleEventConfig::OnCopyto();
}

void CGroupEventConfig::OnEditTemplate()
{
    CRuleEventConfig::OnEditTemplate();
}

void CGroupEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    CRuleEventConfig::OnScheduleComboBoxIndexChanged(index);
}

void CGroupEventConfig::OnIntrusionCheckStateChanged()
{
    CRuleEventConfig::OnIntrusionCheckStateChanged();
}

void CGroupEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType)
{
    CRuleEventConfig::OnUpdateTempName(enumScheduleType);
}

void CGroupEventConfig::OnBtnDeletAllClicked()
{
    CRuleEventConfig::OnBtnDeletAllClicked();
}

void CGroupEventConfig::OnBtnDeletOneClicked()
{
    CRuleEventConfig::OnBtnDeletOneClicked();
}

void CGroupEventConfig::OnBtnSelectClicked()
{
    CRuleEventConfig::OnBtnSelectClicked();
}

void CGroupEventConfig::OnBtnDrawClicked()
{
    CRuleEventConfig::OnBtnDrawClicked();
}

void CGroupEventConfig::OnSensitivityEditFinished(const QString& strText)
{
    CRuleEventConfig::OnSensitivityEditFinished(strText);
}

void CGroupEventConfig::OnSliderValueChanged(int iValue)
{
    CRuleEventConfig::OnSliderValueChanged(iValue);
}

void CGroupEventConfig::OnSelectAreaID(int iID)
{
    CRuleEventConfig::OnSelectAreaID(iID);
}

void CGroupEventConfig::OnIntrusionDurChanged(const QString& strText)
{
    CRuleEventConfig::OnIntrusionDurChanged(strText);
}

void CGroupEventConfig::OnIntrusionPercentChanged(const QString& strText)
{
    CRuleEventConfig::OnIntrusionPercentChanged(strText);
}

void CGroupEventConfig::OnShowPTZWnd()
{
    CRuleEventConfig::OnShowPTZWnd();
}

void CGroupEventConfig::OnLockPtz()
{
    CRuleEventConfig::OnLockPtz();
}

void CGroupEventConfig::OnLockTimeChanged(int iTime)
{
    CRuleEventConfig::OnLockTimeChanged(iTime);
}

void CGroupEventConfig::OnComboBoxTriggerCameraPressed(const QModelIndex& miIndex)
{
    CRuleEventConfig::OnComboBoxTriggerCameraPressed(miIndex);
}
