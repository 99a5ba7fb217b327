#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/GroupManager.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/Sim.h>
#include <Gantrel/Sim.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>
#include <QueltOpenSDKComm/Sim.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Zebo/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace tessel::test
{
namespace
{
CAlarmCenter* Center()
{
    return Tamber::CSingleton<CAlarmCenter>::Instance();
}

CGroupManager* GroupManager()
{
    return Tamber::CSingleton<CGroupManager>::Instance();
}

CPluginManager* Plugins()
{
    return Tamber::CSingleton<CPluginManager>::Instance();
}
} // namespace

void CAlarmHearer::BeginAlarm(const IAlarm* alarm)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    HeardAlarm& heard = m_heard[alarm->GetAlarmID()];
    heard.type = alarm->GetAlarmType();
    heard.cameraID = alarm->GetCameraID();
    heard.objectGUID = alarm->GetObjectGUID();
}

void CAlarmHearer::EndAlarm(const IAlarm* alarm)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_heard[alarm->GetAlarmID()].ends;
}

void CAlarmHearer::AlarmPulseCallBack(const IAlarm* alarm)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_heard[alarm->GetAlarmID()].pulses;
}

std::vector<HeardAlarm> CAlarmHearer::OfType(int type) const
{
    std::vector<HeardAlarm> found;
    for (const auto& entry : Heard())
    {
        if (entry.second.type == type)
        {
            found.push_back(entry.second);
        }
    }
    return found;
}

std::map<unsigned int, HeardAlarm> CAlarmHearer::Heard() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heard;
}

void CSimSiteTest::SetUp()
{
    CAppFolderTest::SetUp();
    DaxoSim::Reset();
    GantrelSim::Reset();
    ZeboSim::Reset();
    QueltSim::Reset();
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
    // The application folder as the build lays it out.
    const QString built = QCoreApplication::applicationDirPath() + "/../bin/";
    for (const char* name : {"Plugin.xml", "SimSite.xml", "SimDevicePlugin.so", "SimQueltPlugin.so"})
    {
        ASSERT_TRUE(QFile::copy(built + name, QString::fromStdString(PathOf(name)))) << name;
    }
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity));
    ASSERT_TRUE(Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Start());
    ASSERT_TRUE(Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Start());
    Center()->SetClock([this] { return m_now.load(); });
    ASSERT_TRUE(Center()->RegisterListener(&m_hearer));
    Center()->InitCenter();
}

void CSimSiteTest::TearDown()
{
    // In the client's order: the centre's threads end before the plug-ins' managers go.
    Center()->UninitCenter();
    Stop();
    Center()->UnregisterListener(&m_hearer);
    Center()->ClearAlarm();
    Center()->SetClock(nullptr);
    Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Stop();
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Stop();
    DaxoSim::Reset();
    ZeboSim::Reset();
    QueltSim::Reset();
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkit::SetTargetPath(QString());
    CAppFolderTest::TearDown();
}

void CSimSiteTest::Start(bool importWanted)
{
    m_bStarted = true;
    Plugins()->Init();
    if (importWanted)
    {
        ASSERT_TRUE(WaitFor([] { return Groups().size() == kSiteGroups; })) << Groups().size();
    }
    else
    {
        // The import would have been queued by now: let it run if it were.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
}

void CSimSiteTest::Stop()
{
    if (!m_bStarted)
    {
        return;
    }
    m_bStarted = false;
    Plugins()->Uninit();
    GroupManager()->UninitManager();
    DaxoSim::Reset();
}

IAbstractNorvDeviceManager* CSimSiteTest::Manager()
{
    return Plugins()->GetIAbstractNorvDeviceManager();
}

IClientManagerPluginAPI* CSimSiteTest::Plugin()
{
    return Plugins()->FindManagerPlugin(kPluginID);
}

IAbstractQueltManager* CSimSiteTest::QueltManager()
{
    return Plugins()->GetIAbstractQueltManager();
}

std::vector<CSimSiteTest::GroupRef> CSimSiteTest::Groups()
{
    std::vector<GroupRef> groups;
    GroupManager()->GetAllGroups(groups);
    return groups;
}

std::vector<std::string> CSimSiteTest::GroupNames()
{
    std::vector<std::string> names;
    for (const GroupRef& group : Groups())
    {
        names.push_back(group->GetName());
    }
    return names;
}

std::vector<std::string> CSimSiteTest::NodeNames()
{
    std::vector<std::string> names;
    for (const GroupRef& group : Groups())
    {
        std::vector<CGroupManager::CameraRef> cameras;
        group->GetAllCameras(cameras);
        for (const auto& camera : cameras)
        {
            names.push_back(group->GetName() + "/" + camera->GetCameraName());
        }
        std::vector<CGroupManager::AlarmInputRef> inputs;
        group->GetAllAlarmInputs(inputs, true);
        for (const auto& input : inputs)
        {
            names.push_back(group->GetName() + "/" + input->GetAlarmInputName());
        }
        std::vector<CGroupManager::AlarmOutputRef> outputs;
        group->GetAllAlarmOutputs(outputs);
        for (const auto& output : outputs)
        {
            names.push_back(group->GetName() + "/" + output->GetAlarmOutputName());
        }
    }
    return names;
}

Tamber::CScopedRefptr<CCamera> CSimSiteTest::CameraNamed(const std::string& name)
{
    for (const GroupRef& group : Groups())
    {
        std::vector<CGroupManager::CameraRef> cameras;
        group->GetAllCameras(cameras);
        for (const auto& camera : cameras)
        {
            if (camera->GetCameraName() == name)
            {
                return camera;
            }
        }
    }
    return nullptr;
}

std::vector<std::string> CSimSiteTest::SeedPasswords() const
{
    const QString site = QString::fromStdString(ReadFile("SimSite.xml"));
    std::vector<std::string> passwords;
    QRegularExpressionMatchIterator it = QRegularExpression(R"(Password="([^"]+)\")").globalMatch(site);
    while (it.hasNext())
    {
        const QString password = it.next().captured(1);
        if (password != QLatin1String("..."))
        {
            passwords.push_back(password.toStdString());
        }
    }
    return passwords;
}
} // namespace tessel::test
