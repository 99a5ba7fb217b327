#include "ui/ControlPanel/EditFunctionWidget.h"

#include "ui/ControlPanel/ControlPanelResources.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui_EditFunctionWidget.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtWidgets/QPushButton>

namespace Tessel
{
namespace
{
using ShowPanelType = CControlPanelManager::ShowPanelType;
using Form = Ui::CEditFunctionWidget;
using Config = Vistrel::CClientConfigManager;

constexpr int kChineseLanguage = 1;

enum class WriteRule
{
    Changed, // "true" when ticked; "false" only when it was shown at opening
    Always,  // "true" or "false" every time
};

struct BoxRow
{
    OxelGUIToolkit::CCheckBox* Form::*box;
    bool ShowPanelType::*flag;
    int key;
    WriteRule rule;
};

// In the order the switches are written.
const BoxRow kBoxes[] = {
    {&Form::m_pChkFace, &ShowPanelType::bSmartPictureFace, Config::FaceDetectionShow, WriteRule::Changed},
    {&Form::m_pChkBehavior, &ShowPanelType::bSmartPictureBehavior, Config::BehaviorAnalyseShow, WriteRule::Changed},
    {&Form::m_pChkVechicalPlate, &ShowPanelType::bSmartPictureVehicle, Config::VechicalDetectionShow,
     WriteRule::Changed},
    {&Form::m_pChkCounting, &ShowPanelType::bCounting, Config::CountingShow, WriteRule::Changed},
    {&Form::m_pChkHeatMap, &ShowPanelType::bHeatMap, Config::HeatMapShow, WriteRule::Changed},
    {&Form::m_pChkPeopleCounting, &ShowPanelType::bPeopleCounting, Config::PeopleCountingShow, WriteRule::Changed},
    {&Form::m_pChkRoadTraffic, &ShowPanelType::bRoadTraffic, Config::RoadTrafficShow, WriteRule::Changed},
    {&Form::m_pChFaceCapture, &ShowPanelType::bFaceCapture, Config::FaceCaptureShow, WriteRule::Changed},
    {&Form::m_pChkThermometryMap, &ShowPanelType::bTemperatureMap, Config::ThermometryMapShow, WriteRule::Changed},
    {&Form::m_pChkMainview, &ShowPanelType::bPrimaryLiveView, Config::MainViewShow, WriteRule::Changed},
    {&Form::m_pChkPlayback, &ShowPanelType::bPlayback, Config::PlaybackShow, WriteRule::Changed},
    {&Form::m_pChkAccessAndIntercom, &ShowPanelType::bAccessControllerPlugin, Config::AccessAndIntercomShow,
     WriteRule::Changed},
    {&Form::m_pChkAccessRealtimeControl, &ShowPanelType::bAccessStatusMontorPlugin, Config::AccessRealtimeControlShow,
     WriteRule::Changed},
    {&Form::m_pChkWorkAttendance, &ShowPanelType::bAttendancePlugin, Config::WorkAttendanceShow, WriteRule::Changed},
    {&Form::m_pChkAlarmHost, &ShowPanelType::bAlarmHostVisualPlugin, Config::AlarmHostShow, WriteRule::Changed},
    {&Form::m_pCheckBox_Calvor, &ShowPanelType::bCalvorAppPlugin, Config::CalvorNodeShow, WriteRule::Changed},
    {&Form::m_pChkRealtimeAlarm, &ShowPanelType::bDealAlarmPlugin, Config::RealtimeAlarmShow, WriteRule::Changed},
    {&Form::m_pChkAlarmEvent, &ShowPanelType::bAlarmEvent, Config::AlarmEventShow, WriteRule::Changed},
    {&Form::m_pChkVideoWall, &ShowPanelType::bTVWallPlugin, Config::VideoWallShow, WriteRule::Changed},
    {&Form::m_pChkEMap, &ShowPanelType::bEMapPlugin, Config::EMapShow, WriteRule::Changed},
    {&Form::m_pChkHuman, &ShowPanelType::bSmartPictureHuman, Config::HumanDetectionShow, WriteRule::Changed},
    {&Form::m_pChkVechicalORVIX, &ShowPanelType::bSmartPictureVehicleORVIX, Config::VehicleORVIXDetectionShow,
     WriteRule::Changed},
    {&Form::m_pChkFaceContrastAlarm, &ShowPanelType::bAlarmFaceContrast, Config::AlarmFaceContrastShow,
     WriteRule::Always},
    {&Form::m_pChkAlarmHumanSnap, &ShowPanelType::bAlarmHumanSnap, Config::AlarmHumanSnapShow, WriteRule::Always},
    {&Form::m_pChkWaitInLine, &ShowPanelType::bWaitInLineDetection, Config::WaitInLineDetectionShow, WriteRule::Always},
    {&Form::m_pChkMixedTargetAlarm, &ShowPanelType::bMixedTargetDetectionAlarm, Config::MixedTargetDetAlarmShow,
     WriteRule::Always},
    {&Form::m_pChkFaceCheckIn, &ShowPanelType::bFaceCheckIn, Config::FaceCheckInShow, WriteRule::Always},
    {&Form::m_pChkFaceHighFreAlarm, &ShowPanelType::bFaceHighFrequencyAlarm, Config::FaceHighFrequencyAlarmShow,
     WriteRule::Always},
};
} // namespace

CEditFunctionWidget::CEditFunctionWidget(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CEditFunctionWidget>())
{
    InitControlPanelResources();
    GetSetUpUiWidget()->setObjectName(QStringLiteral("CEditFunctionWidget"));
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(QCoreApplication::translate("CEditFunctionWidget", "Edit Function"));
    Init();
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnEditCommonFunction()));
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(this, &CEditFunctionWidget::SignalEditCommonFunction, facade,
                &CPublicClientController::SignalSupportDeviceTypeUpdated);
    }
    m_pUi->m_pChkMainview->setFocus();
    ApplyVisibility();
    ApplyAvailability();
    // 560 x 560, or more where the texts of the boxes left shown need it.
    resize(sizeHint().expandedTo(QSize(560, 560)));
}

CEditFunctionWidget::~CEditFunctionWidget() = default;

void CEditFunctionWidget::Init()
{
    m_openState = ShowPanelType();
    if (const CControlPanelManager* manager = OxelGUIToolkit::CObjectSingleton<CControlPanelManager>::Current())
    {
        manager->GetShowPanelType(m_openState);
    }
    for (const BoxRow& row : kBoxes)
    {
        ((*m_pUi).*row.box)->setChecked(m_openState.*row.flag);
    }
}

bool CEditFunctionWidget::IsChanged() const
{
    for (const BoxRow& row : kBoxes)
    {
        if (((*m_pUi).*row.box)->isChecked() != m_openState.*row.flag)
        {
            return true;
        }
    }
    return false;
}

bool CEditFunctionWidget::SetCheckStateToConfig()
{
    Config* config = OxelGUIToolkit::CUiSingleton<Config>::Instance();
    bool written = true;
    for (const BoxRow& row : kBoxes)
    {
        const bool ticked = ((*m_pUi).*row.box)->isChecked();
        // An unticked box that was off leaves its module to the device-kind rule.
        if (row.rule == WriteRule::Changed && !ticked && !(m_openState.*row.flag))
        {
            continue;
        }
        if (!config->SaveConfigXml(row.key, ticked ? QStringLiteral("true") : QStringLiteral("false"), true))
        {
            written = false;
        }
    }
    return written;
}

void CEditFunctionWidget::OnEditCommonFunction()
{
    if (IsChanged())
    {
        const bool written = SetCheckStateToConfig();
        emit SignalEditCommonFunction();
        // The panel now shows what the configuration kept; the operator learns that the choice was not all kept.
        if (!written)
        {
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                QCoreApplication::translate("CEditFunctionWidget", "Save failed."), parentWidget(), false, false,
                false);
        }
    }
    accept();
}

void CEditFunctionWidget::ApplyVisibility()
{
    m_pUi->m_pChkThermometryMap->hide();
    if (OxelGUIToolkit::CUiSingleton<Config>::Instance()->GetClientLanguage() == kChineseLanguage)
    {
        m_pUi->m_pCheckBox_Calvor->hide();
        return;
    }
    m_pUi->m_pChFaceCapture->hide();
    m_pUi->m_pChkMixedTargetAlarm->hide();
    m_pUi->m_pChkAlarmHumanSnap->hide();
    m_pUi->m_pChkFaceHighFreAlarm->hide();
}

void CEditFunctionWidget::ApplyAvailability()
{
    QSet<QString> modules;
    QVector<CViewElement> views;
    if (OxelGUIToolkit::CUiSingleton<CViewElementManager>::Instance()->GetViewElements(
            IControlPanelManager::OperationView, views))
    {
        for (const CViewElement& view : views)
        {
            modules.insert(view.strFrameID);
        }
    }
    for (const BoxRow& row : kBoxes)
    {
        // A module shown now is one this client has, whatever the catalogue says.
        if (m_openState.*row.flag || modules.contains(CControlPanelManager::FrameIDOf(row.flag)))
        {
            continue;
        }
        OxelGUIToolkit::CCheckBox* box = (*m_pUi).*row.box;
        box->setEnabled(false);
        box->setToolTip(QCoreApplication::translate("CEditFunctionWidget", "Not available in this client."));
    }
}
} // namespace Tessel
