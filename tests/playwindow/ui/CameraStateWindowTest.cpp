// The camera stream state window over the simulated device library: the work-state answer of 490,264 bytes is the
// test's own (or built from the simulated channels), the worker asks for it on the window's thread, and each
// sample becomes a row at the top of the table.

#include "playwindow/ui/CameraStateWindow.h"
#include "playwindow/controller/UpdateStreamStateObj.h"
#include "tests/playwindow/controller/LiveView/FakeCamera.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/DaxoWorkStatus.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
namespace
{
constexpr const char* kAddress = "192.0.2.41";
constexpr unsigned short kPort = 8000;

using Entry = tagDAXO_CHAN_WORK_STATUS;

// The device's answer, entry by entry.
class CAnswer
{
public:
    CAnswer() : m_bytes(sizeof(tagDAXO_WORK_STATUS), 0) {}

    Entry& At(std::size_t index)
    {
        m_entries.resize(std::max(m_entries.size(), index + 1));
        m_used.resize(m_entries.size());
        m_used[index] = true;
        return m_entries[index];
    }

    std::vector<unsigned char> Bytes() const
    {
        std::vector<unsigned char> bytes = m_bytes;
        for (std::size_t i = 0; i < m_entries.size(); ++i)
        {
            if (m_used[i])
            {
                std::memcpy(bytes.data() + offsetof(tagDAXO_WORK_STATUS, struChanStatic) + i * sizeof(Entry),
                            &m_entries[i], sizeof(Entry));
            }
        }
        return bytes;
    }

private:
    std::vector<unsigned char> m_bytes;
    std::vector<Entry> m_entries;
    std::vector<bool> m_used;
};

// Without a terminating zero byte when the text fills the field.
template <std::size_t N> void Put(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

class CStateCamera : public CLiveViewCamera
{
public:
    using CLiveViewCamera::CLiveViewCamera;
    bool IsEnable() const override { return m_bEnable; }
    bool IsOnline() const override { return m_bOnline; }
    bool m_bEnable = true;
    bool m_bOnline = true;
};

class CCameraStateWindowTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        CravelSim::Reset();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        ASSERT_TRUE(DAXO_Init());
        DaxoSim::Device recorder;
        recorder.kind = DaxoSim::DeviceKind::Recorder;
        recorder.name = "Yard";
        recorder.address = kAddress;
        recorder.port = kPort;
        recorder.userName = "operator";
        recorder.password = "demo-secret";
        for (int number = 1; number <= 8; ++number)
        {
            DaxoSim::Channel channel;
            channel.number = number;
            recorder.channels.push_back(channel);
        }
        DaxoSim::AddDevice(recorder);
        tagDAXO_DEVICEINFO_V30 info{};
        m_iLogin = DAXO_Login_V30(kAddress, kPort, "operator", "demo-secret", &info);
        ASSERT_GE(m_iLogin, 0);
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        // The error message ends at once, as if confirmed.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        m_pWindow = std::make_unique<CCameraStateWindow>(nullptr);
    }

    void TearDown() override
    {
        m_pWindow.reset();
        delete m_pFacade;
        m_pFacade = nullptr;
        DaxoSim::Reset();
        CravelSim::Reset();
        OxelGUIToolkitSim::Reset();
        CAppFolderTest::TearDown();
    }

    std::unique_ptr<CStateCamera> MakeCamera(unsigned int cameraID, int channel, const std::string& name = "Gate")
    {
        CameraStruct record;
        record.uiCameraID = cameraID;
        record.strCameraName = name;
        record.iUserID = m_iLogin;
        record.iChannelNo = channel;
        record.iStartAChanNo = 1;
        return std::make_unique<CStateCamera>(record);
    }

    QTableWidget* Table() const { return m_pWindow->findChild<QTableWidget*>(QStringLiteral("m_pTableStreamState")); }
    QToolButton* AddressButton() const { return m_pWindow->findChild<QToolButton*>(QStringLiteral("m_pBtnShowIP")); }
    QLabel* AddressLabel() const { return m_pWindow->findChild<QLabel*>(QStringLiteral("m_pLabelLinkedIP")); }
    QThread* Thread() const { return m_pWindow->findChild<QThread*>(); }
    QTimer* Timer() const { return m_pWindow->findChild<QTimer*>(); }

    QStringList Row(int row) const
    {
        QStringList texts;
        for (int column = 0; column < Table()->columnCount(); ++column)
        {
            const QTableWidgetItem* item = Table()->item(row, column);
            texts << (item != nullptr ? item->text() : QStringLiteral("<none>"));
        }
        return texts;
    }

    // One more sample, and the row it gave.
    bool Sample(int rowsAfter)
    {
        m_pWindow->OnTimerUpdateStreamState();
        return WaitFor([&] { return Table()->rowCount() == rowsAfter && Table()->item(0, 6) != nullptr; });
    }

    static std::vector<std::string> Queries()
    {
        std::vector<std::string> queries;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "DAXO_GetDeviceConfig")
            {
                queries.push_back(entry.args);
            }
        }
        return queries;
    }
    static int QueryCount() { return static_cast<int>(Queries().size()); }

    int m_iLogin = -1;
    CPublicClientController* m_pFacade = nullptr;
    std::unique_ptr<CCameraStateWindow> m_pWindow;
};

TEST_F(CCameraStateWindowTest, TheMatchingChannelsEntryGivesTheFirstRowAtOnceAndTheTimerRefreshesEveryTenSeconds)
{
    CAnswer answer;
    for (std::size_t k = 0; k < 4; ++k)
    {
        Entry& entry = answer.At(k);
        entry.dwChannelNo = static_cast<std::uint32_t>(k + 1);
        entry.dwBitRate = 1024 * 100 * static_cast<std::uint32_t>(k + 1);
    }
    Entry& mine = answer.At(2);
    mine.byRecordStatic = 1;
    mine.byHardwareStatic = 7;
    mine.dwLinkNum = 2;
    Put(mine.struClientIP[0].sIpV4, "10.1.1.7");
    Put(mine.struClientIP[1].sIpV4, "10.1.1.8");
    mine.iIPLinkNum = 3;
    mine.dwBitRate = 2097152;
    DaxoSim::SetWorkStatus(kAddress, kPort, answer.Bytes());
    auto camera = MakeCamera(31, 3);

    m_pWindow->SetCamera(camera.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    ASSERT_TRUE(WaitFor([&] { return Table()->rowCount() == 1; }));

    const QStringList row = Row(0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(row.at(0)).hasMatch())
        << row.at(0).toStdString();
    EXPECT_EQ(row.mid(1).join(QStringLiteral("|")).toStdString(), "Record|Normal|Exception|2|3|2048Kbps");
    EXPECT_EQ(AddressButton()->toolTip().toStdString(), "10.1.1.7\n10.1.1.8\n");
    EXPECT_FALSE(AddressButton()->isHidden());
    EXPECT_FALSE(AddressLabel()->isHidden());
    EXPECT_EQ(Queries(), std::vector<std::string>{std::to_string(m_iLogin) + ", 6189, 0, 2252, 490264"});
    EXPECT_TRUE(Thread()->isRunning());
    ASSERT_TRUE(Timer()->isActive());
    EXPECT_EQ(Timer()->interval(), 10000);
    EXPECT_EQ(m_pWindow->windowTitle().toStdString(), "Camera State");
    EXPECT_EQ(m_pWindow->size(), QSize(600, 420));
    EXPECT_EQ(Table()->horizontalHeaderItem(6)->text().toStdString(), "Video Bitrate");

    // The same camera again keeps rows, thread and timer; a start then adds no sample of its own.
    m_pWindow->SetCamera(camera.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    QApplication::processEvents();
    EXPECT_EQ(Table()->rowCount(), 1);
    EXPECT_EQ(QueryCount(), 1);
}

// Each case is one sample of the camera on channel 5, whose entry is the device's last (index 511).
TEST_F(CCameraStateWindowTest, ClientAddressesAreListedAsTheDeviceGivesThemWithinTheirFields)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> addresses;
        unsigned int clients;
        const char* tip;
    };
    const Case cases[] = {
        {"IPv4", {{"10.0.0.5", "fe80::2"}}, 1, "10.0.0.5\n"},
        {"IPv6 behind 0.0.0.0", {{"0.0.0.0", "fe80::1"}}, 1, "fe80::1\n"},
        {"no address at all", {{"0.0.0.0", "::"}, {"10.0.0.9", ""}}, 2, "10.0.0.9\n"},
        {"eight clients, six listed",
         {{"10.0.0.1", ""}, {"10.0.0.2", ""}, {"10.0.0.3", ""}, {"10.0.0.4", ""}, {"10.0.0.5", ""}, {"10.0.0.6", ""}},
         8,
         "10.0.0.1\n10.0.0.2\n10.0.0.3\n10.0.0.4\n10.0.0.5\n10.0.0.6\n"},
        {"fields without a zero byte",
         {{"0.0.0.0", std::string(128, 'a')}, {"1234567890123456", std::string(128, 'b')}},
         2,
         nullptr},
        {"none", {}, 0, ""},
    };
    auto camera = MakeCamera(32, 5);
    m_pWindow->SetCamera(camera.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    ASSERT_TRUE(WaitFor([&] { return Table()->rowCount() == 1; }));
    int rows = 1;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CAnswer answer;
        Entry& entry = answer.At(DAXO_WORK_STATUS_CHANNELS - 1);
        entry.dwChannelNo = 5;
        entry.dwLinkNum = test.clients;
        for (std::size_t i = 0; i < test.addresses.size(); ++i)
        {
            Put(entry.struClientIP[i].sIpV4, test.addresses[i].first);
            Put(entry.struClientIP[i].sIpV6, test.addresses[i].second);
        }
        DaxoSim::SetWorkStatus(kAddress, kPort, answer.Bytes());
        ASSERT_TRUE(Sample(++rows));
        const std::string tip =
            test.tip != nullptr ? test.tip : std::string(128, 'a') + "\n" + "1234567890123456" + "\n";
        EXPECT_EQ(AddressButton()->toolTip().toStdString(), tip);
        EXPECT_EQ(AddressButton()->isHidden(), tip.empty());
        EXPECT_EQ(AddressLabel()->isHidden(), tip.empty());
        EXPECT_EQ(Row(0).at(4).toUInt(), test.clients);
    }
}

// The worker hands the listed addresses on joined by "#", with no separator left by a skipped or an unlisted client.
TEST_F(CCameraStateWindowTest, TheWorkerJoinsTheListedAddressesOnly)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> addresses; // IPv4 fields; "::" is an IPv6 field with no address behind 0.0.0.0
        unsigned int clients;
        const char* joined;
    };
    const Case cases[] = {
        {"two", {"10.0.0.1", "10.0.0.2"}, 2, "10.0.0.1#10.0.0.2"},
        {"the last without an address", {"10.0.0.1", "::"}, 2, "10.0.0.1"},
        {"the first without an address", {"::", "10.0.0.2"}, 2, "10.0.0.2"},
        {"eight clients, six listed",
         {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5", "10.0.0.6"},
         8,
         "10.0.0.1#10.0.0.2#10.0.0.3#10.0.0.4#10.0.0.5#10.0.0.6"},
    };
    CUpdateStreamStateObj worker;
    worker.SetCameraInfo(44);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CAnswer answer;
        Entry& entry = answer.At(0);
        entry.dwChannelNo = 3;
        entry.dwLinkNum = test.clients;
        for (std::size_t i = 0; i < test.addresses.size(); ++i)
        {
            const bool none = test.addresses[i] == "::";
            Put(entry.struClientIP[i].sIpV4, none ? "0.0.0.0" : test.addresses[i]);
            Put(entry.struClientIP[i].sIpV6, none ? "::" : "");
        }
        DaxoSim::SetWorkStatus(kAddress, kPort, answer.Bytes());
        QSignalSpy finished(&worker, &CUpdateStreamStateObj::SignalUpdateStreamStateFinish);
        worker.OnStartUpdate(m_iLogin, 44, 3, 1, QStringLiteral("Gate"));
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(7).toString().toStdString(), test.joined);
    }
}

TEST_F(CCameraStateWindowTest, AChannelTheDeviceDoesNotListGivesARowOfZeros)
{
    auto camera = MakeCamera(33, 4);
    m_pWindow->SetCamera(camera.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    ASSERT_TRUE(WaitFor([&] { return Table()->rowCount() == 1; }));
    EXPECT_EQ(Row(0).mid(1).join(QStringLiteral("|")).toStdString(), "No Record|Normal|Normal|0|0|0Kbps");
    EXPECT_TRUE(AddressButton()->isHidden());
}

TEST_F(CCameraStateWindowTest, TheEleventhSampleDropsTheOldestAndTheNewestIsAlwaysOnTop)
{
    auto camera = MakeCamera(34, 2);
    m_pWindow->SetCamera(camera.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    ASSERT_TRUE(WaitFor([&] { return Table()->rowCount() == 1; }));
    for (int sample = 2; sample <= 11; ++sample)
    {
        CAnswer answer;
        answer.At(0).dwChannelNo = 2;
        answer.At(0).dwBitRate = static_cast<std::uint32_t>(sample) * 1024 + 1023;
        DaxoSim::SetWorkStatus(kAddress, kPort, answer.Bytes());
        m_pWindow->OnTimerUpdateStreamState();
        const QString expected = QString::number(sample) + QStringLiteral("Kbps");
        ASSERT_TRUE(WaitFor([&] { return Table()->item(0, 6) != nullptr && Table()->item(0, 6)->text() == expected; }))
            << sample;
    }
    ASSERT_EQ(Table()->rowCount(), 10);
    EXPECT_EQ(Table()->item(0, 6)->text().toStdString(), "11Kbps");
    EXPECT_EQ(Table()->item(9, 6)->text().toStdString(), "2Kbps");
}

TEST_F(CCameraStateWindowTest, ALateResultOrRequestForThePreviousCameraIsIgnored)
{
    CAnswer answer;
    answer.At(0).dwChannelNo = 1;
    answer.At(0).dwLinkNum = 1;
    Put(answer.At(0).struClientIP[0].sIpV4, "10.3.3.3");
    DaxoSim::SetWorkStatus(kAddress, kPort, answer.Bytes());
    auto first = MakeCamera(35, 1);
    auto second = MakeCamera(36, 2, "Dock");
    m_pWindow->SetCamera(first.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    ASSERT_TRUE(WaitFor([&] { return Table()->rowCount() == 1; }));

    // Another camera stops everything and clears the table and the addresses; the old camera's result then finds
    // no place.
    ASSERT_FALSE(AddressButton()->isHidden());
    m_pWindow->SetCamera(second.get());
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_TRUE(AddressButton()->isHidden());
    EXPECT_TRUE(AddressLabel()->isHidden());
    EXPECT_TRUE(AddressButton()->toolTip().isEmpty());
    EXPECT_FALSE(Timer()->isActive());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    ASSERT_TRUE(WaitFor([&] { return Table()->rowCount() == 1; }));
    m_pWindow->OnUpdateFinish(35, 1, 1, 1, 4, 4, 4, QStringLiteral("10.9.9.9"));
    EXPECT_EQ(Table()->rowCount(), 1);
    EXPECT_NE(Row(0).at(4).toStdString(), "4");

    // A request that waited while the worker was told of the next camera is dropped before the device is asked.
    CUpdateStreamStateObj worker;
    QSignalSpy finished(&worker, &CUpdateStreamStateObj::SignalUpdateStreamStateFinish);
    worker.SetCameraInfo(36);
    Journal::Clear();
    worker.OnStartUpdate(m_iLogin, 35, 1, 1, QStringLiteral("Gate"));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(QueryCount(), 0);
    worker.OnStartUpdate(m_iLogin, 36, 2, 1, QStringLiteral("Dock"));
    EXPECT_EQ(finished.count(), 1);
    // Nor is anything asked without a login, a channel or a camera.
    for (const auto& [user, camera, channel] :
         {std::make_tuple(-1, 36u, 2u), std::make_tuple(m_iLogin, 36u, ~0u), std::make_tuple(m_iLogin, ~0u, 2u)})
    {
        worker.SetCameraInfo(camera);
        worker.OnStartUpdate(user, camera, channel, 1, QStringLiteral("Dock"));
    }
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(QueryCount(), 1);
}

TEST_F(CCameraStateWindowTest, AZeroChannelCameraOrNoCameraDoesNotStart)
{
    EXPECT_FALSE(m_pWindow->StartUpdate());
    auto camera = MakeCamera(37, 1);
    camera->m_record.iChannelType = CPublicClientController::kZeroChannelType;
    m_pWindow->SetCamera(camera.get());
    EXPECT_FALSE(m_pWindow->StartUpdate());
    EXPECT_FALSE(Thread()->isRunning());
    EXPECT_FALSE(Timer()->isActive());
    QApplication::processEvents();
    EXPECT_EQ(QueryCount(), 0);
    EXPECT_EQ(Table()->rowCount(), 0);
}

TEST_F(CCameraStateWindowTest, AFailingDeviceShowsTheErrorAndTheNextTickTriesAgain)
{
    DaxoSim::Fail(DaxoSim::Call::GetDeviceConfig, DaxoSim::kErrorConnect);
    auto camera = MakeCamera(38, 1, "Gate");
    m_pWindow->SetCamera(camera.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    const auto errors = [] { return VistrelSim::Notices(); };
    ASSERT_TRUE(WaitFor([&] { return !errors().empty(); }));
    const VistrelSim::Notice notice = errors().front();
    EXPECT_EQ(notice.kind, VistrelSim::NoticeKind::LastError);
    EXPECT_EQ(notice.title.toStdString(), "Gate");
    EXPECT_EQ(notice.text.toStdString(), "Get stream state failed.");
    EXPECT_EQ(notice.detail.toStdString(),
              m_pFacade->GetErrorInfoByCode(1, static_cast<int>(DaxoSim::kErrorConnect)).toStdString());
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_TRUE(Timer()->isActive());

    DaxoSim::Succeed(DaxoSim::Call::GetDeviceConfig);
    ASSERT_TRUE(Sample(1));
}

// The window stops without waiting for a slow device, so a query of the camera it no longer shows may still fail.
TEST_F(CCameraStateWindowTest, AFailureOfACameraNoLongerShownTellsTheOperatorNothing)
{
    DaxoSim::Fail(DaxoSim::Call::GetDeviceConfig, DaxoSim::kErrorConnect);
    DaxoSim::HoldWorkStatus(true);
    tessel::test::CScopeGuard release([] { DaxoSim::HoldWorkStatus(false); });
    auto first = MakeCamera(44, 1, "Gate");
    auto second = MakeCamera(45, 2, "Dock");
    m_pWindow->SetCamera(first.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    ASSERT_TRUE(WaitFor([] { return DaxoSim::HeldWorkStatusQueries() == 1; }));

    // Switched while the device holds the query: only the camera now shown has a failure to tell.
    m_pWindow->SetCamera(second.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    DaxoSim::HoldWorkStatus(false);
    ASSERT_TRUE(WaitFor([] { return !VistrelSim::Notices().empty(); }));
    // The two failures come in the order of their queries: the first one seen is the only one.
    std::vector<std::string> titles;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        titles.push_back(notice.title.toStdString());
    }
    EXPECT_EQ(titles, std::vector<std::string>{"Dock"});

    // A failure already on its way when the window closed finds no camera to speak of.
    m_pWindow->CloseCameraStateWindow();
    m_pWindow->OnUpdateFailed(QStringLiteral("Dock"), DaxoSim::kErrorConnect);
    EXPECT_EQ(VistrelSim::Notices().size(), 1u);
}

TEST_F(CCameraStateWindowTest, ADisabledOrOfflineCameraAsksNothing)
{
    auto camera = MakeCamera(39, 1);
    camera->m_bOnline = false;
    m_pWindow->SetCamera(camera.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    camera->m_bOnline = true;
    camera->m_bEnable = false;
    m_pWindow->OnTimerUpdateStreamState();
    // A request of an enabled camera behind them is the first the worker takes.
    camera->m_bEnable = true;
    ASSERT_TRUE(Sample(1));
    EXPECT_EQ(QueryCount(), 1);
    EXPECT_TRUE(VistrelSim::Notices().empty());
}

TEST_F(CCameraStateWindowTest, TheBitrateColumnFollowsTheNetworkApplicationCapability)
{
    struct Case
    {
        const char* entry;
        bool shown;
    };
    for (const Case& test : {Case{R"({"netApp": {"bitrate": true}})", true},
                             Case{R"({"netApp": {"bitrate": false}})", false}, Case{"{}", false}})
    {
        SCOPED_TRACE(test.entry);
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, test.entry));
        auto camera = MakeCamera(40, 1);
        m_pWindow->SetCamera(camera.get());
        EXPECT_EQ(!Table()->isColumnHidden(6), test.shown);
        if (test.shown)
        {
            EXPECT_EQ(Table()->columnWidth(5), 70);
            EXPECT_EQ(Table()->columnWidth(6), 50);
        }
        m_pWindow->SetCamera(nullptr);
    }
}

// The designed widths are a floor: the camera name's caption and each state word are read whole in the client's font.
TEST_F(CCameraStateWindowTest, TheCaptionAndEveryStateWordShowWhole)
{
    // A name long enough to want more of the row than it has.
    auto camera = MakeCamera(46, 1, "Open Office_Office Camera at the North Entrance");
    m_pWindow->SetCamera(camera.get());
    m_pWindow->show();
    ASSERT_TRUE(WaitFor([&] { return m_pWindow->isVisible(); }));
    m_pWindow->OnUpdateFinish(46, 0, 1, 1, 8, 2, 2048, QString());
    m_pWindow->OnUpdateFinish(46, 1, 0, 0, 8, 2, 2048, QString());
    QApplication::processEvents();

    auto* caption = m_pWindow->findChild<QLabel*>(QStringLiteral("label_2"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text().toStdString(), "Camera Name:");
    EXPECT_GE(caption->contentsRect().width(), caption->fontMetrics().horizontalAdvance(caption->text()));

    const QFontMetrics metrics(Table()->font());
    const int margins = 2 * (Table()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Table()) + 1);
    for (int row = 0; row < 2; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            const QString text = Table()->item(row, column)->text();
            SCOPED_TRACE(text.toStdString());
            EXPECT_GE(Table()->columnWidth(column), metrics.horizontalAdvance(text) + margins);
            EXPECT_GE(Table()->columnWidth(column), 70);
        }
    }
    m_pWindow->CloseCameraStateWindow();
}

TEST_F(CCameraStateWindowTest, EscapeClosesAndStopsWhileEnterOnlyHides)
{
    auto camera = MakeCamera(41, 1);
    m_pWindow->SetCamera(camera.get());
    m_pWindow->show();
    ASSERT_TRUE(m_pWindow->StartUpdate());
    ASSERT_TRUE(WaitFor([&] { return Table()->rowCount() == 1; }));

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(m_pWindow.get(), &enter);
    EXPECT_FALSE(m_pWindow->isVisible());
    EXPECT_EQ(m_pWindow->GetCamera(), camera.get());
    EXPECT_TRUE(Timer()->isActive());

    m_pWindow->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(m_pWindow.get(), &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_FALSE(m_pWindow->isVisible());
    EXPECT_EQ(m_pWindow->GetCamera(), nullptr);
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_TRUE(m_pWindow->findChild<QLabel*>(QStringLiteral("m_pCameraNameLabel"))->text().isEmpty());
}

// A device slow to answer never holds the window: closing does not wait for it and drops its late result, and the
// window's end waits only a moment before the worker finishes and frees itself on its own.
TEST_F(CCameraStateWindowTest, ASlowDeviceHoldsNeitherTheClosingNorTheEndingWindow)
{
    DaxoSim::HoldWorkStatus(true);
    // Should the window wait after all, the device answers in the end, and the test fails rather than hangs.
    std::promise<void> finished;
    std::thread releaser(
        [done = finished.get_future()]
        {
            done.wait_for(std::chrono::seconds(20));
            DaxoSim::HoldWorkStatus(false);
        });
    tessel::test::CScopeGuard release(
        [&]
        {
            finished.set_value();
            releaser.join();
        });
    auto camera = MakeCamera(43, 1);
    m_pWindow->SetCamera(camera.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    ASSERT_TRUE(WaitFor([] { return DaxoSim::HeldWorkStatusQueries() == 1; }));

    m_pWindow->CloseCameraStateWindow();
    EXPECT_EQ(DaxoSim::HeldWorkStatusQueries(), 1) << "the window waited for the device";
    EXPECT_FALSE(Timer()->isActive());

    QPointer<QThread> thread(Thread());
    m_pWindow->SetCamera(camera.get());
    ASSERT_TRUE(m_pWindow->StartUpdate());
    m_pWindow.reset();
    EXPECT_EQ(DaxoSim::HeldWorkStatusQueries(), 1) << "the window waited for the device";
    ASSERT_FALSE(thread.isNull());
    DaxoSim::HoldWorkStatus(false);
    EXPECT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return thread.isNull();
        }));
}

// The simulated recorder answers from its channels when no answer of the test's own is set.
TEST_F(CCameraStateWindowTest, TheSimulatedChannelsFillTheWorkStateAnswer)
{
    DaxoSim::Device camera;
    camera.kind = DaxoSim::DeviceKind::FixedCamera;
    camera.address = "192.0.2.42";
    camera.userName = "operator";
    camera.password = "demo-secret";
    DaxoSim::Channel recording;
    recording.number = 1;
    recording.schedule.push_back(DaxoSim::RecordSegment{});
    recording.clients = {{"10.0.0.1", ""}, {"0.0.0.0", "fe80::7"}};
    recording.ipChannelLinks = 2;
    recording.bitrate = 4096 * 1024;
    DaxoSim::Channel lost;
    lost.number = 2;
    lost.online = false;
    lost.hardwareException = true;
    camera.channels = {recording, lost};
    DaxoSim::AddDevice(camera);
    tagDAXO_DEVICEINFO_V30 info{};
    const int login = DAXO_Login_V30("192.0.2.42", 8000, "operator", "demo-secret", &info);
    ASSERT_GE(login, 0);

    tagDAXO_WORK_STATUS_COND condition{};
    condition.dwSize = sizeof(condition);
    auto answer = std::make_unique<tagDAXO_WORK_STATUS>();
    unsigned int status = 9;
    ASSERT_TRUE(DAXO_GetDeviceConfig(login, DAXO_GET_WORK_STATUS, 0, &condition, sizeof(condition), &status,
                                     answer.get(), sizeof(*answer)));
    EXPECT_EQ(status, 0u);
    const Entry& first = answer->struChanStatic[0];
    EXPECT_EQ(first.dwChannelNo, 1u);
    EXPECT_EQ(first.byRecordStatic, 1);
    EXPECT_EQ(first.bySignalStatic, 0);
    EXPECT_EQ(first.dwLinkNum, 2u);
    EXPECT_STREQ(first.struClientIP[1].sIpV4, "0.0.0.0");
    EXPECT_STREQ(first.struClientIP[1].sIpV6, "fe80::7");
    EXPECT_EQ(first.iIPLinkNum, 2);
    EXPECT_EQ(first.dwBitRate, 4096u * 1024u);
    const Entry& second = answer->struChanStatic[1];
    EXPECT_EQ(second.dwChannelNo, 2u);
    EXPECT_EQ(second.byRecordStatic, 0);
    EXPECT_EQ(second.bySignalStatic, 1);
    EXPECT_EQ(second.byHardwareStatic, 1);
    EXPECT_EQ(answer->struChanStatic[2].dwChannelNo, 0u);

    // A condition that does not name its own size, or a short answer buffer, is refused.
    condition.dwSize = 0;
    EXPECT_FALSE(DAXO_GetDeviceConfig(login, DAXO_GET_WORK_STATUS, 0, &condition, sizeof(condition), &status,
                                      answer.get(), sizeof(*answer)));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorParameter);
    condition.dwSize = sizeof(condition);
    EXPECT_FALSE(DAXO_GetDeviceConfig(login, DAXO_GET_WORK_STATUS, 0, &condition, sizeof(condition), &status,
                                      answer.get(), sizeof(*answer) - 1));
    EXPECT_FALSE(DAXO_GetDeviceConfig(login + 100, DAXO_GET_WORK_STATUS, 0, &condition, sizeof(condition), &status,
                                      answer.get(), sizeof(*answer)));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorNotLoggedIn);
}
} // namespace
} // namespace tessel::test
