// The alarm picture download of the picture windows over the simulated storage server, device and cloud: the
// notices cross from the notify loop to the GUI thread and become the three signals in order; the storage
// server's IP channel table gives the camera's channel number there, and its switch record the answer.

#include "ui/AlarmEvent/AlarmPictureController.h"

#include "logical/Alarm/AlarmImageBuffer.h"
#include "tests/logical/AlarmPictures/LoopbackHttpServer.h"
#include "tests/logical/AlarmPictures/PictureWorld.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <QueltOpenSDKComm/Sim.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <mutex>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmPictureController;
using ::testing::ElementsAre;

constexpr int kDeviceLogin = 77;

// The tail of a URL after its last '/'.
std::string Tail(const QByteArray& url)
{
    const int slash = url.lastIndexOf('/');
    return url.mid(slash + 1).toStdString();
}

// What the receivers of a controller see: "ok <tail>", "failed <tail> <text>", "finished <text>", and whether
// each signal came on the GUI thread. Also the notices of the internal signal, where they were emitted.
class CSignalRecorder
{
public:
    explicit CSignalRecorder(CAlarmPictureController& controller)
    {
        QObject::connect(&controller, &CAlarmPictureController::SignalAlarmImageDownloadSucceed, &m_context,
                         [this](const QByteArray& url) { Add("ok " + Tail(url)); });
        QObject::connect(&controller, &CAlarmPictureController::SignalAlarmImageDownloadFailed, &m_context,
                         [this](const QByteArray& url, const QString& text)
                         { Add("failed " + Tail(url) + " " + text.toStdString()); });
        QObject::connect(&controller, &CAlarmPictureController::SignalAlarmImageDownloadFinished, &m_context,
                         [this](const QString& text) { Add(("finished " + text.toStdString())); });
        QObject::connect(
            &controller, &CAlarmPictureController::SignalImageDownloadEvent, &m_context,
            [this](const Tessel::CAlarmImageDownloadEvent& event)
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_bNoticeOnGuiThread = m_bNoticeOnGuiThread || QThread::currentThread() == qApp->thread();
                if (event.GetState() == CAlarmImageDownloaderObserver::STATE_PICTURE_FAILED)
                {
                    m_lastError = {event.GetErrorModule(), event.GetErrorCode()};
                }
            },
            Qt::DirectConnection);
    }

    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    int Finished() const
    {
        const auto lines = Lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line == "finished "; }));
    }
    bool WaitForFinished(int count) const
    {
        return WaitFor([&] { return Finished() >= count; });
    }
    bool AllOnGuiThread() const { return m_bAllOnGuiThread; }
    bool NoticeOnGuiThread() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bNoticeOnGuiThread;
    }
    std::pair<int, int> LastError() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastError;
    }

private:
    void Add(const std::string& line)
    {
        m_bAllOnGuiThread = m_bAllOnGuiThread && QThread::currentThread() == qApp->thread();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    }

    QObject m_context;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    bool m_bAllOnGuiThread = true;
    bool m_bNoticeOnGuiThread = false;
    std::pair<int, int> m_lastError{0, 0};
};

class AlarmPictureControllerTest : public CPictureWorld
{
protected:
    void SetUp() override
    {
        CPictureWorld::SetUp();
        m_facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        auto device = m_norv.AddDevice("pic-dev", kDeviceLogin);
        LoginParam& login = device->stRecord.stDetail.stLoginParam;
        login.strAddress = "127.0.0.1";
        login.usPort = m_http.Port();
        login.strUserName = "admin";
        login.strPassword = "secret";
        m_quelt.AddDevice(900, "SN1");
        m_quelt.AddChannel(900, 5, 1)->stRecord.strPictureDecryptKey = "key";
    }
    void TearDown() override
    {
        for (IAbstractChannel* channel : m_copies)
        {
            m_norv.DestroyChannelCopy(channel);
        }
        delete m_facade;
        CPictureWorld::TearDown();
    }

    static std::string Image(const CAlarmPictureController& controller, const std::string& url)
    {
        AlarmImageStruct image;
        if (!controller.GetAlarmImage(image, url))
        {
            return image.pData == nullptr && image.ullLength == 0 ? "<none>" : "<left over>";
        }
        return std::string(image.pData, image.ullLength);
    }

    // A camera on channel 1 of the camera device at 10.0.0.5:8000, under a GUID of its own.
    std::shared_ptr<FakeChannelData> Camera(const std::string& guid)
    {
        auto channel = AddChannel(guid, 1);
        channel->stRecord.stLoginParam.strAddress = "10.0.0.5";
        channel->stRecord.stLoginParam.usPort = 8000;
        return channel;
    }
    // A copy of the camera's channel, as the picture window has it; handed back at the end.
    IAbstractChannel* Copy(const std::shared_ptr<FakeChannelData>& camera)
    {
        IAbstractChannel* channel = m_norv.CreateChannelCopy(camera->stRecord.strChannelGUID);
        m_copies.push_back(channel);
        return channel;
    }

    CLoopbackHttpServer m_http;
    CPublicClientController* m_facade = nullptr;
    std::vector<IAbstractChannel*> m_copies;
};

TEST_F(AlarmPictureControllerTest, EachSourceGivesItsPictureOrItsFailureThenFinishedOnTheGuiThread)
{
    DaxoSim::AddPicture("pic://ss/1", {'S', 'S', '1'});
    m_http.SetRoute("/d1", {200, "DEV1", "admin:secret"});
    QueltSim::AddPicture("q://c1", "SN1", "key", {0xFF, 0xD8, 0xFF, 0xE0, 'C'});
    struct Case
    {
        const char* name;
        std::function<void(CAlarmPictureController&)> request;
        std::string url;
        std::string picture; // empty: the download fails
    };
    const std::vector<Case> cases = {
        {"storage server",
         [&](CAlarmPictureController& c)
         { c.DownloadAlarmImage(m_iServerLogin, "pic://ss/1", ImageDownloadParam::FROM_STORAGE_SERVER); },
         "pic://ss/1", "SS1"},
        {"storage server without the picture",
         [&](CAlarmPictureController& c)
         { c.DownloadAlarmImage(m_iServerLogin, "pic://ss/2", ImageDownloadParam::FROM_STORAGE_SERVER); },
         "pic://ss/2", ""},
        {"device",
         [&](CAlarmPictureController& c)
         { c.DownloadAlarmImage(kDeviceLogin, m_http.Url("/d1"), ImageDownloadParam::FROM_DEVICE); },
         m_http.Url("/d1"), "DEV1"},
        {"device without the picture",
         [&](CAlarmPictureController& c)
         { c.DownloadAlarmImage(kDeviceLogin, m_http.Url("/d2"), ImageDownloadParam::FROM_DEVICE); },
         m_http.Url("/d2"), ""},
        {"cloud", [](CAlarmPictureController& c) { c.DownloadAlarmImageFromQuelt(5, "q://c1"); }, "q://c1",
         std::string("\xFF\xD8\xFF\xE0"
                     "C",
                     5)},
        {"unknown cloud camera", [](CAlarmPictureController& c) { c.DownloadAlarmImageFromQuelt(6, "q://c1"); },
         "q://c1", ""},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        CAlarmPictureController controller(nullptr);
        CSignalRecorder recorder(controller);

        item.request(controller);
        ASSERT_TRUE(recorder.WaitForFinished(1));

        const std::string tail = Tail(QByteArray::fromStdString(item.url));
        if (!item.picture.empty())
        {
            EXPECT_THAT(recorder.Lines(), ElementsAre("ok " + tail, "finished "));
            EXPECT_EQ(Image(controller, item.url), item.picture);
        }
        else
        {
            const auto [module, code] = recorder.LastError();
            const QString text = m_facade->GetErrorInfoByCode(module, code);
            EXPECT_FALSE(text.isEmpty());
            EXPECT_THAT(recorder.Lines(), ElementsAre("failed " + tail + " " + text.toStdString(), "finished "));
            EXPECT_EQ(Image(controller, item.url), "<none>");
        }
        EXPECT_TRUE(recorder.AllOnGuiThread());
        EXPECT_FALSE(recorder.NoticeOnGuiThread()) << "the notices are emitted on the notify loop";
    }
}

TEST_F(AlarmPictureControllerTest, ARequestMadeWhileOneRunsEndsTheFirstBeforeAnySignalOfTheSecond)
{
    DaxoSim::AddPicture("pic://ss/a", {'A'});
    DaxoSim::AddPicture("pic://ss/b", {'B'});
    CAlarmPictureController controller(nullptr);
    CSignalRecorder recorder(controller);

    controller.DownloadAlarmImage(m_iServerLogin, "pic://ss/a", ImageDownloadParam::FROM_STORAGE_SERVER);
    controller.DownloadAlarmImage(m_iServerLogin, "pic://ss/b", ImageDownloadParam::FROM_STORAGE_SERVER);
    ASSERT_TRUE(recorder.WaitForFinished(2));

    const std::vector<std::string> lines = recorder.Lines();
    const auto firstFinished = std::find(lines.begin(), lines.end(), "finished ");
    const auto firstOfB = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& line) { return line.find(" b") != std::string::npos; });
    EXPECT_LT(firstFinished, firstOfB);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(lines.end() - 2, lines.end()), ElementsAre("ok b", "finished "));
    // The first request's picture went with it.
    EXPECT_EQ(Image(controller, "pic://ss/a"), "<none>");
    EXPECT_EQ(Image(controller, "pic://ss/b"), "B");
}

TEST_F(AlarmPictureControllerTest, TenCloudRequestsThroughOneControllerDeliverEachNoticeOnce)
{
    QueltSim::AddPicture("q://c1", "SN1", "key", {0xFF, 0xD8, 0xFF, 0xE0, 'C'});
    CAlarmPictureController controller(nullptr);
    CSignalRecorder recorder(controller);

    for (int request = 1; request <= 10; ++request)
    {
        controller.DownloadAlarmImageFromQuelt(5, "q://c1");
        ASSERT_TRUE(recorder.WaitForFinished(request));
    }
    // Whatever was still queued has arrived by now.
    QCoreApplication::processEvents();

    std::vector<std::string> expected;
    for (int request = 0; request < 10; ++request)
    {
        expected.insert(expected.end(), {"ok c1", "finished "});
    }
    EXPECT_EQ(recorder.Lines(), expected);
}

TEST_F(AlarmPictureControllerTest, BeforeTheFirstRequestNothingIsThereAndStoppingDoesNothing)
{
    CAlarmPictureController controller(nullptr);
    controller.StopDownloadImage();
    AlarmImageStruct image;
    image.strUrl = "kept";

    EXPECT_FALSE(controller.GetAlarmImage(image, "pic://ss/1"));
    EXPECT_EQ(image.strUrl, "kept");
}

TEST_F(AlarmPictureControllerTest, AControllerDestroyedDuringItsRequestLeavesNothingBehind)
{
    DaxoSim::AddPicture("pic://ss/1", {'1'});
    QObject context;
    int finished = 0;
    {
        CAlarmPictureController controller(nullptr);
        QObject::connect(&controller, &CAlarmPictureController::SignalAlarmImageDownloadFinished, &context,
                         [&] { ++finished; });
        controller.DownloadAlarmImage(m_iServerLogin, "pic://ss/1", ImageDownloadParam::FROM_STORAGE_SERVER);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(finished, 0);
}

TEST(AlarmImageDownloadEventTest, CarriesTheNoticeWithStatesOutsideOneToThreeAsZero)
{
    const Tessel::CAlarmImageDownloadEvent empty;
    EXPECT_EQ(empty.type(), QEvent::User);
    EXPECT_EQ(empty.GetState(), CAlarmImageDownloaderObserver::STATE_STARTED);
    EXPECT_EQ(empty.GetErrorModule(), -1);
    EXPECT_EQ(empty.GetErrorCode(), -1);
    EXPECT_EQ(empty.GetUrl(), "");
    EXPECT_EQ(QMetaType::type("CAlarmImageDownloadEvent"), qMetaTypeId<Tessel::CAlarmImageDownloadEvent>());

    const std::vector<std::pair<int, int>> states = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    for (const auto& [given, kept] : states)
    {
        CAlarmImageDownloaderObserver::Param param;
        param.eState = static_cast<CAlarmImageDownloaderObserver::State>(given);
        param.iErrorModule = 1;
        param.iErrorCode = 23;
        param.strUrl = "pic://x";
        const Tessel::CAlarmImageDownloadEvent event(param);
        const Tessel::CAlarmImageDownloadEvent copy = event;
        EXPECT_EQ(copy.GetState(), kept) << given;
        EXPECT_EQ(copy.SwitchState(param.eState), kept) << given;
        EXPECT_EQ(copy.GetErrorModule(), 1);
        EXPECT_EQ(copy.GetErrorCode(), 23);
        EXPECT_EQ(copy.GetUrl(), "pic://x");
    }
}

// ---- The camera's channel number in the storage server, over one crafted IP channel table.

void SetText(void* field, std::size_t width, const std::string& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

void Kind0(tagDAXO_IPPARACFG_V40& config, int entry, int deviceIndex, int channel)
{
    tagDAXO_STREAM_MODE& source = config.struStreamMode[entry];
    source.byGetStreamType = 0;
    source.uGetStream.struChanInfo.byEnable = 1;
    source.uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(deviceIndex);
    source.uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(channel);
}

void Kind1(tagDAXO_IPPARACFG_V40& config, int entry, const std::string& ipV4, unsigned short port, int channel)
{
    tagDAXO_STREAM_MODE& source = config.struStreamMode[entry];
    source.byGetStreamType = 1;
    auto& url = source.uGetStream.struStreamMediaUrl;
    SetText(url.sIpV4, sizeof(url.sIpV4), ipV4);
    url.wDVRPort = port;
    url.byChannel = static_cast<unsigned char>(channel);
}

void Kind2(tagDAXO_IPPARACFG_V40& config, int entry, const std::string& identifier, int channel)
{
    tagDAXO_STREAM_MODE& source = config.struStreamMode[entry];
    source.byGetStreamType = 2;
    auto& ddns = source.uGetStream.struDDNSStream;
    SetText(ddns.byDeviceIdentify, sizeof(ddns.byDeviceIdentify), identifier);
    ddns.byChannel = static_cast<unsigned char>(channel);
}

void Kind5(tagDAXO_IPPARACFG_V40& config, int entry, const std::string& alias, const std::string& serial, int channel)
{
    tagDAXO_STREAM_MODE& source = config.struStreamMode[entry];
    source.byGetStreamType = 5;
    auto& ddns = source.uGetStream.struHkDDNSStream;
    SetText(ddns.byDeviceIdentify, sizeof(ddns.byDeviceIdentify), alias);
    SetText(ddns.bySerialNumber, sizeof(ddns.bySerialNumber), serial);
    ddns.byChannel = static_cast<unsigned char>(channel);
}

std::vector<std::string> ConfigReads()
{
    std::vector<std::string> reads;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "DAXO_GetDVRConfig")
        {
            reads.push_back(entry.args);
        }
    }
    return reads;
}

TEST_F(AlarmPictureControllerTest, TheStreamSourceTableGivesTheCamerasChannelNumberInTheStorageServer)
{
    // IP device 1 is the camera's device at 10.0.0.5:8000 (the fixture's); the first digital channel is 33.
    using Config = tagDAXO_IPPARACFG_V40;
    using CameraData = FakeChannelData;
    struct Case
    {
        const char* name;
        std::function<void(Config&, CameraData&)> craft;
        unsigned int expected;
    };
    const std::vector<Case> cases = {
        {"kind 0 by the IPv4 address", [](Config& c, CameraData&) { Kind0(c, 0, 1, 1); }, 33},
        {"kind 0 falls back to IPv6",
         [](Config& c, CameraData& cam)
         {
             Kind0(c, 0, 1, 1);
             SetText(c.struIPDevInfo[0].sIpV6, 128, "fe80::5");
             cam.stRecord.stLoginParam.strAddress = "fe80::5";
         },
         33},
        {"kind 0 falls back to the domain name",
         [](Config& c, CameraData& cam)
         {
             Kind0(c, 0, 1, 1);
             SetText(c.struIPDevInfo[0].byDomain, 64, "cam.example");
             cam.stRecord.stLoginParam.strAddress = "cam.example";
         },
         33},
        {"kind 0 address compared case-sensitively",
         [](Config& c, CameraData& cam)
         {
             Kind0(c, 0, 1, 1);
             SetText(c.struIPDevInfo[0].byDomain, 64, "cam.example");
             cam.stRecord.stLoginParam.strAddress = "Cam.example";
         },
         0},
        {"kind 0 device index 0", [](Config& c, CameraData&) { Kind0(c, 0, 0, 1); }, 0},
        {"kind 0 device index 65", [](Config& c, CameraData&) { Kind0(c, 0, 65, 1); }, 0},
        {"kind 0 disabled IP device",
         [](Config& c, CameraData&)
         {
             Kind0(c, 0, 1, 1);
             c.struIPDevInfo[0].byEnable = 0;
         },
         0},
        {"kind 0 other port",
         [](Config& c, CameraData&)
         {
             Kind0(c, 0, 1, 1);
             c.struIPDevInfo[0].wDVRPort = 8001;
         },
         0},
        {"kind 0 other channel", [](Config& c, CameraData&) { Kind0(c, 0, 1, 2); }, 0},
        {"kind 1 by address, port and channel", [](Config& c, CameraData&) { Kind1(c, 1, "10.0.0.5", 8000, 1); }, 34},
        {"kind 2 by the device identifier",
         [](Config& c, CameraData& cam)
         {
             Kind2(c, 2, "DEV-ID", 1);
             cam.stRecord.stLoginParam.strDeviceIdentify = "DEV-ID";
         },
         35},
        {"kind 2 with an unterminated identifier read to its width",
         [](Config& c, CameraData& cam)
         {
             Kind2(c, 2, std::string(48, 'A'), 1);
             cam.stRecord.stLoginParam.strDeviceIdentify = std::string(48, 'A');
         },
         35},
        {"kind 2 with an empty identifier on both sides", [](Config& c, CameraData&) { Kind2(c, 2, "", 1); }, 0},
        {"kind 5 by the alias",
         [](Config& c, CameraData& cam)
         {
             Kind5(c, 3, "front", "", 1);
             cam.stRecord.stLoginParam.strDeviceIdentify = "front";
         },
         36},
        {"kind 5 by the serial number",
         [](Config& c, CameraData& cam)
         {
             Kind5(c, 3, "other", "SERIAL-9", 1);
             cam.stRecord.strSN = "SERIAL-9";
         },
         36},
        {"kind 3 never matches",
         [](Config& c, CameraData&)
         {
             Kind0(c, 0, 1, 1);
             c.struStreamMode[0].byGetStreamType = 3;
         },
         0},
        {"a channel above 255",
         [](Config& c, CameraData& cam)
         {
             Kind0(c, 0, 1, 257 & 0xFF);
             cam.stRecord.iChannelNo = 257;
         },
         0},
        {"two matches: the lower entry wins",
         [](Config& c, CameraData&)
         {
             Kind1(c, 4, "10.0.0.5", 8000, 1);
             Kind0(c, 2, 1, 1);
         },
         35},
    };
    const Config base = m_config;
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        m_config = base;
        auto camera = Camera(item.name);
        item.craft(m_config, *camera);
        SetServerConfig();
        CAlarmPictureController controller(nullptr);

        EXPECT_EQ(controller.GetChannelNoInStorageServer(Copy(camera), m_iServerLogin), item.expected);
    }
}

TEST_F(AlarmPictureControllerTest, NoChannelNoHandleOrAnUnreadableTableGiveZero)
{
    RecordOnServer(0, 1);
    IAbstractChannel* channel = Copy(Camera("cam"));
    CAlarmPictureController controller(nullptr);
    Journal::Clear();

    EXPECT_EQ(controller.GetChannelNoInStorageServer(nullptr, m_iServerLogin), 0u);
    EXPECT_EQ(controller.GetChannelNoInStorageServer(channel, -1), 0u);
    EXPECT_FALSE(controller.IsSupportAlarmImage(channel, -1));
    EXPECT_TRUE(ConfigReads().empty());

    EXPECT_EQ(controller.GetChannelNoInStorageServer(channel, m_iServerLogin), 33u);
    EXPECT_THAT(ConfigReads(), ElementsAre(std::to_string(m_iServerLogin) + ", 1062, 0, 50792"));
    DaxoSim::FailConfig(DAXO_GET_IPPARACFG_V40, DaxoSim::kErrorRefused);
    EXPECT_EQ(controller.GetChannelNoInStorageServer(channel, m_iServerLogin), 0u);
}

TEST_F(AlarmPictureControllerTest, TheSwitchRecordOfTheFoundChannelAnswersWhetherAlarmPicturesAreKept)
{
    struct Case
    {
        const char* name;
        bool recorded;
        bool switchOn;
        bool switchReadFails;
        bool expected;
        std::vector<std::string> reads; // commands read, as "<command>, <channel>, <size>"
    };
    const std::vector<Case> cases = {
        {"switch on", true, true, false, true, {"1062, 0, 50792", "1290, 35, 456"}},
        {"byte 4 is 0", true, false, false, false, {"1062, 0, 50792", "1290, 35, 456"}},
        {"the switch cannot be read", true, true, true, false, {"1062, 0, 50792", "1290, 35, 456"}},
        {"the channel is not in the table", false, true, false, false, {"1062, 0, 50792"}},
    };
    const tagDAXO_IPPARACFG_V40 base = m_config;
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        m_config = base;
        m_switches.clear();
        if (item.recorded)
        {
            RecordOnServer(2, 1, item.switchOn);
        }
        else
        {
            SetServerConfig();
        }
        if (item.switchReadFails)
        {
            DaxoSim::FailConfig(DAXO_GET_ALARM_PIC_SWITCH, DaxoSim::kErrorRefused);
        }
        IAbstractChannel* channel = Copy(Camera(item.name));
        CAlarmPictureController controller(nullptr);
        Journal::Clear();

        EXPECT_EQ(controller.IsSupportAlarmImage(channel, m_iServerLogin), item.expected);
        std::vector<std::string> reads;
        for (const std::string& args : ConfigReads())
        {
            reads.push_back(args.substr(args.find(", ") + 2));
        }
        EXPECT_EQ(reads, item.reads);
    }
}
} // namespace
} // namespace tessel::test
