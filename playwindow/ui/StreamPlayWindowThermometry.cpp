// Manual thermometry in a play window: the drawing modes, drawn shapes written to the device as rules, the
// rules and the real-time regions the device reports, and the window's own rule delete.

#include "playwindow/ui/StreamPlayWindow.h"

#include "playwindow/controller/LiveView/LiveManualThermometryData.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/InformationMgr.h>

namespace
{
constexpr int kDeviceModule = 1;
// The device's answer when no more rules fit.
constexpr int kErrorRuleLimit = 3006;
constexpr std::uint32_t kRuleRecordSize = 1240;
} // namespace

void CStreamPlayWindow::OnLiveManualThermometryCheckActionTriggered(
    CLiveViewMenuMgr::ManualThermomrtryActionType enumActionType, bool /*bChecked*/)
{
    if (m_pLiveViewController == nullptr || m_pOnScreenPtzController == nullptr ||
        m_pLiveManualThermometryData == nullptr)
    {
        return;
    }
    m_iManualThermometryMode = CLiveViewMenuMgr::ManualThermometryNone;
    switch (enumActionType)
    {
    case CLiveViewMenuMgr::ManualThermometryArea:
    case CLiveViewMenuMgr::ManualThermometryPoint:
    case CLiveViewMenuMgr::ManualThermometryDelete:
        m_iManualThermometryMode = enumActionType;
        m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WindowPTZManualThermometry, true);
        // The controller counts its types from delete, one below the menu's.
        m_pOnScreenPtzController->SetManualThermometryType(m_iManualThermometryMode - 1);
        break;
    default:
        break;
    }
    m_pLiveViewMenuMgr->SetManualThermometryState(m_iManualThermometryMode);
    m_pOnScreenPtzController->SetManualThermometryCallBackState(
        m_pLiveManualThermometryData->GetManualThermalCallBackState());
}

void CStreamPlayWindow::OnManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    if (iType == 0 || m_pLiveManualThermometryData == nullptr)
    {
        return;
    }
    tessel::ICamera* camera = GetPreviewCamera();
    if (camera == nullptr)
    {
        return;
    }
    if (m_pLiveManualThermometryData->ManualTherData(fStartX, fStartY, fEndX, fEndY, iType, camera))
    {
        return;
    }
    const int code = m_pLiveManualThermometryData->GetSDKErrorCode();
    const QString text = code == kErrorRuleLimit ? tr("Reach Limited!") : tr("Setting Rule failed %1.").arg(code);
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(text, this);
}

void CStreamPlayWindow::OnManualThermometryRects(QMap<int, CLiveManualThermometryData::LiveManualStruct> mapLiveManual)
{
    // An empty report keeps the rules that a delete click tests.
    if (mapLiveManual.isEmpty() || m_pOnScreenPtzController == nullptr)
    {
        return;
    }
    m_mapManualThermometryRules = mapLiveManual;
}

void CStreamPlayWindow::OnManualThermometryData(std::vector<DAXO_SDK_MANUAL_THERMOMETRY> vcManualThermometryData)
{
    if (m_pOnScreenPtzController == nullptr || m_pLiveViewMenuMgr == nullptr)
    {
        return;
    }
    const bool show = m_pLiveViewMenuMgr->GetShowManualThermomtryData();
    if (!show)
    {
        vcManualThermometryData.clear();
    }
    m_pOnScreenPtzController->GetManualThermometryData(vcManualThermometryData);
    m_pOnScreenPtzController->SetManualThermoemtryShow(show);
    m_pOnScreenPtzController->DrawManualThermalRule_RunIn64();
}

void CStreamPlayWindow::OnRealRects(QMap<int, QPolygon> vcPolygons)
{
    if (!vcPolygons.isEmpty())
    {
        m_mapRealRects = vcPolygons;
    }
}

void CStreamPlayWindow::OnCloseShow()
{
    m_bShowTemperature = false;
}

bool CStreamPlayWindow::DeleteManualTherData(tessel::ICamera* pCamera, DAXO_SDK_MANUAL_THERMOMETRY& struLiveManual)
{
    if (pCamera == nullptr)
    {
        return false;
    }
    std::uint32_t channel = static_cast<std::uint32_t>(pCamera->GetChannelNo());
    struLiveManual.dwSize = kRuleRecordSize;
    struLiveManual.dwChannel = channel;
    struLiveManual.struRuleInfo.byEnable = 0;
    tagDAXO_STD_CONFIG config{};
    config.lpCondBuffer = &channel;
    config.dwCondSize = sizeof(channel);
    config.lpInBuffer = &struLiveManual;
    config.dwInSize = kRuleRecordSize;
    if (DAXO_SetSTDConfig(pCamera->GetUserID(), DAXO_SET_MANUALTHERM, &config))
    {
        return true;
    }
    Tamber::Error::SetLastError(kDeviceModule, static_cast<int>(DAXO_GetLastError()));
    return false;
}
