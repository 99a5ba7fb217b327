#include "playwindow/ui/PTZ/PTZControl.h"

#include "logical/AbstractPTZ.h"
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoPTZ.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Pendra/FishEyePTZCtrlStream.h>
#include <Pendra/PTZCtrlStream.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>

#include <cstdio>

namespace
{
constexpr const char* kLogCategory = "OxelPlayWindow";
// "PTZ control" in the operation log.
constexpr auto kPTZControlLog = static_cast<tessel::OperationLogStruct::LogType>(300);
constexpr unsigned int kMenuCode = 56;
constexpr unsigned int kCallPreset = 39;
constexpr unsigned int kMenuPreset = 95;
constexpr tessel::Device::DeviceCategory kEncodeSubsystem = static_cast<tessel::Device::DeviceCategory>(5);

const char* const kControlFailed = QT_TRANSLATE_NOOP("QObject", "controls PTZ failed.");
const char* const kManualTrackFailed = QT_TRANSLATE_NOOP("QObject", "manual track failed.");
const char* const kFocusFailed = QT_TRANSLATE_NOOP("QObject", "Onekey focus failed.");
const char* const kResetFailed = QT_TRANSLATE_NOOP("QObject", "Reset length failed.");
const char* const kSetPresetFailed = QT_TRANSLATE_NOOP("QObject", "set preset failed.");

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

bool IsDirection(unsigned int uiCommand)
{
    return uiCommand >= 21 && uiCommand <= 28;
}
} // namespace

CPTZControl::CPTZControl(QWidget* pOwner, bool bFishEye)
    : m_pOwner(pOwner), m_pPTZStream(std::make_unique<Pendra::CPTZCtrlStream>()),
      m_pFishEyeStream(std::make_unique<Pendra::CFishEyePTZCtrlStream>()), m_bFishEye(bFishEye)
{
}

CPTZControl::~CPTZControl() = default;

bool CPTZControl::SetControlHandle(tessel::ICamera* pCamera)
{
    if (pCamera == m_pCamera)
    {
        return true;
    }
    tessel::ICamera* pChosen = pCamera;
    if (IsCameraValid(pCamera) && IsZeroChannel(pCamera))
    {
        pChosen = nullptr;
    }
    m_pCamera = pChosen;
    m_pPTZStream->SetStream(pChosen);
    m_pFishEyeStream->SetStream(pChosen);
    ResetDirection();
    return true;
}

bool CPTZControl::IsCameraValid(const tessel::ICamera* pCamera) const
{
    return pCamera != nullptr && pCamera->GetCameraID() != 0xFFFFFFFF;
}

bool CPTZControl::IsZeroChannel(const tessel::ICamera* pCamera) const
{
    const CPublicClientController* pFacade = Facade();
    return IsCameraValid(pCamera) && pFacade != nullptr && pFacade->IsZeroChannel(pCamera);
}

namespace
{
// The channel PTZ state of a valid camera, else null.
tessel::IAbstractPTZ* StateOf(tessel::ICamera* pCamera, bool bValid)
{
    return bValid ? pCamera->GetAbstractPTZ() : nullptr;
}
} // namespace

#define TESSEL_PTZ_FLAG(Name)                                                                                          \
    bool CPTZControl::Is##Name() const                                                                                 \
    {                                                                                                                  \
        const tessel::IAbstractPTZ* pState = StateOf(m_pCamera, HasCamera());                                          \
        return pState != nullptr && pState->Is##Name();                                                                \
    }                                                                                                                  \
    bool CPTZControl::Set##Name(bool bOn)                                                                              \
    {                                                                                                                  \
        tessel::IAbstractPTZ* pState = StateOf(m_pCamera, HasCamera());                                                \
        if (pState == nullptr)                                                                                         \
        {                                                                                                              \
            return false;                                                                                              \
        }                                                                                                              \
        pState->Set##Name(bOn);                                                                                        \
        return true;                                                                                                   \
    }

TESSEL_PTZ_FLAG(Light)
TESSEL_PTZ_FLAG(Wiper)
TESSEL_PTZ_FLAG(RecordPattern)
TESSEL_PTZ_FLAG(RunPattern)
TESSEL_PTZ_FLAG(RunPatrol)
#undef TESSEL_PTZ_FLAG

bool CPTZControl::IsAutoTurn() const
{
    const tessel::IAbstractPTZ* pState = StateOf(m_pCamera, HasCamera());
    return pState != nullptr && pState->IsAutoTurn();
}

bool CPTZControl::SetAutoTurn(bool bOn, int /*iSpeed: the flag only*/)
{
    tessel::IAbstractPTZ* pState = StateOf(m_pCamera, HasCamera());
    if (pState == nullptr)
    {
        return false;
    }
    pState->SetAutoTurn(bOn);
    return true;
}

bool CPTZControl::IsDeicing()
{
    return HasCamera() && m_pPTZStream->GetManualDeicingStatus() == 1;
}

int CPTZControl::SetDeicing(bool bOn)
{
    return HasCamera() ? m_pPTZStream->SetManualDeicingStatus(bOn) : -1;
}

bool CPTZControl::IsManualFaceSnap()
{
    bool bOn = false;
    return HasCamera() && m_pPTZStream->GetManualFaceSnap(bOn) && bOn;
}

int CPTZControl::GetLinkageStatus()
{
    return HasCamera() ? m_pPTZStream->GetLinkageStatus() : -1;
}

bool CPTZControl::SetLinkageStatus(bool bOn)
{
    return HasCamera() && m_pPTZStream->SetLinkageStatus(bOn);
}

void CPTZControl::ResetDirection()
{
    m_iLastDirection = 0;
    m_iLastSpeed = -1;
}

bool CPTZControl::IsSamePtzDirectionControl(unsigned int uiCommand, unsigned int uiStop, int iSpeed)
{
    if (IsDirection(uiCommand) && uiStop != 1)
    {
        if (static_cast<int>(uiCommand) == m_iLastDirection && iSpeed == m_iLastSpeed)
        {
            return true;
        }
        m_iLastDirection = static_cast<int>(uiCommand);
        m_iLastSpeed = iSpeed;
        return false;
    }
    ResetDirection();
    return false;
}

bool CPTZControl::Finish(bool bResult, bool bLog, const char* pFailure) const
{
    CPublicClientController* pFacade = Facade();
    if (bResult)
    {
        if (bLog && pFacade != nullptr)
        {
            pFacade->WriteLiveViewLog(kPTZControlLog, m_pCamera->ToStruct());
        }
        return true;
    }
    if (pFailure != nullptr)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            pFacade != nullptr ? pFacade->GetErrorInfo() : QString(),
            OxelGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName().c_str()),
            QCoreApplication::translate("QObject", pFailure), m_pOwner);
    }
    return false;
}

bool CPTZControl::PTZControl(unsigned int uiCommand, unsigned int uiStop, int iSpeed,
                             const std::string& strCloudSession)
{
    if (!HasCamera())
    {
        return false;
    }
    if (IsSamePtzDirectionControl(uiCommand, uiStop, iSpeed))
    {
        return true;
    }
    const bool bStop = uiStop == 1;
    const bool bResult = strCloudSession.empty() ? m_pPTZStream->Control(uiCommand, bStop, iSpeed)
                                                 : m_pPTZStream->Control(strCloudSession, uiCommand, bStop, iSpeed);
    return Finish(bResult, !bStop, kControlFailed);
}

bool CPTZControl::PTZControl(tagKB3DPTZCONTROL* pControl, bool bStop)
{
    if (!HasCamera())
    {
        return false;
    }
    // The keyboard moves the head its own way: a later direction start must reach the device.
    ResetDirection();
    return Finish(m_pPTZStream->Control(pControl, bStop), !bStop, kControlFailed);
}

bool CPTZControl::PTZPreset(unsigned int uiCommand, unsigned int uiPreset)
{
    return HasCamera() && Finish(m_pPTZStream->Preset(uiCommand, uiPreset), true, kControlFailed);
}

bool CPTZControl::PTZQueltPreset(unsigned int uiCommand, int& iPreset)
{
    return HasCamera() && Finish(m_pPTZStream->PresetQuelt(uiCommand, iPreset), false, kControlFailed);
}

bool CPTZControl::PTZTrack(unsigned int uiCommand)
{
    return HasCamera() && Finish(m_pPTZStream->Track(uiCommand), uiCommand == 34 || uiCommand == 36, kControlFailed);
}

bool CPTZControl::PTZTrackEx(unsigned int uiCommand, unsigned int uiPattern)
{
    return HasCamera() &&
           Finish(m_pPTZStream->TrackEx(uiCommand, uiPattern), uiCommand == 34 || uiCommand == 36, kControlFailed);
}

bool CPTZControl::PTZPatrol(unsigned int uiCommand, unsigned char byRoute, unsigned char byPoint, unsigned short wValue)
{
    return HasCamera() && Finish(m_pPTZStream->Cruise(uiCommand, byRoute, byPoint, wValue),
                                 uiCommand == 30 || uiCommand == 37, kControlFailed);
}

bool CPTZControl::GetPTZPatrol(unsigned int uiRoute, DAXO_CRUISEPOINT_V50& cruise, int iFlag)
{
    if (!HasCamera())
    {
        return false;
    }
    const tessel::Device::DeviceCategory eCategory = m_pCamera->GetDeviceCategoty();
    if (eCategory == kEncodeSubsystem || eCategory == tessel::Device::QUELT_DEVICE)
    {
        return false;
    }
    if (m_pPTZStream->GetCruise(cruise, uiRoute, iFlag))
    {
        return true;
    }
    const CPublicClientController* pFacade = Facade();
    const std::string strError =
        pFacade != nullptr ? OxelGUIToolkit::ConvertFromUnicode(pFacade->GetErrorInfo()) : std::string();
    char szBuffer[4096] = {};
    std::snprintf(szBuffer, sizeof(szBuffer), "Failed to get patrol information.Camera Name is %s. Error Info is %s",
                  m_pCamera->GetCameraName().c_str(), strError.c_str());
    TLOG_ERROR(kLogCategory, "%s", szBuffer);
    return false;
}

bool CPTZControl::GetFishEyePTZCruise(std::vector<Pendra::FishEyeCruisePathInfo>& vecPaths)
{
    return m_pFishEyeStream->GetAllCruisePaths(vecPaths);
}

bool CPTZControl::PTZSelZoomIn(const DAXO_POINT_FRAME& frame)
{
    return HasCamera() && Finish(m_pPTZStream->SelZoomIn(frame), true, kControlFailed);
}

bool CPTZControl::PTZMenu()
{
    if (!HasCamera())
    {
        return false;
    }
    // Cameras without the menu command open it through a reserved preset.
    bool bResult = m_pPTZStream->Control(kMenuCode, false, -1);
    if (!bResult)
    {
        bResult = m_pPTZStream->Preset(kCallPreset, kMenuPreset);
    }
    return Finish(bResult, true, kControlFailed);
}

bool CPTZControl::OneTouchCurise(bool bOn)
{
    return HasCamera() && Finish(m_pPTZStream->OneTouchCurise(bOn), true, kControlFailed);
}

bool CPTZControl::OneTouchLightHouse(bool bOn)
{
    return HasCamera() && Finish(m_pPTZStream->OneTouchLightHouse(bOn), true, kControlFailed);
}

bool CPTZControl::ManualTrack(float fX, float fY, float fWidth, float fHeight, int iMode)
{
    return HasCamera() && Finish(m_pPTZStream->ManualTrack(fX, fY, fWidth, fHeight, iMode), true, kManualTrackFailed);
}

bool CPTZControl::PTZOneKeyFocus()
{
    return HasCamera() && Finish(m_pPTZStream->FocusOnePush(), true, kFocusFailed);
}

bool CPTZControl::PTZResetPosition()
{
    return HasCamera() && Finish(m_pPTZStream->ResetLens(), true, kResetFailed);
}

bool CPTZControl::SetManualFaceSnap(bool bOn)
{
    return HasCamera() && Finish(m_pPTZStream->SetManualFaceSnap(bOn), true, kControlFailed);
}

bool CPTZControl::GetPresetName(tagDAXO_PRESET_NAME* pNames, unsigned int uiCount)
{
    return HasCamera() && Finish(m_pPTZStream->GetPresetName(pNames, uiCount), true, nullptr);
}

bool CPTZControl::SetPresetName(const tagDAXO_PRESET_NAME* pNames, unsigned int uiCount)
{
    return HasCamera() && Finish(m_pPTZStream->SetPresetName(pNames, uiCount), true, kSetPresetFailed);
}

QString CPTZControl::GetPresetName(unsigned int uiIndex) const
{
    const tessel::IAbstractPTZ* pState = StateOf(m_pCamera, HasCamera());
    return pState != nullptr ? OxelGUIToolkit::ConvertToUnicode(pState->GetPresetName(uiIndex).c_str()) : QString();
}

bool CPTZControl::SetPresetName(const QString& strName, unsigned int uiIndex)
{
    tessel::IAbstractPTZ* pState = StateOf(m_pCamera, HasCamera());
    return pState != nullptr && pState->SetPresetName(OxelGUIToolkit::ConvertFromUnicode(strName), uiIndex);
}
