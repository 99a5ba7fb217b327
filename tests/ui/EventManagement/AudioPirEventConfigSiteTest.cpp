// The audio exception and PIR alarm pages against the simulated devices: the live input level that the library
// sends on a thread of its own, the per-group audio records, and the PIR entry of a camera's auxiliary alarms.

#include "tests/ui/EventManagement/FacePageSiteTest.h"

#include "ui/EventManagement/AudioEventConfig.h"
#include "ui/EventManagement/AudioShowWidget.h"
#include "ui/EventManagement/PirAlarmEventConfig.h"
#include "ui/resources/CheckedEncodeGroupModel.h"

#include "tests/support/Wait.h"
#include "tests/ui/EventManagement/ChannelNameTranslator.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/Slider.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QScopeGuard>
#include <QtCore/QTextCodec>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <functional>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Puts records straight into the simulated devices, loads a page from them, moves its widgets,
// saves, and reads back what the device keeps. The journal shows which calls were made, in what
// order and for which group. Live levels take another path: the library calls InputVolumeCallback
// on its own thread, the page emits a signal there, and the chart changes once the GUI thread
// handles its events. The callback interval and the replaced capability entries are simulator
// state that TearDown puts back for the office camera, and it destroys the pages before that.
constexpr unsigned int kRefused = 23;
// Records are filed under the read command, so the helpers place and fetch them with it, while the
// write command serves to refuse writes and to find them in the journal.
constexpr unsigned int kAudioRead = 3366;
constexpr unsigned int kAudioWrite = 3367;
constexpr unsigned int kVolume = 3370;
// The same pairing for the auxiliary alarms: KeepAux and KeptPir use the read command even after
// the page has written.
constexpr unsigned int kAuxRead = 3209;
constexpr unsigned int kAuxWrite = 3210;
constexpr const char* kOfficeAddress = "192.0.2.21";
constexpr const char* kHelpPoint = "Help Point_Car Park Help Point";
// The page's failure notice goes on with a line break and the name of the camera that failed.
constexpr const char* kAudioFailure = "Audio Exception Event Configuration Save failed! Error item:";
constexpr const char* kPirFailure = "PIR Alarm Event Configuration Save failed! Error item:";

// A record with every detection off and middling settings. The argument decides how many groups
// the page goes through, one for 64 recording channels: 0 still gives group 0, 128 gives two
// groups and 192 three.
tagDAXO_AUDIO_EXCEPTION AudioRecord(std::uint32_t maxRecordChannel)
{
    tagDAXO_AUDIO_EXCEPTION record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.dwMaxRecordChanNum = maxRecordChannel;
    record.bySensitivity = 50;
    // The chart draws this as a fraction: 50 puts the line at 0.5.
    record.byThreshold = 50;
    record.byDropSensitivity = 50;
    // All ones mark an entry that names nothing. The zeroes left by memset could be taken for
    // output 0 or channel 0.
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), 0xFFFFFFFF);
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), 0xFFFFFFFF);
    return record;
}

// Copies the object as it lies in memory, padding included. The records are therefore zeroed with
// memset before they are filled, or equal records could differ in their bytes.
template <class Record> std::vector<unsigned char> Bytes(const Record& record)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    return std::vector<unsigned char>(bytes, bytes + sizeof(record));
}

// A test's own session of the input volume: counts its callbacks, so that a test can wait for the library's
// thread to have gone round a few times.
struct Probe
{
    // Atomic, because the library's thread counts while the test's thread reads. It is initialised
    // before the constructor body opens the session, so an early callback already finds it ready.
    std::atomic<int> calls{0};
    long handle = -1;

    // The library takes a plain function, so the object comes back through the user pointer. A
    // Probe must therefore stay at its address while its session is open.
    static void Callback(unsigned int, void*, unsigned int, void* user) { ++static_cast<Probe*>(user)->calls; }

    Probe(int loginID, int channel)
    {
        tagDAXO_INPUTVOLUME_COND condition{};
        condition.dwSize = sizeof(condition);
        // The condition holds the channel in a single byte, hence the cast.
        condition.byChannel = static_cast<std::uint8_t>(channel);
        handle = DAXO_StartRemoteConfig(loginID, kVolume, &condition, sizeof(condition), Callback, this);
    }
    ~Probe()
    {
        // -1 means that no session was opened. An open one has to be stopped before calls goes
        // away, as the callback writes to it.
        if (handle != -1)
        {
            DAXO_StopRemoteConfig(handle);
        }
    }
    bool WaitRounds(int rounds)
    {
        // Counts from now on, so callbacks that came before this call do not shorten the wait.
        const int until = calls + rounds;
        return WaitFor([&] { return calls >= until; });
    }
};

// An enabled alarm with the upload bit 0x04 set, the state in which the page shows its box ticked.
// A case that needs it off or linked changes the result.
tagDAXO_IPC_PIR_ALARMCFG_EX PirRecord(const std::string& name)
{
    tagDAXO_IPC_PIR_ALARMCFG_EX record;
    std::memset(&record, 0, sizeof(record));
    // A longer name is cut at the field's end. A name that fills the field has no terminating
    // zero.
    std::memcpy(record.sAlarmName, name.data(), std::min(name.size(), sizeof(record.sAlarmName)));
    record.byAlarmEnable = 1;
    record.dwHandleType = 0x04;
    return record;
}

// An auxiliary alarm record with these entry types; the PIR record goes into every entry of type 1.
std::vector<unsigned char> AuxRecord(const std::vector<std::uint8_t>& types, const tagDAXO_IPC_PIR_ALARMCFG_EX& pir)
{
    tagDAXO_IPC_AUX_ALARMCFG record;
    std::memset(&record, 0, sizeof(record));
    DaxoRecord::SetWord(record.byData, 0, sizeof(record));
    for (std::size_t entry = 0; entry < types.size(); ++entry)
    {
        // Entry n starts at 4 + n * kEntrySize, behind the length word. With 1908 bytes an entry,
        // entry 1 has its type at 1912 and its payload at 1916. The caller may pass at most
        // kEntries types, as each is written at its own index.
        record.byData[4 + entry * tagDAXO_IPC_AUX_ALARMCFG::kEntrySize] = types[entry];
        if (types[entry] == tagDAXO_IPC_AUX_ALARMCFG::kPir)
        {
            std::memcpy(record.Payload(int(entry)), &pir, sizeof(pir));
        }
    }
    return Bytes(record);
}
} // namespace

// Both pages share one m_ui. The fixture addresses the office camera's records through m_office
// and m_channel, so the Keep and Kept helpers work only after SetUp has filled these.
class AudioPirEventConfigSiteTest : public CFacePageSiteTest
{
protected:
    void SetUp() override
    {
        CFacePageSiteTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        // A level every 20 ms rather than the device's 100: the cases wait for a few levels, and for a few
        // deliveries that must not reach a stopped page.
        DaxoSim::SetCallbackIntervalMs(kVolume, 20);
        // The rows for the client's own actions have to be in both tables before the pages are
        // built on them.
        for (CCheckTableWidgetEx* table : {m_ui.m_pTableWidgetAudioOther, m_ui.m_pTableWidget_Pir_Other})
        {
            for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"})
            {
                table->SetText(table->AddBottomLevelItem(), 0, QString::fromLatin1(text));
            }
        }
        m_pAudio = std::make_unique<CAudioEventConfig>(m_ui, &m_frame);
        m_pPir = std::make_unique<CPirAlarmEventConfig>(m_ui, &m_frame);
        // Device and channel are looked up once here and serve as the key under which the
        // simulator files the camera's records.
        m_office = DeviceOf(kOffice);
        m_channel = ChannelOf(kOffice);
        // Logins and reads made during set-up are dropped, so that a case counts its own calls.
        Journal::Clear();
    }

    void TearDown() override
    {
        // Destroying the audio page stops its volume session, which has to happen while the device
        // is still there.
        m_pAudio.reset();
        m_pPir.reset();
        // Some cases replace the office camera's capabilities; the next case must find the
        // built-in ones again.
        CravelSim::ClearDeviceEntry(kOfficeAddress, kPort);
        DaxoSim::SetCallbackIntervalMs(kVolume, 100);
        CFacePageSiteTest::TearDown();
    }

    // Places the record of one group. The page notices it at its next Load, not before.
    void KeepAudio(unsigned int group, const tagDAXO_AUDIO_EXCEPTION& record)
    {
        ASSERT_TRUE(DaxoSim::SetGroupConfig(m_office.strIPAddress, m_office.usPort, kAudioRead, m_channel, group,
                                            Bytes(record)));
    }
    // A record that is absent or of another size comes back zeroed, so a case that expects 0
    // relies on a record it placed itself.
    tagDAXO_AUDIO_EXCEPTION KeptAudio(unsigned int group) const
    {
        tagDAXO_AUDIO_EXCEPTION record;
        std::memset(&record, 0, sizeof(record));
        const auto bytes = DaxoSim::GroupConfig(m_office.strIPAddress, m_office.usPort, kAudioRead, m_channel, group);
        if (bytes && bytes->size() == sizeof(record))
        {
            std::memcpy(&record, bytes->data(), sizeof(record));
        }
        return record;
    }
    // Replaces the whole auxiliary record of the camera's channel, all entries at once.
    void KeepAux(const std::vector<unsigned char>& record)
    {
        ASSERT_TRUE(DaxoSim::SetChannelConfig(m_office.strIPAddress, m_office.usPort, kAuxRead, m_channel, record));
    }
    // The PIR entry (the first of type 1) of the camera's auxiliary record as the device keeps it.
    tagDAXO_IPC_PIR_ALARMCFG_EX KeptPir() const
    {
        tagDAXO_IPC_AUX_ALARMCFG record;
        std::memset(&record, 0, sizeof(record));
        const auto bytes = DaxoSim::ChannelConfig(m_office.strIPAddress, m_office.usPort, kAuxRead, m_channel);
        if (bytes && bytes->size() == sizeof(record))
        {
            std::memcpy(&record, bytes->data(), sizeof(record));
        }
        tagDAXO_IPC_PIR_ALARMCFG_EX pir;
        std::memset(&pir, 0, sizeof(pir));
        // Stops at the first match, as the page does: a later entry of the same type is not looked
        // at. Without a PIR entry the result stays zeroed.
        for (int entry = 0; entry < tagDAXO_IPC_AUX_ALARMCFG::kEntries; ++entry)
        {
            if (record.Type(entry) == tagDAXO_IPC_AUX_ALARMCFG::kPir)
            {
                std::memcpy(&pir, record.Payload(entry), sizeof(pir));
                break;
            }
        }
        return pir;
    }
    // The levels as the chart holds them, as fractions: level 33 is 0.33. They are copied, since
    // the chart's own history grows while events are handled.
    std::vector<float> Chart() const
    {
        const QVector<float>& history = m_ui.m_pWidgetAudioShow->GetHistory();
        return std::vector<float>(history.begin(), history.end());
    }
    // The login number opens the arguments of the journal's entries, so expected entries are built
    // from it.
    int OfficeLogin() const { return CameraNamed(kOffice)->GetUserID(); }
    // DAXO_SetDVRConfig calls of a command, "<login>, <command>, <channel>...".
    static int DVRWrites(unsigned int command)
    {
        int writes = 0;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            // Adds 1 for a match and 0 otherwise. The separators on both sides keep the number
            // from matching within a longer one.
            writes += entry.name == "DAXO_SetDVRConfig" &&
                      entry.args.find(", " + std::to_string(command) + ", ") != std::string::npos;
        }
        return writes;
    }
    static int Calls(const char* name)
    {
        int calls = 0;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            calls += entry.name == name;
        }
        return calls;
    }
    // Picks targets and one kind of setting in the copy dialog and confirms it. The devices are
    // not written here: the targets receive their part with the page's next OnBtnSave.
    void CopyTo(CBaseEventConfig& page, const std::vector<std::string>& targets, const char* choice)
    {
        std::vector<unsigned int> ids;
        // The names are turned into IDs before the dialog opens, so an unknown camera shows up
        // here and not inside the dialog.
        for (const std::string& name : targets)
        {
            ids.push_back(CameraID(name));
        }
        // The dialog runs inside OnCopyto, so both the action and the answer are queued first. The
        // lambda holds the IDs by value, since it runs later than the line that makes it.
        OxelGUIToolkitSim::PushAction(
            [ids, choice](QDialog& dialog)
            {
                auto* cameras = dialog.findChild<CCheckedEncodeGroupModel*>();
                ASSERT_NE(cameras, nullptr);
                cameras->SetCheckedCameras(ids);
                // All six boxes are set explicitly, so whatever the dialog ticks by default, the
                // chosen one alone remains on.
                for (const char* name : {"m_pCheckBoxEnable", "m_pCheckBoxArmSchedule", "m_pCheckBoxArmRegions",
                                         "m_pCheckBoxSensitivity", "m_pCheckBoxLocalLinkage", "m_pCheckBoxLinkCamera"})
                {
                    auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
                    ASSERT_NE(box, nullptr) << name;
                    box->setChecked(std::strcmp(name, choice) == 0);
                }
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        page.OnCopyto();
    }

    // Pointers, so that a case can destroy a page and build it anew, and so that TearDown decides
    // when the pages end.
    std::unique_ptr<CAudioEventConfig> m_pAudio;
    std::unique_ptr<CPirAlarmEventConfig> m_pPir;
    AbstractNorvDeviceStruct m_office;
    int m_channel = -1;
};

TEST_F(AudioPirEventConfigSiteTest, LevelsFromTheLibraryThreadReachTheChartInOrderAndTwoLoadsLeaveOneSession)
{
    KeepAudio(0, AudioRecord(0));
    // Rising steps of 11, so that each level tells which one must have come before it and a lost
    // or swapped one shows.
    DaxoSim::SetCallbackLevels(kVolume, {11, 22, 33, 44, 55});
    // Atomic, because the connection below writes it on the library's thread.
    std::atomic<bool> onGuiThread{false};
    const QThread* gui = QThread::currentThread();
    // A direct connection runs the lambda on the thread that emits. An automatic one would move it
    // to the page's thread and the check would prove nothing.
    QObject::connect(
        m_pAudio.get(), &CAudioEventConfig::SignalRecvAudioVolume, m_pAudio.get(),
        [&onGuiThread, gui](int) { onGuiThread = onGuiThread || QThread::currentThread() == gui; },
        Qt::DirectConnection);

    const unsigned int id = CameraID(kOffice);
    ASSERT_TRUE(m_pAudio->Load(id));
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(kVolume), 1);
    // Loading the same camera again has to stop the first session before it leaves its own: two
    // starts, one stop, one session open.
    ASSERT_TRUE(m_pAudio->Load(id));
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(kVolume), 1);
    const std::string start = std::to_string(OfficeLogin()) + ", 3370, " + std::to_string(m_channel) + ", 68";
    EXPECT_EQ(Calls("DAXO_StartRemoteConfig"), 2);
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "DAXO_StartRemoteConfig")
        {
            EXPECT_EQ(entry.args, start);
        }
    }
    EXPECT_EQ(Calls("DAXO_StopRemoteConfig"), 1);

    // Seven levels are more than one round of five, so the step from 55 back to 11 is seen as
    // well.
    ASSERT_TRUE(WaitFor([this] { return Chart().size() >= 7; }));
    const std::vector<float> chart = Chart();
    for (std::size_t at = 1; at < chart.size(); ++at)
    {
        // Fractions go back to whole levels with rounding, as 0.33 times 100 may come out just
        // under 33 and would be cut to 32.
        const int previous = int(chart[at - 1] * 100.0F + 0.5F);
        const int next = int(chart[at] * 100.0F + 0.5F);
        // After 55 the levels start over at 11; otherwise each is 11 more than the one before.
        EXPECT_EQ(next, previous == 55 ? 11 : previous + 11) << at;
    }
    EXPECT_FALSE(onGuiThread) << "the signal is emitted on the library's thread";
    EXPECT_EQ(m_ui.m_pWidgetAudioShow->GetThreshold(), 0.5F);
}

TEST_F(AudioPirEventConfigSiteTest, ClearTheDestructorAndANewLoadStopTheSessionAndNoLevelArrivesAfterwards)
{
    KeepAudio(0, AudioRecord(0));
    // Three ways to leave a running session. The second loads a camera without the event: that
    // load has to stop the old session although it opens none.
    const std::vector<std::pair<const char*, std::function<void()>>> stops = {
        {"Clear", [this] { m_pAudio->Clear(); }},
        {"a new load of a camera without the event", [this] { m_pAudio->Load(CameraID(kEntrance)); }},
        {"the destructor", [this] { m_pAudio.reset(); }},
    };
    for (const auto& [name, stop] : stops)
    {
        SCOPED_TRACE(name);
        // The destructor case leaves no page behind, so a new one is made when needed and the
        // cases may stand in any order.
        if (m_pAudio == nullptr)
        {
            m_pAudio = std::make_unique<CAudioEventConfig>(m_ui, &m_frame);
        }
        // 40 before the stop and 90 after it: a level that still came through would be plain to
        // see in the chart.
        DaxoSim::SetCallbackLevels(kVolume, {40});
        ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
        ASSERT_TRUE(WaitFor([this] { return !Chart().empty(); }));
        stop();
        EXPECT_EQ(DaxoSim::OpenCallbackSessions(kVolume), 0);
        // Levels already queued for the GUI thread are handled before the snapshot, so a later
        // difference can only come from a new delivery.
        QCoreApplication::processEvents();
        const std::vector<float> before = Chart();
        DaxoSim::SetCallbackLevels(kVolume, {90});
        // A session of the test's own on the same channel. Three more rounds of it prove that the
        // library's thread was delivering while the page had no session.
        Probe probe(OfficeLogin(), m_channel);
        ASSERT_NE(probe.handle, -1);
        ASSERT_TRUE(probe.WaitRounds(3));
        // Levels reach the chart through the event loop, so without this a late one would go
        // unnoticed.
        QCoreApplication::processEvents();
        // The chart belongs to m_ui and not to the page, so it can be read even after the
        // destructor case.
        EXPECT_EQ(Chart(), before);
    }
}

TEST_F(AudioPirEventConfigSiteTest, ACallbackTakesAtMostFourBytesOfItsBuffer)
{
    struct Case
    {
        std::vector<unsigned char> buffer;
        int volume;
    };
    // The bytes are read lowest first: 01 01 is 1 + 256 = 257. Of eight bytes the first four
    // count, so 21 00 00 00 gives 33 and the rest is ignored. An empty buffer gives 0.
    const std::vector<Case> cases = {
        {{0x2A}, 42},
        {{0x01, 0x01}, 257},
        {{0x10, 0x00, 0x00, 0x00}, 16},
        {{0x21, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, 33},
        {{}, 0},
    };
    QSignalSpy spy(m_pAudio.get(), &CAudioEventConfig::SignalRecvAudioVolume);
    for (const Case& each : cases)
    {
        // A copy, because the callback takes a buffer it could write to and the cases are
        // constant.
        std::vector<unsigned char> buffer = each.buffer;
        InputVolumeCallback(2, buffer.data(), unsigned(buffer.size()), m_pAudio.get());
        // The callback is called on this thread, so the signal has been recorded by the time it
        // returns.
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy.takeFirst().at(0).toInt(), each.volume) << each.buffer.size() << " bytes";
    }
    unsigned char level = 7;
    // Without a page behind the user pointer the callback has to return without using it; getting
    // past this line is the check.
    InputVolumeCallback(2, &level, 1, nullptr);

    // The same through the library's thread: a long buffer gives its first four bytes, then the levels go on.
    KeepAudio(0, AudioRecord(0));
    // The regular level is 0, which sets it apart from the two injected buffers.
    DaxoSim::SetCallbackLevels(kVolume, {0});
    DaxoSim::InjectCallbackBuffer(kVolume, {0x21, 0x00, 0x00, 0x00, 0x7F, 0x7F, 0x7F, 0x7F});
    DaxoSim::InjectCallbackBuffer(kVolume, {0x05});
    ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
    ASSERT_TRUE(WaitFor([this] { return Chart().size() >= 3; }));
    const std::vector<float> chart = Chart();
    // The injected buffers come first and in order, 0x21 as 0.33 and 0x05 as 0.05; then the
    // regular level 0 follows.
    EXPECT_THAT(std::vector<float>(chart.begin(), chart.begin() + 3), ElementsAre(0.33F, 0.05F, 0.0F));
}

TEST_F(AudioPirEventConfigSiteTest, ASaveOpensTheSessionThatTheLoadCouldNotOpen)
{
    KeepAudio(0, AudioRecord(0));
    DaxoSim::FailRemoteCommand(kVolume, kRefused);
    // Page 4 of the stack is the audio page and page 2 the PIR page. The cases that save through
    // OnBtnSave bring their page to the front first.
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(4);
    // The refused session does not fail the load: the record was read, so the page can be edited
    // and only the live levels are missing.
    ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(kVolume), 0);
    EXPECT_TRUE(m_ui.m_pcheckBox_Audio->isEnabled());

    DaxoSim::SucceedRemoteCommand(kVolume);
    // A change is needed, as this case has to go through a real write.
    m_ui.m_pcheckBox_Audio->setChecked(true);
    m_pAudio->OnBtnSave();
    EXPECT_THAT(Notices(), ElementsAre("Save successful."));
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(kVolume), 1);
    EXPECT_EQ(KeptAudio(0).byEnableAudioInException, 1);
    EXPECT_TRUE(WaitFor([this] { return !Chart().empty(); }));
}

TEST_F(AudioPirEventConfigSiteTest, ADeviceRefusingGroupOneOfThreeGetsGroupZeroOnlyAndTheCameraFails)
{
    // 192 recording channels: three groups.
    for (unsigned int group = 0; group < 3; ++group)
    {
        // Each group's record states the same total of 192 channels.
        KeepAudio(group, AudioRecord(192));
    }
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(4);
    ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
    // The journal gives a write as login, command, channel and group; the group's number is added
    // at the comparison.
    const std::string head = std::to_string(OfficeLogin()) + ", 3367, " + std::to_string(m_channel) + ", ";
    // Only the write of group 1 is refused. The reads go through, so the load above and the page's
    // state are normal.
    ASSERT_TRUE(DaxoSim::SetGroupStatus(m_office.strIPAddress, m_office.usPort, kAudioWrite, m_channel, 1, kRefused));
    Journal::Clear();
    m_ui.m_pcheckBox_Audio->setChecked(true);
    m_pAudio->OnBtnSave();

    // Group 1 is tried and refused, and group 2 is not tried any more.
    EXPECT_THAT(Conditions("DAXO_SetDeviceConfig", kAudioWrite), ElementsAre(head + "0", head + "1"));
    EXPECT_THAT(Notices(), ElementsAre(std::string(kAudioFailure) + "\n" + kOffice));
    // Nothing is rolled back: group 0 keeps the new value while group 2 still has the old one.
    EXPECT_EQ(KeptAudio(0).byEnableAudioInException, 1);
    EXPECT_EQ(KeptAudio(2).byEnableAudioInException, 0);
    // A save that failed partway leaves the page changed, so the operator's edit is still there to
    // be saved again.
    EXPECT_TRUE(m_pAudio->IsChanged());
}

TEST_F(AudioPirEventConfigSiteTest, ARefusedReadOfOneGroupLeavesThePageDisabledWithoutSessionAndWritesNothing)
{
    // 128 channels make two groups, 0 and 1, and the read of the second is refused.
    KeepAudio(0, AudioRecord(128));
    ASSERT_TRUE(DaxoSim::SetGroupStatus(m_office.strIPAddress, m_office.usPort, kAudioRead, m_channel, 1, kRefused));
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(4);
    // Queued for the error dialog that the refused read raises inside Load.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_FALSE(m_pAudio->Load(CameraID(kOffice)));
    EXPECT_FALSE(m_ui.m_pcheckBox_Audio->isEnabled());
    // A user switch updates every page: the page stays locked.
    m_pAudio->Update();
    EXPECT_FALSE(m_ui.m_pcheckBox_Audio->isEnabled());
    EXPECT_FALSE(m_pAudio->IsChanged());
    // No volume session may run for a page that has no complete record.
    EXPECT_EQ(DaxoSim::OpenCallbackSessions(kVolume), 0);

    Journal::Clear();
    // Both ways into a save are tried, the button's slot and Save itself. Neither may write
    // records that were read in part.
    m_pAudio->OnBtnSave();
    m_pAudio->Save();
    EXPECT_THAT(Conditions("DAXO_SetDeviceConfig", kAudioWrite), IsEmpty());
}

TEST_F(AudioPirEventConfigSiteTest, ACameraRemovedWithItsGroupIsForgottenByBothPages)
{
    KeepAudio(0, AudioRecord(0));
    const unsigned int id = CameraID(kOffice);
    Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
    int groupRow = -1;
    for (int row = 0; row < cameras->rowCount() && groupRow == -1; ++row)
    {
        const QModelIndex group = cameras->index(row, 0);
        for (int child = 0; child < cameras->rowCount(group); ++child)
        {
            // Role 676 holds the camera's ID. The row found is kept while the loop runs through
            // the group's other cameras.
            groupRow = cameras->index(child, 0, group).data(676).toUInt() == id ? row : groupRow;
        }
    }
    ASSERT_NE(groupRow, -1);
    ASSERT_TRUE(m_pAudio->Load(id));
    ASSERT_TRUE(m_pPir->Load(id));
    // Both pages get an unsaved edit. The demo's PIR alarm is on, so clearing its box is a change.
    m_ui.m_pcheckBox_Audio->setChecked(true);
    m_ui.m_pcheckBox_PIRAlarm->setChecked(false);
    ASSERT_TRUE(m_pAudio->IsChanged());
    ASSERT_TRUE(m_pPir->IsChanged());
    // Another group's row first: the range still takes the camera's group.
    m_pAudio->OnRowsAboutToBeRemoved(QModelIndex(), groupRow == 0 ? 0 : groupRow - 1, groupRow);
    // An invalid parent means top-level rows, which are the groups. The slot is called by hand, so
    // the rows are still in the model, as they are when a model announces a removal. If the
    // camera's group is row 0 the range is 0 to 0.
    m_pPir->OnRowsAboutToBeRemoved(QModelIndex(), groupRow == 0 ? 0 : groupRow - 1, groupRow);
    EXPECT_FALSE(m_pAudio->IsChanged());
    EXPECT_FALSE(m_pPir->IsChanged());
    // With no camera held there is nothing to save, so Save reports false and the edits are gone
    // with the camera.
    EXPECT_FALSE(m_pAudio->Save());
    EXPECT_FALSE(m_pPir->Save());
}

TEST_F(AudioPirEventConfigSiteTest, TheThresholdLineFollowsTheSliderOnlyOverAThresholdMaximum)
{
    KeepAudio(0, AudioRecord(0));
    struct Case
    {
        const char* entry; // null: the fixed camera's own
        float line;
    };
    // The second entry has no threshold range, so the slider must leave the line alone. It comes
    // last, because a replaced entry stays until TearDown.
    const std::vector<Case> cases = {
        {nullptr, 0.3F},
        {R"({"events": {"audioException": {"sensitivity": [1, 100], "steepRise": true, "segments": 8}}})", 0.5F},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.entry != nullptr ? each.entry : "fixed camera");
        if (each.entry != nullptr)
        {
            ASSERT_TRUE(CravelSim::SetDeviceEntry(kOfficeAddress, kPort, each.entry));
        }
        ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
        // Puts the line at a known place, so that the second case can show it did not move.
        m_ui.m_pWidgetAudioShow->SetThreshold(0.5F);
        // A slider sends no signal when it is set to the value it already has. It is first moved
        // off 30, so that the next line is a real change.
        m_ui.m_pHSliderAudioThr->setValue(m_ui.m_pHSliderAudioThr->value() == 30 ? 31 : 30);
        m_ui.m_pHSliderAudioThr->setValue(30);
        EXPECT_FLOAT_EQ(m_ui.m_pWidgetAudioShow->GetThreshold(), each.line);
    }
}

TEST_F(AudioPirEventConfigSiteTest, TheSteepRiseByteWithoutTheUploadBitStaysOnThroughASaveOfTheOtherBox)
{
    tagDAXO_AUDIO_EXCEPTION record = AudioRecord(0);
    // Steep rise is on in the device, but the record lacks the upload bit 0x04, which the page
    // needs as well to show the box ticked.
    record.byEnable = 1;
    record.dwHandleType = 0;
    KeepAudio(0, record);
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(4);
    ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
    EXPECT_FALSE(m_ui.m_pcheckBoxAudioAbn->isChecked());
    // The unticked box differs from the byte on the device, yet loading must not count as an edit.
    EXPECT_FALSE(m_pAudio->IsChanged());

    // Only the other box is edited. Its save sets the upload bit for the whole record, and the
    // steep rise byte, which nobody touched, has to stay 1.
    m_ui.m_pcheckBox_Audio->setChecked(true);
    m_pAudio->OnBtnSave();
    const tagDAXO_AUDIO_EXCEPTION kept = KeptAudio(0);
    EXPECT_EQ(kept.byEnableAudioInException, 1);
    EXPECT_EQ(kept.byEnable, 1);
    EXPECT_EQ(kept.dwHandleType & 0x04, 0x04U);
}

TEST_F(AudioPirEventConfigSiteTest, ABoxCheckedInAFailedSaveAndUncheckedAgainLeavesTheDetectionOff)
{
    for (QCheckBox* box : {m_ui.m_pcheckBox_Audio, m_ui.m_pcheckBoxAudioAbn})
    {
        SCOPED_TRACE(box->objectName().toStdString());
        // Each round starts from a record with both detections off, whatever the round before
        // left.
        KeepAudio(0, AudioRecord(0));
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(4);
        ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
        ASSERT_FALSE(box->isChecked());

        // Refuses the write of group 0, the one group of this record, so that nothing of the first
        // save reaches the device.
        ASSERT_TRUE(
            DaxoSim::SetGroupStatus(m_office.strIPAddress, m_office.usPort, kAudioWrite, m_channel, 0, kRefused));
        box->setChecked(true);
        m_pAudio->OnBtnSave();
        // Fatal, because back() may not be called on an empty vector. The notices of both rounds
        // add up, so the last one is compared.
        ASSERT_FALSE(Notices().empty());
        EXPECT_EQ(Notices().back(), std::string(kAudioFailure) + "\n" + kOffice);
        // Status 0 lifts the refusal, so a write made below would be stored.
        ASSERT_TRUE(DaxoSim::SetGroupStatus(m_office.strIPAddress, m_office.usPort, kAudioWrite, m_channel, 0, 0));

        box->setChecked(false);
        // The page compares with what the device keeps and not with what the failed save tried to
        // write, so unticking the box ends the change.
        EXPECT_FALSE(m_pAudio->IsChanged());
        m_pAudio->OnBtnSave();
        const tagDAXO_AUDIO_EXCEPTION kept = KeptAudio(0);
        EXPECT_EQ(kept.byEnableAudioInException, 0);
        EXPECT_EQ(kept.byEnable, 0);
        // The upload bit belongs to the detections; it may not stay behind from the failed
        // attempt.
        EXPECT_EQ(kept.dwHandleType & 0x04, 0U);
    }
}

TEST_F(AudioPirEventConfigSiteTest, TheSettingsFollowTheThreeBoxesAndTheDropSliderItsOwnBox)
{
    KeepAudio(0, AudioRecord(0));
    ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
    // The enabled state of a child covers its parents too, so through this button the cases see
    // whether the whole settings frame is enabled.
    ASSERT_EQ(m_ui.m_pBtnTemplate_Audio->parentWidget(), m_ui.m_pFrameContainer_Audio);
    struct Case
    {
        bool enable, rise, drop;
        bool settings, riseSliders, dropSlider;
    };
    // Any one of the three boxes opens the common settings. The sensitivity and threshold sliders
    // follow the steep rise box alone, and the drop slider follows the drop box alone.
    const std::vector<Case> cases = {
        {false, false, false, false, false, false}, {true, false, false, true, false, false},
        {false, true, false, true, true, false},    {false, false, true, true, false, true},
        {true, true, true, true, true, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.enable << each.rise << each.drop);
        m_ui.m_pcheckBox_Audio->setChecked(each.enable);
        m_ui.m_pcheckBoxAudioAbn->setChecked(each.rise);
        m_ui.m_pcheckBoxAudioAbnDrop->setChecked(each.drop);
        EXPECT_EQ(m_ui.m_pBtnTemplate_Audio->isEnabled(), each.settings);
        EXPECT_EQ(m_ui.m_pTableWidgetAudioOther->isEnabled(), each.settings);
        // The boxes themselves stay enabled in every combination, or a detection could not be
        // switched on again.
        EXPECT_TRUE(m_ui.m_pcheckBoxAudioAbn->isEnabled());
        EXPECT_TRUE(m_ui.m_pcheckBoxAudioAbnDrop->isEnabled());
        for (QWidget* widget : std::vector<QWidget*>{m_ui.m_plabelAudioSen, m_ui.m_pHSliderAudioSen,
                                                     m_ui.m_plabelAudioThr, m_ui.m_pHSliderAudioThr})
        {
            EXPECT_EQ(widget->isEnabled(), each.riseSliders) << widget->objectName().toStdString();
        }
        EXPECT_EQ(m_ui.m_pHSliderAudioSenDrop->isEnabled(), each.dropSlider);
        EXPECT_EQ(m_ui.m_plabelDropSen->isEnabled(), each.dropSlider);
    }

    // A page that may not be configured keeps every box and setting locked, whatever the boxes show.
    m_pAudio->SetConfigable(false);
    for (QWidget* widget : std::vector<QWidget*>{m_ui.m_pcheckBox_Audio, m_ui.m_pcheckBoxAudioAbn,
                                                 m_ui.m_pcheckBoxAudioAbnDrop, m_ui.m_pBtnTemplate_Audio,
                                                 m_ui.m_pHSliderAudioSen, m_ui.m_pHSliderAudioSenDrop})
    {
        EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
    }
}

TEST_F(AudioPirEventConfigSiteTest, ADropBoxCheckedForOneCameraDoesNotUnlockTheSettingsOfACameraWithoutSteepDrop)
{
    tagDAXO_AUDIO_EXCEPTION dropping = AudioRecord(0);
    // The first load leaves the drop box ticked and the settings open, which is the state that
    // must not carry over.
    dropping.byDropEnable = 1;
    KeepAudio(0, dropping);
    ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
    ASSERT_TRUE(m_ui.m_pcheckBoxAudioAbnDrop->isChecked());
    ASSERT_TRUE(m_ui.m_pBtnTemplate_Audio->isEnabled());

    KeepAudio(0, AudioRecord(0));
    // These capabilities have a threshold but no steep drop, so the drop box has no place on the
    // page.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kOfficeAddress, kPort,
                                          R"({"events": {"audioException": {"threshold": [0, 100], "segments": 8}}})"));
    ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
    EXPECT_TRUE(m_ui.m_pcheckBoxAudioAbnDrop->isHidden());
    // Hiding the box is not enough: a hidden box that stayed ticked would still keep the settings
    // open.
    EXPECT_FALSE(m_ui.m_pcheckBoxAudioAbnDrop->isChecked());
    EXPECT_FALSE(m_ui.m_pBtnTemplate_Audio->isEnabled());
    EXPECT_FALSE(m_ui.m_pTableWidgetAudioOther->isEnabled());
}

TEST_F(AudioPirEventConfigSiteTest, ACopyOverlaysOnlyTheChosenBytesOnTheTargetsFirstGroup)
{
    const AbstractNorvDeviceStruct help = DeviceOf(kHelpPoint);
    const int helpChannel = ChannelOf(kHelpPoint);
    // The target's own record differs from the source in the fields that matter, so a byte copied
    // by mistake, or one wrongly left alone, shows in the comparison.
    tagDAXO_AUDIO_EXCEPTION own = AudioRecord(0);
    own.byEnable = 1;
    own.dwHandleType = 0x08;
    own.bySensitivity = 77;
    own.byDropSensitivity = 66;
    own.struAlarmSched[5] = 12;
    own.dwRelAlarmOut[0] = 2;
    tagDAXO_AUDIO_EXCEPTION source = AudioRecord(0);
    source.bySensitivity = 20;
    source.byDropEnable = 1;
    source.byDropSensitivity = 30;

    struct Case
    {
        const char* choice;
        std::function<void(tagDAXO_AUDIO_EXCEPTION&)> expect;
    };
    const std::vector<Case> cases = {
        {"m_pCheckBoxEnable",
         [](tagDAXO_AUDIO_EXCEPTION& record)
         {
             // The page is saved with its first box ticked and steep rise off, and both come over.
             // The upload bit is added to the target's 0x08 and does not replace it. The source's
             // byDropEnable is not expected with this choice.
             record.byEnableAudioInException = 1;
             record.byEnable = 0;
             record.dwHandleType |= 0x04;
         }},
        {"m_pCheckBoxSensitivity",
         [&source](tagDAXO_AUDIO_EXCEPTION& record)
         {
             // The sensitivity choice takes two stretches of the record, bytes 8 to 67 and 888 to
             // 895. What lies between and around them stays the target's own.
             std::memcpy(reinterpret_cast<unsigned char*>(&record) + 8,
                         reinterpret_cast<const unsigned char*>(&source) + 8, 60);
             std::memcpy(reinterpret_cast<unsigned char*>(&record) + 888,
                         reinterpret_cast<const unsigned char*>(&source) + 888, 8);
         }},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.choice);
        KeepAudio(0, source);
        // The target is put back in each round, so that the second choice is not judged on what
        // the first one wrote.
        ASSERT_TRUE(DaxoSim::SetGroupConfig(help.strIPAddress, help.usPort, kAudioRead, helpChannel, 0, Bytes(own)));
        m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(4);
        ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
        m_ui.m_pcheckBox_Audio->setChecked(true);
        CopyTo(*m_pAudio, {kHelpPoint}, each.choice);
        // Clears the dialogs of the copy, so that the notices below are those of the save alone.
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        m_pAudio->OnBtnSave();

        EXPECT_THAT(Notices(), ElementsAre("Save successful."));
        const std::string head = std::to_string(CameraNamed(kHelpPoint)->GetUserID()) + ", 3367, " +
                                 std::to_string(helpChannel) + ", ";
        std::vector<std::string> helpWrites;
        for (const std::string& condition : Conditions("DAXO_SetDeviceConfig", kAudioWrite))
        {
            // True if the condition begins with the target's login, command and channel. The save
            // also writes the current camera, whose conditions are left out here.
            if (condition.rfind(head, 0) == 0)
            {
                helpWrites.push_back(condition);
            }
        }
        // The target's record covers one group, so one write is expected for it.
        EXPECT_THAT(helpWrites, ElementsAre(head + "0"));
        tagDAXO_AUDIO_EXCEPTION expected = own;
        each.expect(expected);
        const auto kept = DaxoSim::GroupConfig(help.strIPAddress, help.usPort, kAudioRead, helpChannel, 0);
        ASSERT_TRUE(kept.has_value());
        // Compares the entire record, so the target's schedule, output and other settings are
        // proved untouched as well.
        EXPECT_EQ(*kept, Bytes(expected));
    }
}

TEST_F(AudioPirEventConfigSiteTest, WithTheDropBoxButNoDropSensitivityTogglingTheBoxChangesNothing)
{
    KeepAudio(0, AudioRecord(0));
    // Steep drop is offered, but without a drop sensitivity: the page shows the box and hides its
    // slider.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kOfficeAddress, kPort,
                                          R"({"events": {"audioException": {"threshold": [0, 100],
                                             "steepDrop": true, "segments": 8}}})"));
    ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
    EXPECT_FALSE(m_ui.m_pcheckBoxAudioAbnDrop->isHidden());
    EXPECT_TRUE(m_ui.m_pHSliderAudioSenDrop->isHidden());
    // Flips the box from whatever it shows, so the step does not depend on the loaded value.
    m_ui.m_pcheckBoxAudioAbnDrop->setChecked(!m_ui.m_pcheckBoxAudioAbnDrop->isChecked());
    EXPECT_FALSE(m_pAudio->IsChanged());
}

// Device bytes outside the sliders' ranges (1 to 100, 0 to 100, 1 to 100) are taken as read: the page shows no
// change, a save of another setting writes them back unchanged, and a slider moved and put back is no change.
TEST_F(AudioPirEventConfigSiteTest, SliderBytesOutsideTheCapabilitysRangesAreKeptUntilASliderIsMoved)
{
    tagDAXO_AUDIO_EXCEPTION record = AudioRecord(0);
    // A slider clamps to its range, so it cannot show these bytes: 0 appears as 1, and 180 and 255
    // as 100.
    record.bySensitivity = 0;
    record.byThreshold = 180;
    record.byDropSensitivity = 255;
    KeepAudio(0, record);
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(4);
    ASSERT_TRUE(m_pAudio->Load(CameraID(kOffice)));
    // Comparing a slider with the raw byte would report a change straight after the load, such as
    // 100 against 180.
    EXPECT_FALSE(m_pAudio->IsChanged());

    struct Case
    {
        QSlider* slider;
        std::uint8_t tagDAXO_AUDIO_EXCEPTION::*byte;
    };
    const Case cases[] = {
        {m_ui.m_pHSliderAudioSen, &tagDAXO_AUDIO_EXCEPTION::bySensitivity},
        {m_ui.m_pHSliderAudioThr, &tagDAXO_AUDIO_EXCEPTION::byThreshold},
        {m_ui.m_pHSliderAudioSenDrop, &tagDAXO_AUDIO_EXCEPTION::byDropSensitivity},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.slider->objectName().toStdString());
        // The value shown and not the byte is what the slider can return to; at that value the
        // device's byte counts as unchanged.
        const int shown = each.slider->value();
        each.slider->setValue(30);
        EXPECT_TRUE(m_pAudio->IsChanged());
        each.slider->setValue(shown);
        EXPECT_FALSE(m_pAudio->IsChanged());
    }

    // An edit elsewhere forces a write of the whole record, which must not carry the clamped
    // values of the sliders.
    m_ui.m_pcheckBox_Audio->setChecked(true);
    ASSERT_TRUE(m_pAudio->IsChanged());
    m_pAudio->OnBtnSave();
    tagDAXO_AUDIO_EXCEPTION kept = KeptAudio(0);
    EXPECT_EQ(kept.byEnableAudioInException, 1);
    EXPECT_EQ(kept.bySensitivity, 0);
    EXPECT_EQ(kept.byThreshold, 180);
    EXPECT_EQ(kept.byDropSensitivity, 255);
    // The bytes outside the ranges are still there after the save, and they again count as no
    // change.
    EXPECT_FALSE(m_pAudio->IsChanged());

    // A moved slider writes its own value; the others keep the device's bytes.
    m_ui.m_pHSliderAudioThr->setValue(40);
    m_pAudio->OnBtnSave();
    kept = KeptAudio(0);
    EXPECT_EQ(kept.bySensitivity, 0);
    EXPECT_EQ(kept.byThreshold, 40);
    EXPECT_EQ(kept.byDropSensitivity, 255);
}
// PIR.

TEST_F(AudioPirEventConfigSiteTest, TheFirstPirEntryOfTheAuxiliaryRecordIsShownWithItsGbkName)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    // codecForName gives null for a codec that Qt does not have here; the encoding below would
    // then read through a null pointer.
    ASSERT_NE(gbk, nullptr) << "the GBK codec exists on this platform";
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(2);
    // The demo camera's own record.
    ASSERT_TRUE(m_pPir->Load(CameraID(kOffice)));
    EXPECT_EQ(m_ui.m_pEdit_Pir_Name->text(), QString::fromUtf8("PIR 前门"));
    EXPECT_TRUE(m_ui.m_pcheckBox_PIRAlarm->isChecked());
    EXPECT_FALSE(m_ui.m_pcomboBox_PIRSchedule->isHidden());

    const QByteArray name = gbk->fromUnicode(QString::fromUtf8("后门"));
    // The types put the PIR record at entries 3 and 4, behind three entries of other types. The
    // page has to search by type and cannot count on a fixed place.
    KeepAux(AuxRecord({2, 3, 2, 1, 1}, PirRecord(name.toStdString())));
    ASSERT_TRUE(m_pPir->Load(CameraID(kOffice)));
    EXPECT_EQ(m_ui.m_pEdit_Pir_Name->text(), QString::fromUtf8("后门"));
}

TEST_F(AudioPirEventConfigSiteTest, TheNameIsStoredAsWholeGbkCharactersAndABlankOnlyChangeKeepsTheBytes)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    const std::string door = gbk->fromUnicode(QString::fromUtf8("门")).toStdString();
    // The cases below count on two bytes for this character.
    ASSERT_EQ(door.size(), 2U);
    struct Case
    {
        std::string stored;
        QString typed;
        std::string expected; // zero-filled to 32 bytes
    };
    const std::string thirtyOne(31, 'a');
    // In the first case the typed text, trimmed, equals the name up to its zero, so all seven
    // bytes stay, "XY" included. The length 7 is given because a plain literal would end at that
    // zero. 31 letters and a two-byte character need 33 bytes, so the character is dropped whole;
    // 30 letters and the character fill the 32 exactly.
    const std::vector<Case> cases = {
        {std::string("Door\0XY", 7), QStringLiteral("  Door "), std::string("Door\0XY", 7)},
        {"Door", QString::fromUtf8("门"), door},
        {"Door", QString::fromStdString(thirtyOne) + QString::fromUtf8("门"), thirtyOne},
        {"Door", QString::fromStdString(std::string(30, 'a')) + QString::fromUtf8("门"), std::string(30, 'a') + door},
    };
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(2);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.typed.toStdString());
        KeepAux(AuxRecord({1}, PirRecord(each.stored)));
        ASSERT_TRUE(m_pPir->Load(CameraID(kOffice)));
        m_ui.m_pEdit_Pir_Name->setText(each.typed);
        // Something else to save, so that a name left alone is written too.
        m_ui.m_pcheckBox_PIRAlarm->setChecked(false);
        // Drops the notices of earlier rounds, so that exactly one is expected below.
        OxelGUIToolkitSim::Reset();
        m_pPir->OnBtnSave();
        ASSERT_THAT(Notices(), ElementsAre("Save successful."));
        std::string expected = each.expected;
        // The rest of the field has to be zeroes, so no tail of the longer name may be left
        // behind.
        expected.resize(32, '\0');
        const tagDAXO_IPC_PIR_ALARMCFG_EX kept = KeptPir();
        // Compares all 32 bytes with a given length, since a full field has no terminating zero
        // and a short one is to be checked beyond it.
        EXPECT_EQ(std::string(kept.sAlarmName, 32), expected);
        EXPECT_EQ(kept.byAlarmEnable, 0);
    }
}

TEST_F(AudioPirEventConfigSiteTest, OutputsAndChannelsAreFlagBytesAndChannelRowsFrom64AreNeverStored)
{
    // Two local outputs, IP channels; IP alarm outputs 0 and 2 assigned; IP channels from number 64.
    std::vector<unsigned char> device(sizeof(DAXO_DEVICECFG_V40), 0);
    device[124] = 1;
    device[125] = 1;
    device[117] = 2;
    device[131] = 2;
    // Channel -1 addresses a record of the device as a whole, not of one channel.
    ASSERT_TRUE(DaxoSim::SetChannelConfig(m_office.strIPAddress, m_office.usPort, 1100, -1, device));
    std::vector<unsigned char> local(sizeof(DAXO_ALARMOUTCFG_V30), 0);
    DaxoRecord::SetWord(local.data(), 0, sizeof(DAXO_ALARMOUTCFG_V30));
    // Each local output has a record of its own, with its length in the first word.
    for (int output : {0, 1})
    {
        ASSERT_TRUE(DaxoSim::SetChannelConfig(m_office.strIPAddress, m_office.usPort, 1026, output, local));
    }
    std::vector<unsigned char> ipOutputs(sizeof(DAXO_IPALARMOUTCFG), 0);
    ipOutputs[4] = 1;
    // Entries of 20 bytes follow the length word, so this is entry 2. Entry 1 stays zero and
    // therefore unassigned.
    ipOutputs[4 + 2 * 20] = 1;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(m_office.strIPAddress, m_office.usPort, 1052, 0, ipOutputs));
    std::vector<unsigned char> ip(sizeof(tagDAXO_IPPARACFG_V40), 0);
    DaxoRecord::SetWord(ip.data(), 0, sizeof(tagDAXO_IPPARACFG_V40));
    DaxoRecord::SetWord(ip.data(), 4, 1);
    // The first IP channel has the number 64, which is flag 63 when counted from 0.
    DaxoRecord::SetWord(ip.data(), 16, 64);
    ip[19033] = 1;
    // The second IP channel, one entry of 496 bytes further on; it becomes flag 64.
    ip[19033 + 496] = 1;
    ASSERT_TRUE(DaxoSim::SetChannelConfig(m_office.strIPAddress, m_office.usPort, 1062, 0, ip));
    tagDAXO_IPC_PIR_ALARMCFG_EX record = PirRecord("Hall");
    record.dwHandleType |= 0x08;
    // IP outputs start at flag 32, so assigned output 2 is 32 + 2 = 34.
    record.byRelAlarmOut[34] = 1;
    record.byRelRecordChan[63] = 1;
    KeepAux(AuxRecord({1}, record));
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(2);
    ASSERT_TRUE(m_pPir->Load(CameraID(kOffice)));

    CCheckTableWidget* outputs = m_ui.m_pTableWidget_Pir_Alarmout;
    std::vector<std::pair<int, bool>> outputRows;
    for (int row = 0; row < outputs->rowCount(); ++row)
    {
        // Role 256 is Qt::UserRole; the row keeps there the index of its flag byte.
        outputRows.emplace_back(outputs->item(row, 0)->data(256).toInt(),
                                outputs->item(row, 0)->checkState() == Qt::Checked);
    }
    // The two local outputs are 0 and 1, the assigned IP outputs 32 and 34. Output 33 is not
    // assigned and gets no row.
    EXPECT_THAT(outputRows,
                ElementsAre(std::pair(0, false), std::pair(1, false), std::pair(32, false), std::pair(34, true)));
    CCheckTableWidget* channels = m_ui.m_pTableWidget_Pir_Record;
    std::vector<std::tuple<std::string, int, bool>> channelRows;
    for (int row = 0; row < channels->rowCount(); ++row)
    {
        channelRows.emplace_back(channels->item(row, 0)->text().toStdString(),
                                 channels->item(row, 0)->data(256).toInt(),
                                 channels->item(row, 0)->checkState() == Qt::Checked);
    }
    // Flag 63 is ticked from the record. Flag 64 has a row although the record's 64 bytes end at
    // index 63, so it can be shown but not stored.
    EXPECT_THAT(channelRows, ElementsAre(std::tuple("Camera01", 0, false), std::tuple("IP Camera 01", 63, true),
                                         std::tuple("IP Camera 02", 64, false)));
    {
        // The rows are named in the operator's language.
        CChannelNames names;
        ASSERT_TRUE(QCoreApplication::installTranslator(&names));
        // Declared after names, so it runs before names is destroyed, also when an assertion
        // leaves the block early.
        const auto remove = qScopeGuard([&names] { QCoreApplication::removeTranslator(&names); });
        m_pPir->SetTriggerChanRecord();
        // The rows are built anew and not added to the three that were there.
        ASSERT_EQ(channels->rowCount(), 3);
        EXPECT_EQ(channels->item(0, 0)->text(), QStringLiteral("Kamera01"));
        EXPECT_EQ(channels->item(1, 0)->text(), QStringLiteral("IP-Kamera 01"));
    }

    // Every output unticked clears the output bit; the 65th channel, ticked, is not stored.
    for (int row = 0; row < outputs->rowCount(); ++row)
    {
        outputs->SetCheckState(row, 0, false);
    }
    // Row 2 is the channel with flag 64, one past the end of the record's array.
    channels->SetCheckState(2, 0, true);
    m_pPir->OnBtnSave();
    ASSERT_THAT(Notices(), ElementsAre("Save successful."));
    const tagDAXO_IPC_PIR_ALARMCFG_EX kept = KeptPir();
    EXPECT_EQ(kept.dwHandleType & 0x08, 0U);
    // All 96 output flags are zero, so the bit and the flags agree that nothing is linked.
    EXPECT_EQ(std::count(std::begin(kept.byRelAlarmOut), std::end(kept.byRelAlarmOut), 0), 96);
    EXPECT_EQ(kept.byRelRecordChan[63], 1);
    // 63 zeroes and the one flag at 63 make up the 64 bytes: the ticked row beyond them left no
    // trace.
    EXPECT_EQ(std::count(std::begin(kept.byRelRecordChan), std::end(kept.byRelRecordChan), 0), 63);
    // A flag written at index 64 would fall outside the array. The reserved bytes are compared to
    // catch a stray write.
    EXPECT_EQ(std::memcmp(kept.byRes, record.byRes, sizeof(kept.byRes)), 0);
}

TEST_F(AudioPirEventConfigSiteTest, ACopyOfEnableReachesOnlyTargetsWithAPirAlarmAndKeepsTheirOwnSettings)
{
    // The help point keeps a PIR alarm of its own, off, with its name, an output and a schedule; the recorder's
    // channel has none.
    const AbstractNorvDeviceStruct help = DeviceOf(kHelpPoint);
    // The alarm's switch is off and its upload bit clear, so the copied enable shows; the name,
    // output and schedule differ from the source, so a copy of too much shows too.
    tagDAXO_IPC_PIR_ALARMCFG_EX own = PirRecord("Gate");
    own.byAlarmEnable = 0;
    own.dwHandleType = 0x08;
    own.byRelAlarmOut[0] = 1;
    own.struAlarmSched[2] = 12;
    // The PIR alarm is the second entry here, so the copy has to look for it in the target and may
    // not reuse the source's place.
    ASSERT_TRUE(DaxoSim::SetChannelConfig(help.strIPAddress, help.usPort, kAuxRead, ChannelOf(kHelpPoint),
                                          AuxRecord({3, 1}, own)));
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(2);
    ASSERT_TRUE(m_pPir->Load(CameraID(kOffice)));
    CopyTo(*m_pPir, {kEntrance, kHelpPoint}, "m_pCheckBoxEnable");
    // Drops what the copy dialog left behind; the notices and writes below belong to the save.
    OxelGUIToolkitSim::Reset();
    Journal::Clear();
    m_pPir->OnBtnSave();

    // The failure names the recorder's channel alone. It does not keep the help point from being
    // written.
    EXPECT_THAT(Notices(), ElementsAre(std::string(kPirFailure) + "\n" + kEntrance));
    // The target without a PIR alarm is not sent a record at all.
    EXPECT_EQ(DVRWrites(kAuxWrite), 2) << "the current camera and the help point";
    const auto bytes = DaxoSim::ChannelConfig(help.strIPAddress, help.usPort, kAuxRead, ChannelOf(kHelpPoint));
    ASSERT_TRUE(bytes && bytes->size() == sizeof(tagDAXO_IPC_AUX_ALARMCFG));
    tagDAXO_IPC_PIR_ALARMCFG_EX expected = own;
    expected.byAlarmEnable = 1;
    // The upload bit is added to the target's own 0x08: 0x08 | 0x04 = 0x0C.
    expected.dwHandleType |= 0x04;
    // The payload of entry 1 starts at 8 + 1908 = 1916 and the PIR record takes 1888 bytes of it.
    EXPECT_EQ(std::vector<unsigned char>(bytes->begin() + 8 + 1908, bytes->begin() + 8 + 1908 + 1888), Bytes(expected));
}

TEST_F(AudioPirEventConfigSiteTest, AnUnreadableOrPirlessAuxiliaryRecordLeavesThePageDisabledAndWritesNothing)
{
    // Two ways to have no PIR record: the read fails, or it succeeds and holds no entry of the
    // type. The page has to end in the same state after both.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"refused read", [] { DaxoSim::FailConfig(kAuxRead, kRefused); }},
        {"no PIR entry",
         [this] {
             KeepAux(AuxRecord({2, 3}, PirRecord("x")));
         }},
    };
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(2);
    for (const auto& [name, make] : cases)
    {
        SCOPED_TRACE(name);
        // A record shown before, with its name, an output and a channel.
        tagDAXO_IPC_PIR_ALARMCFG_EX before = PirRecord("Front");
        before.byRelRecordChan[0] = 1;
        // Each round first shows a good record, so that anything left over from it would be seen
        // after the failing load.
        KeepAux(AuxRecord({1}, before));
        ASSERT_TRUE(m_pPir->Load(CameraID(kOffice)));
        ASSERT_EQ(m_ui.m_pEdit_Pir_Name->text(), QStringLiteral("Front"));
        make();
        // Clears what an earlier round left, so that one answer is waiting for the load below.
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        EXPECT_FALSE(m_pPir->Load(CameraID(kOffice)));
        EXPECT_FALSE(m_ui.m_pcheckBox_PIRAlarm->isEnabled());
        // The zeroed record is shown, nothing of the one before.
        EXPECT_FALSE(m_ui.m_pcheckBox_PIRAlarm->isChecked());
        EXPECT_EQ(m_ui.m_pEdit_Pir_Name->text(), QString());
        for (int row = 0; row < m_ui.m_pTableWidget_Pir_Record->rowCount(); ++row)
        {
            EXPECT_NE(m_ui.m_pTableWidget_Pir_Record->item(row, 0)->checkState(), Qt::Checked) << row;
        }
        // The emptied widgets are not an edit, so leaving the page would raise no question.
        EXPECT_FALSE(m_pPir->IsChanged());
        Journal::Clear();
        m_pPir->OnBtnSave();
        // Save is also called directly, so the page has to refuse by itself and not just through
        // its disabled widgets.
        m_pPir->Save();
        EXPECT_EQ(DVRWrites(kAuxWrite), 0);
        // The next round begins with a load that must succeed, so the refusal is lifted here.
        DaxoSim::SucceedConfig(kAuxRead);
    }
}

TEST_F(AudioPirEventConfigSiteTest, ACameraWhoseDeviceCannotLogInShowsNoneOfThePreviousDevicesOutputsOrChannels)
{
    // Gives the entrance camera's device the audio and PIR events that both pages need, so their
    // absence cannot be the reason for an empty table.
    ASSERT_TRUE(CravelSim::SetDeviceEntry("192.0.2.11", kPort,
                                          R"({"events": {"audioException": {"sensitivity": [1, 100], "segments": 8,
                                             "linkage": true}, "pir": {"segments": 8}}, "alarm": {"segments": 8}})"));
    const AbstractNorvDeviceStruct lobby = DeviceOf(kEntrance);
    // Readable records are placed for both pages, so that the missing login is what keeps the
    // tables empty.
    ASSERT_TRUE(DaxoSim::SetGroupConfig(lobby.strIPAddress, lobby.usPort, kAudioRead, ChannelOf(kEntrance), 0,
                                        Bytes(AudioRecord(0))));
    ASSERT_TRUE(DaxoSim::SetChannelConfig(lobby.strIPAddress, lobby.usPort, kAuxRead, ChannelOf(kEntrance),
                                          AuxRecord({1}, PirRecord("Hall"))));
    // Each case names a page, its place in the stack, and the two tables that list the device's
    // outputs and channels.
    const std::vector<PageTables> cases = {
        {"audio", m_pAudio.get(), 4, {m_ui.m_pTableWidgetAudioAOut, m_ui.m_pTableWidgetAudioRecord}},
        {"PIR", m_pPir.get(), 2, {m_ui.m_pTableWidget_Pir_Alarmout, m_ui.m_pTableWidget_Pir_Record}},
    };
    ASSERT_NO_FATAL_FAILURE(TakeOffline(kGate));
    for (const PageTables& each : cases)
    {
        // The helper's assertions end only the helper, so the macro stops the test at the first
        // page that fails.
        ASSERT_NO_FATAL_FAILURE(ExpectNoRowsOffline(each));
    }
}

} // namespace tessel::test
