// The panel's auxiliary functions: auto turn on the middle button, the light, wiper and de-icing switches with
// their blinking icons, 3D positioning, manual tracking and face snapshot modes, the camera's menu, the
// one-touch functions, and the full refresh of the buttons.

#include "playwindow/ui/PTZ/PTZControlWnd.h"

#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZMgr.h"
#include "ui_PTZControlWnd.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QIcon>

#include <string>
#include <vector>

namespace
{
constexpr unsigned int kLightCode = 2;
constexpr unsigned int kWiperCode = 3;
constexpr unsigned int kAutoTurnCode = 29;
// The command layer's stop value: 0 switches a function on, 1 off.
constexpr unsigned int kSwitchOn = 0;
constexpr unsigned int kSwitchOff = 1;
constexpr int kBlinkMs = 500;
constexpr int kDeicingBlinkMs = 50;
constexpr int kDeicingDone = 0;
constexpr int kDeicingPowerMode = 3001;
constexpr int kDeicingFailed = 3003;
constexpr int kCloudModule = 15;
constexpr int kCloudRefused = 320015;
constexpr int kCloudCategory = 100;
constexpr int kNoValue = -1;

const char kIconFolder[] = ":/Tessel/PTZ/Images/Public/Component/PTZ/";
const char kActiveStyle[] = "QPushButton{border-image:url(:/OxelGUIToolkit/Button/Images/Button/ButtonHover.png);}";
const char kNormalStyle[] = "QPushButton{border-image:url(:/OxelGUIToolkit/Button/Images/Button/Button.png);}  "
                            "QPushButton:hover{border-image:url(:/OxelGUIToolkit/Button/Images/Button/"
                            "ButtonHover.png); }";

void ShowIcon(QAbstractButton* pButton, const char* pName)
{
    pButton->setIcon(QIcon(QString::fromLatin1(kIconFolder) + QString::fromLatin1(pName)));
}

void SetActiveStyle(QWidget* pButton, bool bActive)
{
    pButton->setStyleSheet(QString::fromLatin1(bActive ? kActiveStyle : kNormalStyle));
}

// One blink step: a checkable button shows the on icon and becomes not checkable, and the reverse.
void Blink(QAbstractButton* pButton, const char* pOnIcon, const char* pOffIcon)
{
    const bool bShowOn = pButton->isCheckable();
    pButton->setCheckable(!bShowOn);
    ShowIcon(pButton, bShowOn ? pOnIcon : pOffIcon);
}

// A switch that is on shows its on icon in the active style and blinks; off it rests on the off icon.
void ShowSwitch(QAbstractButton* pButton, QTimer* pTimer, bool bOn, int iBlinkMs, const char* pOnIcon,
                const char* pOffIcon, bool bResetPhase)
{
    if (bOn)
    {
        if (bResetPhase)
        {
            pButton->setCheckable(false);
        }
        ShowIcon(pButton, pOnIcon);
        SetActiveStyle(pButton, true);
        pTimer->start(iBlinkMs);
        return;
    }
    pTimer->stop();
    ShowIcon(pButton, pOffIcon);
    SetActiveStyle(pButton, false);
}

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Notices()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

QString Translate(const char* pContext, const char* pText)
{
    return QCoreApplication::translate(pContext, pText);
}

// Cloud devices refuse 3D positioning, manual tracking and de-icing: told with the cloud service's text.
bool RefuseCloudCamera(const CPTZControl& control, QWidget* pParent)
{
    tessel::ICamera* pCamera = control.GetControlHandle();
    if (!control.IsCameraValid(pCamera) || static_cast<int>(pCamera->GetDeviceCategoty()) != kCloudCategory)
    {
        return false;
    }
    const CPublicClientController* pFacade = Facade();
    Notices()->ShowLastErrorInfo(pFacade != nullptr ? pFacade->GetErrorInfoByCode(kCloudModule, kCloudRefused)
                                                    : QString(),
                                 OxelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str()),
                                 Translate("QObject", "controls PTZ failed."), pParent);
    return true;
}

} // namespace

// ---- Auto turn

void CPTZControlWnd::OnAutoTurn()
{
    if (m_bFishEyePTZ)
    {
        // The host runs the fisheye auto scan.
        Q_EMIT SignalPTZAutoScanClicked(SliderSpeed());
        return;
    }
    if (!m_pPTZControl->IsCameraValid(m_pPTZControl->GetControlHandle()))
    {
        return;
    }
    ChangeAutoTurnState(m_strCloudSession);
    Q_EMIT SignalPTZAutoScanClicked(0);
}

bool CPTZControlWnd::ChangeAutoTurnState(const std::string& session)
{
    const int iSpeed = SliderSpeed();
    if (m_pPTZControl->IsAutoTurn())
    {
        if (m_bKestrova)
        {
            Q_EMIT SignalKestrovaAutoScanClicked(0);
        }
        else if (!m_pPTZControl->PTZControl(kAutoTurnCode, kSwitchOff, iSpeed, session))
        {
            return false;
        }
        m_pPTZControl->SetAutoTurn(false, iSpeed);
    }
    else
    {
        if (m_bKestrova)
        {
            Q_EMIT SignalKestrovaAutoScanClicked(iSpeed);
        }
        else
        {
            StopAutoPatternPatrol3DPos(false, true, true, false);
            if (!m_pPTZControl->PTZControl(kAutoTurnCode, kSwitchOn, iSpeed, session))
            {
                return false;
            }
        }
        m_pPTZControl->SetAutoTurn(true, iSpeed);
    }
    CPTZMgr::Instance()->UpdateState(this, PTZAutoTurnState, kNoValue);
    return true;
}

void CPTZControlWnd::UpdateAutoTurnState()
{
    SetIsAutoScan(m_pPTZControl->IsAutoTurn());
}

// ---- Light and wiper

void CPTZControlWnd::OnClickBtnLight()
{
    if (IsCameraReady())
    {
        ChangeLightState(m_strCloudSession);
    }
}

void CPTZControlWnd::OnClickBtnWiper()
{
    if (IsCameraReady())
    {
        ChangeWiperState(m_strCloudSession);
    }
}

bool CPTZControlWnd::ChangeLightState(const std::string& session)
{
    const bool bOn = m_pPTZControl->IsLight();
    if (!m_pPTZControl->PTZControl(kLightCode, bOn ? kSwitchOff : kSwitchOn, SliderSpeed(), session))
    {
        return false;
    }
    m_pPTZControl->SetLight(!bOn);
    CPTZMgr::Instance()->UpdateState(this, PTZLightState, kNoValue);
    return true;
}

bool CPTZControlWnd::ChangeWiperState(const std::string& session)
{
    const bool bOn = m_pPTZControl->IsWiper();
    if (!m_pPTZControl->PTZControl(kWiperCode, bOn ? kSwitchOff : kSwitchOn, SliderSpeed(), session))
    {
        return false;
    }
    m_pPTZControl->SetWiper(!bOn);
    CPTZMgr::Instance()->UpdateState(this, PTZWiperState, kNoValue);
    return true;
}

void CPTZControlWnd::UpdateLightState()
{
    ShowSwitch(m_pUi->m_pBtnLight, m_pLightTimer, m_pPTZControl->IsLight(), kBlinkMs, "LightOn.png", "LightOff.png",
               true);
}

void CPTZControlWnd::UpdateWiperState()
{
    ShowSwitch(m_pUi->m_pBtnWiper, m_pWiperTimer, m_pPTZControl->IsWiper(), kBlinkMs, "WiperRight.png", "WiperLeft.png",
               true);
}

void CPTZControlWnd::OnUpdateLightIcon()
{
    Blink(m_pUi->m_pBtnLight, "LightOn.png", "LightOff.png");
}

void CPTZControlWnd::OnUpdateWiperIcon()
{
    // A device whose wiper reports no running state shows the on icon steadily.
    const std::vector<std::string>& options = m_removeWiperStatus.vecOptions;
    if (options.size() == 1 && options.front() == "false")
    {
        return;
    }
    Blink(m_pUi->m_pBtnWiper, "WiperRight.png", "WiperLeft.png");
}

// ---- De-icing heater

void CPTZControlWnd::OnClickBtnDeicing()
{
    if (RefuseCloudCamera(*m_pPTZControl, this) || !IsCameraReady())
    {
        return;
    }
    ChangeDeicingState();
}

bool CPTZControlWnd::ChangeDeicingState()
{
    const QString strInformation = tr("Information");
    if (m_pPTZControl->IsDeicing())
    {
        if (m_pPTZControl->SetDeicing(false) == kDeicingPowerMode)
        {
            Notices()->ShowMessageInfo(
                strInformation, tr("The de-icing heater is only supported under POE+, 24VAC, or 12VDC power supply."),
                this);
            return false;
        }
        CPTZMgr::Instance()->UpdateState(this, PTZDeicingState, kNoValue);
        return true;
    }
    const QString strQuestion =
        tr("Sure to enable manual de-icing heater? Note: Plesase enable manual de-icing heater in low temperature "
           "environment (Temperature <0%1), or the device may be overheated.")
            .arg(tr("degreeC"));
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(strInformation, strQuestion, this) != 1)
    {
        return false;
    }
    const int iResult = m_pPTZControl->SetDeicing(true);
    switch (iResult)
    {
    case kDeicingDone:
        CPTZMgr::Instance()->UpdateState(this, PTZDeicingState, kNoValue);
        return true;
    case kDeicingPowerMode:
        Notices()->ShowMessageInfo(strInformation,
                                   tr("Manual de-icing heater is not supported, switch POE mode to POE+, 24VAC, or "
                                      "12VDC power supply mode."),
                                   this);
        return false;
    case kDeicingFailed:
        Notices()->ShowMessageInfo(strInformation, tr("Failed to enable manual de-icing heater."), this);
        return false;
    default:
    {
        const CPublicClientController* pFacade = Facade();
        Notices()->ShowInformationAtScreenRightBottom(tr("Failed to enable manual de-icing heater.") +
                                                          (pFacade != nullptr ? pFacade->GetErrorInfo() : QString()),
                                                      this, false, false, false);
        return false;
    }
    }
}

void CPTZControlWnd::UpdateDeicingState()
{
    // The blink phase carries over: de-icing keeps the button's checkable property as it is.
    ShowSwitch(m_pUi->m_pBtnDeicing, m_pDeicingTimer, m_pPTZControl->IsDeicing(), kDeicingBlinkMs, "Deicing.png",
               "DeicingRight.png", false);
}

void CPTZControlWnd::OnUpdateDeicingIcon()
{
    Blink(m_pUi->m_pBtnDeicing, "Deicing.png", "DeicingRight.png");
}

// ---- 3D positioning, manual tracking, face snapshot

void CPTZControlWnd::OnClickBtn3D()
{
    // Only switching on is refused: a mode the video window opened on a cloud camera still ends, also on closing.
    if (!m_b3DPosition && RefuseCloudCamera(*m_pPTZControl, this))
    {
        return;
    }
    m_b3DPosition = IsCameraReady() && !m_b3DPosition;
    Update3DPositionState();
    Q_EMIT SignalOpen3DPos(m_b3DPosition);
}

void CPTZControlWnd::Update3DPositionState()
{
    SetActiveStyle(m_pUi->m_pBtn3D, m_b3DPosition);
}

void CPTZControlWnd::Set3DPosition(bool bOpen)
{
    m_b3DPosition = bOpen;
    Update3DPositionState();
}

void CPTZControlWnd::OnClickManualTrack()
{
    if (!m_bManualTrack && RefuseCloudCamera(*m_pPTZControl, this))
    {
        return;
    }
    m_bManualTrack = IsCameraReady() && !m_bManualTrack;
    UpdateManualTrackState();
    Q_EMIT SignalOpenManualTrack(m_bManualTrack);
}

void CPTZControlWnd::UpdateManualTrackState()
{
    SetActiveStyle(m_pUi->m_pBtnManualTrack, m_bManualTrack);
    // The video window drives manual tracking; the button never shows.
    m_pUi->m_pBtnManualTrack->hide();
}

void CPTZControlWnd::SetManualTrack(bool bOpen)
{
    m_bManualTrack = bOpen;
    UpdateManualTrackState();
}

void CPTZControlWnd::OnClickBtnManualFaceSnap()
{
    const bool bOpen = !m_bManualFaceSnap;
    if (m_pPTZControl->SetManualFaceSnap(bOpen))
    {
        m_bManualFaceSnap = bOpen;
        // The on-screen controller draws the same rectangle as for 3D positioning.
        Q_EMIT SignalOpen3DPos(bOpen);
    }
    UpdateManualFaceSnap();
}

void CPTZControlWnd::UpdateManualFaceSnap()
{
    SetActiveStyle(m_pUi->m_pBtnManualFaceSnap, m_bManualFaceSnap);
}

bool CPTZControlWnd::GetManualFaceSnapStatus()
{
    m_bManualFaceSnap = m_pPTZControl->IsManualFaceSnap();
    return m_bManualFaceSnap;
}

bool CPTZControlWnd::ChangeManualFaceSnap()
{
    return true;
}

// ---- Menu and one-touch functions

void CPTZControlWnd::OnClickBtnMenu()
{
    if (!IsCameraReady() || !m_pPTZControl->PTZMenu())
    {
        return;
    }
    if (m_pPTZControl->IsRunPattern())
    {
        OnStopRunPattern();
    }
    if (m_pPTZControl->IsRunPatrol())
    {
        OnClickBtnPatrolStop();
    }
}

void CPTZControlWnd::OnClickBtnCurise()
{
    if (!IsCameraReady())
    {
        return;
    }
    // The flag follows the click whatever the device answers: the next click sends the opposite.
    m_pPTZControl->OneTouchCurise(!m_bOneTouchPatrol);
    m_bOneTouchPatrol = !m_bOneTouchPatrol;
}

void CPTZControlWnd::OnClickBtnLightHouse()
{
    if (!IsCameraReady())
    {
        return;
    }
    m_pPTZControl->OneTouchLightHouse(!m_bOneTouchLighthouse);
    m_bOneTouchLighthouse = !m_bOneTouchLighthouse;
}

// ---- Refreshes

void CPTZControlWnd::OnUpdateBtnsState()
{
    UpdateAutoTurnState();
    Update3DPositionState();
    UpdateLightState();
    UpdateWiperState();
    UpdateBtnsPattern();
    UpdatePatrolBtnState();
    UpdateManualTrackState();
    UpdateDeicingState();
    UpdateManualFaceSnap();
}

void CPTZControlWnd::OnUpdateTable()
{
    GetPresetInfo();
}

void CPTZControlWnd::ClosePtzWnd()
{
    if (m_b3DPosition)
    {
        // The panel's own OnClickBtn3D switches 3D positioning off first, then the video window leaves it.
        Q_EMIT SignalPTZWndClosed();
    }
    SetCamera(nullptr, std::string());
}
