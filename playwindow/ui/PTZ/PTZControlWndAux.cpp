// The auxiliary functions of the PTZ panel: auto turn, light, wiper, de-icing, 3D positioning, manual tracking,
// face snapshots, the camera's menu and the one-touch functions.

#include "playwindow/ui/PTZ/PTZControlWnd.h"

bool CPTZControlWnd::ChangeAutoTurnState(const std::string& /*session*/)
{
    return false;
}

bool CPTZControlWnd::ChangeLightState(const std::string& /*session*/)
{
    return false;
}

bool CPTZControlWnd::ChangeWiperState(const std::string& /*session*/)
{
    return false;
}

bool CPTZControlWnd::ChangeDeicingState()
{
    return false;
}

void CPTZControlWnd::UpdateAutoTurnState() {}

void CPTZControlWnd::UpdateLightState() {}

void CPTZControlWnd::UpdateWiperState() {}

void CPTZControlWnd::UpdateDeicingState() {}

void CPTZControlWnd::Update3DPositionState() {}

void CPTZControlWnd::UpdateManualTrackState() {}

void CPTZControlWnd::UpdateManualFaceSnap() {}

void CPTZControlWnd::Set3DPosition(bool bOpen)
{
    m_b3DPosition = bOpen;
    Update3DPositionState();
}

void CPTZControlWnd::SetManualTrack(bool bOpen)
{
    m_bManualTrack = bOpen;
    UpdateManualTrackState();
}

bool CPTZControlWnd::GetManualFaceSnapStatus()
{
    return false;
}

bool CPTZControlWnd::ChangeManualFaceSnap()
{
    return false;
}

void CPTZControlWnd::ClosePtzWnd() {}

void CPTZControlWnd::OnUpdateBtnsState() {}

void CPTZControlWnd::OnUpdateTable() {}

void CPTZControlWnd::OnAutoTurn() {}

void CPTZControlWnd::OnClickBtn3D() {}

void CPTZControlWnd::OnClickBtnLight() {}

void CPTZControlWnd::OnClickBtnWiper() {}

void CPTZControlWnd::OnClickManualTrack() {}

void CPTZControlWnd::OnClickBtnMenu() {}

void CPTZControlWnd::OnClickBtnCurise() {}

void CPTZControlWnd::OnClickBtnLightHouse() {}

void CPTZControlWnd::OnUpdateLightIcon() {}

void CPTZControlWnd::OnUpdateWiperIcon() {}

void CPTZControlWnd::OnUpdateDeicingIcon() {}

void CPTZControlWnd::OnClickBtnDeicing() {}

void CPTZControlWnd::OnClickBtnManualFaceSnap() {}
