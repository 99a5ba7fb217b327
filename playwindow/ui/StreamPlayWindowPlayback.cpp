// The play window's instant playback and manual thermometry.
#include "playwindow/ui/StreamPlayWindow.h"

#include "controller/Plugin/ICamera.h"
#include "playwindow/ui/OnScreenPtzController.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

namespace
{
// The device's answer when no more rules fit.
constexpr int kErrorRuleLimit = 3006;

void ShowNotice(const QString& text, QWidget* parent)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(text,
                                                                                                           parent);
}
} // namespace

bool CStreamPlayWindow::GotoPlayback()
{
    return StartPlayback();
}

bool CStreamPlayWindow::StartPlayback()
{
    return false;
}

void CStreamPlayWindow::StartInstantPlayback(tessel::ICamera* /*pCamera*/, int /*iRelaySeconds*/) {}

bool CStreamPlayWindow::EmapGotoPlayback()
{
    return EmapStartPlayback();
}

void CStreamPlayWindow::EmapStartInstantPlayback(tessel::ICamera* /*pCamera*/, int /*iRelaySeconds*/,
                                                 QDateTime /*time*/)
{
}

bool CStreamPlayWindow::EmapStartPlayback()
{
    return false;
}

void CStreamPlayWindow::StopInstantPlayback()
{
    m_pRememberedCamera = nullptr;
}

bool CStreamPlayWindow::StopAlarmLivePlaybackView()
{
    m_pRememberedCamera = nullptr;
    return StopLiveView();
}

bool CStreamPlayWindow::EmapStopInstantPlayback()
{
    return StopAlarmLivePlaybackView();
}

void CStreamPlayWindow::GotoLiveView(bool /*bStopPlayback*/) {}

void CStreamPlayWindow::SetPlaybackSpeedState() {}

void CStreamPlayWindow::OnPlaybackStarted() {}

void CStreamPlayWindow::OnPlaybackStopped() {}

void CStreamPlayWindow::OnPlaybackFailed() {}

void CStreamPlayWindow::OnPlaybackSoundOpened(bool /*bOpen*/) {}

void CStreamPlayWindow::OnPlaybackSoundValueChanged(unsigned int /*uValue*/) {}

void CStreamPlayWindow::OnPlaybackRecord(bool /*bRecord*/) {}

void CStreamPlayWindow::OnPlaybackSpeedChanged(int /*iSpeed*/) {}

void CStreamPlayWindow::OnPlaybackResolutionChanged() {}

void CStreamPlayWindow::OnPlaybackMenu(const OxelPlayWindow::PlaybackMenuParam& /*param*/) {}

void CStreamPlayWindow::OnLiveManualThermometryCheckActionTriggered(
    CLiveViewMenuMgr::ManualThermomrtryActionType /*enumActionType*/, bool /*bChecked*/)
{
}

void CStreamPlayWindow::OnManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    tessel::ICamera* camera = GetPreviewCamera();
    if (iType == 0 || m_pLiveManualThermometryData == nullptr || camera == nullptr)
    {
        return;
    }
    if (!m_pLiveManualThermometryData->ManualTherData(fStartX, fStartY, fEndX, fEndY, iType, camera))
    {
        const int code = m_pLiveManualThermometryData->GetSDKErrorCode();
        ShowNotice(code == kErrorRuleLimit ? tr("Reach Limited!") : tr("Setting Rule failed %1.").arg(code), this);
    }
}

void CStreamPlayWindow::OnManualThermometryRects(
    QMap<int, CLiveManualThermometryData::LiveManualStruct> /*mapLiveManual*/)
{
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

void CStreamPlayWindow::OnRealRects(QMap<int, QPolygon> /*vcPolygons*/) {}

void CStreamPlayWindow::OnCloseShow()
{
    m_bShowTemperature = false;
}

bool CStreamPlayWindow::DeleteManualTherData(tessel::ICamera* /*pCamera*/,
                                             DAXO_SDK_MANUAL_THERMOMETRY& /*struLiveManual*/)
{
    return false;
}
