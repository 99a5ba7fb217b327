// The preset page of the PTZ panel.

#include "playwindow/ui/PTZ/PTZControlWnd.h"

void CPTZControlWnd::InitPresetTable() {}

void CPTZControlWnd::GetPresetInfo() {}

void CPTZControlWnd::OnSetTablesDefault() {}

bool CPTZControlWnd::CallPreset(unsigned int /*presetNo*/)
{
    return false;
}

QString CPTZControlWnd::GetPresetName(int /*presetNo*/, bool /*defaultOnly*/)
{
    return QString();
}

void CPTZControlWnd::AddPTZPreset(const Pendra::FishEyePresetInfo& /*info*/) {}

int CPTZControlWnd::GetPresetIndexByPresetNum(int /*number*/)
{
    return -1;
}

void CPTZControlWnd::MoveWndAtSuitedPos(QWidget* /*anchor*/, QWidget* /*window*/) {}

void CPTZControlWnd::OnClickBtnPresetEdit() {}

void CPTZControlWnd::OnClickBtnPresetRemove() {}

void CPTZControlWnd::OnClickBtnPresetRun() {}

void CPTZControlWnd::OnClickBtnPresetAdd() {}

void CPTZControlWnd::OnAddPreset(QString /*strPresetName*/, int /*iPresert*/, QPoint /*Editpoint*/) {}

void CPTZControlWnd::OnDoubleClickedPreset(const QModelIndex& /*miIndex*/) {}

void CPTZControlWnd::OnSavePresetData(QString /*strPresetName*/, int /*iPresetIndex*/, QPoint /*Editpoint*/) {}
