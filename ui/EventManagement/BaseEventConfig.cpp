#include "ui/EventManagement/BaseEventConfig.h"

#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/ScheduleData.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

namespace
{
// The right to configure events.
constexpr int kEventConfigRight = 408;
constexpr unsigned int kNoCamera = 0xFFFFFFFF;
} // namespace

SchedTime ScheduleDataToSchedTime(const OxelGUIToolkit::ScheduleData& segment)
{
    // A time that is not set would read as hour -1, 255 on the device: such a segment becomes an empty one.
    const QTime start = segment.startTime.isValid() ? segment.startTime : QTime(0, 0);
    const QTime end = segment.endTime.isValid() ? segment.endTime : QTime(0, 0);
    SchedTime time;
    time.byStartHour = static_cast<std::uint8_t>(start.hour());
    time.byStartMin = static_cast<std::uint8_t>(start.minute());
    if (end.hour() == 23 && end.minute() == 59 && end.second() == 59)
    {
        time.byStopHour = 24;
        time.byStopMin = 0;
    }
    else
    {
        time.byStopHour = static_cast<std::uint8_t>(end.hour());
        time.byStopMin = static_cast<std::uint8_t>(end.minute());
    }
    return time;
}

CBaseEventConfig::CBaseEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : QWidget(nullptr, Qt::WindowFlags()), m_ui(form), m_pParent(frame)
{
}

CBaseEventConfig::~CBaseEventConfig()
{
    delete m_pLoginWaitManager;
    m_pLoginWaitManager = nullptr;
}

bool CBaseEventConfig::Load(const std::string& /*key*/)
{
    return false;
}

void CBaseEventConfig::StopPreview() {}

void CBaseEventConfig::RestorePreview() {}

void CBaseEventConfig::UpdateAlarmSound() {}

bool CBaseEventConfig::HasPermission() const
{
    // Without the facade nobody is logged in, so nobody holds the right.
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    // Asked for the state of the controls at every update and user switch, not for an action: a refusal is
    // told by the save that is refused.
    return facade != nullptr && facade->CheckOtherOperRight(kEventConfigRight, m_pParent, Vistrel::NO_PRIVILEGE_SILENT);
}

bool CBaseEventConfig::IsLinkageCamera(const tessel::TriggerActionStruct& linkage, bool tvWallNeedsCamera) const
{
    if (linkage.TriggerCameraID != kNoCamera)
    {
        return true;
    }
    if (!linkage.TriggerVideo && !(linkage.TriggerTVWall && tvWallNeedsCamera))
    {
        return true;
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Save failed. Please select the linkage Camera."), m_pParent, false, false, false);
    return false;
}
