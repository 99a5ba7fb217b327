// The facade's device reports: the supported device types announced again after every change of the maker's
// devices, the number of access-control devices whenever it changes, and the plug-ins' going announced while the
// managers still stand.

#include <Vistrel/PublicClientController.h>

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>

#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
using namespace tessel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kChanged = IAbstractNorvDeviceManagerObserver::DEVICE_CHANGED;

// What the facade announced, and whether every announcement came on the GUI thread.
struct CAnnouncements
{
    int types = 0;
    std::vector<int> acs;
    bool offThread = false;

    void Note() { offThread = offThread || QThread::currentThread() != QCoreApplication::instance()->thread(); }
};

class ControllerDeviceReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pController = std::make_unique<CPublicClientController>();
        QObject::connect(m_pController.get(), &CPublicClientController::SignalSupportDeviceTypeUpdated,
                         [this]()
                         {
                             m_seen.Note();
                             ++m_seen.types;
                         });
        QObject::connect(m_pController.get(), &CPublicClientController::SignalACSDataChanged,
                         [this](int count)
                         {
                             m_seen.Note();
                             m_seen.acs.push_back(count);
                         });
    }
    void TearDown() override { m_pController.reset(); }

    void AddDevice(const std::string& guid, Device::DeviceCategory category)
    {
        m_norv.AddDevice(guid, 0)->stRecord.eDeviceCategory = category;
    }
    // Runs the GUI thread's turn that a report posted, and one more.
    bool WaitForTypes(int types)
    {
        const bool reached = test::WaitFor([&]() { return m_seen.types >= types; });
        QCoreApplication::processEvents();
        return reached;
    }

    test::CFakeNorvDeviceManager m_norv{"norv"};
    std::unique_ptr<CPublicClientController> m_pController;
    CAnnouncements m_seen;
};

TEST_F(ControllerDeviceReportTest, TheHandingOverIsAnnouncedOnTheNextTurnWithTheAccessControlDevicesCounted)
{
    AddDevice("acs-1", Device::ACS_DEVICE);
    AddDevice("nvr-1", Device::ENCODE_DEVICE);
    AddDevice("acs-2", Device::ACS_DEVICE);

    m_pController->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(m_seen.types, 1) << "the support flags changed at once";
    EXPECT_THAT(m_seen.acs, IsEmpty()) << "the count comes with the queued report";
    EXPECT_EQ(m_norv.ObserverCount(), 2u) << "the removal watch and the device watch";

    // A module built now, before the event loop runs, still gets its first report.
    ASSERT_TRUE(WaitForTypes(2));
    EXPECT_EQ(m_seen.types, 2);
    EXPECT_THAT(m_seen.acs, ElementsAre(2));

    // The modules are built before the listening starts: they hear the devices again, logged in long before.
    m_pController->StartListenAlarm();
    ASSERT_TRUE(WaitForTypes(3));
    EXPECT_EQ(m_seen.types, 3);
    EXPECT_THAT(m_seen.acs, ElementsAre(2)) << "unchanged";

    m_pController->UninitAlarmListener();
    EXPECT_THAT(m_seen.acs, ElementsAre(2, 0)) << "announced at once";
    EXPECT_EQ(m_seen.types, 4);
    EXPECT_EQ(m_norv.ObserverCount(), 0u);
    EXPECT_FALSE(m_seen.offThread);
}

TEST_F(ControllerDeviceReportTest, EveryReportOfTheManagerIsAnnouncedAndTheCountOnlyWhenItChanges)
{
    AddDevice("nvr-1", Device::ENCODE_DEVICE);
    m_pController->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitForTypes(2));
    EXPECT_THAT(m_seen.acs, IsEmpty()) << "still none";

    struct Step
    {
        const char* what;
        std::function<void()> change;
        std::vector<int> acs;
    };
    const Step steps[] = {
        {"a login", [] {}, {}},
        {"an access-control device added", [this] { AddDevice("acs-1", Device::ACS_DEVICE); }, {1}},
        {"a second one", [this] { AddDevice("acs-2", Device::ACS_DEVICE); }, {1, 2}},
        {"an encoder added", [this] { AddDevice("nvr-2", Device::ENCODE_DEVICE); }, {1, 2}},
        {"a failed listing", [this] { m_norv.Fail("GetDeviceStructs"); }, {1, 2}},
        {"both removed",
         [this]
         {
             m_norv.Fail("GetDeviceStructs", false);
             m_norv.RemoveDevice("acs-1");
             m_norv.RemoveDevice("acs-2");
         },
         {1, 2, 0}},
    };
    int types = m_seen.types;
    for (const Step& step : steps)
    {
        step.change();
        // The manager reports on its own threads.
        std::thread([this]() { m_norv.ReportDevice(kChanged, "nvr-1"); }).join();
        ASSERT_TRUE(WaitForTypes(++types)) << step.what;
        EXPECT_EQ(m_seen.types, types) << step.what;
        EXPECT_EQ(m_seen.acs, step.acs) << step.what;
    }
    EXPECT_FALSE(m_seen.offThread);
}

TEST_F(ControllerDeviceReportTest, ReportsBeforeTheTurnGiveOneAnnouncementAndNoneComesAfterTheRelease)
{
    m_pController->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitForTypes(2));

    // A wave of logins.
    for (int i = 0; i < 5; ++i)
    {
        m_norv.ReportDevice(kChanged, "nvr-1");
    }
    ASSERT_TRUE(WaitForTypes(3));
    EXPECT_EQ(m_seen.types, 3);

    // Posted, then the manager released before the turn: the report tells nothing.
    AddDevice("acs-1", Device::ACS_DEVICE);
    m_norv.ReportDevice(kChanged, "acs-1");
    m_pController->UninitAlarmListener();
    int afterRelease = m_seen.types;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_seen.types, afterRelease);
    EXPECT_THAT(m_seen.acs, IsEmpty());

    // Posted, released and handed over again before the turn: the one queued report speaks for the new manager.
    m_norv.ReportDevice(kChanged, "acs-1");
    m_pController->UninitAlarmListener();
    m_pController->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    afterRelease = m_seen.types;
    ASSERT_TRUE(WaitForTypes(afterRelease + 1));
    EXPECT_EQ(m_seen.types, afterRelease + 1);
    EXPECT_THAT(m_seen.acs, ElementsAre(1));

    // A report still queued when the facade goes is dropped with it.
    m_norv.ReportDevice(kChanged, "acs-1");
    m_pController.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_norv.ObserverCount(), 0u);
}

TEST_F(ControllerDeviceReportTest, TheReleaseAnnouncesThePlugInsGoingWhileTheManagerAndItsModelStillStand)
{
    AddDevice("nvr-1", Device::ENCODE_DEVICE);
    m_pController->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    Vistrel::CINorvDeviceManagerModel* model = m_pController->GetNorvDeviceMgrModel();
    ASSERT_NE(model, nullptr);
    const std::size_t observers = m_norv.ObserverCount();

    // What a page sees when it is told: it must still be able to give its copies back.
    struct CHeard
    {
        int times = 0;
        IAbstractNorvDeviceManager* manager = nullptr;
        Vistrel::CINorvDeviceManagerModel* model = nullptr;
        std::size_t observers = 0;
    } heard;
    QObject page;
    QObject::connect(m_pController.get(), &CPublicClientController::SignalAboutToUnintPlugin, &page,
                     [&]()
                     {
                         ++heard.times;
                         heard.manager = m_pController->GetNorvDeviceManager();
                         heard.model = m_pController->GetNorvDeviceMgrModel();
                         heard.observers = m_norv.ObserverCount();
                     });

    m_pController->UninitAlarmListener();
    EXPECT_EQ(heard.times, 1);
    EXPECT_EQ(heard.manager, &m_norv);
    EXPECT_EQ(heard.model, model);
    EXPECT_EQ(heard.observers, observers) << "nothing was unregistered yet";
    EXPECT_EQ(m_pController->GetNorvDeviceMgrModel(), nullptr);
    EXPECT_EQ(m_norv.ObserverCount(), 0u);

    // The tests' own hook still raises it.
    VistrelSim::RaiseAboutToUnintPlugin(*m_pController);
    EXPECT_EQ(heard.times, 2);
    EXPECT_EQ(heard.manager, nullptr);
}
} // namespace
