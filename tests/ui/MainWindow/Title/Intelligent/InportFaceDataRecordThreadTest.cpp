/*
 * Runs the face upload worker thread against a simulated camera SDK and checks the flags, error
 * texts, stop signals, SDK calls and stored faces it leaves behind. The fixture logs into a fresh
 * camera for each test, and scripted poll states decide how an upload ends. Tests that look at
 * signals attach a spy before the worker starts, and the worker's flags are read only after
 * waiting for it to finish. Cancelling is tried before the start, during polling and after the
 * end. The simulator, the journal and the debug lines are shared by the whole process, so they are
 * reset, scripted and cleared before a run.
 */
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/InportFaceDataRecordThread.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The worker logs from its own thread, so appending takes this lock. Tests read the list without
// it, since they have waited for the worker by then.
std::mutex g_debugMutex;
std::vector<std::string> g_debugLines;

// Keeps debug messages only. Messages of other types are dropped while this handler is installed
// and do not reach the console either.
void RecordDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
    {
        const std::lock_guard<std::mutex> lock(g_debugMutex);
        g_debugLines.push_back(message.toStdString());
    }
}

class InportFaceDataRecordThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LogIntoAFreshCamera();
        // A fatal failure here skips the test body but not TearDown. The handler pointer is then
        // still null, which makes Qt go back to its default handler.
        ASSERT_GE(m_loginID, 0);
        Journal::Clear();
        g_debugLines.clear();
        // Installed last, so that nothing logged during the login gets into the recorded lines.
        m_previousHandler = qInstallMessageHandler(RecordDebug);
    }

    // A reset stand-in holding one camera, logged in.
    void LogIntoAFreshCamera()
    {
        // Upload handles start again at 0 and stored faces are gone after this, which the table
        // test relies on when it expects handle 0 in each row.
        DaxoSim::Reset();
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::FixedCamera;
        device.address = "10.0.0.40";
        device.userName = "admin";
        device.password = "secret";
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_loginID = DAXO_Login_V30("10.0.0.40", 8000, "admin", "secret", &info);
    }

    void TearDown() override
    {
        qInstallMessageHandler(m_previousHandler);
        DaxoSim::Reset();
    }

    // Gives the thread all it needs for an upload. A test may call SetParams again afterwards to
    // replace the library ID and option.
    void Prepare(CInportFaceDataRecordThread& thread, const std::string& libraryID = "1")
    {
        thread.SetParams(m_loginID, libraryID, false);
        // The pointer goes into a fixture member, so it stays valid for as long as the thread
        // object of the test lives.
        thread.SetPicBuffer(m_picture.data(), static_cast<unsigned int>(m_picture.size()));
        Cravel::FaceDataRecordCfg record;
        record.strName = "Alice";
        record.strSex = "female";
        thread.SetFaceDataRecordCfg(record);
    }

    // Starts a prepared upload whose polls give these states.
    void Start(CInportFaceDataRecordThread& thread, const std::vector<int>& states)
    {
        // The states have to be in place before the worker starts, because it may poll at once.
        DaxoSim::SetFaceUploadStates(states);
        Prepare(thread);
        thread.start();
    }

    // Lists the upload calls in order as "name(args)". The prefix test catches the open, send and
    // close calls; the poll has another kind of name and is matched separately. Other SDK calls,
    // such as the login, are left out.
    static std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name.rfind("DAXO_Upload", 0) == 0 || entry.name == "DAXO_GetUploadState")
            {
                calls.push_back(entry.name + "(" + entry.args + ")");
            }
        }
        return calls;
    }

    // Turns each SignalStop into its one argument: true comes from a cancel, false from the
    // worker's own end.
    static std::vector<bool> Stops(const QSignalSpy& spy)
    {
        std::vector<bool> stops;
        for (const QList<QVariant>& arguments : spy)
        {
            stops.push_back(arguments.at(0).toBool());
        }
        return stops;
    }

    int m_loginID = -1;
    // Two raw bytes and four letters make 6 bytes, the picture size expected in the send call.
    std::string m_picture = std::string("\xff\xd8jpeg", 6);
    QtMessageHandler m_previousHandler = nullptr;
};

// Each row scripts one upload and pins its whole outcome. State 1 ends it with success; 2, 0 and
// -2 keep the worker polling; 15 and -1 end it as failures, and the last state is then logged a
// second time, followed by 31 '>' characters and the error text, which may be empty.
TEST_F(InportFaceDataRecordThreadTest, ScriptedDeviceAnswersGiveFlagsTextsSignalsAndCalls)
{
    // Must describe the same person as Prepare does, since both the expected send length and the
    // stored record are compared with this text.
    const std::string xml = []
    {
        Cravel::FaceDataRecordCfg record;
        record.strName = "Alice";
        record.strSex = "female";
        return Cravel::FaceDataRecordCfg::StructToXML(record);
    }();
    const std::string open = "DAXO_UploadFile_V40(0, 39, 388)";
    const std::string send = "DAXO_UploadSend(0, 6, " + std::to_string(xml.size()) + ")";
    const std::string poll = "DAXO_GetUploadState(0)";
    const struct Row
    {
        const char* name;
        std::vector<int> states;
        // When set, this SDK call fails with failureCode. A failed open leaves nothing to close,
        // so no close call is expected; a failed send is still followed by a close, but by no
        // poll.
        std::optional<DaxoSim::Call> failure;
        unsigned int failureCode;
        bool success;
        // Only a failed open shows up here: code 843 is kept, while the failed send with code 1
        // leaves 0.
        int lastError;
        QString text;
        std::vector<std::string> calls;
        std::vector<std::string> debug;
        std::size_t stored;
    } rows[] = {
        {"2, 2, 1",
         {2, 2, 1},
         std::nullopt,
         0,
         true,
         0,
         QString(),
         {open, send, poll, poll, poll, "DAXO_UploadClose(0)"},
         {"DAXO_GetUploadState  ----- [2]", "DAXO_GetUploadState  ----- [2]", "DAXO_GetUploadState  ----- [1]"},
         1},
        {"2, 0, -2, 15",
         {2, 0, -2, 15},
         std::nullopt,
         0,
         false,
         0,
         "Invalid picture format.",
         {open, send, poll, poll, poll, poll, "DAXO_UploadClose(0)"},
         {"DAXO_GetUploadState  ----- [2]", "DAXO_GetUploadState  ----- [0]", "DAXO_GetUploadState  ----- [-2]",
          "DAXO_GetUploadState  ----- [15]", "DAXO_GetUploadState  ----- [15]",
          std::string(31, '>') + "Invalid picture format."},
         0},
        {"2, -1",
         {2, -1},
         std::nullopt,
         0,
         false,
         0,
         QString(),
         {open, send, poll, poll, "DAXO_UploadClose(0)"},
         {"DAXO_GetUploadState  ----- [2]", "DAXO_GetUploadState  ----- [-1]", "DAXO_GetUploadState  ----- [-1]",
          std::string(31, '>')},
         0},
        {"open fails with 843", {1}, DaxoSim::Call::UploadFile, 843, false, 843, QString(), {open}, {}, 0},
        {"send fails",
         {1},
         DaxoSim::Call::UploadSend,
         1,
         false,
         0,
         QString(),
         {open, send, "DAXO_UploadClose(0)"},
         {},
         0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Has to come before the scripting below, because it resets the simulator. It also removes
        // the face stored by the first row, which would spoil the later rows' count of 0.
        LogIntoAFreshCamera();
        DaxoSim::SetFaceUploadStates(row.states);
        if (row.failure)
        {
            DaxoSim::Fail(*row.failure, row.failureCode);
        }
        Journal::Clear();
        g_debugLines.clear();

        CInportFaceDataRecordThread thread;
        Prepare(thread);
        QSignalSpy stops(&thread, &CInportFaceDataRecordThread::SignalStop);
        thread.start();
        ASSERT_TRUE(thread.wait(5000));

        EXPECT_EQ(thread.m_bSuccess, row.success);
        EXPECT_FALSE(thread.m_bCancelled);
        EXPECT_EQ(thread.m_iLastError, row.lastError);
        EXPECT_EQ(thread.GetErrorInfo(), row.text);
        // The spy records on the emitting thread, so the signal is there after wait() without an
        // event loop. Failed uploads also end with exactly one false.
        EXPECT_THAT(Stops(stops), ElementsAre(false));
        EXPECT_THAT(Calls(), ElementsAreArray(row.calls));
        EXPECT_THAT(g_debugLines, ElementsAreArray(row.debug));
        const std::vector<DaxoSim::StoredFace> faces = DaxoSim::StoredFaces(m_loginID, "1");
        // Fatal on a mismatch, so faces[0] below exists whenever the row expects one face.
        ASSERT_EQ(faces.size(), row.stored);
        if (row.stored == 1)
        {
            EXPECT_EQ(std::string(faces[0].picture.begin(), faces[0].picture.end()), m_picture);
            EXPECT_EQ(faces[0].record, xml);
        }
    }
}

// An ID of 255 bytes passes unchanged, while 300 bytes are cut to the first 256; an empty ID stays
// empty.
TEST_F(InportFaceDataRecordThreadTest, TheInputRecordCarriesTheLibraryIDCutAt256BytesAndTheOptionByte)
{
    const struct
    {
        std::string libraryID;
        bool option;
        std::string expected;
        unsigned char optionByte;
    } rows[] = {
        {"", false, "", 0},
        {std::string(255, 'a'), false, std::string(255, 'a'), 0},
        {std::string(300, 'b'), true, std::string(256, 'b'), 1},
    };
    int handle = 0;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.libraryID.size());
        CInportFaceDataRecordThread thread;
        Prepare(thread);
        thread.SetParams(m_loginID, row.libraryID, row.option);
        thread.start();
        ASSERT_TRUE(thread.wait(5000));
        // The simulator is not reset between rows, so the uploads get the handles 0, 1 and 2 in
        // turn.
        const std::optional<DaxoSim::Upload> upload = DaxoSim::GetUpload(handle++);
        ASSERT_TRUE(upload.has_value());
        EXPECT_EQ(upload->libraryID, row.expected);
        EXPECT_EQ(upload->option, row.optionByte);
        EXPECT_FALSE(upload->open);
    }
}

TEST_F(InportFaceDataRecordThreadTest, ACancelDuringPollingSignalsAtOnceAndTheWorkerEndsAfterIt)
{
    CInportFaceDataRecordThread thread;
    QSignalSpy stops(&thread, &CInportFaceDataRecordThread::SignalStop);
    // State 2 never finishes the upload, so the worker is still polling when the cancel comes.
    Start(thread, {2});
    // Waits for the first journaled poll; without this the cancel could land before the send and
    // take another path.
    ASSERT_TRUE(QTest::qWaitFor(
        []
        {
            for (const std::string& call : Calls())
            {
                if (call == "DAXO_GetUploadState(0)")
                {
                    return true;
                }
            }
            return false;
        },
        5000));
    thread.OnCancelThread();
    // Checked before waiting for the worker, because the true signal has to be out when
    // OnCancelThread returns.
    ASSERT_EQ(stops.size(), 1);
    EXPECT_TRUE(stops.at(0).at(0).toBool());
    ASSERT_TRUE(thread.wait(5000));

    EXPECT_THAT(Stops(stops), ElementsAre(true, false));
    EXPECT_TRUE(thread.m_bCancelled);
    EXPECT_FALSE(thread.m_bSuccess);
    EXPECT_EQ(thread.GetErrorInfo(), QString());
    const std::vector<std::string> calls = Calls();
    // The number of polls depends on timing, so only the last two calls are compared; this guards
    // the indexing.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[calls.size() - 2], "DAXO_UploadClose(0)");
    // The cancel and the worker both close. The first close uses handle 0, and the second finds
    // the handle already given up as -1.
    EXPECT_EQ(calls.back(), "DAXO_UploadClose(-1)");
    EXPECT_THAT(DaxoSim::StoredFaces(m_loginID, "1"), IsEmpty());
}

// Both flags may be true together: a late cancel does not take back a stored face, so m_bCancelled
// alone does not mean that the upload failed.
TEST_F(InportFaceDataRecordThreadTest, ACancelAfterTheDeviceReportedDoneLeavesTheSuccess)
{
    CInportFaceDataRecordThread thread;
    QSignalSpy stops(&thread, &CInportFaceDataRecordThread::SignalStop);
    Start(thread, {1});
    ASSERT_TRUE(thread.wait(5000));
    thread.OnCancelThread();
    EXPECT_THAT(Stops(stops), ElementsAre(false, true));
    EXPECT_TRUE(thread.m_bSuccess);
    EXPECT_TRUE(thread.m_bCancelled);
    EXPECT_EQ(DaxoSim::StoredFaces(m_loginID, "1").size(), 1u);
}

// A null pointer with a size and a valid pointer with size 0 both count as no picture. The SDK is
// not called, and a listener of SignalStop hears nothing, so only the thread's finish tells that
// it is over.
TEST_F(InportFaceDataRecordThreadTest, WithoutAPictureTheThreadEndsWithoutASignal)
{
    CInportFaceDataRecordThread thread;
    thread.SetParams(m_loginID, "1", false);
    thread.SetPicBuffer(nullptr, 5);
    thread.SetPicBuffer(m_picture.data(), 0);
    QSignalSpy stops(&thread, &CInportFaceDataRecordThread::SignalStop);
    thread.start();
    ASSERT_TRUE(thread.wait(5000));
    EXPECT_TRUE(stops.isEmpty());
    EXPECT_THAT(Calls(), IsEmpty());
}

// States 5 and 34 fail with an empty text, so an empty GetErrorInfo must not be read as success.
TEST_F(InportFaceDataRecordThreadTest, EndStatesHaveTheirTexts)
{
    const struct
    {
        std::vector<int> states;
        QString text;
    } rows[] = {{{10}, "No more pictures can be added."},
                {{22}, "No more pictures can be added."},
                {{5}, QString()},
                {{3}, "Upload failed."},
                {{33}, "Face close-up modeling failed."},
                {{34}, QString()}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.states.front());
        DaxoSim::SetFaceUploadStates(row.states);
        CInportFaceDataRecordThread thread;
        Prepare(thread);
        thread.start();
        ASSERT_TRUE(thread.wait(5000));
        EXPECT_FALSE(thread.m_bSuccess);
        EXPECT_EQ(thread.GetErrorInfo(), row.text);
    }
}
} // namespace
} // namespace Tessel

namespace Tessel
{
namespace
{
// A cancel that comes while the upload is still opening (here: before the worker runs) sends no face after it.
TEST_F(InportFaceDataRecordThreadTest, ACancelBeforeTheSendSendsNoFace)
{
    CInportFaceDataRecordThread thread;
    QSignalSpy stops(&thread, &CInportFaceDataRecordThread::SignalStop);
    // State 1 would mean success if it were ever polled, so a false m_bSuccess shows that the
    // cancel won.
    DaxoSim::SetFaceUploadStates({1});
    Prepare(thread);
    thread.OnCancelThread();
    thread.start();
    ASSERT_TRUE(thread.wait(5000));
    EXPECT_THAT(Stops(stops), ElementsAre(true, false));
    EXPECT_FALSE(thread.m_bSuccess);
    // The first close comes from the cancel, which has no handle yet and passes -1. The worker
    // still opens the upload, then sees the cancel and closes handle 0 without sending or polling.
    EXPECT_THAT(Calls(), ElementsAre("DAXO_UploadClose(-1)", "DAXO_UploadFile_V40(0, 39, 388)", "DAXO_UploadClose(0)"));
    EXPECT_THAT(DaxoSim::StoredFaces(m_loginID, "1"), IsEmpty());
    const std::optional<DaxoSim::Upload> upload = DaxoSim::GetUpload(0);
    ASSERT_TRUE(upload.has_value());
    EXPECT_FALSE(upload->sent);
    EXPECT_FALSE(upload->open);
}
} // namespace
} // namespace Tessel
