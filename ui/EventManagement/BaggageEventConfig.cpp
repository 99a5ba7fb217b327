/*
 * Binds the baggage widgets of the shared event form to CRuleEventConfig, which does the work
 * behind the page. PageWidgets maps the form's widgets to the roles that class uses, and the
 * constructor connects their signals to the slots here. Page operations and slots pass their
 * arguments on unchanged to the method of the same name. Lock times take another road: the
 * callback hands reports to LockTimeReport, and EmitLockTimeChangedSignal turns a time into a
 * signal that leads to OnLockTimeChanged.
 */
#include "ui/EventManagement/BaggageEventConfig.h"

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
// The form's names follow no single pattern: label_34 is the sensitivity label and
// m_pCmb_BagageTriggerCamera the camera list. A widget put under the wrong role still compiles
// when the types fit, and the page would then drive the wrong control.
CRuleEventConfig::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CRuleEventConfig::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Baggage;
    widgets.pContainer = form.m_pFrameContainer_Baggage;
    widgets.pDualVCA = form.m_pCheckBox_DualVCA_Baggage;
    widgets.pLockPtz = form.m_pBtnLockPtz_Baggage;
    widgets.pSchedule = form.m_pcomboBox_BaggageSchedule;
    widgets.pTemplate = form.m_pBtnTemplate_Baggage;
    widgets.pTriggerCamera = form.m_pCmb_BagageTriggerCamera;
    widgets.pRegionID = form.m_pcomboBox_BaRegionID;
    widgets.pPTZ = form.m_pBtnPTZ_Baggage;
    widgets.pSound = form.m_pComboxBaggageSound;
    widgets.pPreview = form.m_pPreviewWnd_Baggage;
    widgets.pSensitivityLabel = form.label_34;
    widgets.pSensitivity = form.m_pSlider_Baggage_Sensitivity;
    widgets.pSensitivityEdit = form.m_pLineEdit_Baggage_Sensitivity;
    widgets.pDuration = form.m_plineEditBaggageDur;
    widgets.pDraw = form.m_pbtnDrawBaggage;
    widgets.pSelect = form.m_pbtnSelectBaggage;
    widgets.pDeleteOne = form.m_pBtnDeleteOneBaggage;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_Baggage;
    widgets.pAlarmOut = form.m_pTableWidget_Baggage_Alarmout;
    widgets.pRecord = form.m_pTableWidget_Baggage_Record;
    widgets.pOther = form.m_pTableWidget_Baggage_Other;
    return widgets;
}
} // namespace

// A free function, so that its address can be handed over as a plain callback pointer. The user
// pointer goes on to LockTimeReport untouched.
void LockTimeCallBack_Baggage(unsigned int type, void* buffer, unsigned int length, void* user)
{
    CRuleEventConfig::LockTimeReport(type, buffer, length, user);
}

// The base is built first, from PageWidgets, so m_w can be used in the connects below.
CBaggageEventConfig::CBaggageEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CRuleEventConfig(form, frame, Rule::Baggage, PageWidgets(form), &LockTimeCallBack_Baggage)
{
    if (CameraModel() != nullptr)
    {
        // The signal comes before the rows go, so the slot can still read the indexes it is given.
        connect(CameraModel(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CBaggageEventConfig::OnRowsAboutToBeRemoved);
    }
    // stateChanged also fires when code changes the box, not just on a click, so the slot can run
    // for a loaded state as well.
    connect(m_w.pEnable, &QCheckBox::stateChanged, this, &CBaggageEventConfig::OnIntrusionCheckStateChanged);
    connect(m_w.pTriggerCamera, &CGroupComboBox::SignalPressed, this,
            &CBaggageEventConfig::OnComboBoxTriggerCameraPressed);
    connect(ScheduleTemplate(), &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CBaggageEventConfig::OnUpdateTempName);
    connect(m_w.pTemplate, &QPushButton::clicked, this, &CBaggageEventConfig::OnEditTemplate);
    // activated reports a choice by the user; filling the list or setting its index from code does
    // not reach the slot.
    connect(m_w.pSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CBaggageEventConfig::OnScheduleComboBoxIndexChanged);
    // Unlike activated, currentIndexChanged also fires when code changes the index, and with -1
    // when a filled list is cleared.
    connect(m_w.pRegionID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CBaggageEventConfig::OnRegionIDChanged);
    // An area can be picked in the play window too, so a selection has two entries: this signal
    // and the region list above.
    connect(GetEventPlayWindow(), &CEventPlayWindow::SignalSelectID, this, &CBaggageEventConfig::OnSelectAreaID);
    // clicked carries the checked state, which these slots leave out. Setting a button's state
    // from code does not fire it.
    connect(m_w.pDeleteAll, &QToolButton::clicked, this, &CBaggageEventConfig::OnBtnDeletAllClicked);
    connect(m_w.pDeleteOne, &QToolButton::clicked, this, &CBaggageEventConfig::OnBtnDeletOneClicked);
    connect(m_w.pSelect, &QToolButton::clicked, this, &CBaggageEventConfig::OnBtnSelectClicked);
    connect(m_w.pDraw, &QToolButton::clicked, this, &CBaggageEventConfig::OnBtnDrawClicked);
    // The duration edit is followed twice: when editing has finished, and through textChanged
    // below while the text is still being typed.
    connect(form.m_plineEditBaggageDur, &OxelGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CBaggageEventConfig::OnIntrusionDurChanged);
    connect(form.m_plineEditBaggageDur, &QLineEdit::textChanged, this, &CBaggageEventConfig::OnIntrusionDurChanged);
    // A typed sensitivity is taken when editing finishes, not at each key, so the 8 of a
    // half-typed 80 is not passed on.
    connect(form.m_pLineEdit_Baggage_Sensitivity, &OxelGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CBaggageEventConfig::OnSensitivityEditFinished);
    // The shows set the slider with its signals blocked.
    connect(m_w.pSensitivity, &QSlider::valueChanged, this, &CBaggageEventConfig::OnSliderValueChanged);
    connect(m_w.pPTZ, &QPushButton::clicked, this, &CBaggageEventConfig::OnShowPTZWnd);
    connect(m_w.pLockPtz, &QPushButton::clicked, this, &CBaggageEventConfig::OnLockPtz);
    // The connection type is automatic: a signal emitted on a thread other than the page's is
    // queued, and the slot runs on the page's thread, where widgets may be touched.
    connect(this, &CBaggageEventConfig::SignalLockTimeChanged, this, &CBaggageEventConfig::OnLockTimeChanged);
    // Connected after OnIntrusionDurChanged, so for one text change Qt runs that slot first and
    // this one second.
    connect(form.m_plineEditBaggageDur, &QLineEdit::textChanged, this, &CBaggageEventConfig::OnTimeThresholdChanged);
}

CBaggageEventConfig::~CBaggageEventConfig()
{
    // No report may reach the page once it is going.
    EndLockSession();
}

bool CBaggageEventConfig::Load(unsigned int cameraID)
{
    // The qualified name is needed here and in the forwards below: a plain Load would call this
    // method again without end.
    return CRuleEventConfig::Load(cameraID);
}

bool CBaggageEventConfig::IsChanged()
{
    return CRuleEventConfig::IsChanged();
}

bool CBaggageEventConfig::Save()
{
    return CRuleEventConfig::Save();
}

bool CBaggageEventConfig::CheckInputValid() const
{
    return CRuleEventConfig::CheckInputValid();
}

void CBaggageEventConfig::Update()
{
    CRuleEventConfig::Update();
}

void CBaggageEventConfig::Clear()
{
    CRuleEventConfig::Clear();
}

void CBaggageEventConfig::Restore()
{
    CRuleEventConfig::Restore();
}

void CBaggageEventConfig::StopPreview()
{
    CRuleEventConfig::StopPreview();
}

void CBaggageEventConfig::RestorePreview()
{
    CRuleEventConfig::RestorePreview();
}

void CBaggageEventConfig::SetConfigable(bool configable)
{
    CRuleEventConfig::SetConfigable(configable);
}

void CBaggageEventConfig::UpdateAlarmSound()
{
    CRuleEventConfig::UpdateAlarmSound();
}

void CBaggageEventConfig::GetRemoteParameters()
{
    CRuleEventConfig::GetRemoteParameters();
}

void CBaggageEventConfig::SaveRemoteParameters()
{
    CRuleEventConfig::SaveRemoteParameters();
}

bool CBaggageEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    return CRuleEventConfig::SaveDVRRemoteParameters(target);
}

void CBaggageEventConfig::EmitLockTimeChangedSignal(int iTime)
{
    // No widget is touched here; OnLockTimeChanged does the rest through the connection made in
    // the constructor.
    emit SignalLockTimeChanged(iTime);
}

void CBaggageEventConfig::OnBtnSave()
{
    CRuleEventConfig::OnBtnSave();
}

void CBaggageEventConfig::OnRegionIDChanged(int iIndex)
{
    CRuleEventConfig::OnRegionIDChanged(iIndex);
}

void CBaggageEventConfig::OnTimeThresholdChanged()
{
    CRuleEventConfig::OnTimeThresholdChanged();
}

void CBaggageEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast)
{
    // Both ends of the range are inclusive, as in Qt's model signals: 2 and 4 mean three rows.
    CRuleEventConfig::OnRowsAboutToBeRemoved(miParent, iFirst, iLast);
}

void CBaggageEventConfig::OnCopyto()
{
    CRuleEventConfig::OnCopyto();
}

void CBaggageEventConfig::OnEditTemplate()
{
    CRuleEventConfig::OnEditTemplate();
}

void CBaggageEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    CRuleEventConfig::OnScheduleComboBoxIndexChanged(index);
}

void CBaggageEventConfig::OnIntrusionCheckStateChanged()
{
    CRuleEventConfig::OnIntrusionCheckStateChanged();
}

void CBaggageEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType)
{
    CRuleEventConfig::OnUpdateTempName(enumScheduleType);
}

void CBaggageEventConfig::OnBtnDeletAllClicked()
{
    CRuleEventConfig::OnBtnDeletAllClicked();
}

void CBaggageEventConfig::OnBtnDeletOneClicked()
{
    CRuleEventConfig::OnBtnDeletOneClicked();
}

void CBaggageEventConfig::OnBtnSelectClicked()
{
    CRuleEventConfig::OnBtnSelectClicked();
}

void CBaggageEventConfig::OnBtnDrawClicked()
{
    CRuleEventConfig::OnBtnDrawClicked();
}

void CBaggageEventConfig::OnSensitivityEditFinished(const QString& strText)
{
    CRuleEventConfig::OnSensitivityEditFinished(strText);
}

void CBaggageEventConfig::OnSliderValueChanged(int iValue)
{
    // While the slider is dragged this runs for the values passed on the way, as tracking is on by
    // default in Qt.
    CRuleEventConfig::OnSliderValueChanged(iValue);
}

void CBaggageEventConfig::OnSelectAreaID(int iID)
{
    CRuleEventConfig::OnSelectAreaID(iID);
}

void CBaggageEventConfig::OnIntrusionDurChanged(const QString& strText)
{
    CRuleEventConfig::OnIntrusionDurChanged(strText);
}

void CBaggageEventConfig::OnIntrusionPercentChanged(const QString& strText)
{
    CRuleEventConfig::OnIntrusionPercentChanged(strText);
}

void CBaggageEventConfig::OnShowPTZWnd()
{
    CRuleEventConfig::OnShowPTZWnd();
}

void CBaggageEventConfig::OnLockPtz()
{
    CRuleEventConfig::OnLockPtz();
}

void CBaggageEventConfig::OnLockTimeChanged(int iTime)
{
    CRuleEventConfig::OnLockTimeChanged(iTime);
}

void CBaggageEventConfig::OnComboBoxTriggerCameraPressed(const QModelIndex& miIndex)
{
    CRuleEventConfig::OnComboBoxTriggerCameraPressed(miIndex);
}
