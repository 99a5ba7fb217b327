#pragma once
// The bodies of the members the standard behaviour rule page classes declare, and the connections of a standard
// behaviour rule page's widgets to its slots. Included by the page sources only.

#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/GroupComboBox.h"

#include <OxelGUIToolkit/LineEdit.h>
#include <Vistrel/LogicModel.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

namespace RulePage
{
// How the duration edit reaches the page: not at all (fast moving), when its editing ends (loitering), or also
// on every text change (parking, unattended baggage).
enum class DurationSignals
{
    None,
    EditingFinished,
    EveryChange
};

template <class Page> void Connect(Page* page, const CRuleEventConfig::Widgets& w, DurationSignals duration)
{
    if (page->CameraModel() != nullptr)
    {
        QObject::connect(page->CameraModel(), &QAbstractItemModel::rowsAboutToBeRemoved, page,
                         &Page::OnRowsAboutToBeRemoved);
    }
    QObject::connect(w.pEnable, &QCheckBox::stateChanged, page, &Page::OnIntrusionCheckStateChanged);
    QObject::connect(w.pTriggerCamera, &CGroupComboBox::SignalPressed, page, &Page::OnComboBoxTriggerCameraPressed);
    QObject::connect(page->ScheduleTemplate(), &Tessel::CScheduleTemplate::SignalUpdateTempName, page,
                     &Page::OnUpdateTempName);
    QObject::connect(w.pTemplate, &QPushButton::clicked, page, &Page::OnEditTemplate);
    QObject::connect(w.pSchedule, QOverload<int>::of(&QComboBox::activated), page,
                     &Page::OnScheduleComboBoxIndexChanged);
    QObject::connect(w.pRegionID, QOverload<int>::of(&QComboBox::currentIndexChanged), page, &Page::OnRegionIDChanged);
    QObject::connect(page->GetEventPlayWindow(), &CEventPlayWindow::SignalSelectID, page, &Page::OnSelectAreaID);
    QObject::connect(w.pDeleteAll, &QToolButton::clicked, page, &Page::OnBtnDeletAllClicked);
    QObject::connect(w.pDeleteOne, &QToolButton::clicked, page, &Page::OnBtnDeletOneClicked);
    QObject::connect(w.pSelect, &QToolButton::clicked, page, &Page::OnBtnSelectClicked);
    QObject::connect(w.pDraw, &QToolButton::clicked, page, &Page::OnBtnDrawClicked);
    if (duration != DurationSignals::None)
    {
        auto* edit = static_cast<OxelGUIToolkit::CLineEdit*>(w.pDuration);
        QObject::connect(edit, &OxelGUIToolkit::CLineEdit::SignalEditingFinished, page, &Page::OnIntrusionDurChanged);
        if (duration == DurationSignals::EveryChange)
        {
            QObject::connect(edit, &QLineEdit::textChanged, page, &Page::OnIntrusionDurChanged);
        }
    }
    QObject::connect(static_cast<OxelGUIToolkit::CLineEdit*>(w.pSensitivityEdit),
                     &OxelGUIToolkit::CLineEdit::SignalEditingFinished, page, &Page::OnSensitivityEditFinished);
    // The shows set the slider with its signals blocked.
    QObject::connect(w.pSensitivity, &QSlider::valueChanged, page, &Page::OnSliderValueChanged);
    QObject::connect(w.pPTZ, &QPushButton::clicked, page, &Page::OnShowPTZWnd);
    QObject::connect(w.pLockPtz, &QPushButton::clicked, page, &Page::OnLockPtz);
    QObject::connect(page, &Page::SignalLockTimeChanged, page, &Page::OnLockTimeChanged);
}
} // namespace RulePage

#define TESSEL_RULE_PAGE_FORWARD_0(Class, Result, Name, Qualifier)                                                     \
    Result Class::Name() Qualifier                                                                                     \
    {                                                                                                                  \
        return CRuleEventConfig::Name();                                                                               \
    }

#define TESSEL_RULE_PAGE_DEFINITIONS(Class)                                                                            \
    Class::~Class()                                                                                                    \
    {                                                                                                                  \
        /* No report may reach the page once it is going. */                                                           \
        EndLockSession();                                                                                              \
    }                                                                                                                  \
    bool Class::Load(unsigned int cameraID)                                                                            \
    {                                                                                                                  \
        return CRuleEventConfig::Load(cameraID);                                                                       \
    }                                                                                                                  \
    TESSEL_RULE_PAGE_FORWARD_0(Class, bool, IsChanged, )                                                               \
    TESSEL_RULE_PAGE_FORWARD_0(Class, bool, Save, )                                                                    \
    TESSEL_RULE_PAGE_FORWARD_0(Class, bool, CheckInputValid, const)                                                    \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, Update, )                                                                  \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, Clear, )                                                                   \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, Restore, )                                                                 \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, StopPreview, )                                                             \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, RestorePreview, )                                                          \
    void Class::SetConfigable(bool configable)                                                                         \
    {                                                                                                                  \
        CRuleEventConfig::SetConfigable(configable);                                                                   \
    }                                                                                                                  \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, UpdateAlarmSound, )                                                        \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, GetRemoteParameters, )                                                     \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, SaveRemoteParameters, )                                                    \
    bool Class::SaveDVRRemoteParameters(const ParameterStruct& target)                                                 \
    {                                                                                                                  \
        return CRuleEventConfig::SaveDVRRemoteParameters(target);                                                      \
    }                                                                                                                  \
    void Class::EmitLockTimeChangedSignal(int iTime)                                                                   \
    {                                                                                                                  \
        emit SignalLockTimeChanged(iTime);                                                                             \
    }                                                                                                                  \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, OnBtnSave, )                                                               \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, OnCopyto, )                                                                \
    void Class::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast)                             \
    {                                                                                                                  \
        CRuleEventConfig::OnRowsAboutToBeRemoved(miParent, iFirst, iLast);                                             \
    }                                                                                                                  \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, OnEditTemplate, )                                                          \
    void Class::OnScheduleComboBoxIndexChanged(int iIndex)                                                             \
    {                                                                                                                  \
        CRuleEventConfig::OnScheduleComboBoxIndexChanged(iIndex);                                                      \
    }                                                                                                                  \
    void Class::OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType)                                        \
    {                                                                                                                  \
        CRuleEventConfig::OnUpdateTempName(enumScheduleType);                                                          \
    }                                                                                                                  \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, OnBtnDeletAllClicked, )                                                    \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, OnBtnDeletOneClicked, )                                                    \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, OnBtnSelectClicked, )                                                      \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, OnBtnDrawClicked, )                                                        \
    void Class::OnSensitivityEditFinished(const QString& strText)                                                      \
    {                                                                                                                  \
        CRuleEventConfig::OnSensitivityEditFinished(strText);                                                          \
    }                                                                                                                  \
    void Class::OnSliderValueChanged(int iValue)                                                                       \
    {                                                                                                                  \
        CRuleEventConfig::OnSliderValueChanged(iValue);                                                                \
    }                                                                                                                  \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, OnShowPTZWnd, )                                                            \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, OnLockPtz, )                                                               \
    void Class::OnLockTimeChanged(int iTime)                                                                           \
    {                                                                                                                  \
        CRuleEventConfig::OnLockTimeChanged(iTime);                                                                    \
    }                                                                                                                  \
    void Class::OnComboBoxTriggerCameraPressed(const QModelIndex& miIndex)                                             \
    {                                                                                                                  \
        CRuleEventConfig::OnComboBoxTriggerCameraPressed(miIndex);                                                     \
    }                                                                                                                  \
    void Class::OnRegionIDChanged(int iIndex)                                                                          \
    {                                                                                                                  \
        CRuleEventConfig::OnRegionIDChanged(iIndex);                                                                   \
    }                                                                                                                  \
    TESSEL_RULE_PAGE_FORWARD_0(Class, void, OnIntrusionCheckStateChanged, )                                            \
    void Class::OnSelectAreaID(int iID)                                                                                \
    {                                                                                                                  \
        CRuleEventConfig::OnSelectAreaID(iID);                                                                         \
    }                                                                                                                  \
    void Class::OnIntrusionDurChanged(const QString& strText)                                                          \
    {                                                                                                                  \
        CRuleEventConfig::OnIntrusionDurChanged(strText);                                                              \
    }                                                                                                                  \
    void Class::OnIntrusionPercentChanged(const QString& strText)                                                      \
    {                                                                                                                  \
        CRuleEventConfig::OnIntrusionPercentChanged(strText);                                                          \
    }
