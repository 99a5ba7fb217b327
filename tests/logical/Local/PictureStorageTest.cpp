#include "logical/Local/PictureStorage.h"
#include "logical/NetworkComm/StorageServerDownloadPic.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

class PictureStorageTest : public test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        Tamber::Error::SetLastError(0, 0);
    }

    static CPictureStorage* Storage() { return Tamber::CSingleton<CPictureStorage>::Instance(); }

    bool Exists(const std::string& relative) const { return std::filesystem::exists(PathOf(relative)); }

    static std::vector<std::string> Errors(const test::CLogCapture& capture)
    {
        std::vector<std::string> messages;
        for (const test::LogLine& line : capture.LinesAt("ERROR"))
        {
            messages.push_back(line.message);
        }
        return messages;
    }

    // A storage server logged in to, for the upload and download requests.
    static int LoginStorageServer()
    {
        DaxoSim::Device device;
        device.address = "10.0.0.20";
        device.userName = "admin";
        device.password = "secret";
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info;
        return DAXO_Login_V30("10.0.0.20", 8000, "admin", "secret", &info);
    }

    unsigned char m_picture[4] = {1, 2, 3, 4};
};

TEST_F(PictureStorageTest, WritesThePictureAndReplacesAnOlderFile)
{
    WriteFile("pics/a.jpg", "an older and longer picture");
    const std::string folder = PathOf("pics/");
    ASSERT_TRUE(Storage()->WritePicture(m_picture, 4, folder.c_str(), PathOf("pics/a.jpg").c_str(), false));
    EXPECT_EQ(ReadFile("pics/a.jpg"), std::string("\x01\x02\x03\x04", 4));

    const std::string made = PathOf("made");
    ASSERT_TRUE(Storage()->WritePicture(m_picture, 4, made.c_str(), PathOf("made/b.jpg").c_str(), true));
    EXPECT_EQ(ReadFile("made/b.jpg").size(), 4u);
}

TEST_F(PictureStorageTest, InvalidArgumentsAreRefusedBeforeAnythingIsWritten)
{
    const std::string folder = PathOf("");
    const std::string path = PathOf("a.jpg");
    test::CLogCapture capture;
    EXPECT_FALSE(Storage()->WritePicture(m_picture, 0, folder.c_str(), path.c_str(), true));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 3}));
    EXPECT_FALSE(Storage()->WritePicture(nullptr, 4, folder.c_str(), path.c_str(), true));
    EXPECT_FALSE(Storage()->WritePicture(m_picture, 4, nullptr, path.c_str(), true));
    EXPECT_THAT(Errors(capture),
                ElementsAre("Filed to ZUX_WriteFile, Picture size = 0", "Filed to ZUX_WriteFile, Picture size != 0",
                            "Filed to ZUX_WriteFile, Picture size != 0"));

    capture.Clear();
    Tamber::Error::SetLastError(0, 0);
    EXPECT_FALSE(Storage()->WritePicture(m_picture, 0, folder.c_str(), path.c_str()));
    EXPECT_FALSE(Storage()->WritePicture(m_picture, 4, folder.c_str(), nullptr));
    EXPECT_TRUE(Errors(capture).empty());
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 0}));
    EXPECT_FALSE(Exists("a.jpg"));
}

TEST_F(PictureStorageTest, TheFourArgumentFormCreatesTheLevelsEndedBySeparators)
{
    const std::string twoLevels = PathOf("one/two/");
    EXPECT_TRUE(Storage()->WritePicture(m_picture, 4, twoLevels.c_str(), PathOf("one/two/a.jpg").c_str()));
    EXPECT_TRUE(Exists("one/two/a.jpg"));

    const std::string noSeparator = PathOf("three/four");
    test::CLogCapture capture;
    EXPECT_FALSE(Storage()->WritePicture(m_picture, 4, noSeparator.c_str(), PathOf("three/four/a.jpg").c_str()));
    EXPECT_TRUE(Exists("three"));
    EXPECT_FALSE(Exists("three/four"));
    EXPECT_EQ(Tamber::Error::GetLastError().module, 6); // the open failed
}

TEST_F(PictureStorageTest, AFileThatCannotBeOpenedReportsTheRuntimeError)
{
    test::CLogCapture capture;
    const std::string folder = PathOf("missing/");
    EXPECT_FALSE(Storage()->WritePicture(m_picture, 4, folder.c_str(), PathOf("missing/a.jpg").c_str(), false));
    const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
    EXPECT_EQ(error.module, 6);
    EXPECT_NE(error.code, 0);
    EXPECT_THAT(Errors(capture),
                ElementsAre("Filed to ZUX_WriteFile, zux error code: " + std::to_string(error.code) + "."));
}

TEST_F(PictureStorageTest, AFailedWriteLeavesNoFile)
{
    // A file size limit makes the write fail after its first bytes, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    test::CLogCapture capture;
    Journal::Clear();
    const std::string folder = PathOf("");
    const bool written = Storage()->WritePicture(m_picture, 4, folder.c_str(), PathOf("a.jpg").c_str(), false);
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_FALSE(written);
    EXPECT_FALSE(Exists("a.jpg"));
    EXPECT_THAT(Journal::Names(), ElementsAre("ZUX_OpenFile", "ZUX_WriteFile", "ZUX_DeleteFile", "ZUX_CloseFile"));
    EXPECT_EQ(Journal::Entries()[0].args, PathOf("a.jpg") + ", 22, 8192");
    EXPECT_EQ(Tamber::Error::GetLastError().module, 6);
    EXPECT_EQ(Errors(capture).size(), 1u);
}

TEST_F(PictureStorageTest, AnUploadIsFollowedToItsUrlAndClosed)
{
    const int loginID = LoginStorageServer();
    unsigned char picture[3] = {7, 8, 9};
    const int handle = Storage()->WritePicure2StorageServer(loginID, 5, picture, 3);
    ASSERT_GE(handle, 0);
    const auto upload = DaxoSim::GetUpload(handle);
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->channel, 5u);
    EXPECT_THAT(upload->picture, ElementsAre(7, 8, 9));

    int state = 0;
    EXPECT_TRUE(Storage()->GetStoreAlarmPictureState(state, handle));
    EXPECT_EQ(state, DAXO_UPLOAD_STATE_DONE);
    DaxoSim::SetUploadUrl(handle, std::string(600, 'u'));
    std::string url;
    EXPECT_TRUE(Storage()->GetStoreAlarmPictureUrl(url, handle));
    EXPECT_EQ(url, std::string(499, 'u'));
    EXPECT_TRUE(Storage()->CloseStoreHandle(handle));

    // A closed handle answers nothing any more.
    url = "stale";
    EXPECT_FALSE(Storage()->GetStoreAlarmPictureUrl(url, handle));
    EXPECT_TRUE(url.empty());
    EXPECT_FALSE(Storage()->GetStoreAlarmPictureState(state, handle));
    EXPECT_EQ(state, -1);
    EXPECT_FALSE(Storage()->CloseStoreHandle(handle));
}

TEST_F(PictureStorageTest, AFailedUploadGivesMinusOneAndLogsTheCode)
{
    test::CLogCapture capture;
    EXPECT_EQ(Storage()->WritePicure2StorageServer(12345, 1, m_picture, 4), -1);
    EXPECT_THAT(Errors(capture),
                ElementsAre("Upload picture failed, error code : " + std::to_string(DaxoSim::kErrorNotLoggedIn) + "."));

    const int loginID = LoginStorageServer();
    const int handle = Storage()->WritePicure2StorageServer(loginID, 1, m_picture, 4);
    DaxoSim::SetUploadState(handle, -3);
    int state = 0;
    EXPECT_FALSE(Storage()->GetStoreAlarmPictureState(state, handle));
    EXPECT_EQ(state, -3);
}

TEST_F(PictureStorageTest, ADownloadIsHeldUnderItsUrlUntilHandedBack)
{
    const int loginID = LoginStorageServer();
    DaxoSim::AddPicture("pic://1", {5, 6, 7});

    unsigned char* first = nullptr;
    unsigned int size = 0;
    ASSERT_EQ(Storage()->DownloadPicFromStorageServer(first, size, loginID, "pic://1"), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(first[2], 7);

    // A second download of the URL while the first is out shares its buffer.
    unsigned char* second = nullptr;
    ASSERT_EQ(Storage()->DownloadPicFromStorageServer(second, size, loginID, "pic://1"), 0);
    EXPECT_EQ(second, first);
    Storage()->FreeDownloadPicBuffer("pic://1");
    EXPECT_EQ(first[0], 5); // still held for the second caller
    Storage()->FreeDownloadPicBuffer("pic://1");
    Storage()->FreeDownloadPicBuffer("pic://1"); // nothing held any more: nothing happens

    unsigned char* missing = first;
    size = 99;
    EXPECT_EQ(Storage()->DownloadPicFromStorageServer(missing, size, loginID, "pic://none"),
              static_cast<int>(DaxoSim::kErrorNoSuchPicture));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(size, 99u);
    EXPECT_EQ(Tamber::Error::GetLastError(),
              (Tamber::Error::_ErrorCode{1, static_cast<int>(DaxoSim::kErrorNoSuchPicture)}));
}
TEST_F(PictureStorageTest, ADownloadWhoseLengthPassesTheBufferIsNoPictureAndAShorterOneIsTaken)
{
    const int loginID = LoginStorageServer();
    DaxoSim::AddPicture("pic://1", {5, 6, 7});
    const unsigned int kBuffer = StorageServerDownloadPic::kBufferSize;

    // A length past the buffer would send every reader of the picture past it.
    for (const unsigned int reported : {kBuffer + 1, 0xFFFFFFFFu})
    {
        DaxoSim::SetPictureReportedLength(reported);
        unsigned char* picture = nullptr;
        unsigned int size = 0;
        EXPECT_NE(Storage()->DownloadPicFromStorageServer(picture, size, loginID, "pic://1"), 0) << reported;
        EXPECT_EQ(picture, nullptr) << reported;
        EXPECT_EQ(size, 0u) << reported;
    }
    // The whole buffer and less are what the device sent.
    for (const unsigned int reported : {kBuffer, 2u})
    {
        DaxoSim::SetPictureReportedLength(reported);
        unsigned char* picture = nullptr;
        unsigned int size = 0;
        ASSERT_EQ(Storage()->DownloadPicFromStorageServer(picture, size, loginID, "pic://1"), 0) << reported;
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(size, reported);
        EXPECT_EQ(picture[1], 6);
        Storage()->FreeDownloadPicBuffer("pic://1");
    }
}
} // namespace
} // namespace tessel
