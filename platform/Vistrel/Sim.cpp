#include <Vistrel/SimHooks.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <OxelGUIToolkit/InformationDlg.h>

#include <mutex>

namespace
{
std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<VistrelSim::Notice>& Recorded()
{
    static std::vector<VistrelSim::Notice> notices;
    return notices;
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
    return Recorded();
}

int NoticeWindowsOnScreen()
{
    return OxelGUIToolkit::CInformationDlg::VisibleNotices().size();
}

namespace Hooks
{
void Record(NoticeKind kind, const QString& title, const QString& text, const QString& detail)
{
    std::lock_guard<std::mutex> lock(Mutex());
    Recorded().push_back(Notice{kind, title, text, detail});
}
} // namespace Hooks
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
