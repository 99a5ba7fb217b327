#include <Vistrel/AlarmEventTypes.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SimHooks.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QtCore/QThread>

#include <OxelGUIToolkit/InformationDlg.h>

#include <deque>
#include <map>
#include <mutex>

namespace
{
std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

// A running client records every notice too: only the newest are kept, so the record never grows without end.
constexpr std::size_t kKeptNotices = 10000;

std::deque<VistrelSim::Notice>& Recorded()
{
    static std::deque<VistrelSim::Notice> notices;
    return notices;
}

std::map<int, int>& EventTypes()
{
    static std::map<int, int> table = Vistrel::AlarmEventTypes();
    return table;
}

std::unique_ptr<VistrelSim::SupportAnswers>& Support()
{
    static std::unique_ptr<VistrelSim::SupportAnswers> answers;
    return answers;
}
} // namespace

namespace VistrelSim
{
void Reset()
{
    std::lock_guard<std::mutex> lock(Mutex());
    Recorded().clear();
}

std::vector<Notice> Notices()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return std::vector<Notice>(Recorded().begin(), Recorded().end());
}

int NoticeWindowsOnScreen()
{
    return OxelGUIToolkit::CInformationDlg::VisibleNotices().size();
}

namespace Hooks
{
void Record(NoticeKind kind, const QString& title, const QString& text, const QString& detail, const void* parent)
{
    std::lock_guard<std::mutex> lock(Mutex());
    if (Recorded().size() == kKeptNotices)
    {
        Recorded().pop_front();
    }
    Recorded().push_back(Notice{kind, title, text, detail, parent});
}

bool EventTypeOfAlarmType(int alarmType, int& eventType)
{
    std::lock_guard<std::mutex> lock(Mutex());
    const auto found = EventTypes().find(alarmType);
    if (found == EventTypes().end())
    {
        return false;
    }
    eventType = found->second;
    return true;
}

bool SupportAnswersSet(SupportAnswers& answers)
{
    std::lock_guard<std::mutex> lock(Mutex());
    if (!Support())
    {
        return false;
    }
    answers = *Support();
    return true;
}
} // namespace Hooks

void SetSupportAnswers(CPublicClientController& controller, const SupportAnswers& answers)
{
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Support() = std::make_unique<SupportAnswers>(answers);
    }
    emit controller.SignalSupportDeviceTypeUpdated();
}

void ClearSupportAnswers(CPublicClientController& controller)
{
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Support().reset();
    }
    emit controller.SignalSupportDeviceTypeUpdated();
}

void SetAlarmEventType(int alarmType, int eventType)
{
    std::lock_guard<std::mutex> lock(Mutex());
    EventTypes()[alarmType] = eventType;
}

void ClearAlarmEventTypes()
{
    std::lock_guard<std::mutex> lock(Mutex());
    EventTypes().clear();
}

void RestoreAlarmEventTypes()
{
    std::lock_guard<std::mutex> lock(Mutex());
    EventTypes() = Vistrel::AlarmEventTypes();
}

std::unique_ptr<Vistrel::CClientAlarmEventPool> MakeAlarmEvent(const AlarmEventValues& v)
{
    using Vistrel::CClientAlarmEventPool;
    const auto kind = v.kind == AlarmEventValues::Start   ? CClientAlarmEventPool::ALARM_START
                      : v.kind == AlarmEventValues::Pulse ? CClientAlarmEventPool::ALARM_PULSE
                                                          : CClientAlarmEventPool::ALARM_END;
    CClientAlarmEventPool::Record record;
    record.m_uiAlarmID = v.uiAlarmID;
    record.m_iAlarmType = v.iAlarmType;
    record.m_strAlarmName = v.strAlarmName;
    record.m_iObjectType = v.iObjectType;
    record.m_uiObjectID = v.uiObjectID;
    record.m_strObjectGUID = v.strObjectGUID;
    record.m_uiCameraID = v.uiCameraID;
    record.m_uiAlarmInputID = v.uiAlarmInputID;
    record.m_uiRegionNo = v.uiRegionNo;
    record.m_strCIDCode = v.strCIDCode;
    record.m_strACSObjectID = v.strACSObjectID;
    record.m_strDeviceGUID = v.strDeviceGUID;
    record.m_strDeviceName = v.strDeviceName;
    record.m_eDeviceCategory = v.eDeviceCategory;
    record.m_strPluginID = v.strPluginID;
    record.m_uiLinkCameraID = v.uiLinkCameraID;
    record.m_strLinkCameraName = v.strLinkCameraName;
    record.m_tAlarmTime = v.tAlarmTime;
    record.m_tPulseTime = v.tPulseTime;
    record.m_uiPulseNo = v.uiPulseNo;
    record.m_strAlarmDetail = v.strAlarmDetail;
    record.m_stIntelData = v.stIntelData;
    record.m_iPictureUrlType = v.iPictureUrlType;
    record.m_iFireScanWaitMode = v.iFireScanWaitMode;
    record.m_vecSubChannelIDs = v.vecSubChannelIDs;
    record.m_strObjectName = v.strObjectName;
    record.m_stACSData = v.stACSData;
    for (const AlarmEventPicture& picture : v.vecPictures)
    {
        record.m_vecPictures.push_back({picture.data, picture.vecRects, picture.llFlag});
    }
    return std::make_unique<CClientAlarmEventPool>(kind, std::move(record));
}

bool EmitAlarmEvent(const AlarmEventValues& values)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade == nullptr)
    {
        return false;
    }
    AlarmEventValues named = values;
    if (named.strAlarmName.isEmpty())
    {
        named.strAlarmName = facade->GetAlarmTypeName(static_cast<tessel::Alarm::AlarmType>(values.iAlarmType));
    }
    const auto emitNow = [facade, named]
    {
        const std::unique_ptr<Vistrel::CClientAlarmEventPool> event = MakeAlarmEvent(named);
        emit facade->SignalClientAlarmEvent(event.get());
    };
    if (QThread::currentThread() == facade->thread())
    {
        emitNow();
    }
    else
    {
        QMetaObject::invokeMethod(facade, emitNow, Qt::QueuedConnection);
    }
    return true;
}
} // namespace VistrelSim

struct CSystemStatusMonitorSimAccess
{
    static void Set(CSystemStatusMonitor& monitor, int net, int cpu, int mem)
    {
        monitor.m_bUsageFixed = true;
        monitor.m_netUsage = net;
        monitor.m_cpuUsage = cpu;
        monitor.m_memUsage = mem;
    }
};

void VistrelSim::SetSystemUsage(CSystemStatusMonitor& monitor, int net, int cpu, int mem)
{
    CSystemStatusMonitorSimAccess::Set(monitor, net, cpu, mem);
}
