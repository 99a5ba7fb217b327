#include "logical/ACCEventManage/MultiAuthEvent.h"

#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Gantrel/MultiAuthParamsConfig.h>
#include <Tamber/Singleton.h>

namespace Tessel
{
namespace
{
constexpr int kDefaultTimeoutSeconds = 10;
}

CMultiAuthEvent::CMultiAuthEvent(const std::string& eventGuid, const std::string& doorGuid, time_t eventTime)
    : tessel::CEntity(0), m_strDoorGuid(doorGuid), m_strEventGuid(eventGuid), m_tEventTime(eventTime)
{
    InitDoorInfo();
}

CMultiAuthEvent::~CMultiAuthEvent() = default;

void CMultiAuthEvent::InitDoorInfo()
{
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    if (manager == nullptr)
    {
        return;
    }
    tessel::AbstractACSDoorStruct door;
    if (!manager->GetACSDoorStructByGUID(door, m_strDoorGuid))
    {
        return;
    }
    m_strDeviceName = door.strDeviceName;
    m_strDeviceGuid = door.strDeviceGUID;
    m_strDoorName = door.strDoorName;
    m_iDoorNo = door.iDoorNo;
    m_iInterval = GetIntervalFromDev(m_tEventTime);
}

void CMultiAuthEvent::GetEventInfo(std::string& deviceName, std::string& doorName, time_t& eventTime) const
{
    deviceName = m_strDeviceName;
    doorName = m_strDoorName;
    eventTime = m_tEventTime;
}

void CMultiAuthEvent::GetEventParam(std::string& deviceGuid, int& doorNo) const
{
    deviceGuid = m_strDeviceGuid;
    doorNo = m_iDoorNo;
}

void CMultiAuthEvent::GetGuids(std::string& deviceGuid, std::string& doorGuid) const
{
    deviceGuid = m_strDeviceGuid;
    doorGuid = m_strDoorGuid;
}

void CMultiAuthEvent::SetProcessResult(EventProcessEnum result)
{
    int state = 0;
    switch (result)
    {
    case EVENT_WAITING:
        m_bEnable = true;
        state = 1;
        break;
    case EVENT_TIMEOUT:
        if (!m_bEnable)
        {
            return;
        }
        m_bEnable = false;
        if (m_iInterval != 0)
        {
            m_iInterval = -1;
        }
        state = 2;
        break;
    case EVENT_IGNORED:
    case EVENT_PROCESSED:
    case EVENT_EXCEPTION:
        m_bEnable = false;
        // State 4 means removal, so the later results are announced one higher.
        state = result == EVENT_IGNORED ? 3 : static_cast<int>(result) + 1;
        break;
    default:
        return;
    }
    m_eResult = result;
    Tamber::CSingleton<CMultiAuthEventManager>::Instance()->AddToQueue(
        CMultiAuthEventMgrObserver::Param{m_strEventGuid, state});
}

int CMultiAuthEvent::GetIntervalFromDev(time_t eventTime) const
{
    gnt::MultiAuthConfigParameters record{m_iDoorNo, 0, kDefaultTimeoutSeconds};
    if (!Tamber::CSingleton<gnt::CMultiAuthParamsConfig>::Instance()->GetConfigParams(m_strDeviceGuid, record))
    {
        return 0;
    }
    const time_t elapsed = Tamber::CSingleton<CMultiAuthEventManager>::Instance()->Now() - eventTime;
    if (elapsed < 0)
    {
        return record.timeout;
    }
    const time_t left = static_cast<time_t>(record.timeout) - elapsed;
    // A request older than its time-out gets the whole time-out again.
    return left < 0 ? record.timeout : static_cast<int>(left);
}
} // namespace Tessel
