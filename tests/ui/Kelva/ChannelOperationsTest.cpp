// Writing channels into the recorder: the channel-writing thread against the simulated recorder's record, and the
// channel panel's Add and Config with the recorder's confirmation emitted by the test.
#include "logical/ProcessComm/CommunicationManager.h"
#include "ui/Kelva/AddChannelDialog.h"
#include "ui/Kelva/AddChannelThread.h"
#include "ui/Kelva/CameraImportWidget.h"
#include "ui/Kelva/IPChannelRules.h"
#include "ui/Kelva/PELORItemModel.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/Kelva/KelvaWorld.h"
#include "ui_AddChannelWidget.h"
#include "ui_CCameraManageClass.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TemporaryDataManager.h>
#include <Pelor/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

// Readable failures: texts, not their bytes.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Builds a request for a channel reached straight at the device's address. The tests pair
// AddressKind 0 with this form and AddressKind 2 with a channel found through an IP server.
ADD_DEV_CHANNEL_INFO Direct(const std::string& address, int channel, unsigned short port = 8000)
{
    ADD_DEV_CHANNEL_INFO info;
    std::strcpy(info.Address, address.c_str());
    std::strcpy(info.UserName, "admin");
    std::strcpy(info.Password, "Cam.Pass-1");
    info.Port = port;
    info.AddressKind = 0;
    info.ChannelNo = channel;
    return info;
}

ADD_DEV_CHANNEL_INFO Server(const std::string& name, int channel)
{
    // Starting from Direct keeps the credentials, port 8000 and a device address filled in. The
    // server address, device name and AddressKind 2 then turn it into a request by name on port
    // 7071.
    ADD_DEV_CHANNEL_INFO info = Direct("192.0.2.73", channel);
    std::strcpy(info.ServerAddress, "198.51.100.7");
    std::strcpy(info.DeviceName, name.c_str());
    info.ServerPort = 7071;
    info.AddressKind = 2;
    return info;
}

// Direct channels in the first `count` slots, each of its own device 10.0.0.k.
tagDAXO_IPPARACFG_V40 Occupied(int count)
{
    // Zero-initialised, because a slot or device entry beyond the count must read as free: the
    // tests look for byEnable 0 and byDeviceID 0 there.
    tagDAXO_IPPARACFG_V40 record{};
    // Digital channels start at 33, so slot k carries recorder channel 33 + k: slot 0 is 33, slot
    // 31 is 64 and slot 32 is 65.
    record.dwStartDChan = 33;
    // Callers pass 0 to 64. 64 is the full record, in which a further channel finds no slot.
    for (int k = 0; k < count; ++k)
    {
        tagDAXO_IPDEVINFO_V31& device = record.struIPDevInfo[k];
        device.byEnable = 1;
        std::strcpy(device.sIpV4, ("10.0.0." + std::to_string(k + 1)).c_str());
        std::strcpy(device.sUserName, "admin");
        std::strcpy(device.sPassword, "Cam.Pass-1");
        device.wDVRPort = 8000;
        record.struStreamMode[k].uGetStream.struChanInfo.byEnable = 1;
        // byDeviceID counts from one while struIPDevInfo is indexed from zero, so slot 4 with
        // entry 4 holds ID 5. Going from a slot to its entry therefore takes byDeviceID - 1.
        record.struStreamMode[k].uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(k + 1);
        record.struStreamMode[k].uGetStream.struChanInfo.byChannel = 1;
    }
    return record;
}

// Matches the whole call name and ignores the arguments. It counts everything still in the
// journal, so a test clears the journal just before the step it wants to measure.
int CountOf(const std::string& name)
{
    const std::vector<std::string> names = Journal::Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Registers a one-channel camera with the simulator. Its credentials and port match those in
// Direct and Occupied, so a login with either reaches it; an address without such a camera does
// not answer.
void AddCamera(const std::string& address)
{
    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::FixedCamera;
    device.address = address;
    device.port = 8000;
    device.userName = "admin";
    device.password = "Cam.Pass-1";
    device.serialNumber = "SIMCAM" + address.substr(address.rfind('.') + 1);
    DaxoSim::Channel channel;
    device.channels.push_back(channel);
    // Its own record lists its one channel, as a camera of the demo site answers.
    tagDAXO_IPPARACFG_V40 own{};
    own.dwStartDChan = 2;
    own.byAnalogChanEnable[0] = 1;
    // The simulator takes the record as raw bytes. assign copies them, so the local record may go
    // out of scope after the call.
    device.ipParaConfig.assign(reinterpret_cast<unsigned char*>(&own), reinterpret_cast<unsigned char*>(&own) + sizeof(own));
    DaxoSim::AddDevice(device);
}
} // namespace

namespace Tessel
{
// Serves two kinds of test. Write runs the thread alone, without a panel; Open creates the panel,
// and the accessors after it look at the panel's state. Tests emit the recorder's events through
// m_pComm, which plays the part of the recorder's answer.
class CChannelOperationsTest : public tessel::test::CKelvaWorld
{
protected:
    void SetUp() override
    {
        CKelvaWorld::SetUp();
        PelorSim::Reset();
        OxelGUIToolkit::CTemporaryDataManager::Instance()->Clear();
        // The panel has to listen to this same instance, otherwise the events that the tests emit
        // through m_pComm would not reach it.
        m_pComm = OxelGUIToolkit::CObjectSingleton<CCommunicationManager>::Instance();
    }
    void TearDown() override
    {
        // The panel goes before the communication manager, because it reacts to signals of the
        // object deleted on the next line.
        m_pPanel.reset();
        delete m_pComm;
        PelorSim::Reset();
        CKelvaWorld::TearDown();
    }

    // Holds copies of what the thread left behind, since the thread and its spies are locals of
    // Write. The size of each signal list is the number of emissions, so an empty list means the
    // signal never came; each element holds the arguments of one emission.
    struct Run
    {
        QList<QVariantList> ends, overs, fails;
        tagDAXO_IPPARACFG_V40 record{};
        QList<ADDED_CHANN_INFO> placed;
    };
    static Run Write(const QList<ADD_DEV_CHANNEL_INFO>& channels, const tagDAXO_IPPARACFG_V40& record, int login)
    {
        // Done before the spies are created: QSignalSpy records arguments through the meta-type
        // system and needs their types to be known there.
        RegisterAddedChannelListType();
        Run run;
        CAddChannelThread thread(channels, record, login);
        QSignalSpy ends(&thread, &CAddChannelThread::SignalAddEnd);
        QSignalSpy overs(&thread, &CAddChannelThread::SignalOver);
        QSignalSpy fails(&thread, &CAddChannelThread::SignalFailed);
        thread.start();
        // Blocks until run() has returned, without an event loop. The spies are filled in the
        // emitting thread, so no queued delivery is missed, and the thread's members can be read
        // afterwards without a race.
        thread.wait();
        run.ends = ends;
        run.overs = overs;
        run.fails = fails;
        run.record = thread.m_IPParaCfg;
        run.placed = thread.m_listAddedChannInfo;
        return run;
    }

    // The recorder's record, the cameras and the resolve entries must be set up before this call,
    // since the tests expect the rows to be there as soon as it returns. The accessors below
    // dereference m_pPanel and so may only be used after it.
    CCameraImportWidget& Open()
    {
        m_pPanel = std::make_unique<CCameraImportWidget>(nullptr);
        m_pPanel->resize(830, 577);
        return *m_pPanel;
    }
    Ui::CCameraManageClass& Form() { return *m_pPanel->m_pUi; }
    QStandardItemModel* Model() { return m_pPanel->m_pModel; }
    const tagDAXO_IPPARACFG_V40& PanelRecord() { return *m_pPanel->m_pIPParaCfg; }
    const QList<ADDED_CHANN_INFO>& Added() { return m_pPanel->m_listAddedChannInfo; }
    int AddMode() { return m_pPanel->m_iAddMode; }
    OxelGUIToolkit::CChaseDialog* WaitDialog() { return m_pPanel->m_pWaitDialog; }
    // While the panel waits: the recorder confirms once the thread's placed list reached the panel.
    void ConfirmWhenWaiting(QTimer& poll, bool& confirmed)
    {
        // Adding blocks inside the button's click until the recorder confirms, so the confirmation
        // has to come from a timer served by the nested event loop. The lambda holds poll and
        // confirmed by reference; both must outlive the click.
        QObject::connect(&poll, &QTimer::timeout, [this, &poll, &confirmed] {
            OxelGUIToolkit::CChaseDialog* wait = m_pPanel->m_pWaitDialog;
            if (wait != nullptr && wait->isVisible() && !m_pPanel->m_listAddedChannInfo.isEmpty())
            {
                // Stopped before the signal goes out, so that the confirmation is sent once even
                // if handling it runs the event loop again.
                poll.stop();
                confirmed = true;
                emit m_pComm->SignalSetIPCParaSuccInfoEvent(CSetIPCParaSuccInfoEvent());
            }
        });
        poll.start(10);
    }

    CCommunicationManager* m_pComm = nullptr;
    std::unique_ptr<CCameraImportWidget> m_pPanel;
};

// Three runs with less and less room: nothing to add, no free slot, and two free slots for three
// channels. A lack of room is reported through SignalOver and is not a failure, so SignalFailed
// stays silent.
TEST_F(CChannelOperationsTest, TheThreadPlacesChannelsIntoFreeSlotsAndNamesThoseThatDidNotFit)
{
    // An empty list: the unchanged record is written back, nothing else is said.
    SetRecorderRecord(Occupied(2));
    Journal::Clear();
    Run run = Write({}, Occupied(2), m_iLogin);
    ASSERT_EQ(run.ends.size(), 1);
    EXPECT_TRUE(run.placed.isEmpty());
    EXPECT_TRUE(run.overs.isEmpty());
    EXPECT_TRUE(run.fails.isEmpty());
    EXPECT_EQ(CountOf("DAXO_SetDVRConfig"), 1);
    const tagDAXO_IPPARACFG_V40 kept = RecorderRecord();
    // Compares the thread's copy with what the recorder now holds over the whole structure, so a
    // change in a field that no other check names is caught too.
    EXPECT_EQ(std::memcmp(&run.record, &kept, sizeof(run.record)), 0);

    // A full record: nothing placed, the record written unchanged, all three named.
    run = Write({Direct("192.168.1.64", 1), Direct("192.168.1.64", 2), Direct("192.168.1.65", 1)}, Occupied(64),
                m_iLogin);
    EXPECT_TRUE(run.placed.isEmpty());
    ASSERT_EQ(run.overs.size(), 1);
    // The first argument of the first emission. Each channel left out is named as address_channel,
    // in the order of the request.
    EXPECT_EQ(run.overs.front().front().toString(),
              "Channels number already achieved maximum. The failed channel(s) are:\n192.168.1.64_1\n192.168.1.64_2"
              "\n192.168.1.65_1");
    EXPECT_TRUE(run.fails.isEmpty());

    // Slots 0 to 61 taken: two placed as recorder channels 63 and 64, the third named.
    run = Write({Direct("192.168.1.70", 1), Direct("192.168.1.71", 1), Direct("192.168.1.72", 1)}, Occupied(62),
                m_iLogin);
    ASSERT_EQ(run.placed.size(), 2);
    // The thread numbers a placed channel by its slot plus one, without dwStartDChan: slot 62
    // gives 63 and slot 63 gives 64.
    EXPECT_EQ(run.placed.at(0).RecorderChannelNo, 63);
    EXPECT_EQ(run.placed.at(1).RecorderChannelNo, 64);
    EXPECT_STREQ(run.placed.at(1).Address, "192.168.1.71");
    ASSERT_EQ(run.overs.size(), 1);
    EXPECT_TRUE(run.overs.front().front().toString().endsWith("are:\n192.168.1.72_1"));
    // Read from the simulated recorder, not from the thread's copy, so it shows that the write
    // arrived. Entry 62 was the first free one, hence ID 63.
    EXPECT_EQ(RecorderRecord().struStreamMode[62].uGetStream.struChanInfo.byDeviceID, 63);
}

// Slot 0 and entry 0 are taken. Channel 1 goes to slot 1 and opens entry 1, which is ID 2; channel
// 2 goes to slot 2 and reuses ID 2; the second request for channel 2 matches an existing slot and
// is dropped.
TEST_F(CChannelOperationsTest, ChannelsOfOneDeviceShareAnEntryAndServerChannelsAreTakenEachTime)
{
    Run run = Write({Direct("192.168.1.80", 1), Direct("192.168.1.80", 2), Direct("192.168.1.80", 2)}, Occupied(1),
                    m_iLogin);
    ASSERT_EQ(run.placed.size(), 2) << "the repeated direct channel is placed once";
    EXPECT_EQ(run.record.struStreamMode[1].uGetStream.struChanInfo.byDeviceID, 2);
    EXPECT_EQ(run.record.struStreamMode[2].uGetStream.struChanInfo.byDeviceID, 2);
    EXPECT_EQ(run.record.struStreamMode[2].uGetStream.struChanInfo.byChannel, 2);
    EXPECT_STREQ(run.record.struIPDevInfo[1].sIpV4, "192.168.1.80");
    EXPECT_EQ(run.record.struIPDevInfo[2].byEnable, 0) << "no second entry";

    // The same server request twice fills slots 0 and 1: the check for repeats that drops a direct
    // channel does not apply to this kind.
    run = Write({Server("door", 1), Server("door", 1)}, Occupied(0), m_iLogin);
    ASSERT_EQ(run.placed.size(), 2);
    EXPECT_EQ(run.record.struStreamMode[0].byGetStreamType, 2);
    EXPECT_EQ(run.record.struStreamMode[1].byGetStreamType, 2);
    EXPECT_EQ(run.placed.at(1).RecorderChannelNo, 2);
}

TEST_F(CChannelOperationsTest, ARefusedWriteSaysOnlyImportFailedAndANegativeLoginSaysNothing)
{
    DaxoSim::FailConfig(1063, DaxoSim::kErrorRefused);
    // The record is full, so without the refusal this channel would be named through SignalOver. A
    // refused write suppresses that message, yet SignalAddEnd still comes, so whoever waits for
    // the end is released.
    Run run = Write({Direct("192.168.1.64", 1)}, Occupied(64), m_iLogin);
    EXPECT_EQ(run.ends.size(), 1);
    EXPECT_TRUE(run.overs.isEmpty());
    ASSERT_EQ(run.fails.size(), 1);
    EXPECT_EQ(run.fails.front().front().toString(), "Import failed!");

    Journal::Clear();
    // The record has free slots, so the silence is due to the negative login alone. Not even
    // SignalAddEnd is emitted, which means a caller must not wait for it after passing such a
    // login.
    run = Write({Direct("192.168.1.64", 1)}, Occupied(0), -1);
    EXPECT_TRUE(run.ends.isEmpty());
    EXPECT_TRUE(run.overs.isEmpty());
    EXPECT_TRUE(run.fails.isEmpty());
    EXPECT_EQ(CountOf("DAXO_SetDVRConfig"), 0);
}

TEST_F(CChannelOperationsTest, AddTakesADiscoveredCameraWritesItAndWaitsForTheRecorder)
{
    SetRecorderRecord(Occupied(4));
    AddCamera("192.0.2.23");
    PelorSim::Device spare;
    spare.serialNumber = "SIMIPC0002";
    spare.mac = "02:00:5e:00:00:23";
    spare.ipv4 = "192.0.2.23";
    spare.channels = 1;
    spare.description = "IP Camera";
    // Copies the spare camera and gives it the address of slot 0, so that the discovery list holds
    // one device the recorder already has and one it does not.
    PelorSim::Device known = spare;
    known.serialNumber = "SIMIPC0041";
    known.ipv4 = "10.0.0.1";
    PelorSim::SetDevices({known, spare});
    Open();
    ASSERT_EQ(Model()->rowCount(), 4);
    QString title;
    QStringList added;
    // Queued before the click, because the click opens the dialog and does not return until it is
    // closed. The lambda fills title and added in the test's own scope.
    OxelGUIToolkitSim::PushAction([&](QDialog& dialog) {
        auto& add = static_cast<CAddChannelDialog&>(dialog);
        title = dialog.windowTitle();
        auto* table = dialog.findChild<QTreeView*>("m_pPELORTable");
        // A failed ASSERT inside the lambda leaves only the lambda. The test body goes on, and the
        // checks after the click then fail as well.
        ASSERT_NE(table, nullptr);
        // Discovered devices arrive over time, so both rows have to be there before the loop reads
        // them.
        ASSERT_TRUE(tessel::test::WaitFor([&] { return table->model()->rowCount() == 2; }));
        for (int row = 0; row < 2; ++row)
        {
            added << table->model()->index(row, CPELORItemModel::ColumnAdded).data().toString();
        }
        // Row 1 is the spare camera, the one marked "No". Ticking it is what hands it to
        // OnAddChannel.
        table->model()->setData(table->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        dialog.findChild<QLineEdit*>("m_pLineEditPsw")->setText("Cam.Pass-1");
        add.OnAddChannel();
    });
    QTimer poll;
    bool confirmed = false;
    ConfirmWhenWaiting(poll, confirmed);
    // Returns only after the dialog, the write and the wait for the recorder are over, so
    // everything below sees the final state.
    Form().m_pAddBtn->click();
    EXPECT_THAT(added, ElementsAre("Yes", "No"));
    EXPECT_TRUE(confirmed);
    const tagDAXO_IPPARACFG_V40 written = RecorderRecord();
    // Slots 0 to 3 were taken, so the camera lands in slot 4 with device entry 4, which is ID 5.
    EXPECT_EQ(written.struStreamMode[4].uGetStream.struChanInfo.byDeviceID, 5);
    EXPECT_STREQ(written.struIPDevInfo[4].sIpV4, "192.0.2.23");
    EXPECT_EQ(std::memcmp(&written, &PanelRecord(), sizeof(written)), 0) << "the panel took the thread's record";
    ASSERT_EQ(Added().size(), 1);
    EXPECT_EQ(Added().front().RecorderChannelNo, 5);
    EXPECT_EQ(AddMode(), 0);
    EXPECT_FALSE(PelorSim::IsRunning()) << "discovery ended with the dialog";

    // The recorder reports the new channel: its row comes.
    emit m_pComm->SignalChanChangeInfoEvent(CChanChangeInfoEvent(5, 1, "Back Door"));
    EXPECT_EQ(Model()->rowCount(), 5);
}

TEST_F(CChannelOperationsTest, AChannelTheTableAlreadyShowsIsNamedAndLeftOutWhenTheOperatorDeclines)
{
    // Slot 0 reaches 192.0.2.73 through an IP server: the table shows that address, the record has no direct slot.
    tagDAXO_IPPARACFG_V40 record = Occupied(0);
    auto& server = record.struStreamMode[0];
    server.byGetStreamType = 2;
    server.uGetStream.struDDNSStream.byEnable = 1;
    std::strcpy(server.uGetStream.struDDNSStream.sIPServerIpV4, "198.51.100.7");
    server.uGetStream.struDDNSStream.wIPServerPort = 7071;
    std::strcpy(reinterpret_cast<char*>(server.uGetStream.struDDNSStream.byDevName), "door");
    // The name is a byte field with its length kept beside it; 4 is the length of "door" without
    // the terminator.
    server.uGetStream.struDDNSStream.wDevNameLen = 4;
    server.uGetStream.struDDNSStream.byChannel = 1;
    SetRecorderRecord(record);
    // Has to be known before the panel opens, because the table gets the shown address by
    // resolving the server's device name.
    DaxoSim::AddResolveEntry({"198.51.100.7", 7071, "door", "", "192.0.2.73", 8000});
    AddCamera("192.0.2.73");
    Open();
    ASSERT_EQ(Model()->rowCount(), 1);
    OxelGUIToolkitSim::PushAction([](QDialog& dialog) {
        auto& add = static_cast<CAddChannelDialog&>(dialog);
        dialog.findChild<QAbstractButton*>("m_pRadioBtnIP")->click();
        dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText("192.0.2.73");
        dialog.findChild<QLineEdit*>("m_pPasswordLEdit")->setText("Cam.Pass-1");
        add.OnAddChannel();
    });
    // The answers are used in the order they were queued: the action above serves the Add dialog,
    // this one the question that follows.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel); // the question
    Journal::Clear();
    Form().m_pAddBtn->click();
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front().title, "Information");
    EXPECT_EQ(questions.front().text,
              "The following channels are already existed:\n192.0.2.73_1\nDo you want to add again?");
    // The declined channel was the only one requested, so nothing is left to add and the recorder
    // is not written at all.
    EXPECT_EQ(CountOf("DAXO_SetDVRConfig"), 0);
}

TEST_F(CChannelOperationsTest, ARefusedAddWriteIsToldAndThePanelReloadsWhatTheRecorderHolds)
{
    SetRecorderRecord(Occupied(1));
    AddCamera("192.0.2.23");
    Open();
    // Set after the panel has opened, so the refusal meets the write that follows the dialog.
    DaxoSim::FailConfig(1063, DaxoSim::kErrorRefused);
    OxelGUIToolkitSim::PushAction([](QDialog& dialog) {
        auto& add = static_cast<CAddChannelDialog&>(dialog);
        dialog.findChild<QAbstractButton*>("m_pRadioBtnIP")->click();
        dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText("192.0.2.23");
        dialog.findChild<QLineEdit*>("m_pPasswordLEdit")->setText("Cam.Pass-1");
        add.OnAddChannel();
    });
    Form().m_pAddBtn->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Import failed!"));
    const tagDAXO_IPPARACFG_V40 held = RecorderRecord();
    // The thread had placed the camera in slot 1 of its own record. After the refusal the panel
    // must not keep that version, so its record equals the recorder's again and slot 1 is free.
    EXPECT_EQ(std::memcmp(&held, &PanelRecord(), sizeof(tagDAXO_IPPARACFG_V40)), 0);
    EXPECT_EQ(PanelRecord().struStreamMode[1].uGetStream.struChanInfo.byDeviceID, 0);
    EXPECT_EQ(Model()->rowCount(), 1);
}

TEST_F(CChannelOperationsTest, ConfigLogsInWithTheStoredCredentialsSetsTheDisplayModesAndLogsOut)
{
    SetRecorderRecord(Occupied(2));
    AddCamera("10.0.0.1");
    Open();
    Form().m_pTreeView->setCurrentIndex(Form().m_pTreeView->model()->index(0, 0));
    Journal::Clear();
    Form().m_pConfigBtn->click();
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // rfind with position 0 tests for a prefix. "DAXO_Log" picks up both the login and the
        // logout, so the order of the whole session can be checked in one list.
        if (entry.name.rfind("SetRemoteDisplayMode", 0) == 0 || entry.name.rfind("ShowRemoteConfig", 0) == 0 ||
            entry.name.rfind("DAXO_Log", 0) == 0)
        {
            calls.push_back(entry.name + "(" + entry.args + ")");
        }
    }
    // One login, one mode call before the pages, twelve page calls, one mode call after them, the
    // dialog and the logout: 1 + 1 + 12 + 1 + 1 + 1 = 17. The assertion also keeps the indexed
    // reads below in range.
    ASSERT_EQ(calls.size(), 17u);
    EXPECT_EQ(calls.front(), "DAXO_Login_V30(10.0.0.1, 8000)");
    EXPECT_EQ(calls.at(1), "SetRemoteDisplayMode(-1, -1, 1)");
    // The order is part of the expectation: 10 comes last, after 14. Entry i is compared with call
    // 2 + i, so page 7 at i = 4 is call 6.
    const int pages[] = {0, 1, 2, 3, 7, 8, 9, 11, 12, 13, 14, 10};
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(calls.at(2 + i), "SetRemoteDisplayMode(2, " + std::to_string(pages[i]) + ", 0)");
    }
    EXPECT_EQ(calls.at(14), "SetRemoteDisplayMode(16, -1, 0)");
    // The login handle differs from run to run, so only the start of the arguments and the final 1
    // are compared.
    EXPECT_EQ(calls.at(15).rfind("ShowRemoteConfig:login(", 0), 0u);
    EXPECT_TRUE(calls.at(15).find(", 1)") != std::string::npos) << calls.at(15);
    EXPECT_EQ(calls.at(16).rfind("DAXO_Logout_V30(", 0), 0u);
    // The remote configuration of that device, without the user name or password.
    std::vector<QString> notices = NoticeTexts();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices.front().contains("10.0.0.1:8000")) << notices.front().toStdString();
    EXPECT_FALSE(notices.front().contains("Cam.Pass-1"));

    // The second channel's device does not answer.
    Form().m_pTreeView->setCurrentIndex(Form().m_pTreeView->model()->index(1, 0));
    Form().m_pConfigBtn->click();
    notices = NoticeTexts();
    EXPECT_EQ(notices.back(), "Login failed.");
}

TEST_F(CChannelOperationsTest, ConfigReachesTheDeviceOfEverySlotWhateverTheRecordersChannelNumber)
{
    // The first digital channel is 33: slots 32 and on carry channel numbers above 64.
    SetRecorderRecord(Occupied(64));
    // The hosts sit at both ends of the record and on either side of channel number 64: host 32 is
    // row 31 with number 64, host 33 is row 32 with number 65. Only these four answer a login.
    for (const int host : {1, 32, 33, 64})
    {
        AddCamera("10.0.0." + std::to_string(host));
    }
    Open();
    ASSERT_EQ(Model()->rowCount(), 64);
    for (const int row : {0, 31, 32, 63})
    {
        SCOPED_TRACE(row);
        Form().m_pTreeView->setCurrentIndex(Form().m_pTreeView->model()->index(row, 0));
        Journal::Clear();
        Form().m_pConfigBtn->click();
        std::vector<std::string> logins;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "DAXO_Login_V30")
            {
                logins.push_back(entry.args);
            }
        }
        // ElementsAre also fixes the count: exactly one login, to the device of the chosen row.
        // With the single logout below, no session stays open between rows.
        EXPECT_THAT(logins, ElementsAre("10.0.0." + std::to_string(row + 1) + ", 8000"));
        EXPECT_EQ(CountOf("DAXO_Logout_V30"), 1);
    }
}

TEST_F(CChannelOperationsTest, ModifyByDoubleClickWritesTheChangedSlotAndWaitsOrSaysItFailed)
{
    SetRecorderRecord(Occupied(2));
    Open();
    QAbstractItemView* table = Form().m_pTreeView;
    table->setCurrentIndex(table->model()->index(1, 0));
    QString title;
    OxelGUIToolkitSim::PushAction([&](QDialog& dialog) {
        title = dialog.windowTitle();
        dialog.findChild<QLineEdit*>("m_pPortLEdit")->setText("8100");
        static_cast<CAddChannelDialog&>(dialog).OnModifyChannel();
    });
    QTimer poll;
    bool confirmed = false;
    // Unlike ConfirmWhenWaiting, this confirms as soon as the wait dialog is visible and does not
    // look at the list of added channels first.
    QObject::connect(&poll, &QTimer::timeout, [this, &poll, &confirmed] {
        OxelGUIToolkit::CChaseDialog* wait = WaitDialog();
        if (wait != nullptr && wait->isVisible())
        {
            poll.stop();
            confirmed = true;
            emit m_pComm->SignalSetIPCParaSuccInfoEvent(CSetIPCParaSuccInfoEvent());
        }
    });
    poll.start(10);
    // Emitting the signal stands in for the mouse. The call returns once the dialog is closed and
    // the wait has ended.
    emit table->doubleClicked(table->model()->index(1, 0));
    EXPECT_TRUE(confirmed);
    const tagDAXO_IPPARACFG_V40 written = RecorderRecord();
    // The entry is looked up through the slot, because the test does not fix which entry the
    // changed device uses. The check that it is at least 1 keeps entry - 1 from going below zero.
    const int entry = written.struStreamMode[1].uGetStream.struChanInfo.byDeviceID;
    ASSERT_GE(entry, 1);
    EXPECT_EQ(written.struIPDevInfo[entry - 1].wDVRPort, 8100);
    EXPECT_EQ(std::memcmp(&written, &PanelRecord(), sizeof(written)), 0);
    ASSERT_EQ(Added().size(), 1);
    EXPECT_EQ(Added().front().Port, 8100);
    // A modified channel is numbered with dwStartDChan: 33 + slot 1 = 34. A newly added one is
    // numbered by slot plus one.
    EXPECT_EQ(Added().front().RecorderChannelNo, 34);

    // Onto the other row's device and channel, the same kind: refused before anything is written.
    Journal::Clear();
    OxelGUIToolkitSim::PushAction([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText("10.0.0.1");
        dialog.findChild<QLineEdit*>("m_pPortLEdit")->setText("8000");
        static_cast<CAddChannelDialog&>(dialog).OnModifyChannel();
    });
    emit table->doubleClicked(table->model()->index(1, 0));
    EXPECT_EQ(CountOf("DAXO_SetDVRConfig"), 0);

    // A refused write is told.
    DaxoSim::FailConfig(1063, DaxoSim::kErrorRefused);
    OxelGUIToolkitSim::PushAction([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("m_pPortLEdit")->setText("8200");
        static_cast<CAddChannelDialog&>(dialog).OnModifyChannel();
    });
    emit table->doubleClicked(table->model()->index(1, 0));
    EXPECT_EQ(NoticeTexts().back(), "Modify channel failed.");
    // The attempted port was 8200. The panel still shows 8100, the value of the last write that
    // the recorder accepted.
    EXPECT_EQ(PanelRecord().struIPDevInfo[entry - 1].wDVRPort, 8100) << "the panel keeps what the recorder holds";
    EXPECT_EQ(title, "Modify Channel");
}

TEST_F(CChannelOperationsTest, WithoutRight301AddRemoveModifyAndConfigDoNothing)
{
    SetRecorderRecord(Occupied(2));
    AddCamera("10.0.0.1");
    LogInOperator({});
    Open();
    Form().m_pTreeView->setCurrentIndex(Form().m_pTreeView->model()->index(0, 0));
    // Both the current row and the selection are set, so that doing nothing cannot be put down to
    // a missing choice of channel.
    Form().m_pTreeView->selectionModel()->select(Form().m_pTreeView->model()->index(0, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Journal::Clear();
    // The handlers are called directly, since a click on a disabled button would do nothing and
    // leave their own check of the right untested.
    m_pPanel->OnAddBtnClicked();
    m_pPanel->OnRemoveBtnClicked();
    m_pPanel->OnConfigBtnClicked();
    m_pPanel->OnModifyBtnClicked();
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    EXPECT_EQ(CountOf("DAXO_Login_V30"), 0);
    EXPECT_EQ(CountOf("PELOR_Start_V30"), 0);
}
} // namespace Tessel
