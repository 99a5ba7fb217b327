// The facade's error table, support flags, device login waits and removal watch.

#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/ControllerRemovalWatch.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/ErrorTable.h>
#include <Vistrel/PublicClientController.h>

#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeQueltManager.h"
#include "tests/fakes/FakeTransportThirdPartyDeviceManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/Sim.h>
#include <DaxoUtils/DaxoUtils.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>

#include <atomic>
#include <future>
#include <memory>
#include <set>
#include <thread>

namespace
{
using namespace tessel;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(ControllerErrorTableTest, EveryDeviceLibraryCodeHasItsOwnTextAndUnknownPairsSayWhich)
{
    CPublicClientController controller;
    std::set<QString> texts;
    for (unsigned int code : DaxoSim::kErrorCodes)
    {
        SCOPED_TRACE(code);
        EXPECT_TRUE(Vistrel::CErrorTable::Knows(1, static_cast<int>(code)));
        const QString text = controller.GetErrorInfoByCode(1, static_cast<int>(code));
        EXPECT_FALSE(text.startsWith("Unknown error"));
        EXPECT_EQ(controller.GetErrorMessageByCode(1, static_cast<int>(code)), text);
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), std::size(DaxoSim::kErrorCodes));
    EXPECT_EQ(controller.GetErrorInfoByCode(1, 99999), "Unknown error (module 1, code 99999).");
    EXPECT_EQ(controller.GetErrorInfoByCode(42, 1), "Unknown error (module 42, code 1).");
    EXPECT_EQ(controller.GetErrorInfoByCode(0, 525), "No user is logged in.");

    // The calling thread's own last error.
    Tamber::Error::SetLastError(0, 210);
    QString other;
    std::thread(
        [&]
        {
            Tamber::Error::SetLastError(1, 7);
            other = controller.GetErrorInfo();
        })
        .join();
    EXPECT_EQ(controller.GetErrorInfo(), "The name already exists.");
    EXPECT_EQ(other, controller.GetErrorInfoByCode(1, 7));
}

TEST(ControllerErrorTableTest, NetworkUtilityCodesReadAsTheUtilitiesNameThem)
{
    CPublicClientController controller;
    std::set<QString> texts;
    for (int code = NET_UTILS_NOERROR; code <= NET_UTILS_ERROR_REFUSED; ++code)
    {
        SCOPED_TRACE(code);
        EXPECT_TRUE(Vistrel::CErrorTable::Knows(17, code));
        texts.insert(controller.GetErrorInfoByCode(17, code));
    }
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(NET_UTILS_ERROR_REFUSED + 1));
    EXPECT_EQ(controller.GetErrorInfoByCode(17, NET_UTILS_ERROR_AUTH), "The server refused the user name or password.");
    EXPECT_EQ(controller.GetErrorInfoByCode(17, NET_UTILS_ERROR_TLS),
              "No encrypted connection to the server: the handshake failed or its certificate was refused.");
    EXPECT_EQ(controller.GetErrorInfoByCode(17, NET_UTILS_ERROR_REFUSED + 1),
              QString("Unknown error (module 17, code %1).").arg(NET_UTILS_ERROR_REFUSED + 1));
}

TEST(ControllerSupportFlagsTest, FlagsAndDeviceTypesFollowTheManagersHandedOver)
{
    test::CFakeNorvDeviceManager norv("norv");
    test::CFakeTransportThirdPartyDeviceManager transport("transport");
    test::CFakeQueltManager quelt("quelt");
    test::CFakeCalvorDeviceManager calvor("calvor");
    CPublicClientController controller;
    struct
    {
        int n = 0;
        int count() const { return n; }
    } updated;
    QObject::connect(&controller, &CPublicClientController::SignalSupportDeviceTypeUpdated,
                     [&updated] { ++updated.n; });
    std::list<Device::DeviceCategory> types;

    controller.GetSupportDeviceTypeList(types);
    EXPECT_TRUE(types.empty());
    EXPECT_FALSE(controller.IsSupportAlarmHost() || controller.IsSupportCalvor() || controller.IsSupportQuelt());

    controller.InitAlarmListener(nullptr, nullptr, &transport, nullptr, &calvor, nullptr);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FALSE(controller.IsSupportCalvor() || controller.IsSupportTransportThirdPartyDevice())
        << "offered, not switched on";
    // The operator's switches live in the client configuration.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->LoadConfigXml(
        folder.filePath("Setup.xml"));
    for (Device::DeviceCategory category :
         {Device::TRANSPORT_THIRD_PARTY_DEVICE, Device::QUELT_DEVICE, static_cast<Device::DeviceCategory>(104)})
    {
        ASSERT_TRUE(controller.SetEnableDeviceMgr(category, true));
    }
    EXPECT_FALSE(controller.SetEnableDeviceMgr(Device::ENCODE_DEVICE, true)) << "no switch of its own";
    EXPECT_EQ(updated.count(), 4) << "each switch is announced";
    EXPECT_FALSE(controller.IsSupportAccessControl());
    EXPECT_TRUE(controller.IsSupportCalvor());
    EXPECT_TRUE(controller.IsSupportTransportThirdPartyDevice());
    controller.GetSupportDeviceTypeList(types);
    EXPECT_THAT(types, ElementsAre(Device::TRANSPORT_THIRD_PARTY_DEVICE));

    controller.InitAlarmListener(&norv, nullptr, &transport, &quelt, &calvor, nullptr);
    EXPECT_EQ(updated.count(), 5);
    EXPECT_TRUE(controller.IsSupportAlarmHost() && controller.IsSupportAccessControl() && controller.IsSupportQuelt());
    EXPECT_FALSE(controller.IsSupportUpgradeServer() || controller.IsSupportStreamMediaServer());
    controller.GetSupportDeviceTypeList(types);
    EXPECT_THAT(types, ElementsAre(Device::ENCODE_DEVICE, Device::DECODE_DEVICE, Device::STORAGE_SERVER,
                                   Device::ACS_DEVICE, Device::TRANSPORT_THIRD_PARTY_DEVICE, Device::QUELT_DEVICE));

    controller.InitAlarmListener(&norv, nullptr, &transport, &quelt, &calvor, nullptr);
    EXPECT_EQ(updated.count(), 5) << "nothing changed";
    controller.UninitAlarmListener();
    EXPECT_EQ(updated.count(), 6);
    EXPECT_FALSE(controller.IsSupportAlarmHost());
}

class DeviceLoginWaitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_device = m_norv.AddDevice("dev-1", -1);
        m_known = m_norv.AddDevice("dev-2", 42);
        m_controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_controller->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
        Journal::Clear();
    }
    void TearDown() override
    {
        m_release.set_value();
        m_waits.reset();
        delete m_controller;
        EXPECT_EQ(m_norv.Outstanding(), 0u);
    }

    // Holds every login of dev-1 until the test ends or releases it.
    void HoldLogins() { m_device->loginGate = m_release.get_future().share(); }

    test::CFakeNorvDeviceManager m_norv{"norv"};
    std::shared_ptr<test::FakeNorvDeviceData> m_device;
    std::shared_ptr<test::FakeNorvDeviceData> m_known;
    std::promise<void> m_release;
    CPublicClientController* m_controller = nullptr;
    std::unique_ptr<Vistrel::CDeviceLoginWaitManager> m_waits = std::make_unique<Vistrel::CDeviceLoginWaitManager>();
};

TEST_F(DeviceLoginWaitTest, NoWaitLoginReturnsAtOnceAndTheWaitGivesTheLoginID)
{
    HoldLogins();
    m_device->iLoginAnswer = 17;
    ASSERT_TRUE(m_waits->NoWaitLogin("dev-1"));
    // Held: the login runs but has not ended.
    ASSERT_TRUE(test::WaitFor([this] { return m_device->iLoginCount.load() == 1; }, std::chrono::seconds(20)));
    auto waited = std::async(std::launch::async, [this] { return m_waits->EmptyWaiteFunction(); });
    EXPECT_EQ(waited.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    m_release.set_value();
    m_release = std::promise<void>();
    EXPECT_EQ(waited.get(), 17);
    EXPECT_THAT(Journal::Names(), ElementsAre("NoWaitLogin"));
    EXPECT_EQ(Journal::Entries()[0].args, "dev-1");
}

TEST_F(DeviceLoginWaitTest, FailuresKnownLoginsAndUnknownDevices)
{
    m_device->bLoginFails = true;
    ASSERT_TRUE(m_waits->NoWaitLogin("dev-1"));
    EXPECT_EQ(m_waits->EmptyWaiteFunction(), -1);

    EXPECT_FALSE(m_waits->NoWaitLogin("dev-2")) << "already logged in";
    EXPECT_EQ(m_waits->EmptyWaiteFunction(), 42);
    EXPECT_FALSE(m_waits->NoWaitLogin("unknown"));
    EXPECT_EQ(m_waits->EmptyWaiteFunction(), -1);

    m_controller->UninitAlarmListener();
    EXPECT_FALSE(m_waits->NoWaitLogin("dev-1")) << "no device manager";
    EXPECT_EQ(m_device->iLoginCount.load(), 1);
}

TEST_F(DeviceLoginWaitTest, TheWaitedLoginGivesItsResultAndADeviceLoggedInAlreadyTheHeldOne)
{
    m_device->iLoginAnswer = 17;
    const auto wait = [this](const std::string& guid)
    {
        return m_waits->WaitLoginAndRun(guid, &Vistrel::CDeviceLoginWaitManager::EmptyWaiteFunction, nullptr, QString(),
                                        "Processing...");
    };
    EXPECT_EQ(wait("dev-1"), 17);
    EXPECT_EQ(m_device->iLoginCount.load(), 1);
    EXPECT_EQ(wait("dev-2"), 42) << "logged in already: no login, the held login ID";
    EXPECT_EQ(wait("unknown"), -1);
    m_device->bLoginFails = true;
    EXPECT_EQ(wait("dev-1"), -1);
    EXPECT_EQ(m_known->iLoginCount.load(), 0);
}

TEST_F(DeviceLoginWaitTest, SeveralDevicesWithDuplicatesLogInOnceEach)
{
    auto third = m_norv.AddDevice("dev-3", -1);
    third->iLoginAnswer = 23;
    m_device->bLoginFails = true;
    ASSERT_TRUE(m_waits->MultiNoWaitLogin({"dev-1", "dev-3", "dev-1", "dev-2"}));
    const auto results = m_waits->EmptyWaiteFunctionForMultiDevice();
    EXPECT_THAT(results,
                UnorderedElementsAre(std::make_pair(std::string("dev-1"), -1), std::make_pair(std::string("dev-2"), 42),
                                     std::make_pair(std::string("dev-3"), 23)));
    EXPECT_EQ(m_device->iLoginCount.load(), 1);
    EXPECT_EQ(third->iLoginCount.load(), 1);
    EXPECT_EQ(m_known->iLoginCount.load(), 0);
    EXPECT_THAT(Journal::Names(), ElementsAre("MultiNoWaitLogin"));
    EXPECT_EQ(Journal::Entries()[0].args, "dev-1 dev-3 dev-1 dev-2");
}
} // namespace

namespace
{
TEST(ControllerOtherCallsTest, SignalsJournalAndTheRemoteRecordWithoutSecrets)
{
    test::CFakeNorvDeviceManager norv("norv");
    auto device = norv.AddDevice("dev-1", 7);
    device->stRecord.strDeviceName = "Hall";
    device->stRecord.strIPAddress = "10.0.0.5";
    device->stRecord.usPort = 8000;
    device->stRecord.stDetail.stLoginParam.strPassword = "device-secret";
    CPublicClientController controller;
    controller.InitAlarmListener(&norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> seen;
    QObject::connect(&controller, &CPublicClientController::SignalShowEmailConfig,
                     [&seen](QWidget* parent) { seen.push_back(parent == nullptr ? "email" : "email+parent"); });
    QObject::connect(&controller, &CPublicClientController::SignalPlayWindowScaleType,
                     [&seen](int type) { seen.push_back("scale " + std::to_string(type)); });
    QObject::connect(&controller, &CPublicClientController::SignalScaleTypeChanged,
                     [&seen] { seen.push_back("scale changed"); });
    QObject::connect(&controller, &CPublicClientController::SignalSelfAlarmSoundChanged,
                     [&seen] { seen.push_back("sound"); });
    Journal::Clear();

    controller.ShowEMailConfigWindow(nullptr);
    controller.SetPlayWindowScaleTypeFromOptImage(2);
    controller.AlarmSoundChanged();
    controller.SetImportProcess(1);
    EXPECT_THAT(seen, ElementsAre("email", "scale 2", "scale changed", "sound"));
    EXPECT_EQ(controller.GetImportProcess(), 1);
    EXPECT_THAT(Journal::Names(), ElementsAre("SetImportProcess"));
    EXPECT_EQ(controller.GetPlayWindowScaleType(), -1) << "no system settings handed over";
    EXPECT_TRUE(controller.CheckEmailConfigEmpty());
    EXPECT_FALSE(controller.IsEnablePreviewAfterWindowMinimized());
    EXPECT_FALSE(controller.IsZeroChannel(nullptr));
    EXPECT_EQ(controller.AlarmTypeToEventType(static_cast<Alarm::AlarmType>(3)), 11) << "motion";
    EXPECT_EQ(controller.AlarmTypeToEventType(static_cast<Alarm::AlarmType>(0)), 0) << "alarm input";
    EXPECT_EQ(controller.AlarmTypeToEventType(static_cast<Alarm::AlarmType>(1)), -1) << "device level";

    OxelGUIToolkitSim::Reset();
    VistrelSim::Reset();
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_TRUE(controller.ShowRemoteConfig("dev-1", nullptr, 1, false, false));
    EXPECT_TRUE(controller.ShowRemoteConfig(7, "admin", nullptr));
    EXPECT_FALSE(controller.ShowRemoteConfig("unknown", nullptr, 1, false, false));
    const auto messages = VistrelSim::Notices();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].text.contains("Hall"));
    EXPECT_TRUE(messages[0].text.contains("10.0.0.5:8000"));
    EXPECT_FALSE(messages[0].text.contains("secret"));
    OxelGUIToolkitSim::Reset();
}
} // namespace

namespace
{
constexpr int kRemoved = IAbstractNorvDeviceManagerObserver::DEVICE_REMOVED;

TEST(ControllerRemovalWatchTest, RemovalsOfTheManagerHandedOverAreToldUntilItIsTakenBack)
{
    auto first = std::make_unique<test::CFakeNorvDeviceManager>("first");
    test::CFakeNorvDeviceManager second("second");
    std::atomic<int> removals{0};
    Vistrel::CControllerRemovalWatch watch([&removals] { ++removals; });
    test::CScopeGuard undo([&watch] { watch.SetNorvDeviceManager(nullptr); });

    watch.SetNorvDeviceManager(first.get());
    watch.SetNorvDeviceManager(first.get());
    EXPECT_EQ(first->ObserverCount(), 1u) << "the same manager again registers nothing more";
    first->ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_CHANGED, "dev-1");
    first->ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_ADDED, "dev-1");
    EXPECT_EQ(removals, 0) << "only removals count";
    // The manager reports on its own threads.
    std::thread([&first] { first->ReportDevice(kRemoved, "dev-1"); }).join();
    EXPECT_EQ(removals, 1);

    // Another manager takes the first one's place.
    watch.SetNorvDeviceManager(&second);
    EXPECT_EQ(first->ObserverCount(), 0u);
    EXPECT_EQ(second.ObserverCount(), 1u);
    first->ReportDevice(kRemoved, "dev-1");
    second.ReportDevice(kRemoved, "dev-2");
    EXPECT_EQ(removals, 2);

    // Taken back, the manager may go before the watch: nothing reaches it afterwards.
    watch.SetNorvDeviceManager(nullptr);
    EXPECT_EQ(second.ObserverCount(), 0u);
    second.ReportDevice(kRemoved, "dev-2");
    EXPECT_EQ(removals, 2);
    first.reset();
}

TEST(ControllerRemovalWatchTest, AWatchThatGoesFirstLeavesNoObserverBehind)
{
    test::CFakeNorvDeviceManager norv("norv");
    std::atomic<int> removals{0};
    auto watch = std::make_unique<Vistrel::CControllerRemovalWatch>([&removals] { ++removals; });
    watch->SetNorvDeviceManager(&norv);
    norv.ReportDevice(kRemoved, "dev-1");
    EXPECT_EQ(removals, 1);

    watch.reset();
    EXPECT_EQ(norv.ObserverCount(), 0u);
    norv.ReportDevice(kRemoved, "dev-1");
    EXPECT_EQ(removals, 1);
}
// A device's remote configuration names what the device told of itself; a value it did not give has no line.
TEST(ControllerRemoteConfigTest, TheMessageNamesOnlyTheValuesTheDeviceGave)
{
    struct Case
    {
        const char* version;
        const char* serial;
        const char* expected;
    };
    const Case cases[] = {
        {"V4.1.0 build 200101", "SIMNVR0001",
         "Name: Lobby NVR\nAddress: 192.0.2.11:8000\nSerial number: SIMNVR0001\nVersion: V4.1.0 build 200101"},
        {"", "SIMNVR0001", "Name: Lobby NVR\nAddress: 192.0.2.11:8000\nSerial number: SIMNVR0001"},
        {"", "", "Name: Lobby NVR\nAddress: 192.0.2.11:8000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        test::CFakeNorvDeviceManager norv("norv");
        const auto device = norv.AddDevice("dev-guid", 7);
        device->stRecord.strDeviceName = "Lobby NVR";
        device->stRecord.strIPAddress = "192.0.2.11";
        device->stRecord.usPort = 8000;
        device->stRecord.strSN = c.serial;
        device->stRecord.strSoftwareVersion = c.version;
        CPublicClientController controller;
        controller.InitAlarmListener(&norv, nullptr, nullptr, nullptr, nullptr, nullptr);
        VistrelSim::Reset();
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        ASSERT_TRUE(controller.ShowRemoteConfig("dev-guid", nullptr, 0, false, false));
        const std::vector<VistrelSim::Notice> shown = VistrelSim::Notices();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().kind, VistrelSim::NoticeKind::Message);
        EXPECT_EQ(shown.front().text.toStdString(), c.expected);
    }
}
} // namespace
