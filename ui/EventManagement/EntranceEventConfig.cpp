#include "ui/EventManagement/EntranceEventConfig.h"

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
    widgets.pEnable = form.m_pcheckBox_Entrance;
    widgets.pContainer = form.m_pFrameContainer_Entrance;
    widgets.pDualVCA = form.m_pCheckBox_DualVCA_Entrance;
    widgets.pLockPtz = form.m_pBtnLockPtz_Entrance;
    widgets.pSchedule = form.m_pcomboBox_EntranceSchedule;
    widgets.pTemplate = form.m_pBtnTemplate_Entrance;
    widgets.pTriggerCamera = form.m_pCmb_Entrance_TriggerCamera;
    widgets.pRegionID = form.m_pcomboBox_EnRegionID;
    widgets.pPTZ = form.m_pBtnPTZ_Entrance;
    widgets.pSound = form.m_pComboxEntranceSound;
    widgets.pPreview = form.m_pPreviewWnd_Entrance;
    widgets.pSensitivityLabel = form.m_pLabel_Entrance_Sensitivity;
    widgets.pSensitivity = form.m_pSlider_Entrance_Sensitivity;
    widgets.pSensitivityEdit = form.m_pLineEdit_Entrance_Sensitivity;
    widgets.pDraw = form.m_pbtnDrawEntrance;
    widgets.pSelect = form.m_pbtnSelectEntrance;
    widgets.pDeleteOne = form.m_pBtnDeleteOneEntrance;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_Entrance;
    widgets.pAlarmOut = form.m_pTableWidget_Entrance_Alarmout;
    widgets.pRecord = form.m_pTableWidget_Entrance_Record;
    widgets.pOther = form.m_pTableWidget_Entrance_Other;
    return widgets;
}
} // namespace

void LockTimeCallBack_Entrance(unsigned int type, void* buffer, unsigned int length, void* user)
{
    CRuleEventConfig::LockTimeReport(type, buffer, length, user);
}

CEntranceEventConfig::CEntranceEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CRuleEventConfig(form, frame, Rule::Entrance, PageWidgets(form), &LockTimeCallBack_Entrance)
{
    if (CameraModel() != nullptr)
    {
        connect(CameraModel(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CEntranceEventConfig::OnRowsAboutToBeRemoved);
    }
    connect(m_w.pEnable, &QCheckBox::stateChanged, this, &CEntranceEventConfig::OnIntrusionCheckStateChanged);
    connect(m_w.pTriggerCamera, &CGroupComboBox::SignalPressed, this,
            &CEntranceEventConfig::OnComboBoxTriggerCameraPressed);
    connect(ScheduleTemplate(), &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CEntranceEventConfig::OnUpdateTempName);
    connect(m_w.pTemplate, &QPushButton::clicked, this, &CEntranceEventConfig::OnEditTemplate);
    connect(m_w.pSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CEntranceEventConfig::OnScheduleComboBoxIndexChanged);
    connect(m_w.pRegionID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEntranceEventConfig::OnRegionIDChanged);
    connect(GetEventPlayWindow(), &CEventPlayWindow::SignalSelectID, this, &CEntranceEventConfig::OnSelectAreaID);
    connect(m_w.pDeleteAll, &QToolButton::clicked, this, &CEntranceEventConfig::OnBtnDeletAllClicked);
    connect(m_w.pDeleteOne, &QToolButton::clicked, this, &CEntranceEventConfig::OnBtnDeletOneClicked);
    connect(m_w.pSelect, &QToolButton::clicked, this, &CEntranceEventConfig::OnBtnSelectClicked);
    connect(m_w.pDraw, &QToolButton::clicked, this, &CEntranceEventConfig::OnBtnDrawClicked);
    connect(form.m_pLineEdit_Entrance_Sensitivity, &OxelGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CEntranceEventConfig::OnSensitivityEditFinished);
    // The shows set the slider with its signals blocked.
    connect(m_w.pSensitivity, &QSlider::valueChanged, this, &CEntranceEventConfig::OnSliderValueChanged);
    connect(m_w.pPTZ, &QPushButton::clicked, this, &CEntranceEventConfig::OnShowPTZWnd);
    connect(m_w.pLockPtz, &QPushButton::clicked, this, &CEntranceEventConfig::OnLockPtz);
    connect(this, &CEntranceEventConfig::SignalLockTimeChanged, this, &CEntranceEventConfig::OnLockTimeChanged);
}

CEntranceEventConfig::~CEntranceEventConfig()
{
    // No report may reach the page once it is going.
    EndLockSession();
}

bool CEntranceEventConfig::Load(unsigned int cameraID)
{
    return CRuleEventConfig::Load(cameraID);
}

bool CEntranceEventConfig::IsChanged()
{
    return CRuleEventConfig::IsChanged();
}

bool CEntranceEventConfig::Save()
{
    return CRuleEventConfig::Save();
}

bool CEntranceEventConfig::CheckInputValid() const
{
    return CRuleEventConfig::CheckInputValid();
}

void CEntranceEventConfig::Update()
{
    CRuleEventConfig::Update();
}

void CEntranceEventConfig::Clear()
{
    CRuleEventConfig::Clear();
}

void CEntranceEventConfig::Restore()
{
    CRuleEventConfig::Restore();
}

void CEntranceEventConfig::StopPreview()
{
    CRuleEventConfig::StopPreview();
}

void CEntranceEventConfig::RestorePreview()
{
    CRuleEventConfig::RestorePreview();
}

void CEntranceEventConfig::SetConfigable(bool configable)
{
    CRuleEventConfig::SetConfigable(configable);
}

void CEntranceEventConfig::UpdateAlarmSound()
{
    CRuleEventConfig::UpdateAlarmSound();
}

void CEntranceEventConfig::GetRemoteParameters()
{
    CRuleEventConfig::GetRemoteParameters();
}

void CEntranceEventConfig::SaveRemoteParameters()
{
    CRuleEventConfig::SaveRemoteParameters();
}

bool CEntranceEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    return CRuleEventConfig::SaveDVRRemoteParameters(target);
}

void CEntranceEventConfig::EmitLockTimeChangedSignal(int iTime)
{
    emit SignalLockTimeChanged(iTime);
}

void CEntranceEventConfig::OnBtnSave()
{
    CRuleEventConfig::OnBtnSave();
}

void CEntranceEventConfig::OnRegionIDChanged(int iIndex)
{
    CRuleEventConfig::OnRegionIDChanged(iIndex);
}

void CEntranceEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast)
{
    CRuleEventConfig::OnRowsAboutToBeRemoved(miParent, iFirst, iLast);
}

void CEntranceEventConfig::OnCopyto()
{
    CRuleEventConfig::OnCopyto();
}

void CEntranceEventConfig::OnEditTemplate()
{
    CRuleEventConfig::OnEditTemplate();
}

void CEntranceEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    CRuleEventConfig::OnScheduleComboBoxIndexChanged(index);
}

void CEntranceEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType)
{
    CRuleEventConfig::OnUpdateTempName(enumScheduleType);
}

void CEntranceEventConfig::OnIntrusionCheckStateChanged()
{
    CRuleEventConfig::OnIntrusionCheckStateChanged();
}

void CEntranceEventConfig::OnBtnDeletAllClicked()
{
    CRuleEventConfig::OnBtnDeletAllClicked();
}

void CEntranceEventConfig::OnBtnDeletOneClicked()
{
    CRuleEventConfig::OnBtnDeletOneClicked();
}

void CEntranceEventConfig::OnBtnSelectClicked()
{
    CRuleEventConfig::OnBtnSelectClicked();
}

void CEntranceEventConfig::OnBtnDrawClicked()
{
    CRuleEventConfig::OnBtnDrawClicked();
}

void CEntranceEventConfig::OnSensitivityEditFinished(const QString& strText)
{
    CRuleEventConfig::OnSensitivityEditFinished(strText);
}

void CEntranceEventConfig::OnSliderValueChanged(int iValue)
{
    CRuleEventConfig::OnSliderValueChanged(iValue);
}

void CEntranceEventConfig::OnSelectAreaID(int iID)
{
    CRuleEventConfig::OnSelectAreaID(iID);
}

void CEntranceEventConfig::OnIntrusionDurChanged(const QString& strText)
{
    CRuleEventConfig::OnIntrusionDurChanged(strText);
}

void CEntranceEventConfig::OnIntrusionPercentChanged(const QString& strText)
{
    CRuleEventConfig::OnIntrusionPercentChanged(strText);
}

void CEntranceEventConfig::OnShowPTZWnd()
{
    CRuleEventConfig::OnShowPTZWnd();
}

void CEntranceEventConfig::OnLockPtz()
{
    CRuleEventConfig::OnLockPtz();
}

void CEntranceEventConfig::OnLockTimeChanged(int iTime)
{
    CRuleEventConfig::OnLockTimeChanged(iTime);
}

void CEntranceEventConfig::OnComboBoxTriggerCameraPressed(const QModelIndex& miIndex)
{
    CRuleEventConfig::OnComboBoxTriggerCameraPressed(miIndex);
}
