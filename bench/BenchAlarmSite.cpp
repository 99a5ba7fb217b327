#include "bench/BenchAlarmSite.h"

#include "controller/Plugin/ControllerAlarmListener.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/FileUtil.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

#include <filesystem>
#include <fstream>
#include <vector>

namespace tessel::bench
{
namespace
{
constexpr unsigned short kPort = 8000;

CAlarmCenter* Center()
{
    return Tamber::CSingleton<CAlarmCenter>::Instance();
}

CPluginManager* Plugins()
{
    return Tamber::CSingleton<CPluginManager>::Instance();
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

std::string Address(int recorder)
{
    return "192.0.2." + std::to_string(101 + recorder);
}

// Recorders with every channel and alarm input the device family allows.
std::string SiteText()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SimSite>\n";
    for (int recorder = 0; recorder < CBenchAlarmSite::kRecorders; ++recorder)
    {
        text += "<Device Kind=\"Recorder\" Name=\"Bench DVR " + std::to_string(recorder + 1) + "\" Address=\"" +
                Address(recorder) + "\" Port=\"8000\" User=\"admin\" Password=\"Bench.Site-2031\" Serial=\"SIMBEN000" +
                std::to_string(recorder + 1) + "\" Added=\"1\">\n";
        for (int n = 1; n <= CBenchAlarmSite::kChannels; ++n)
        {
            text += "<Channel No=\"" + std::to_string(n) + "\" Name=\"Camera " + std::to_string(n) + "\"/>\n";
        }
        for (int n = 1; n <= CBenchAlarmSite::kInputs; ++n)
        {
            text += "<AlarmInput No=\"" + std::to_string(n) + "\" Name=\"Input " + std::to_string(n) + "\"/>\n";
        }
        text += "</Device>\n";
    }
    return text + "</SimSite>\n";
}
} // namespace

bool CBenchAlarmSite::Settle(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition())
    {
        if (elapsed.elapsed() > milliseconds)
        {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

CBenchAlarmSite::CBenchAlarmSite()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tessel-bench-alarms-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        return;
    }
    m_strFolder = pattern + "/";
    Tamber::FileUtil::SetCurExeDir(m_strFolder);
    OxelGUIToolkit::SetTargetPath(QString::fromStdString(m_strFolder));
    std::ofstream(m_strFolder + "Plugin.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PluginList>\n"
           "    <Plugin id=\"NorvDevicePlugin\" type=\"manager\">SimDevicePlugin.so</Plugin>\n</PluginList>\n";
    std::ofstream(m_strFolder + "SimSite.xml") << SiteText();
    const QString built = QCoreApplication::applicationDirPath() + "/../bin/SimDevicePlugin.so";
    if (!QFile::copy(built, QString::fromStdString(m_strFolder + "SimDevicePlugin.so")) ||
        !DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity) ||
        !Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Start() ||
        !Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Start())
    {
        return;
    }
    Center()->SetClock([this] { return m_now.load(); });
    Center()->RegisterListener(&m_counter);
    Center()->InitCenter();
    Plugins()->Init();
    const bool imported = Settle(
        []
        {
            std::vector<Tamber::CScopedRefptr<CGroup>> groups;
            Tamber::CSingleton<CGroupManager>::Instance()->GetAllGroups(groups);
            return groups.size() == kRecorders;
        },
        120000);
    if (!imported)
    {
        return;
    }
    DaxoSim::StopPeriodicAlarms();
    m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    tessel::CControllerAlarmListener::Attach(*m_pFacade);
    m_pFacade->InitController(nullptr, nullptr, &m_delegate, Plugins()->GetIGroupManager());
    m_pFacade->InitAlarmListener(Plugins()->GetIAbstractNorvDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                 nullptr);
    m_bReady = true;
}

CBenchAlarmSite::~CBenchAlarmSite()
{
    if (m_pFacade != nullptr)
    {
        m_pFacade->UninitAlarmListener();
        m_pFacade->UninitController();
        delete m_pFacade;
    }
    Plugins()->Uninit();
    Tamber::CSingleton<CGroupManager>::Instance()->UninitManager();
    Center()->UninitCenter();
    Center()->UnregisterListener(&m_counter);
    Center()->ClearAlarm();
    Center()->SetClock(nullptr);
    Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Stop();
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Stop();
    DaxoSim::Reset();
    OxelGUIToolkit::SetTargetPath(QString());
    Tamber::FileUtil::SetCurExeDir(std::string());
    std::error_code ignored;
    std::filesystem::remove_all(m_strFolder, ignored);
}

void CBenchAlarmSite::StartListening()
{
    m_pFacade->StartListenAlarm();
}

long CBenchAlarmSite::Round(bool& ok, const std::function<long()>& rows)
{
    const long begunBefore = m_counter.begins.load();
    const long rowsBefore = rows();
    for (int recorder = 0; recorder < kRecorders; ++recorder)
    {
        for (int n = 1; n <= kChannels; ++n)
        {
            DaxoSim::RaiseAlarm(Address(recorder), kPort, DaxoSim::AlarmKind::Motion, n);
            DaxoSim::RaiseAlarm(Address(recorder), kPort, DaxoSim::AlarmKind::VideoLoss, n);
        }
        for (int n = 1; n <= kInputs; ++n)
        {
            DaxoSim::RaiseAlarm(Address(recorder), kPort, DaxoSim::AlarmKind::AlarmInput, n);
        }
    }
    ok = Settle([&] { return m_counter.begins.load() >= begunBefore + kAlarmsPerRound; }, 30000);
    const long begun = m_counter.begins.load() - begunBefore;
    for (long i = 0; i < begun; ++i)
    {
        Information()->ShowEventInformation(QStringLiteral("Alarm %1 started").arg(begunBefore + i + 1));
    }
    m_now += 11;
    ok = ok && Settle([&] { return m_counter.ends.load() >= m_counter.begins.load(); }, 30000);
    // The list has every start and stop row the controller handed on.
    ok = ok && Settle([&] { return rows() >= rowsBefore + 2 * begun; }, 30000);
    return begun;
}
} // namespace tessel::bench
