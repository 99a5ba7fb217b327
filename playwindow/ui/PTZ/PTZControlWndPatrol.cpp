// The patrol and pattern pages of the PTZ panel.

#include "playwindow/ui/PTZ/PTZControlWnd.h"

void CPTZControlWnd::InitPatrolTable() {}

void CPTZControlWnd::DisplayPatrolPreset() {}

bool CPTZControlWnd::GetPatrolInfo()
{
    return false;
}

void CPTZControlWnd::AddPatrolPath(const QModelIndex& /*index*/) {}

void CPTZControlWnd::DeletePatrolPath(const QModelIndex& /*index*/) {}

void CPTZControlWnd::ModifyPatrolPath(const QModelIndex& /*index*/) {}

void CPTZControlWnd::EditPatrolPath(const QModelIndex& /*index*/) {}

void CPTZControlWnd::InitPatrolPathCfgDlg(Ui_CPTZAddPatrolPath* /*pUi*/) {}

void CPTZControlWnd::GetPatrolPathInfo(QString& /*presetName*/, int& /*presetNo*/, int& /*dwell*/, int& /*speed*/) {}

bool CPTZControlWnd::SavePatrolPathInfo(CPTZControl* /*pControl*/, int /*route*/, int /*point*/, int /*presetNo*/,
                                        int /*dwell*/, int /*speed*/)
{
    return false;
}

void CPTZControlWnd::UpdatePatrolBtnState() {}

void CPTZControlWnd::GetFishEyeCuriseInfo(std::vector<Pendra::FishEyeCruisePtInfo>& /*points*/) {}

int CPTZControlWnd::GetPresetIndexByPatrolRow(int /*row*/)
{
    return -1;
}

void CPTZControlWnd::AddPatternID() {}

void CPTZControlWnd::UpdateBtnsPattern() {}

void CPTZControlWnd::OnClickBtnPatternStart() {}

void CPTZControlWnd::OnClickBtnPatternEnd() {}

void CPTZControlWnd::OnClickBtnPatternRun() {}

void CPTZControlWnd::OnStopRunPattern() {}

void CPTZControlWnd::OnClickBtnPatrolRun() {}

void CPTZControlWnd::OnClickBtnPatrolStop() {}

void CPTZControlWnd::OnPatrolTableClicked(const QModelIndex& /*index*/) {}

void CPTZControlWnd::OnDoubleClickedPatrol(const QModelIndex& /*index*/) {}

void CPTZControlWnd::OnClickBtnPatrolEdit() {}

void CPTZControlWnd::OnChangePatrolRoute(int /*iIndex*/) {}

void CPTZControlWnd::ClearCurrentPattern() {}

void CPTZControlWnd::ClearAllPattern() {}
