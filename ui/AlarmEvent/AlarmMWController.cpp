#include "ui/AlarmEvent/AlarmMWController.h"

#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "playwindow/ui/StreamPlayWindow.h"

#include <OxelGUIToolkit/WidgetLayoutMgr.h>

namespace Tessel
{
CAlarmMWController::CAlarmMWController(QWidget* owner, QWidget* playArea, OxelGUIToolkit::CWidgetLayoutMgr* layoutMgr,
                                       QVector<SplitType>& splitTypes)
    : QObject(owner), m_pOwner(owner), m_pPlayArea(playArea), m_pLayoutMgr(layoutMgr),
      m_vecSupportSplitTypes(splitTypes)
{
}

CAlarmMWController::~CAlarmMWController() = default;

void CAlarmMWController::SetPlayWindows(const QVector<CStreamPlayWindow*>& /*windows*/) {}
void CAlarmMWController::ClearSelectWindow() {}
void CAlarmMWController::SelectPlayWindow(CStreamPlayWindow* /*window*/) {}
void CAlarmMWController::GetPlayWindows(QVector<CStreamPlayWindow*>& windows) const
{
    windows.clear();
}
bool CAlarmMWController::GetPlayWindowsByType(QVector<CStreamPlayWindow*>& windows, SplitType /*split*/) const
{
    windows.clear();
    return false;
}
int CAlarmMWController::GetWndCountByType(SplitType /*split*/) const
{
    return 0;
}
CAlarmMWController::SplitType CAlarmMWController::GetCurrentSplitType() const
{
    return OxelGUIToolkit::struSplitTypeData::SPLIT_NONE;
}
OxelGUIToolkit::CWidgetLayoutMgr* CAlarmMWController::GetWidgetLayoutMgr() const
{
    return m_pLayoutMgr;
}
void CAlarmMWController::SetPlayWndCount(int count)
{
    m_iPlayWndCount = count;
}
CStreamPlayWindow* CAlarmMWController::GetSelectedPlayWindow() const
{
    return nullptr;
}
bool CAlarmMWController::IsContainPlayWindow(CStreamPlayWindow* /*window*/) const
{
    return false;
}
int CAlarmMWController::GetPlayWindowLocationIndex(CStreamPlayWindow* /*window*/) const
{
    return -1;
}
CStreamPlayWindow* CAlarmMWController::GetPlayWindowByIndex(int /*index*/) const
{
    return nullptr;
}
int CAlarmMWController::GetMaxPlayingWindowNumber() const
{
    return 0;
}
CAlarmMWController::SplitType CAlarmMWController::GetSuitableSplitType(int /*wanted*/) const
{
    return OxelGUIToolkit::struSplitTypeData::SPLIT_NONE;
}
void CAlarmMWController::SetPlayWindowNormal(CStreamPlayWindow* /*window*/) {}
void CAlarmMWController::SetPlayWindowMaximize(CStreamPlayWindow* /*window*/) {}
bool CAlarmMWController::LayoutPlayWindow(SplitType /*split*/)
{
    return false;
}
void CAlarmMWController::LayoutPlayWindow(const tessel::CustomSplitStruct& /*split*/) {}
void CAlarmMWController::OnCustomLayoutConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigChangedType /*type*/,
                                                     SplitType /*split*/, bool /*redisplay*/)
{
}
void CAlarmMWController::RefreshSupportCustomSplit() {}
void CAlarmMWController::OnDoubleClickedPlayWnd(int /*iClickX*/, int /*iClickY*/, bool /*bZeroChannel*/) {}
void CAlarmMWController::OnPlayTypeChange(bool /*bPlayback*/) {}
void CAlarmMWController::OnPlayWindowSelected() {}
void CAlarmMWController::AfterLayout(int /*count*/) {}
void CAlarmMWController::NormalBeforeLayout() {}
bool CAlarmMWController::IsPlaying(const CStreamPlayWindow* /*window*/, ID* /*cameraID*/)
{
    return false;
}
} // namespace Tessel
