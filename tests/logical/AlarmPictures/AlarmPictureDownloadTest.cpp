#include "logical/Alarm/AlarmImageDownloader.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/Internal/AlarmPictrueHelper.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "tests/logical/AlarmPictures/LoopbackHttpServer.h"
#include "tests/logical/AlarmPictures/PictureWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Entity/LoginParam.h>

#include <DaxoSDK/Sim.h>
#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>
#include <QueltOpenSDKComm/Sim.h>
#include <Tamber/Error.h>
#include <Tamber/TimeUtil.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Helper = AlarmPictrueHelper;

constexpr int kDeviceLogin = 77;
constexpr unsigned int kMiB = 1024u * 1024u;

class CRecordingObserver : public CAlarmImageDownloaderObserver
{
public:
    void UpdateAlarmImageDownloaderState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string line = std::to_string(param.eState);
        if (!param.strUrl.empty())
        {
            line += " " + param.strUrl.substr(param.strUrl.rfind('/'));
        }
        if (param.iErrorModule != 0 || param.iErrorCode != 0)
        {
            line += " (" + std::to_string(param.iErrorModule) + ")";
        }
        m_lines.push_back(line);
    }
    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    // Waits for the request's closing notice.
    bool WaitForFinished(std::size_t count = 1) const
    {
        return test::WaitFor(
            [this, count]
            {
                const auto lines = Lines();
                return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), "3")) >= count;
            });
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

class AlarmPictureDownloadTest : public test::CPictureWorld
{
protected:
    void SetUp() override
    {
        CPictureWorld::SetUp();
        auto device = m_norv.AddDevice("pic-dev", kDeviceLogin);
        LoginParam& login = device->stRecord.stDetail.stLoginParam;
        login.strAddress = "127.0.0.1";
        login.usPort = m_server.Port();
        login.strUserName = "admin";
        login.strPassword = "secret";
        m_login = login;
    }

    test::CLoopbackHttpServer::Route Picture(const std::string& body) const { return {200, body, "admin:secret"}; }

    static std::string Image(const CAlarmImageDownloader& downloader, const std::string& url)
    {
        AlarmImageStruct image;
        if (!downloader.GetAlarmImage(image, url))
        {
            return "<none>";
        }
        return std::string(image.pData, image.ullLength);
    }

    // Fetches the storage-server URLs with every download held, until the first is under way.
    bool StartHeld(CAlarmImageDownloader& downloader, const std::vector<std::string>& urls) const
    {
        DaxoSim::HoldPictures(true);
        downloader.DownloadAlarmImages(m_iServerLogin, urls, ImageDownloadParam::FROM_STORAGE_SERVER);
        return test::WaitFor([] { return DaxoSim::HeldPictureDownloads() == 1; });
    }

    test::CLoopbackHttpServer m_server;
    LoginParam m_login;
};

TEST_F(AlarmPictureDownloadTest, DeviceDownloadsGiveANoticePerUrlInOrder)
{
    m_server.SetRoute("/1", Picture("JPG1"));
    m_server.SetRoute("/3", Picture("JPG3"));
    CAlarmImageDownloader downloader;
    CRecordingObserver observer;
    ASSERT_TRUE(downloader.RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver([&] { downloader.SyncUnregisterObserver(&observer); });
    test::CLogCapture log;

    EXPECT_TRUE(downloader.DownloadAlarmImages(
        kDeviceLogin, {m_server.Url("/1"), m_server.Url("/2"), m_server.Url("/3")}, ImageDownloadParam::FROM_DEVICE));
    ASSERT_TRUE(observer.WaitForFinished());

    EXPECT_THAT(observer.Lines(), ElementsAre("0", "1 /1", "2 /2 (17)", "1 /3", "3"));
    EXPECT_EQ(Image(downloader, m_server.Url("/1")), "JPG1");
    EXPECT_EQ(Image(downloader, m_server.Url("/2")), "<none>");
    EXPECT_EQ(Image(downloader, m_server.Url("/3")), "JPG3");
    ASSERT_EQ(log.LinesAt("ERROR").size(), 1u);
    EXPECT_EQ(log.LinesAt("ERROR")[0].message.rfind("DownloadPictureFromDevice return false.The error code = ", 0), 0u);
    EXPECT_EQ(DaxoUtilsSim::OpenHttpHandles(), 0);
}

TEST_F(AlarmPictureDownloadTest, MissingSourcesAndEmptyListsTellTheTruth)
{
    CAlarmImageDownloader downloader;
    CRecordingObserver observer;
    ASSERT_TRUE(downloader.RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver([&] { downloader.SyncUnregisterObserver(&observer); });

    downloader.DownloadAlarmImages(12345, {m_server.Url("/1"), m_server.Url("/2")}, ImageDownloadParam::FROM_DEVICE);
    ASSERT_TRUE(observer.WaitForFinished(1));
    downloader.DownloadAlarmImages(kDeviceLogin, {}, ImageDownloadParam::FROM_DEVICE);
    ASSERT_TRUE(observer.WaitForFinished(2));
    downloader.DownloadAlarmImagesFromQuelt(9, {"quelt://a"});
    ASSERT_TRUE(observer.WaitForFinished(3));

    EXPECT_THAT(observer.Lines(), ElementsAre("0", "2 /1 (0)", "2 /2 (0)", "3", "0", "3", "0", "2 /a (0)", "3"));
    EXPECT_THAT(m_server.Requests(), IsEmpty());
}

TEST_F(AlarmPictureDownloadTest, APictureNoBufferHoldsIsAFailure)
{
    m_server.SetRoute("/big", Picture(std::string(CAlarmImageBuffer::kBufferSize - 1, 'x')));
    m_server.SetRoute("/small", Picture("s"));
    CAlarmImageDownloader downloader;
    CRecordingObserver observer;
    ASSERT_TRUE(downloader.RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver([&] { downloader.SyncUnregisterObserver(&observer); });

    downloader.DownloadAlarmImages(kDeviceLogin, {m_server.Url("/small"), m_server.Url("/big")},
                                   ImageDownloadParam::FROM_DEVICE);
    ASSERT_TRUE(observer.WaitForFinished());

    // The big one fits an empty buffer only: a second buffer takes it.
    EXPECT_THAT(observer.Lines(), ElementsAre("0", "1 /small", "1 /big", "3"));
    EXPECT_EQ(Image(downloader, m_server.Url("/big")).size(), CAlarmImageBuffer::kBufferSize - 1);
    char* place = nullptr;
    std::string tooBig(CAlarmImageBuffer::kBufferSize, 'y');
    EXPECT_FALSE(downloader.SaveImage(place, "too-big", tooBig.data(), tooBig.size()));
}

TEST_F(AlarmPictureDownloadTest, ANewRequestDiscardsThePicturesOfTheOldOne)
{
    m_server.SetRoute("/1", Picture("JPG1"));
    m_server.SetRoute("/2", Picture("JPG2"));
    CAlarmImageDownloader downloader;
    CRecordingObserver observer;
    ASSERT_TRUE(downloader.RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver([&] { downloader.SyncUnregisterObserver(&observer); });

    downloader.DownloadAlarmImages(kDeviceLogin, {m_server.Url("/1")}, ImageDownloadParam::FROM_DEVICE);
    ASSERT_TRUE(observer.WaitForFinished(1));
    downloader.DownloadAlarmImages(kDeviceLogin, {m_server.Url("/2")}, ImageDownloadParam::FROM_DEVICE);
    ASSERT_TRUE(observer.WaitForFinished(2));

    EXPECT_THAT(observer.Lines(), ElementsAre("0", "1 /1", "3", "0", "1 /2", "3"));
    EXPECT_EQ(Image(downloader, m_server.Url("/1")), "<none>");
    EXPECT_EQ(Image(downloader, m_server.Url("/2")), "JPG2");
}

// A copy taken of a picture outlives the next request, which frees the buffer the picture was in.
TEST_F(AlarmPictureDownloadTest, ACopiedPictureOutlivesTheNextRequest)
{
    const std::string big(CAlarmImageBuffer::kBufferSize - 1, 'x');
    m_server.SetRoute("/small", Picture("s"));
    m_server.SetRoute("/big", Picture(big));
    CAlarmImageDownloader downloader;
    CRecordingObserver observer;
    ASSERT_TRUE(downloader.RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver([&] { downloader.SyncUnregisterObserver(&observer); });
    downloader.DownloadAlarmImages(kDeviceLogin, {m_server.Url("/small"), m_server.Url("/big")},
                                   ImageDownloadParam::FROM_DEVICE);
    ASSERT_TRUE(observer.WaitForFinished(1));

    std::string copy;
    ASSERT_TRUE(downloader.CopyAlarmImage(copy, m_server.Url("/big")));
    downloader.DownloadAlarmImages(kDeviceLogin, {m_server.Url("/small")}, ImageDownloadParam::FROM_DEVICE);
    ASSERT_TRUE(observer.WaitForFinished(2));

    EXPECT_EQ(copy, big);
    EXPECT_FALSE(downloader.CopyAlarmImage(copy, m_server.Url("/big")));
    EXPECT_TRUE(copy.empty());
    ASSERT_TRUE(downloader.CopyAlarmImage(copy, m_server.Url("/small")));
    EXPECT_EQ(copy, "s");
}

TEST_F(AlarmPictureDownloadTest, AnInterruptedRequestStopsBeforeItsNextPicture)
{
    m_server.SetRoute("/1", Picture("JPG1"));
    m_server.SetRoute("/2", Picture("JPG2"));
    CAlarmImageDownloader downloader;
    CRecordingObserver observer;
    ASSERT_TRUE(downloader.RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver([&] { downloader.SyncUnregisterObserver(&observer); });

    downloader.InterruptDownload(); // a request clears an earlier interruption
    downloader.DownloadAlarmImages(kDeviceLogin, {m_server.Url("/1")}, ImageDownloadParam::FROM_DEVICE);
    ASSERT_TRUE(observer.WaitForFinished(1));
    downloader.DownloadAlarmImages(kDeviceLogin, {m_server.Url("/2"), m_server.Url("/1")},
                                   ImageDownloadParam::FROM_DEVICE);
    downloader.InterruptDownload();
    ASSERT_TRUE(observer.WaitForFinished(2));

    const std::vector<std::string> lines = observer.Lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 4), ElementsAre("0", "1 /1", "3", "0"));
    EXPECT_EQ(lines.back(), "3");
    EXPECT_LE(lines.size(), 7u); // the interruption came before the last picture at the latest
}

// Storage-server pictures "/s1".."/s<count>" of one letter each, and their URLs.
std::vector<std::string> ServerPictures(const std::string& prefix, int count)
{
    std::vector<std::string> urls;
    for (int n = 1; n <= count; ++n)
    {
        urls.push_back("pic://ss/" + prefix + std::to_string(n));
        DaxoSim::AddPicture(urls.back(), {static_cast<unsigned char>('0' + n)});
    }
    return urls;
}

// Interrupted while its first of five pictures is being fetched, a request finishes that one and no other.
TEST_F(AlarmPictureDownloadTest, AnInterruptionDuringTheFirstPictureEndsTheRequestAfterIt)
{
    const std::vector<std::string> urls = ServerPictures("s", 5);
    CAlarmImageDownloader downloader;
    CRecordingObserver observer;
    ASSERT_TRUE(downloader.RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver([&] { downloader.SyncUnregisterObserver(&observer); });
    tessel::test::CScopeGuard release([] { DaxoSim::HoldPictures(false); });

    ASSERT_TRUE(StartHeld(downloader, urls));
    downloader.InterruptDownload();
    DaxoSim::HoldPictures(false);
    ASSERT_TRUE(observer.WaitForFinished());

    EXPECT_THAT(observer.Lines(), ElementsAre("0", "1 /s1", "3"));
    EXPECT_EQ(Image(downloader, urls[0]), "1");
    EXPECT_EQ(Image(downloader, urls[1]), "<none>");
    EXPECT_EQ(Count("DAXO_GetPicture_V30"), 1);
}

// A second request while the first is fetching: the first stops after its current picture, its notices end
// before the second's begin, and only the second's pictures are left.
TEST_F(AlarmPictureDownloadTest, ASecondRequestWhileTheFirstRunsTakesItsPlace)
{
    const std::vector<std::string> first = ServerPictures("a", 5);
    const std::vector<std::string> second = ServerPictures("b", 1);
    CAlarmImageDownloader downloader;
    CRecordingObserver observer;
    ASSERT_TRUE(downloader.RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver([&] { downloader.SyncUnregisterObserver(&observer); });
    tessel::test::CScopeGuard release([] { DaxoSim::HoldPictures(false); });
    ASSERT_TRUE(StartHeld(downloader, first));

    // The new request waits for the picture under way: it is made on a thread of its own.
    std::thread requester(
        [&] { downloader.DownloadAlarmImages(m_iServerLogin, second, ImageDownloadParam::FROM_STORAGE_SERVER); });
    tessel::test::CScopeGuard joinRequester(
        [&]
        {
            DaxoSim::HoldPictures(false);
            requester.join();
        });
    // The new request may interrupt before or after the release: the first fetches one to five pictures.
    DaxoSim::HoldPictures(false);
    ASSERT_TRUE(observer.WaitForFinished(2));

    const std::vector<std::string> lines = observer.Lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 2), ElementsAre("0", "1 /a1"));
    EXPECT_THAT(std::vector<std::string>(lines.end() - 4, lines.end()), ElementsAre("3", "0", "1 /b1", "3"));
    for (const std::string& url : first)
    {
        EXPECT_EQ(Image(downloader, url), "<none>") << url;
    }
    EXPECT_EQ(Image(downloader, second[0]), "1");
}

TEST_F(AlarmPictureDownloadTest, DestructionWaitsForTheNoticesItPosted)
{
    m_server.SetRoute("/1", Picture("JPG1"));
    CRecordingObserver observer;
    {
        CAlarmImageDownloader downloader;
        ASSERT_TRUE(downloader.RegisterObserver(&observer));
        downloader.DownloadAlarmImages(kDeviceLogin, {m_server.Url("/1"), m_server.Url("/1")},
                                       ImageDownloadParam::FROM_DEVICE);
    }
    EXPECT_THAT(observer.Lines(), ElementsAre("0", "1 /1", "1 /1", "3"));
}

// The device's user name and password go to the device's own address and port only.
TEST_F(AlarmPictureDownloadTest, CredentialsGoOnlyToTheDevice)
{
    test::CLoopbackHttpServer elsewhere;
    elsewhere.SetRoute("/p", {200, "OTHER", ""});
    m_server.SetRoute("/p", Picture("OWN"));
    unsigned char* data = nullptr;
    unsigned int length = 0;

    ASSERT_TRUE(Helper::DownloadPictureFromDevice(data, length, m_login, m_server.Url("/p")));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), "OWN");
    Helper::FreePicFromDeviceBuffer(data);
    ASSERT_TRUE(Helper::DownloadPictureFromDevice(data, length, m_login, elsewhere.Url("/p")));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), "OTHER");
    Helper::FreePicFromDeviceBuffer(data);

    ASSERT_EQ(elsewhere.Requests().size(), 1u);
    EXPECT_EQ(elsewhere.Requests()[0].authorization, "");
    ASSERT_EQ(m_server.Requests().size(), 2u);
    EXPECT_EQ(m_server.Requests()[1].authorization.rfind("Basic ", 0), 0u);
    // The journal never holds the values.
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_EQ(entry.args.find("secret"), std::string::npos) << entry.name;
    }
}

TEST_F(AlarmPictureDownloadTest, HttpFailuresLeaveModule17AndTheOutputsAlone)
{
    m_server.SetRoute("/moved", {302, "", ""});
    unsigned char* data = nullptr;
    unsigned int length = 9;
    for (const std::string& url : {m_server.Url("/moved"), m_server.Url("/absent"), std::string("ftp://x/y")})
    {
        Tamber::Error::SetLastError(0, 0);
        EXPECT_FALSE(Helper::DownloadPictureFromDevice(data, length, m_login, url)) << url;
        EXPECT_EQ(Tamber::Error::GetLastError().module, 17) << url;
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(length, 9u);
    }
    DaxoUtilsSim::Fail(DaxoUtilsSim::Call::HttpCreate);
    EXPECT_FALSE(Helper::DownloadPictureFromDevice(data, length, m_login, m_server.Url("/absent")));
    EXPECT_EQ(DaxoUtilsSim::OpenHttpHandles(), 0);
}

TEST_F(AlarmPictureDownloadTest, GetAlarmPicByUrlUsesTheLoginsRecord)
{
    m_server.SetRoute("/p", Picture("OWN"));
    AbstractDeviceStruct device;
    device.iUserID = kDeviceLogin;
    unsigned char* data = nullptr;
    unsigned int length = 0;

    ASSERT_TRUE(Tamber::CSingleton<CAlarmImageUploader>::Instance()->GetAlarmPicByUrl(data, length, m_server.Url("/p"),
                                                                                      device));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), "OWN");
    Tamber::CSingleton<CAlarmImageUploader>::Instance()->FreePicBuffer(data);
}

TEST_F(AlarmPictureDownloadTest, CaptureGrowsItsBufferOnError41ABoundedNumberOfTimes)
{
    test::CLogCapture log;
    const auto captureSizes = []
    {
        std::vector<std::string> sizes;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "DAXO_CaptureJPEGPicture_NEW")
            {
                sizes.push_back(entry.args.substr(entry.args.rfind(' ') + 1));
            }
        }
        return sizes;
    };
    DaxoSim::Device camera;
    camera.address = "10.0.0.7";
    camera.capturePictures[1] = std::vector<unsigned char>(12 * kMiB, 0xAB);
    camera.capturePictures[2] = std::vector<unsigned char>(21 * kMiB, 0xCD);
    DaxoSim::AddDevice(camera);
    tagDAXO_DEVICEINFO_V30 info{};
    const int login = DAXO_Login_V30("10.0.0.7", 8000, "", "", &info);
    char* data = nullptr;
    unsigned int length = 0;
    Journal::Clear();

    ASSERT_TRUE(Helper::CapturePic(login, 1, data, length));
    EXPECT_EQ(length, 12 * kMiB);
    Helper::FreeCapPicBuffer(reinterpret_cast<unsigned char*>(data));
    EXPECT_THAT(captureSizes(), ElementsAre("5242880", "10485760", "15728640"));
    EXPECT_EQ(log.LinesAt("ERROR").size(), 2u);

    Journal::Clear();
    EXPECT_FALSE(Helper::CapturePic(login, 2, data, length));
    EXPECT_EQ(captureSizes().size(), 4u);

    Journal::Clear();
    log.Clear();
    DaxoSim::Fail(DaxoSim::Call::CaptureJPEGPicture, 47);
    EXPECT_FALSE(Helper::CapturePic(login, 1, data, length));
    EXPECT_EQ(captureSizes().size(), 1u);
    ASSERT_EQ(log.LinesAt("ERROR").size(), 1u);
    EXPECT_EQ(log.LinesAt("ERROR")[0].message,
              "Failed to CapturePic , DAXO_CaptureJPEGPicture_NEW. ErrorCode: 47, ChannelNo: 1, ");
}

// A capture whose reported length passes the buffer it was given is no picture: the upload that follows would copy
// that many bytes out of the buffer. The whole buffer and less are what the device sent.
TEST_F(AlarmPictureDownloadTest, ACaptureWhoseLengthPassesItsBufferIsNoPicture)
{
    test::CLogCapture log;
    DaxoSim::Device camera;
    camera.address = "10.0.0.8";
    camera.capturePictures[1] = std::vector<unsigned char>(100, 0xAB);
    DaxoSim::AddDevice(camera);
    tagDAXO_DEVICEINFO_V30 info{};
    const int login = DAXO_Login_V30("10.0.0.8", 8000, "", "", &info);
    const unsigned int buffer = 5 * kMiB;

    for (const unsigned int reported : {buffer + 1, 0xFFFFFFFFu})
    {
        DaxoSim::SetPictureReportedLength(reported);
        char* data = nullptr;
        unsigned int length = 0;
        EXPECT_FALSE(Helper::CapturePic(login, 1, data, length)) << reported;
        EXPECT_EQ(data, nullptr) << reported;
        EXPECT_EQ(length, 0u) << reported;
    }
    EXPECT_EQ(log.LinesAt("ERROR").size(), 2u);

    for (const unsigned int reported : {buffer, 2u})
    {
        DaxoSim::SetPictureReportedLength(reported);
        char* data = nullptr;
        unsigned int length = 0;
        ASSERT_TRUE(Helper::CapturePic(login, 1, data, length)) << reported;
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(length, reported);
        EXPECT_EQ(static_cast<unsigned char>(data[1]), 0xAB);
        Helper::FreeCapPicBuffer(reinterpret_cast<unsigned char*>(data));
    }
}

TEST_F(AlarmPictureDownloadTest, StoreRefusesInvalidArgumentsWithoutAskingTheServer)
{
    unsigned char byte = 1;
    EXPECT_EQ(Helper::StoreAlarmPicture2StorageServer(m_iServerLogin, 0, &byte, 1), -1);
    EXPECT_EQ(Helper::StoreAlarmPicture2StorageServer(-1, 33, &byte, 1), -1);
    EXPECT_EQ(Helper::StoreAlarmPicture2StorageServer(m_iServerLogin, 33, nullptr, 1), -1);
    EXPECT_EQ(Helper::StoreAlarmPicture2StorageServer(m_iServerLogin, 33, &byte, 0), -1);
    EXPECT_EQ(Count("DAXO_UploadFile_V40"), 0);
    EXPECT_EQ(Helper::StoreAlarmPicture2StorageServer(m_iServerLogin, 33, &byte, 1), 0);
}

TEST_F(AlarmPictureDownloadTest, CloudAnswersThatAreTextAreNoPictures)
{
    QueltSim::AddPicture("q://xml", "SN1", "key", {'<', '?', 'x', 'm', 'l'});
    QueltSim::AddPicture("q://short", "SN1", "key", {0xFF, 0xD8, 0xFF});
    QueltSim::AddPicture("q://jpeg", "SN1", "key", {0xFF, 0xD8, 0xFF, 0xE0, 1});
    CAlarmImageDownloader downloader;
    CRecordingObserver observer;
    ASSERT_TRUE(downloader.RegisterObserver(&observer));
    tessel::test::CScopeGuard unregisterObserver([&] { downloader.SyncUnregisterObserver(&observer); });
    m_quelt.AddDevice(900, "SN1");
    m_quelt.AddChannel(900, 5, 1)->stRecord.strPictureDecryptKey = "key";

    unsigned char* data = nullptr;
    unsigned int length = 0;
    EXPECT_FALSE(Helper::DownloadPictureFromQuelt(data, length, "q://xml", "SN1", "key"));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{15, 200008}));
    Helper::FreeQueltPicBuffer(data);
    EXPECT_FALSE(Helper::DownloadPictureFromQuelt(data, length, "q://short", "SN1", "key"));
    Helper::FreeQueltPicBuffer(data);
    EXPECT_FALSE(Helper::DownloadPictureFromQuelt(data, length, "q://jpeg", "SN1", "other key"));
    Helper::FreeQueltPicBuffer(nullptr);
    EXPECT_EQ(QueltSim::OutstandingBuffers(), 0);

    downloader.DownloadAlarmImagesFromQuelt(5, {"q://jpeg", "q://xml"});
    ASSERT_TRUE(observer.WaitForFinished());
    EXPECT_THAT(observer.Lines(), ElementsAre("0", "1 /jpeg", "2 /xml (15)", "3"));
    EXPECT_EQ(QueltSim::OutstandingBuffers(), 0);
}

TEST_F(AlarmPictureDownloadTest, SavedPicturesStayInsideTheSaveFolder)
{
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System));
    CSystemManager* system = Tamber::CSingleton<CSystemManager>::Instance();
    system->InitManager();
    ASSERT_NE(system->GetSystemConfig(), nullptr);
    ASSERT_TRUE(system->GetSystemConfig()->SetAlarmPicSavePath(PathOf("pics/")));
    const time_t time = Tamber::TimeUtil::StrDatetime2TimeT("2024-03-01 10:20:30");
    unsigned char bytes[] = {1, 2, 3};
    std::string path;

    ASSERT_TRUE(Helper::StorageAlarmPicture(path, bytes, 3, time, "A", "B"));
    EXPECT_EQ(path, PathOf("pics/20240301/20240301102030_A_B.jpg"));
    EXPECT_EQ(ReadFile("pics/20240301/20240301102030_A_B.jpg"), std::string("\x01\x02\x03", 3));

    ASSERT_TRUE(Helper::StorageAlarmPicture(path, bytes, 3, time, "../../x", "a\\b\n"));
    EXPECT_EQ(path, PathOf("pics/20240301/20240301102030_____x_a_b_.jpg"));
    system->UninitManager();
}
} // namespace
} // namespace tessel
