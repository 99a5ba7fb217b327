// The video loss, defocus, scene change and VCA exception pages against the simulated devices, read through
// the call journal and the records the devices keep: numbering, the enable and output rules, copies, and what
// a refused read leaves.

#include "tests/ui/EventManagement/FacePageSiteTest.h"

#include "ui/EventManagement/DefocusEventConfig.h"
#include "ui/EventManagement/SceneChangeEventConfig.h"
#include "ui/EventManagement/VCADetectionConfig.h"
#include "ui/EventManagement/VILostEventConfig.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"
#include "ui/resources/CheckedEncodeGroupModel.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QSlider>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the four page objects without the dialog, against simulated devices whose records the tests
// place and read back. A typical test stores a record, loads a camera into a page, changes
// widgets, saves, and then compares the kept bytes or counts the writes in the journal. The pages
// share one set of widgets, and the simulators, the journal and the queued message box answers are
// shared too. So refusals are lifted again within a test, and the journal is cleared just before
// the calls that are to be counted.
constexpr const char* kLobby = "192.0.2.11";
// Reads and writes have separate command numbers, but the simulator keeps a record under its read
// number. What a page writes with 3365, for example, is read back by the tests with 3364.
constexpr unsigned int kPictureRead = 6179;
constexpr unsigned int kPictureWrite = 6180;
constexpr std::size_t kPictureBlock = 77140;
// The video loss record is a part of the larger picture block and starts at this byte.
constexpr std::size_t kVideoLossAt = 164;
constexpr unsigned int kDefocusRead = 3364;
constexpr unsigned int kDefocusWrite = 3365;
constexpr unsigned int kSceneRead = 3356;
constexpr unsigned int kSceneWrite = 3357;
constexpr unsigned int kVCARead = 5052;
constexpr unsigned int kVCAWrite = 5051;
// The error code used to refuse a command. The holiday write is the exception: there the page
// takes 23 as saved, as a test below checks.
constexpr unsigned int kRefused = 23;
// The local outputs have indexes 0 to 3. A record that announces more outputs than this makes the
// pages count IP outputs as well.
constexpr int kLocal = 4;
// The same value as Qt::UserRole. The page tables keep the index of an output or channel under it.
constexpr int kRowDataRole = 256;

// Builds the capability text of a device. The arguments shape defocus and scene change alone;
// video loss and VCA exception keep 8 segments and linkage. Without sensitivity the range is left
// out altogether, so Entry(false, true, 0) gives defocus as {"segments": 0, "linkage": true}.
std::string Entry(bool sensitivity, bool linkage, int segments)
{
    const std::string range = sensitivity ? R"("sensitivity": [1, 100], )" : "";
    const std::string tail =
        R"("segments": )" + std::to_string(segments) + R"(, "linkage": )" + (linkage ? "true" : "false") + "}";
    return R"({"events": {"videoLoss": {"segments": 8, "linkage": true}, "defocus": {)" + range + tail +
           R"(, "sceneChange": {)" + range + tail + R"(, "vcaException": {"segments": 8, "linkage": true}}})";
}

// Takes the record's memory as it is, padding included. Comparing two results byte by byte
// therefore relies on records that were zeroed first, as From and Blank do.
template <class Record> std::vector<unsigned char> Bytes(const Record& record)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    return std::vector<unsigned char>(bytes, bytes + sizeof(record));
}

// Reads a record out of the bytes from offset at. If they are too few to hold a whole record, the
// result is all zeros and not an error, so a record the device does not keep reads as zeros.
template <class Record> std::unique_ptr<Record> From(const std::vector<unsigned char>& bytes, std::size_t at = 0)
{
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof(Record));
    if (bytes.size() >= at + sizeof(Record))
    {
        std::memcpy(record.get(), bytes.data() + at, sizeof(Record));
    }
    return record;
}

// A zeroed record with its output list marked free, since 0 is a valid output number in some of
// these records. Lists of recording channels stay zero, and tests that depend on them fill them
// themselves. dwSize stays 0 too.
template <class Record> std::unique_ptr<Record> Blank()
{
    auto record = From<Record>({});
    std::fill(std::begin(record->dwRelAlarmOut), std::end(record->dwRelAlarmOut), 0xFFFFFFFF);
    return record;
}

// A row of the table with this data, checked or not; added when the device listed none.
void Tick(CCheckTableWidget* table, int data, bool checked)
{
    for (int row = 0; row < table->rowCount(); ++row)
    {
        // Matches by the stored index and not by the row's position, as the two differ once rows
        // are added or left out.
        if (table->item(row, 0)->data(kRowDataRole).toInt() == data)
        {
            table->SetCheckState(row, 0, checked);
            return;
        }
    }
    const int row = table->AddBottomLevelItem();
    table->SetText(row, 0, QStringLiteral("Output"));
    // The index has to be stored with the new row, because the row's text says nothing about which
    // output it stands for.
    table->SetUserDefineData(row, 0, data, kRowDataRole);
    table->SetCheckState(row, 0, checked);
}

// Clears the check marks but keeps the rows, as an operator would.
void UntickAll(CCheckTableWidget* table)
{
    for (int row = 0; row < table->rowCount(); ++row)
    {
        table->SetCheckState(row, 0, false);
    }
}
} // namespace

// Holds the four pages over the widgets and frame of the base fixture, along with helpers that
// address device records by camera name. The helpers starting with Keep place a record on the
// simulated device, those starting with Kept fetch it.
class NoLivePagesSiteTest : public CFacePageSiteTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns from that function alone, so it is checked
        // here before its devices are used.
        ASSERT_NO_FATAL_FAILURE(CFacePageSiteTest::SetUp());
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobby, kPort, Entry(true, true, 8)));
        // The four local outputs answer their records, so that the tables list them.
        std::vector<unsigned char> output(sizeof(DAXO_ALARMOUTCFG_V30), 0);
        // The record starts with its size, low byte first: a size of 300, which is 0x012C, would
        // be stored as 0x2C, 0x01.
        output[0] = sizeof(DAXO_ALARMOUTCFG_V30) & 0xFF;
        output[1] = sizeof(DAXO_ALARMOUTCFG_V30) >> 8;
        for (int number = 0; number < kLocal; ++number)
        {
            ASSERT_TRUE(DaxoSim::SetChannelConfig(kLobby, kPort, 1026, number, output));
        }
        for (CCheckTableWidgetEx* table : {m_ui.m_pTableWidget_VILost_Other, m_ui.m_pTableWidgetDefocusOther,
                                           m_ui.m_pTableWidgetSceneOther, m_ui.m_pTableWidget_VCAD_Other})
        {
            // The client actions are rows the pages expect to find. Audio Warning comes first, so
            // it is row 0 in the offline VCA test.
            for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"})
            {
                table->SetText(table->AddBottomLevelItem(), 0, QString::fromLatin1(text));
            }
        }
        m_pVILost = std::make_unique<CVILostEventConfig>(m_ui, &m_frame);
        m_pDefocus = std::make_unique<CDefocusEventConfig>(m_ui, &m_frame);
        m_pScene = std::make_unique<CSceneChangeEventConfig>(m_ui, &m_frame);
        m_pVCA = std::make_unique<CVCADetectionConfig>(m_ui, &m_frame);
        // Drops the calls made during set-up, so that a test counts its own.
        Journal::Clear();
    }

    void TearDown() override
    {
        // The pages were built over m_ui and m_frame, so they go before the base class clears up.
        m_pVILost.reset();
        m_pDefocus.reset();
        m_pScene.reset();
        m_pVCA.reset();
        CFacePageSiteTest::TearDown();
    }

    // Stores one group of a record that is split into groups. Defocus and scene change records are
    // kept this way, video loss and VCA records per channel without a group.
    static bool KeepGroup(const std::string& name, unsigned int command, unsigned int group,
                          const std::vector<unsigned char>& bytes)
    {
        const AbstractNorvDeviceStruct device = DeviceOf(name);
        return DaxoSim::SetGroupConfig(device.strIPAddress, device.usPort, command, ChannelOf(name), group, bytes);
    }
    // Gives an empty vector when the device keeps no such group, which From then turns into a
    // zeroed record.
    static std::vector<unsigned char> KeptGroup(const std::string& name, unsigned int command, unsigned int group)
    {
        const AbstractNorvDeviceStruct device = DeviceOf(name);
        return DaxoSim::GroupConfig(device.strIPAddress, device.usPort, command, ChannelOf(name), group)
            .value_or(std::vector<unsigned char>());
    }
    static bool KeepChannel(const std::string& name, unsigned int command, const std::vector<unsigned char>& bytes)
    {
        const AbstractNorvDeviceStruct device = DeviceOf(name);
        return DaxoSim::SetChannelConfig(device.strIPAddress, device.usPort, command, ChannelOf(name), bytes);
    }
    static std::vector<unsigned char> KeptChannel(const std::string& name, unsigned int command)
    {
        const AbstractNorvDeviceStruct device = DeviceOf(name);
        return DaxoSim::ChannelConfig(device.strIPAddress, device.usPort, command, ChannelOf(name))
            .value_or(std::vector<unsigned char>());
    }
    // Places the record at its offset in a picture block that is otherwise zero. The page reads
    // the whole block, so the record alone would not do.
    static bool KeepVILost(const std::string& name, const DAXO_VILOST_V40& record)
    {
        std::vector<unsigned char> block(kPictureBlock, 0);
        std::memcpy(block.data() + kVideoLossAt, &record, sizeof(record));
        return KeepChannel(name, kPictureRead, block);
    }
    static std::unique_ptr<DAXO_VILOST_V40> KeptVILost(const std::string& name)
    {
        return From<DAXO_VILOST_V40>(KeptChannel(name, kPictureRead), kVideoLossAt);
    }
    // Journal: the writes of a command, as whole-record writes or channel-group conditions.
    static int Writes(unsigned int command, int channel = -2)
    {
        // Looks for the command and channel between commas in the journal's arguments. The comma
        // added at the end lets a channel match as the last argument, and keeps channel 1 from
        // matching 12. The default -2 stands for all channels, because -1 is itself a channel
        // value, used for the holiday plan.
        int writes = 0;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            const bool write = entry.name == "DAXO_SetDVRConfig" || entry.name == "DAXO_SetDeviceConfig:condition";
            const std::string key =
                ", " + std::to_string(command) + ", " + (channel == -2 ? std::string() : std::to_string(channel) + ",");
            if (write && (entry.args + ",").find(key) != std::string::npos)
            {
                ++writes;
            }
        }
        return writes;
    }

    // Accepts the copy dialog with these targets and choices (object names of its boxes).
    void AnswerCopy(const std::vector<std::string>& targets, const std::vector<std::string>& choices)
    {
        std::vector<unsigned int> ids;
        for (const std::string& name : targets)
        {
            ids.push_back(CameraID(name));
        }
        // The action runs later, when the dialog opens, so it captures the IDs and choices by
        // value; both locals are gone by then.
        OxelGUIToolkitSim::PushAction(
            [ids, choices](QDialog& dialog)
            {
                auto* cameras = dialog.findChild<CCheckedEncodeGroupModel*>();
                ASSERT_NE(cameras, nullptr);
                cameras->SetCheckedCameras(ids);
                for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
                {
                    const std::string name = box->objectName().toStdString();
                    // Boxes that are not named are unchecked, so the dialog's own defaults play no
                    // part in what is copied.
                    box->setChecked(std::find(choices.begin(), choices.end(), name) != choices.end());
                }
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    }

    // Brings a page to the front by its event type, 3, 5, 17 or 18. Widgets on a page that is not
    // current count as hidden, so the visibility checks depend on this call.
    void Show(int page) { m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(page); }

    std::unique_ptr<CVILostEventConfig> m_pVILost;
    std::unique_ptr<CDefocusEventConfig> m_pDefocus;
    std::unique_ptr<CSceneChangeEventConfig> m_pScene;
    std::unique_ptr<CVCADetectionConfig> m_pVCA;
};

TEST_F(NoLivePagesSiteTest, ARefusedReadOfEachPagesRecordLeavesThePageDisabledAndWritesNothing)
{
    struct Case
    {
        const char* page;
        // A function and not a state set up front: each refusal is put in place just before its
        // own page loads.
        std::function<void()> refuse;
        CBaseEventConfig* config;
        QCheckBox* enable;
        int stacked;
        unsigned int write;
    };
    const AbstractNorvDeviceStruct lobby = DeviceOf(kEntrance);
    const int channel = ChannelOf(kEntrance);
    // With a readable record in place, the refusal is what makes the load fail.
    ASSERT_TRUE(KeepGroup(kEntrance, kDefocusRead, 0, Bytes(*Blank<tagDAXO_VCA_DEFOCUSPARAM>())));
    auto twoGroups = Blank<tagDAXO_SCENECHANGE_DETECTION>();
    // 33 outputs beyond the four local ones are just enough to make the page read a second group,
    // the one refused below.
    twoGroups->dwMaxRelAlarmOutChanNum = kLocal + 33;
    ASSERT_TRUE(KeepGroup(kEntrance, kSceneRead, 0, Bytes(*twoGroups)));
    const std::vector<Case> cases = {
        {"video loss", [] { DaxoSim::FailConfig(kPictureRead, kRefused); }, m_pVILost.get(), m_ui.m_pcheckBox_VideoLoss,
         3, kPictureWrite},
        {"defocus", [] { DaxoSim::FailConfig(kDefocusRead, kRefused); }, m_pDefocus.get(), m_ui.m_pcheckBox_Defocus, 5,
         kDefocusWrite},
        {"scene change group 1",
         [lobby, channel] { DaxoSim::SetGroupStatus(lobby.strIPAddress, lobby.usPort, kSceneRead, channel, 1, 23); },
         m_pScene.get(), m_ui.m_pcheckBox_Scene, 17, kSceneWrite},
        {"VCA exception", [] { DaxoSim::FailConfig(kVCARead, kRefused); }, m_pVCA.get(), m_ui.m_pcheckBox_VCADetection,
         18, kVCAWrite},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.page);
        each.refuse();
        Show(each.stacked);
        // Answers the message box that a refused read may raise.
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        EXPECT_FALSE(each.config->Load(CameraID(kEntrance)));
        EXPECT_FALSE(each.enable->isEnabled());
        // A user switch updates every page: the page stays locked.
        each.config->Update();
        EXPECT_FALSE(each.enable->isEnabled());
        EXPECT_FALSE(each.config->IsChanged());
        Journal::Clear();
        // setChecked works on a disabled box as well, so this makes a change the page has to
        // ignore. Both ways of saving are then tried.
        each.enable->setChecked(true);
        each.config->OnBtnSave();
        each.config->Save();
        EXPECT_EQ(Writes(each.write), 0);
        // Lifts all the refusals, whichever was set, so that the next case starts with readable
        // records.
        DaxoSim::SucceedConfig(kPictureRead);
        DaxoSim::SucceedConfig(kDefocusRead);
        DaxoSim::SucceedConfig(kVCARead);
        DaxoSim::SetGroupStatus(lobby.strIPAddress, lobby.usPort, kSceneRead, channel, 1, 0);
        OxelGUIToolkitSim::Reset();
    }
}

TEST_F(NoLivePagesSiteTest, VideoLossEnablesWithTheUploadBitAndMarksOnlyCountedOutputs)
{
    Show(3);
    struct Case
    {
        const char* name;
        std::uint32_t enable;
        std::uint32_t handle;
        std::uint32_t count;
        bool check;                // the operator checks "Enable"
        bool shown;                // "Enable" as shown
        std::uint32_t savedEnable; // after a save forced by ticking output 1
        std::uint32_t savedUpload;
        bool outputMarked;
    };
    // The box shows checked only if the enable value is 1 and bit 0x04 is set. Enable 5 with 0x08
    // therefore shows unchecked, and checking it saves enable 1 with 0x04. Enable 1 with 0x08,
    // left alone, also shows unchecked but is saved as it was read.
    const std::vector<Case> cases = {
        {"enabled with the bit", 1, 0x0C, 1, false, true, 1, 0x04, true},
        {"enable 5 checked", 5, 0x08, 1, true, false, 1, 0x04, true},
        {"enable without the bit, untouched", 1, 0x08, 1, false, false, 1, 0, true},
        {"count 0 marks nothing", 1, 0x0C, 0, false, true, 1, 0x04, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        auto record = Blank<DAXO_VILOST_V40>();
        record->dwEnableVILostAlarm = each.enable;
        record->dwHandleType = each.handle;
        record->dwMaxRelAlarmOutChanNum = each.count;
        // Output numbers count from 0 here, so this is the second row. In the last case the count
        // is 0 and the entry is not to be believed.
        record->dwRelAlarmOut[0] = 1;
        ASSERT_TRUE(KeepVILost(kEntrance, *record));
        ASSERT_TRUE(m_pVILost->Load(CameraID(kEntrance)));
        EXPECT_EQ(m_ui.m_pcheckBox_VideoLoss->isChecked(), each.shown);
        EXPECT_FALSE(m_pVILost->IsChanged());
        CCheckTableWidget* outputs = m_ui.m_pTableWidget_VILost_Alarmout;
        ASSERT_GE(outputs->rowCount(), 2);
        EXPECT_EQ(outputs->item(1, 0)->data(kRowDataRole).toInt(), 1);
        EXPECT_EQ(outputs->item(1, 0)->checkState() == Qt::Checked, each.outputMarked);

        if (each.check)
        {
            m_ui.m_pcheckBox_VideoLoss->setChecked(true);
        }
        // A save without a change writes nothing, so ticking output 0 forces the write in the
        // cases where "Enable" is left alone.
        Tick(outputs, 0, true);
        m_pVILost->OnBtnSave();
        const auto kept = KeptVILost(kEntrance);
        EXPECT_EQ(kept->dwEnableVILostAlarm, each.savedEnable);
        EXPECT_EQ(kept->dwHandleType & 0x04u, each.savedUpload);
        // Bit 0x08 goes with linked outputs, and one has just been ticked.
        EXPECT_EQ(kept->dwHandleType & 0x08u, 0x08u);
        // Plain 0-based numbers, packed.
        EXPECT_EQ(kept->dwRelAlarmOut[0], 0u);
        // Output 1 moves to the second place behind output 0 if it was marked on loading;
        // otherwise the place stays free.
        EXPECT_EQ(kept->dwRelAlarmOut[1], each.outputMarked ? 1u : 0xFFFFFFFFu);
    }
}

TEST_F(NoLivePagesSiteTest, VideoLossCheckedInAFailedSaveAndUncheckedAgainKeepsTheRecordAsRead)
{
    Show(3);
    // Both records show as unchecked, since neither has bit 0x04. The first still has enable 1,
    // which unchecking the box must not turn into 0.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> records = {{1, 0x08}, {0, 0}};
    for (const auto& [enable, handle] : records)
    {
        SCOPED_TRACE(testing::Message() << "enable " << enable << ", handling " << handle);
        auto record = Blank<DAXO_VILOST_V40>();
        record->dwEnableVILostAlarm = enable;
        record->dwHandleType = handle;
        ASSERT_TRUE(KeepVILost(kEntrance, *record));
        ASSERT_TRUE(m_pVILost->Load(CameraID(kEntrance)));
        ASSERT_FALSE(m_ui.m_pcheckBox_VideoLoss->isChecked());

        // The save has already put enable and bit 0x04 together when the write is refused. The
        // page must not take those values for the device's record.
        DaxoSim::FailConfig(kPictureWrite, kRefused);
        m_ui.m_pcheckBox_VideoLoss->setChecked(true);
        m_pVILost->OnBtnSave();
        DaxoSim::SucceedConfig(kPictureWrite);
        EXPECT_EQ(KeptVILost(kEntrance)->dwEnableVILostAlarm, enable);

        // The box is back to what it showed on loading, so the next save has nothing to write.
        m_ui.m_pcheckBox_VideoLoss->setChecked(false);
        EXPECT_FALSE(m_pVILost->IsChanged());
        m_pVILost->OnBtnSave();
        const auto kept = KeptVILost(kEntrance);
        EXPECT_EQ(kept->dwEnableVILostAlarm, enable);
        EXPECT_EQ(kept->dwHandleType, handle);
        OxelGUIToolkitSim::Reset();
    }
}

TEST_F(NoLivePagesSiteTest, VideoLossHolidayAnswer23CountsAsSavedAndOtherAnswersFail)
{
    Show(3);
    ASSERT_TRUE(KeepVILost(kEntrance, *Blank<DAXO_VILOST_V40>()));
    for (unsigned int answer : {23u, 24u})
    {
        ASSERT_TRUE(m_pVILost->Load(CameraID(kEntrance)));
        DaxoSim::FailConfig(1245, answer);
        // Toggled and not set: the first round leaves "Enable" saved as on, so checking it again
        // in the second would be no change and nothing would be saved.
        m_ui.m_pcheckBox_VideoLoss->setChecked(!m_ui.m_pcheckBox_VideoLoss->isChecked());
        OxelGUIToolkitSim::Reset();
        m_pVILost->OnBtnSave();
        // The refused command is the holiday write, not the video loss record. Answer 23 still
        // ends in the success notice, while 24 gives the failure notice with the camera's name.
        EXPECT_THAT(Notices(), ElementsAre(answer == 23 ? std::string("Save successful.")
                                                        : std::string("Video Loss Event Configuration Save failed! "
                                                                      "Error item:\n") +
                                                              kEntrance))
            << answer;
        DaxoSim::SucceedConfig(1245);
    }
}

TEST_F(NoLivePagesSiteTest, WithAnEnabledHolidayTheHolidaySegmentsAreDaySevenOfTheVideoLossSchedule)
{
    Show(3);
    std::vector<unsigned char> plan(sizeof(tagDAXO_HOLIDAY_PARAM_CFG), 0);
    plan[4] = 1;
    // The holiday plan belongs to the device as a whole and is kept under channel -1, while the
    // holiday segments below are kept per camera.
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kLobby, kPort, 1240, -1, plan));
    std::vector<unsigned char> holiday(sizeof(tagDAXO_HOLIDAY_HANDLE), 0);
    // Bytes 4 to 7 are start hour, start minute, end hour and end minute of the first segment,
    // here 08:00 to 12:00.
    holiday[4] = 8;
    holiday[6] = 12;
    ASSERT_TRUE(KeepChannel(kEntrance, 1244, holiday));
    ASSERT_TRUE(KeepVILost(kEntrance, *Blank<DAXO_VILOST_V40>()));

    ASSERT_TRUE(m_pVILost->Load(CameraID(kEntrance)));
    EXPECT_EQ(m_ui.m_pcomboBox_VILostSchedule->currentData().toInt(), 1000);
    // The page puts the loaded week into the shared schedule store. Days 0 to 6 are the week and 7
    // is the holiday.
    const OxelGUIToolkit::WeekSchedule week =
        OxelGUIToolkit::CUiSingleton<CScheduleDbMgr>::Instance()->m_templateMaps.value(
            CScheduleDbMgr::VideoLossSchedule);
    ASSERT_FALSE(week.value(7).empty());
    EXPECT_EQ(week.value(7).front().startTime, QTime(8, 0));
    // Filling day seven from the device must not count as an edit by the operator.
    EXPECT_FALSE(m_pVILost->IsChanged());

    // The schedule itself is untouched. Some change is needed for a save, and the holiday segments
    // are then written along with the record.
    m_ui.m_pcheckBox_VideoLoss->setChecked(true);
    Journal::Clear();
    m_pVILost->OnBtnSave();
    EXPECT_EQ(Writes(1245, ChannelOf(kEntrance)), 1);
    const std::vector<unsigned char> written = KeptChannel(kEntrance, 1244);
    ASSERT_GE(written.size(), 8u);
    EXPECT_EQ(std::vector<unsigned char>(written.begin() + 4, written.begin() + 8),
              (std::vector<unsigned char>{8, 0, 12, 0}));
}

TEST_F(NoLivePagesSiteTest, VideoLossCopiesTheWholeHandlingFieldOnlyWithEnableAndNoRecordForClientActionsAlone)
{
    Show(3);
    auto source = Blank<DAXO_VILOST_V40>();
    source->dwEnableVILostAlarm = 1;
    // Together 0x0D, which shares no bit with the target's 0x10. The result thus tells whether the
    // field was replaced or merged.
    source->dwHandleType = 0x0C | 0x01;
    source->dwMaxRelAlarmOutChanNum = 1;
    source->dwRelAlarmOut[0] = 2;
    ASSERT_TRUE(KeepVILost(kEntrance, *source));
    auto target = Blank<DAXO_VILOST_V40>();
    target->dwHandleType = 0x10;
    target->dwMaxRelAlarmOutChanNum = 1;
    target->dwRelAlarmOut[0] = 3;
    ASSERT_TRUE(KeepVILost(kReception, *target));

    ASSERT_TRUE(m_pVILost->Load(CameraID(kEntrance)));
    // Linkage without enable carries the client actions alone. They are not part of the device's
    // record, so the target's record is not written.
    AnswerCopy({kReception}, {"m_pCheckBoxLocalLinkage"});
    m_pVILost->OnCopyto();
    Journal::Clear();
    m_pVILost->OnBtnSave();
    EXPECT_EQ(Writes(kPictureWrite, ChannelOf(kReception)), 0);
    EXPECT_EQ(Bytes(*KeptVILost(kReception)), Bytes(*target));

    AnswerCopy({kReception}, {"m_pCheckBoxEnable", "m_pCheckBoxLocalLinkage"});
    m_pVILost->OnCopyto();
    m_pVILost->OnBtnSave();
    const auto copied = KeptVILost(kReception);
    EXPECT_EQ(copied->dwEnableVILostAlarm, 1u);
    // The target's own 0x10 is gone, as the field is copied whole and not merged.
    EXPECT_EQ(copied->dwHandleType, source->dwHandleType);
    // The output list is not copied: the target keeps its output 3 although the source links
    // output 2.
    EXPECT_EQ(copied->dwRelAlarmOut[0], 3u);
}

TEST_F(NoLivePagesSiteTest, AnAlarmDeviceListsItsOutputsByNumberFromOneWithoutIPRows)
{
    Show(3);
    const unsigned short type = static_cast<unsigned short>(CameraNamed(kEntrance)->GetDeviceType());
    // Set before the load, which is when the page lists the outputs. It is a setting of the
    // simulator and not of this fixture, so it is emptied again right after.
    GantrelSim::SetAlarmDeviceTypes({type});
    auto record = Blank<DAXO_VILOST_V40>();
    record->dwEnableVILostAlarm = 1;
    record->dwHandleType = 0x0C;
    record->dwMaxRelAlarmOutChanNum = 1;
    // With a count of 1, a 0 here links the first output; it is not an empty entry.
    record->dwRelAlarmOut[0] = 0;
    ASSERT_TRUE(KeepVILost(kEntrance, *record));
    ASSERT_TRUE(m_pVILost->Load(CameraID(kEntrance)));
    GantrelSim::SetAlarmDeviceTypes({});

    CCheckTableWidget* outputs = m_ui.m_pTableWidget_VILost_Alarmout;
    ASSERT_GE(outputs->rowCount(), 1);
    for (int row = 0; row < outputs->rowCount(); ++row)
    {
        // The text counts from 1 and the data from 0, so row 0 reads A->1 and holds 0.
        EXPECT_EQ(outputs->item(row, 0)->text(), QStringLiteral("A->%1").arg(row + 1));
        EXPECT_EQ(outputs->item(row, 0)->data(kRowDataRole).toInt(), row);
        EXPECT_EQ(outputs->item(row, 0)->checkState() == Qt::Checked, row == 0) << row;
    }
    EXPECT_FALSE(m_pVILost->IsChanged());
    // The device's outputs alone: none of the IP outputs the tables would list otherwise.
    EXPECT_LT(outputs->rowCount(), kLocal);
}

TEST_F(NoLivePagesSiteTest, DefocusGroupsComeFromTheOutputsAloneAndIndex70IsNumber71OfGroup1)
{
    Show(5);
    const std::string head =
        std::to_string(CameraNamed(kEntrance)->GetUserID()) + ", 3364, " + std::to_string(ChannelOf(kEntrance)) + ", ";
    // The expected counts are (32 + beyond) / 64, rounded up: 64 places fit one group, 65 need two
    // and 129 need three.
    for (const auto& [beyond, groups] : std::vector<std::pair<int, std::size_t>>{{32, 1}, {33, 2}, {97, 3}})
    {
        SCOPED_TRACE(beyond);
        auto record = Blank<tagDAXO_VCA_DEFOCUSPARAM>();
        record->dwMaxRelAlarmOutChanNum = std::uint32_t(kLocal + beyond);
        // Three groups are stored in every round, so the number of reads is decided by the page
        // and not by what the device can answer.
        for (unsigned int group = 0; group < 3; ++group)
        {
            ASSERT_TRUE(KeepGroup(kEntrance, kDefocusRead, group, Bytes(*record)));
        }
        Journal::Clear();
        ASSERT_TRUE(m_pDefocus->Load(CameraID(kEntrance)));
        EXPECT_EQ(Conditions("DAXO_GetDeviceConfig", kDefocusRead).size(), groups);
        EXPECT_EQ(Conditions("DAXO_GetDeviceConfig", kDefocusRead).front(), head + "0");
    }

    // The last round left three groups loaded. Index 70 falls into group 70 / 64 = 1 and is stored
    // as number 71, counted from 1 over all groups and not within its own.
    Tick(m_ui.m_pTableWidgetDefocusAOut, 70, true);
    m_pDefocus->OnBtnSave();
    const auto group1 = From<tagDAXO_VCA_DEFOCUSPARAM>(KeptGroup(kEntrance, kDefocusRead, 1));
    EXPECT_EQ(group1->dwRelAlarmOutChanNum, 1u);
    EXPECT_EQ(group1->dwRelAlarmOut[0], 71u);
    EXPECT_EQ(group1->dwHandleType & 0x08u, 0x08u);
    // The new output must not show up in the first group too.
    EXPECT_EQ(From<tagDAXO_VCA_DEFOCUSPARAM>(KeptGroup(kEntrance, kDefocusRead, 0))->dwRelAlarmOutChanNum, 0u);
}

TEST_F(NoLivePagesSiteTest, DefocusWithoutSensitivityHidesTheSliderAndKeepsTheByteAndCopiesSensitivityAlone)
{
    Show(5);
    auto record = Blank<tagDAXO_VCA_DEFOCUSPARAM>();
    record->bySensitivity = 77;
    ASSERT_TRUE(KeepGroup(kEntrance, kDefocusRead, 0, Bytes(*record)));
    auto target = Blank<tagDAXO_VCA_DEFOCUSPARAM>();
    target->bySensitivity = 3;
    target->dwHandleType = 0x10;
    ASSERT_TRUE(KeepGroup(kReception, kDefocusRead, 0, Bytes(*target)));

    // The capability is changed before the load, which is when the page takes it up.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobby, kPort, Entry(false, true, 0)));
    ASSERT_TRUE(m_pDefocus->Load(CameraID(kEntrance)));
    EXPECT_FALSE(m_ui.m_plabelDefoucsSen->isVisibleTo(&m_frame));
    EXPECT_FALSE(m_ui.m_pSliderDefoucsSen->isVisibleTo(&m_frame));
    // Moves the slider while it is hidden. The value 10 must not reach the record, which keeps its
    // 77.
    m_ui.m_pSliderDefoucsSen->setValue(10);
    // Gives the save something to write; without it the byte would stay 77 simply because nothing
    // was sent.
    m_ui.m_pcheckBox_Defocus->setChecked(true);
    m_pDefocus->OnBtnSave();
    EXPECT_EQ(From<tagDAXO_VCA_DEFOCUSPARAM>(KeptGroup(kEntrance, kDefocusRead, 0))->bySensitivity, 77);

    ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobby, kPort, Entry(true, true, 0)));
    ASSERT_TRUE(m_pDefocus->Load(CameraID(kEntrance)));
    EXPECT_TRUE(m_ui.m_pSliderDefoucsSen->isVisibleTo(&m_frame));
    m_ui.m_pSliderDefoucsSen->setValue(42);
    AnswerCopy({kReception}, {"m_pCheckBoxSensitivity"});
    m_pDefocus->OnCopyto();
    m_pDefocus->OnBtnSave();
    // The target's record with one byte changed. The comparison covers all other bytes, so its
    // handling value 0x10 and its output list have to stay too.
    auto expected = *target;
    expected.bySensitivity = 42;
    EXPECT_EQ(KeptGroup(kReception, kDefocusRead, 0), Bytes(expected));
}

TEST_F(NoLivePagesSiteTest, SceneChangeWithoutRecordLinkageHidesTheTableAndKeepsTheDevicesRecordingLists)
{
    Show(17);
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kLobby, kPort, Entry(true, false, 0)));
    // 100 recordable channels and no IP outputs: two groups from the channels.
    std::vector<std::unique_ptr<tagDAXO_SCENECHANGE_DETECTION>> groups;
    for (unsigned int group = 0; group < 3; ++group)
    {
        auto record = Blank<tagDAXO_SCENECHANGE_DETECTION>();
        std::fill(std::begin(record->dwRelRecordChan), std::end(record->dwRelRecordChan), 0xFFFFFFFF);
        record->dwMaxRelAlarmOutChanNum = kLocal;
        // 100 channels at 64 to a group take two groups. Group 2 is stored as well, to show that
        // it is not read.
        record->dwMaxRecordChanNum = 100;
        record->dwRelRecordChanNum = 1;
        // Gives channels 1, 65 and 129, the first number of each group, so a list written to the
        // wrong group would show.
        record->dwRelRecordChan[0] = 1 + 64 * group;
        ASSERT_TRUE(KeepGroup(kEntrance, kSceneRead, group, Bytes(*record)));
        groups.push_back(std::move(record));
    }
    ASSERT_TRUE(m_pScene->Load(CameraID(kEntrance)));
    // A sensitivity byte below the capability's range is no change of the operator's.
    EXPECT_FALSE(m_pScene->IsChanged());
    EXPECT_EQ(Conditions("DAXO_GetDeviceConfig", kSceneRead).size(), 2u);
    EXPECT_FALSE(m_ui.m_pTableWidgetSceneRecord->isVisibleTo(&m_frame));
    // A capability without segments still shows and takes the schedule.
    EXPECT_TRUE(m_ui.m_pcomboBox_SceneSchedule->isVisibleTo(&m_frame));
    EXPECT_GT(m_ui.m_pcomboBox_SceneSchedule->count(), 1);

    m_ui.m_pcheckBox_Scene->setChecked(true);
    Journal::Clear();
    m_pScene->OnBtnSave();
    EXPECT_EQ(Conditions("DAXO_SetDeviceConfig", kSceneWrite).size(), 2u);
    for (unsigned int group = 0; group < 2; ++group)
    {
        // The table is hidden, so the page cannot rebuild the lists from its rows. They have to
        // come back as they were read.
        const auto kept = From<tagDAXO_SCENECHANGE_DETECTION>(KeptGroup(kEntrance, kSceneRead, group));
        EXPECT_EQ(kept->byEnable, 1) << group;
        EXPECT_EQ(kept->dwRelRecordChanNum, 1u) << group;
        EXPECT_EQ(kept->dwRelRecordChan[0], 1 + 64 * group) << group;
    }

    // Clear empties the schedule box, and the next load has to fill it again, here for another
    // camera.
    m_pScene->Clear();
    EXPECT_EQ(m_ui.m_pcomboBox_SceneSchedule->count(), 0);
    ASSERT_TRUE(m_pScene->Load(CameraID(kReception)));
    EXPECT_GT(m_ui.m_pcomboBox_SceneSchedule->count(), 1);
    EXPECT_EQ(m_ui.m_pcomboBox_SceneSchedule->itemData(m_ui.m_pcomboBox_SceneSchedule->count() - 1).toInt(), 1000);
}

TEST_F(NoLivePagesSiteTest, VCAStoresOutputsAsTheirIndexAndChannelsAsNumbersAndBit08FollowsTheOutputs)
{
    Show(18);
    struct Case
    {
        const char* name;
        std::uint32_t handle;
        std::uint32_t linked; // output index the device lists, 0xFFFFFFFF for none
        bool untick;
        int tick; // row data ticked, -1 for none
        std::uint32_t savedBit;
        std::uint32_t firstOutput;
    };
    // The first case starts with one linked output and removes it. The second starts with none and
    // ticks index 33 in both tables, which gives output 33 but channel 34.
    const std::vector<Case> cases = {
        {"unticking every output clears the bit", 0x08, 1, true, -1, 0, 0xFFFFFFFF},
        {"ticking one output sets the bit", 0x00, 0xFFFFFFFF, false, 33, 0x08, 33},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        auto record = Blank<tagDAXO_VCA_DETECTION_CFG_V40>();
        std::fill(std::begin(record->dwRelRecordChan), std::end(record->dwRelRecordChan), 0xFFFFFFFF);
        record->dwHandleType = each.handle;
        record->dwMaxRelAlarmOutChanNum = 4128;
        record->dwMaxRecordChanNum = 512;
        record->dwRelAlarmOut[0] = each.linked;
        ASSERT_TRUE(KeepChannel(kEntrance, kVCARead, Bytes(*record)));
        ASSERT_TRUE(m_pVCA->Load(CameraID(kEntrance)));
        if (each.untick)
        {
            UntickAll(m_ui.m_pTableWidget_VCAD_Alarmout);
        }
        if (each.tick >= 0)
        {
            Tick(m_ui.m_pTableWidget_VCAD_Alarmout, each.tick, true);
            // The same row data goes into both tables, so the two ways of numbering can be
            // compared in one record.
            Tick(m_ui.m_pTableWidget_VCAD_Record, each.tick, true);
        }
        m_pVCA->OnBtnSave();
        const auto kept = From<tagDAXO_VCA_DETECTION_CFG_V40>(KeptChannel(kEntrance, kVCARead));
        // Blank left the size at 0, so this value comes from the save.
        EXPECT_EQ(kept->dwSize, sizeof(tagDAXO_VCA_DETECTION_CFG_V40));
        EXPECT_EQ(kept->dwHandleType & 0x08u, each.savedBit);
        EXPECT_EQ(kept->dwRelAlarmOut[0], each.firstOutput);
        EXPECT_EQ(kept->dwRelRecordChan[0], each.tick >= 0 ? std::uint32_t(each.tick + 1) : 0xFFFFFFFFu);
        // The maximum is the device's own figure and is not replaced by the number of rows in the
        // table.
        EXPECT_EQ(kept->dwMaxRelAlarmOutChanNum, 4128u);
    }
}

TEST_F(NoLivePagesSiteTest, AVCACameraWhoseLoginFailsStaysDisabledWithoutItsClientLinkage)
{
    Show(18);
    ASSERT_NO_FATAL_FAILURE(TakeOffline(kEntrance));
    tessel::TriggerActionStruct linkage;
    linkage.TriggerAlarmSound = true;
    // The linkage is stored with the camera and not on its device, so it can still be found with
    // the device offline. Had the page shown it, the Audio Warning row checked below would be
    // ticked.
    ASSERT_TRUE(CameraNamed(kEntrance)->SetEvent(tessel::Event::EventType(15), linkage));
    EXPECT_FALSE(m_pVCA->Load(CameraID(kEntrance)));
    EXPECT_FALSE(m_ui.m_pcheckBox_VCADetection->isEnabled());
    EXPECT_NE(m_ui.m_pTableWidget_VCAD_Other->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_FALSE(m_pVCA->IsChanged());
}
// A box, an output or the slider changed after a comparison and put back again is no change on the defocus and
// scene change pages: the record, its sensitivity below the capability's range included, goes back as read.
TEST_F(NoLivePagesSiteTest, DefocusAndSceneChangeEnableOutputOrSliderChangedAndPutBackAfterAComparisonIsNoChange)
{
    auto defocus = Blank<tagDAXO_VCA_DEFOCUSPARAM>();
    defocus->dwMaxRelAlarmOutChanNum = kLocal;
    auto scene = Blank<tagDAXO_SCENECHANGE_DETECTION>();
    std::fill(std::begin(scene->dwRelRecordChan), std::end(scene->dwRelRecordChan), 0xFFFFFFFF);
    scene->dwMaxRelAlarmOutChanNum = kLocal;
    struct Case
    {
        int page;
        unsigned int read;
        unsigned int write;
        std::vector<unsigned char> record;
        CBaseEventConfig* config;
        QCheckBox* enable;
        CCheckTableWidget* outputs;
        QSlider* sensitivity;
    };
    const Case cases[] = {
        {5, kDefocusRead, kDefocusWrite, Bytes(*defocus), m_pDefocus.get(), m_ui.m_pcheckBox_Defocus,
         m_ui.m_pTableWidgetDefocusAOut, m_ui.m_pSliderDefoucsSen},
        {17, kSceneRead, kSceneWrite, Bytes(*scene), m_pScene.get(), m_ui.m_pcheckBox_Scene,
         m_ui.m_pTableWidgetSceneAOut, m_ui.m_pHSliderSceneSen},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.page);
        Show(each.page);
        ASSERT_TRUE(KeepGroup(kEntrance, each.read, 0, each.record));
        ASSERT_TRUE(each.config->Load(CameraID(kEntrance)));
        EXPECT_FALSE(each.config->IsChanged());
        // The record's sensitivity is 0, below the range from 1 to 100, so the slider cannot show
        // it as it is. Putting back the shown value has to count as the 0 that was read.
        const int shown = each.sensitivity->value();
        each.sensitivity->setValue(30);
        // IsChanged gathers the widgets into a record in order to compare. It is called between
        // the two edits so that anything it keeps from the first would show up in the second
        // comparison.
        EXPECT_TRUE(each.config->IsChanged());
        each.sensitivity->setValue(shown);
        EXPECT_FALSE(each.config->IsChanged());

        each.enable->setChecked(true);
        EXPECT_TRUE(each.config->IsChanged());
        each.enable->setChecked(false);
        EXPECT_FALSE(each.config->IsChanged());

        // Index 1 is one of the local outputs, so this uses a row the device listed, and unticking
        // it leaves the list as loaded.
        Tick(each.outputs, 1, true);
        EXPECT_TRUE(each.config->IsChanged());
        Tick(each.outputs, 1, false);
        EXPECT_FALSE(each.config->IsChanged());

        Journal::Clear();
        // With all edits taken back, even the save button must send nothing.
        each.config->OnBtnSave();
        EXPECT_EQ(Writes(each.write), 0);
        EXPECT_EQ(KeptGroup(kEntrance, each.read, 0), each.record);
    }
}


TEST_F(NoLivePagesSiteTest, AVCARecordThatCouldNotBeReadStaysLockedWhenThePagesAreUpdated)
{
    Show(18);
    DaxoSim::FailConfig(kVCARead, kRefused);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_FALSE(m_pVCA->Load(CameraID(kEntrance)));
    // The device would answer again by now, so the page has to remember that its own load failed.
    DaxoSim::SucceedConfig(kVCARead);
    // A user switch updates every page.
    m_pVCA->Update();
    EXPECT_FALSE(m_ui.m_pcheckBox_VCADetection->isEnabled());
    EXPECT_FALSE(m_ui.m_pcomboBox_VCADSchedule->isEnabled());
}

TEST_F(NoLivePagesSiteTest, AVCAPageThatIsNotConfigurableReportsNoChange)
{
    Show(18);
    auto record = Blank<tagDAXO_VCA_DETECTION_CFG_V40>();
    std::fill(std::begin(record->dwRelRecordChan), std::end(record->dwRelRecordChan), 0xFFFFFFFF);
    ASSERT_TRUE(KeepChannel(kEntrance, kVCARead, Bytes(*record)));
    ASSERT_TRUE(m_pVCA->Load(CameraID(kEntrance)));
    // The change is made and confirmed first. The false result at the end then comes from the page
    // not being configurable, and not from a lack of edits.
    m_ui.m_pcheckBox_VCADetection->setChecked(true);
    ASSERT_TRUE(m_pVCA->IsChanged());
    m_pVCA->SetConfigable(false);
    EXPECT_FALSE(m_pVCA->IsChanged());
}

TEST_F(NoLivePagesSiteTest, AVCACopyOfTheArmScheduleAloneChangesOnlyTheTargetsScheduleBytes)
{
    Show(18);
    constexpr std::size_t kScheduleAt = 8;
    constexpr std::size_t kScheduleBytes = 224;
    auto source = Blank<tagDAXO_VCA_DETECTION_CFG_V40>();
    std::fill(std::begin(source->dwRelRecordChan), std::end(source->dwRelRecordChan), 0xFFFFFFFF);
    source->byEnable = 1;
    source->dwHandleType = 0x0C;
    source->dwMaxRelAlarmOutChanNum = 4128;
    source->dwRelAlarmOut[0] = 1;
    ASSERT_TRUE(KeepChannel(kEntrance, kVCARead, Bytes(*source)));
    // The target: every byte marked, its lists naming other outputs and channels.
    std::vector<unsigned char> target(sizeof(tagDAXO_VCA_DETECTION_CFG_V40));
    for (std::size_t at = 0; at < target.size(); ++at)
    {
        // The pattern 3, 10, 17 and so on repeats only after 256 bytes, so a byte that was cleared
        // or moved stands out. The schedule starts with 59, from 8 * 7 + 3.
        target[at] = static_cast<unsigned char>(at * 7 + 3);
    }
    ASSERT_TRUE(KeepChannel(kReception, kVCARead, target));

    ASSERT_TRUE(m_pVCA->Load(CameraID(kEntrance)));
    // The source also has enable, handling bits and an output set. None of them may follow the
    // schedule.
    AnswerCopy({kReception}, {"m_pCheckBoxArmSchedule"});
    m_pVCA->OnCopyto();
    m_pVCA->OnBtnSave();
    const std::vector<unsigned char> copied = KeptChannel(kReception, kVCARead);
    ASSERT_EQ(copied.size(), target.size());
    // Read back from the device after the save, so that both sides of the comparison are what the
    // devices keep.
    const std::vector<unsigned char> schedule = KeptChannel(kEntrance, kVCARead);
    ASSERT_EQ(schedule.size(), target.size());
    EXPECT_TRUE(std::equal(copied.begin() + kScheduleAt, copied.begin() + kScheduleAt + kScheduleBytes,
                           schedule.begin() + kScheduleAt));
    // Makes sure the target's schedule did change, since the match above would also hold if both
    // had been equal from the start.
    EXPECT_FALSE(std::equal(copied.begin() + kScheduleAt, copied.begin() + kScheduleAt + kScheduleBytes,
                            target.begin() + kScheduleAt))
        << "the schedule was copied";
    // Everything else as the target had it, but the size the write sets.
    EXPECT_EQ(From<tagDAXO_VCA_DETECTION_CFG_V40>(copied)->dwSize, sizeof(tagDAXO_VCA_DETECTION_CFG_V40));
    // Starts at byte 4 because the size before it is set by the write; the remaining bytes up to
    // the schedule are the target's own.
    EXPECT_TRUE(std::equal(copied.begin() + 4, copied.begin() + kScheduleAt, target.begin() + 4));
    EXPECT_TRUE(std::equal(copied.begin() + kScheduleAt + kScheduleBytes, copied.end(),
                           target.begin() + kScheduleAt + kScheduleBytes));
}

TEST_F(NoLivePagesSiteTest, ACameraWhoseDeviceCannotLogInShowsNoneOfThePreviousDevicesOutputsOrChannels)
{
    // The entrance camera needs readable records, because each page is loaded with it again after
    // the offline camera.
    ASSERT_TRUE(KeepVILost(kEntrance, *Blank<DAXO_VILOST_V40>()));
    ASSERT_TRUE(KeepGroup(kEntrance, kDefocusRead, 0, Bytes(*Blank<tagDAXO_VCA_DEFOCUSPARAM>())));
    ASSERT_TRUE(KeepGroup(kEntrance, kSceneRead, 0, Bytes(*Blank<tagDAXO_SCENECHANGE_DETECTION>())));
    const std::vector<PageTables> cases = {
        {"video loss", m_pVILost.get(), 3, {m_ui.m_pTableWidget_VILost_Alarmout}},
        {"defocus", m_pDefocus.get(), 5, {m_ui.m_pTableWidgetDefocusAOut}},
        {"scene change", m_pScene.get(), 17, {m_ui.m_pTableWidgetSceneAOut, m_ui.m_pTableWidgetSceneRecord}},
    };
    // One device goes offline for the whole test, while the entrance camera's stays logged in.
    ASSERT_NO_FATAL_FAILURE(TakeOffline(kGate));
    for (const PageTables& each : cases)
    {
        // The helper checks all tables named in the case, so scene change covers its recording
        // channels as well as its outputs.
        ASSERT_NO_FATAL_FAILURE(ExpectNoRowsOffline(each));
        // Back on a logged-in device, its own tables are read again.
        ASSERT_TRUE(each.page->Load(CameraID(kEntrance)));
        EXPECT_GT(each.tables.front()->rowCount(), 0) << each.name;
    }
}

} // namespace tessel::test
