#pragma once
// The fixture of the one-camera statistics search tests: the notification loop, a camera device and a storage server
// of one channel each, the camera's analysis in its capabilities and on its channel, the storage server in the
// maker-device manager, and the camera record the controllers search.

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsFakeCamera.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "logical/InterfaceSet.h"
#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QString>

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace tessel::test
{
// The port of the simulated camera and storage server, and the day the cases search.
constexpr unsigned short kPort = 8000;
constexpr long kBegin = 1700000000;
constexpr long kEnd = kBegin + 86399;

// The simulated world of one kind of search.
struct StatisticsSearchWorld
{
    const char* cameraAddress;
    const char* serverAddress;
    unsigned short port;
    // The camera device's capabilities.
    const char* capabilities;
    // Turns the analysis of a simulated channel on or off; none for a device without a switch.
    void (*analysis)(const std::string& address, unsigned short port, int channel, bool on);
    // Whether recording the camera on the server also gives the camera the server's GUID.
    bool recordGivesGuid;
};

class CStatisticsSearchTest : public CAppFolderTest
{
public:
    explicit CStatisticsSearchTest(const StatisticsSearchWorld& world) : m_world(world) {}

    // The storage server records the camera on its first digital channel 33, with the statistics switch given.
    void RecordOnServer(unsigned char addInfo)
    {
        ASSERT_TRUE(RecordCameraOnServer(m_world.serverAddress, m_world.cameraAddress, m_world.port, addInfo));
        if (m_world.recordGivesGuid)
        {
            m_camera.storageGUID = "storage-guid";
        }
    }

    // Waits until the controller has ended its search.
    static bool Finished(Tessel::CAbstractSearchIntelligentController& controller, CSearchRecorder& recorder)
    {
        return FinishedSearch(controller, recorder);
    }

    // Watches the controller, starts its search with start and waits for its end: a started search that told
    // "Start", "Succ" and "Complete" for camera 7 in this order.
    template <class Start>
    ::testing::AssertionResult SucceedsForCameraSeven(Tessel::CAbstractSearchIntelligentController& controller,
                                                      CSearchRecorder& recorder, Start&& start)
    {
        recorder.Watch(controller);
        if (!start())
        {
            return ::testing::AssertionFailure() << "the controller refused the search";
        }
        if (!Finished(controller, recorder))
        {
            return ::testing::AssertionFailure() << "the search did not end";
        }
        const std::vector<std::string> expected{"Start:7", "Succ:7", "Complete:7"};
        if (recorder.signals_ != expected)
        {
            ::testing::AssertionResult failure = ::testing::AssertionFailure() << "signals:";
            for (const std::string& signal : recorder.signals_)
            {
                failure << " " << signal;
            }
            return failure;
        }
        return ::testing::AssertionSuccess();
    }

    // The camera's device answers "none yet" (status 1001) to the next 100000 fetches of the command's session,
    // counting them in fetches.
    void KeepTheDeviceWaiting(unsigned int command, std::atomic<std::size_t>& fetches) const
    {
        DaxoSim::NextConfigScript script;
        script.statuses.assign(100000, 1001);
        script.onFetch = [&fetches](std::size_t fetch) { fetches = fetch + 1; };
        DaxoSim::ScriptNextRemoteConfig(m_cameraLogin, command, script);
    }

    // The one error box of a failed search: the camera's name over "Failed to search data.".
    static ::testing::AssertionResult OneFailureBox(const QString& title = QStringLiteral("Open Office"))
    {
        const std::vector<VistrelSim::Notice> boxes = ErrorBoxes();
        if (boxes.size() != 1u)
        {
            return ::testing::AssertionFailure() << boxes.size() << " error boxes";
        }
        if (boxes[0].title != title || boxes[0].text != QStringLiteral("Failed to search data."))
        {
            return ::testing::AssertionFailure()
                   << "the box \"" << boxes[0].title.toStdString() << "\": \"" << boxes[0].text.toStdString() << "\"";
        }
        return ::testing::AssertionSuccess();
    }

    // While the camera's device answers "none yet" to the command (fetches counts them), the controller watched by
    // the recorder searches (start), whileSearching looks at it after three fetches, and an interrupt ends the
    // search: "Start", "Interrupt" and "Complete" for camera 7, no box, the session closed once.
    template <class Start, class WhileSearching>
    void InterruptWhileTheDeviceWaits(unsigned int command, std::atomic<std::size_t>& fetches,
                                      Tessel::CAbstractSearchIntelligentController& controller,
                                      CSearchRecorder& recorder, Start&& start, WhileSearching&& whileSearching)
    {
        KeepTheDeviceWaiting(command, fetches);
        recorder.Watch(controller);
        ASSERT_TRUE(start());
        ASSERT_TRUE(WaitFor([&] { return fetches.load() >= 3; }));
        whileSearching();
        EXPECT_TRUE(controller.Interrupt());
        ASSERT_TRUE(Finished(controller, recorder));
        EXPECT_THAT(recorder.signals_, ::testing::ElementsAre("Start:7", "Interrupt:7", "Complete:7"));
        EXPECT_TRUE(ErrorBoxes().empty());
        EXPECT_EQ(CountCalls("DAXO_StopRemoteConfig"), 1);
    }

    // The watched controller's search started by start(begin, end) three times, each telling "Start", "Failed" and
    // "Complete" for camera 7 without a session: over a period without length, refused with (0, 3) and one box; with
    // the camera offline and no storage server, refused with (0, 215); with it offline on a server whose channel
    // keeps nothing, started and failed on the device road without a login, with one box.
    template <class Start>
    void RefusedAndOfflineStarts(Tessel::CAbstractSearchIntelligentController& controller, CSearchRecorder& recorder,
                                 Start&& start)
    {
        using ::testing::ElementsAre;
        EXPECT_FALSE(start(kBegin, kBegin));
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Failed:7", "Complete:7"));
        EXPECT_EQ(ErrorBoxes().size(), 1u);
        EXPECT_EQ(Tamber::Error::GetLastError().module, 0);
        EXPECT_EQ(Tamber::Error::GetLastError().code, 3);
        EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), 0);

        recorder.signals_.clear();
        m_camera.online = false;
        EXPECT_FALSE(start(kBegin, kEnd));
        EXPECT_EQ(Tamber::Error::GetLastError().code, 215);
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Failed:7", "Complete:7"));

        RecordOnServer(0);
        recorder.signals_.clear();
        VistrelSim::Reset();
        ASSERT_TRUE(start(kBegin, kEnd));
        ASSERT_TRUE(Finished(controller, recorder));
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Failed:7", "Complete:7"));
        EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), 0);
        EXPECT_EQ(ErrorBoxes().size(), 1u);
    }

    int m_cameraLogin = -1;
    int m_serverLogin = -1;
    CFakeNorvDeviceManager m_norv{"NorvDevicePlugin"};
    CStatisticsCamera m_camera;

protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        ASSERT_TRUE(Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Start());
        m_cameraLogin = AddDevice(DaxoSim::DeviceKind::FixedCamera, m_world.cameraAddress, 1);
        m_serverLogin = AddDevice(DaxoSim::DeviceKind::StorageServer, m_world.serverAddress, 33);
        ASSERT_GE(m_cameraLogin, 0);
        ASSERT_GE(m_serverLogin, 0);
        ASSERT_TRUE(CravelSim::SetDeviceEntry(m_world.cameraAddress, m_world.port, m_world.capabilities));
        if (m_world.analysis != nullptr)
        {
            m_world.analysis(m_world.cameraAddress, m_world.port, 1, true);
        }
        m_norv.AddDevice("storage-guid", m_serverLogin);
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv);

        m_camera.record.uiCameraID = 7;
        m_camera.record.strCameraName = "Open Office";
        m_camera.record.iUserID = m_cameraLogin;
        m_camera.record.iChannelNo = 1;
        m_camera.login.strAddress = m_world.cameraAddress;
        m_camera.login.usPort = m_world.port;
        Journal::Clear();
    }

    void TearDown() override
    {
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Stop();
        CAppFolderTest::TearDown();
    }

    int AddDevice(DaxoSim::DeviceKind kind, const char* address, int channel) const
    {
        return AddStatisticsDevice(kind, address, m_world.port, channel);
    }

private:
    StatisticsSearchWorld m_world;
};
} // namespace tessel::test
