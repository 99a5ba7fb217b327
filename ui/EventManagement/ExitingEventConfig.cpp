#include "ui/EventManagement/ExitingEventConfig.h"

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
    widgets.pEnable = form.m_pcheckBox_Exiting;
    widgets.pContainer = form.m_pFrameContainer_Exiting;
    widgets.pDualVCA = form.m_pCheckBox_DualVCA_Exiting;
    widgets.pLockPtz = form.m_pBtnLockPtz_Exiting;
    widgets.pSchedule = form.m_pcomboBox_ExitingSchedule;
    widgets.pTemplate = form.m_pBtnTemplate_Exiting;
    widgets.pTriggerCamera = form.m_pCmb_ExitingTriggerCamera;
    widgets.pRegionID = form.m_pcomboBox_ExRegionID;
    widgets.pPTZ = form.m_pBtnPTZ_Exiting;
    widgets.pSound = form.m_pComboxExitingSound;
    widgets.pPreview = form.m_pPreviewWnd_Exiting;
    widgets.pSensitivityLabel = form.m_pLabel_Exiting_Sensitivity;
    widgets.pSensitivity = form.m_pSlider_Exiting_Sensitivity;
    widgets.pSensitivityEdit = form.m_pLineEdit_Exiting_Sensitivity;
    widgets.pDraw = form.m_pbtnDrawExiting;
    widgets.pSelect = form.m_pbtnSelectExiting;
    widgets.pDeleteOne = form.m_pBtnDeleteOneExiting;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_Exiting;
    widgets.pAlarmOut = form.m_pTableWidget_Exiting_Alarmout;
    widgets.pRecord = form.m_pTableWidget_Exiting_Record;
    widgets.pOther = form.m_pTableWidget_Exiting_Other;
    return widgets;
}
} // namespace

void LockTimeCallBack_Exiting(unsigned int type, void* buffer, unsigned int length, void* user)
{
    CRuleEventConfig::LockTimeReport(type, buffer, length, user);
}

CExitingEventConfig::CExitingEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CRuleEventConfig(form, frame, Rule::Exiting, PageWidgets(form), &LockTimeCallBack_Exiting)
{
    if (CameraModel() != nullptr)
    {
        connect(CameraModel(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CExitingEventConfig::OnRowsAboutToBeRemoved);
    }
    connect(m_w.pEnable, &QCheckBox::stateChanged, this, &CExitingEventConfig::OnIntrusionCheckStateChanged);
    connect(m_w.pTriggerCamera, &CGroupComboBox::SignalPressed, this,
            &CExitingEventConfig::OnComboBoxTriggerCameraPressed);
    connect(ScheduleTemplate(), &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CExitingEventConfig::OnUpdateTempName);
    connect(m_w.pTemplate, &QPushButton::clicked, this, &CExitingEventConfig::OnEditTemplate);
    connect(m_w.pSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CExitingEventConfig::OnScheduleComboBoxIndexChanged);
    connect(m_w.pRegionID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CExitingEventConfig::OnRegionIDChanged);
    connect(GetEventPlayWindow(), &CEventPlayWindow::SignalSelectID, this, &CExitingEventConfig::OnSelectAreaID);
    connect(m_w.pDeleteAll, &QToolButton::clicked, this, &CExitingEventConfig::OnBtnDeletAllClicked);
    connect(m_w.pDeleteOne, &QToolButton::clicked, this, &CExitingEventConfig::OnBtnDeletOneClicked);
    connect(m_w.pSelect, &QToolButton::clicked, this, &CExitingEventConfig::OnBtnSelectClicked);
    connect(m_w.pDraw, &QToolButton::clicked, this, &CExitingEventConfig::OnBtnDrawClicked);
    connect(form.m_pLineEdit_Exiting_Sensitivity, &OxelGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CExitingEventConfig::OnSensitivityEditFinished);
    // The shows set the slider with its signals blocked.
    connect(m_w.pSensitivity, &QSlider::valueChanged, this, &CExitingEventConfig::OnSliderValueChanged);
    connect(m_w.pPTZ, &QPushButton::clicked, this, &CExitingEventConfig::OnShowPTZWnd);
    connect(m_w.pLockPtz, &QPushButton::clicked, this, &CExitingEventConfig::OnLockPtz);
    connect(this, &CExitingEventConfig::SignalLockTimeChanged, this, &CExitingEventConfig::OnLockTimeChanged);
}

CExitingEventConfig::~CExitingEventConfig()
{
    // No report may reach the page once it is going.
    EndLockSession();
}

bool CExitingEventConfig::Load(unsigned int cameraID)
{
    return CRuleEventConfig::Load(cameraID);
}

bool CExitingEventConfig::IsChanged()
{
    return CRuleEventConfig::IsChanged();
}

bool CExitingEventConfig::Save()
{
    return CRuleEventConfig::Save();
}

bool CExitingEventConfig::CheckInputValid() const
{
    return CRuleEventConfig::CheckInputValid();
}

void CExitingEventConfig::Update()
{
    CRuleEventConfig::Update();
}

void CExitingEventConfig::Clear()
{
    CRuleEventConfig::Clear();
}

void CExitingEventConfig::Restore()
{
    CRuleEventConfig::Restore();
}

void CExitingEventConfig::StopPreview()
{
    CRuleEventConfig::StopPreview();
}

void CExitingEventConfig::RestorePreview()
{
    CRuleEventConfig::RestorePreview();
}

void CExitingEventConfig::SetConfigable(bool configable)
{
    CRuleEventConfig::SetConfigable(configable);
}

void CExitingEventConfig::UpdateAlarmSound()
{
    CRuleEventConfig::UpdateAlarmSound();
}

void CExitingEventConfig::GetRemoteParameters()
{
    CRuleEventConfig::GetRemoteParameters();
}

void CExitingEventConfig::SaveRemoteParameters()
{
    CRuleEventConfig::SaveRemoteParameters();
}

bool CExitingEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    return CRuleEventConfig::SaveDVRRemoteParameters(target);
}

void CExitingEventConfig::EmitLockTimeChangedSignal(int iTime)
{
    emit SignalLockTimeChanged(iTime);
}

void CExitingEventConfig::OnBtnSave()
{
    CRuleEventConfig::OnBtnSave();
}

void CExitingEventConfig::OnRegionIDChanged(int iIndex)
{
    CRuleEventConfig::OnRegionIDChanged(iIndex);
}

void CExitingEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast)
{
    CRuleEventConfig::OnRowsAboutToBeRemoved(miParent, iFirst, iLast);
}

void CExitingEventConfig::OnCopyto()
{
    CRuleEventConfig::OnCopyto();
}

void CExitingEventConfig::OnEditTemplate()
{
    CRuleEventConfig::OnEditTemplate();
}

void CExitingEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    CRuleEventConfig::OnScheduleComboBoxIndexChanged(index);
}

void CExitingEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType)
{
    CRuleEventConfig::OnUpdateTempName(enumScheduleType);
}

void CExitingEventConfig::OnIntrusionCheckStateChanged()
{
    CRuleEventConfig::OnIntrusionCheckStateChanged();
}

void CExitingEventConfig::OnBtnDeletAllClicked()
{
    CRuleEventConfig::OnBtnDeletAllClicked();
}

void CExitingEventConfig::OnBtnDeletOneClicked()
{
    CRuleEventConfig::OnBtnDeletOneClicked();
}

void CExitingEventConfig::OnBtnSelectClicked()
{
    CRuleEventConfig::OnBtnSelectClicked();
}

void CExitingEventConfig::OnBtnDrawClicked()
{
    CRuleEventConfig::OnBtnDrawClicked();
}

void CExitingEventConfig::OnSensitivityEditFinished(const QString& strText)
{
    CRuleEventConfig::OnSensitivityEditFinished(strText);
}

void CExitingEventConfig::OnSliderValueChanged(int iValue)
{
    CRuleEventConfig::OnSliderValueChanged(iValue);
}

void CExitingEventConfig::OnSelectAreaID(int iID)
{
    CRuleEventConfig::OnSelectAreaID(iID);
}

void CExitingEventConfig::OnIntrusionDurChanged(const QString& strText)
{
    CRuleEventConfig::OnIntrusionDurChanged(strText);
}

void CExitingEventConfig::OnIntrusionPercentChanged(const QString& strText)
{
    CRuleEventConfig::OnIntrusionPercentChanged(strText);
}

void CExitingEventConfig::OnShowPTZWnd()
{
    CRuleEventConfig::OnShowPTZWnd();
}

void CExitingEventConfig::OnLockPtz()
{
    CRuleEventConfig::OnLockPtz();
}

void CExitingEventConfig::OnLockTimeChanged(int iTime)
{
    CRuleEventConfig::OnLockTimeChanged(iTime);
}

void CExitingEventConfig::OnComboBoxTriggerCameraPressed(const QModelIndex& miIndex)
{
    CRuleEventConfig::OnComboBoxTriggerCameraPressed(miIndex);
}
