// The recorder channel panel over the simulated recorder: its load, buttons, filter, rows, reports and thumbnails.
#include "logical/InterfaceSet.h"
#include "logical/ProcessComm/CommunicationManager.h"
#include "ui/Kelva/CameraImportDialog.h"
#include "ui/Kelva/CameraImportWidget.h"
#include "ui/Kelva/ImportCameraInterface.h"
#include "ui/Kelva/IPChannelRules.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/Kelva/KelvaWorld.h"
#include "ui_CCameraManageClass.h"

#include <DaxoSDK/DaxoDiskFormat.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicFrameList.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QFile>
#include <QtCore/QSortFilterProxyModel>
#include <OxelGUIToolkit/ChaseDialog.h>

#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>

#include <QtWidgets/QHeaderView>

#include <gmock/gmock.h>

#include <cstring>

namespace Tessel
{
using ::testing::Contains;
using ::testing::ElementsAre;

// Fixture for the panel tests. A test first puts a record, names, fake channels and rights into
// the simulators, then calls Open(), because the panel does its load while it is being
// constructed. The accessors below read the panel's own members, and the recorder's reports are
// played by emitting the communication manager's signals.
class CCameraImportWidgetTest : public tessel::test::CKelvaWorld
{
protected:
    // Slot k of the record is recorder channel kFirst + k, so slot 2 is channel 35 and slot 8 is
    // channel 41.
    static constexpr int kFirst = 33;

    void SetUp() override
    {
        CKelvaWorld::SetUp();
        m_pComm = OxelGUIToolkit::CObjectSingleton<CCommunicationManager>::Instance();
    }
    // Tears down in the reverse order of creation: the panel goes while the communication manager
    // it listens to still exists, and the simulated world goes last.
    void TearDown() override
    {
        m_pPanel.reset();
        delete m_pComm;
        CKelvaWorld::TearDown();
    }
    // Four direct channels in slots 0 to 3 of devices 1 to 4 at 192.0.2.41 to .44, first digital channel 33.
    static tagDAXO_IPPARACFG_V40 FourChannels()
    {
        // The braces zero the whole record, so the slots from 4 on name device 0 and give no row.
        tagDAXO_IPPARACFG_V40 record{};
        record.dwStartDChan = kFirst;
        for (int k = 0; k < 4; ++k)
        {
            tagDAXO_IPDEVINFO_V31& device = record.struIPDevInfo[k];
            device.byEnable = 1;
            std::snprintf(device.sIpV4, sizeof(device.sIpV4), "192.0.2.4%d", k + 1);
            device.wDVRPort = 8000;
            // Device IDs count from one while the device array counts from zero: slot 0 names
            // device 1, which is struIPDevInfo[0].
            record.struStreamMode[k].uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(k + 1);
            record.struStreamMode[k].uGetStream.struChanInfo.byChannel = 1;
        }
        return record;
    }
    // Gives channels their names through the simulated picture configuration, which the panel
    // reads with command 1002. The names have to be set before the load or refresh that should
    // show them.
    void SetNames(const std::vector<std::pair<int, std::string>>& names)
    {
        for (const auto& [channel, name] : names)
        {
            std::vector<unsigned char> picture(sizeof(tagDAXO_PICCFG_V40), 0);
            // The name starts at byte 4 and is cut at 32 bytes; "Entrance" fills bytes 4 to 11 and
            // the zeroed buffer ends it.
            std::memcpy(picture.data() + 4, name.data(), std::min<std::size_t>(name.size(), 32));
            // A failed ASSERT returns from this helper and not from the test that called it, so
            // the test runs on with the failure recorded.
            ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1002, channel, picture));
        }
    }
    // Builds a fresh panel, so a test can call it again after changing the world. On a second call
    // the new panel is constructed before the assignment destroys the old one. The panel is not
    // shown, which is why the tests ask isVisibleTo() and not isVisible().
    CCameraImportWidget& Open()
    {
        m_pPanel = std::make_unique<CCameraImportWidget>(nullptr);
        m_pPanel->resize(830, 577);
        return *m_pPanel;
    }
    Ui::CCameraManageClass& Form() { return *m_pPanel->m_pUi; }
    QStandardItemModel* Model() { return m_pPanel->m_pModel; }
    QSortFilterProxyModel* Proxy() { return m_pPanel->m_pProxy; }
    OxelGUIToolkit::CPicFrameList* Pictures() { return m_pPanel->m_pPicList; }
    QTimer* Timer() { return m_pPanel->m_pLoadPicTimer; }
    // Number of channels still waiting for a snapshot file.
    int Pending() { return m_pPanel->m_listPending.size(); }
    bool HasRecord() { return m_pPanel->m_pIPParaCfg != nullptr; }
    // Dereferences the panel's record, so it needs a load that succeeded; HasRecord() tells
    // whether there is one.
    const tagDAXO_IPPARACFG_V40& PanelRecord() { return *m_pPanel->m_pIPParaCfg; }
    bool ShowsPictures() { return m_pPanel->m_bShowPic; }
    // Can be null as long as the panel has not had to wait, so the caller checks it before use.
    OxelGUIToolkit::CChaseDialog* Wait() { return m_pPanel->m_pWaitDialog; }
    // Stands in for an add or modify made in the panel: reports of added channels and status
    // reports are matched against this list.
    void SetAdded(const QList<ADDED_CHANN_INFO>& list) { m_pPanel->m_listAddedChannInfo = list; }
    void SetModifying() { m_pPanel->m_bModify = true; }
    int PictureChannel(unsigned int picture) { return m_pPanel->PictureChannelNo(picture); }
    // The reverse of PictureChannel(). A channel without a thumbnail gives 0, the map's default
    // value.
    unsigned int PictureOf(int channelNo) { return m_pPanel->m_mapChannelPicture.value(static_cast<unsigned int>(channelNo)); }
    // Reads the source model and not the proxy, so the rows come in the table's own order whatever
    // filter is set.
    QStringList Column(int column)
    {
        QStringList texts;
        for (int r = 0; r < Model()->rowCount(); ++r)
        {
            texts << Model()->index(r, column).data().toString();
        }
        return texts;
    }
    // Finds the channel's picture number first, then the label that carries it. The result is
    // empty if no label does, which a test can tell apart from the example picture's path.
    QString PicturePath(int channelNo)
    {
        const unsigned int picture = m_pPanel->m_mapChannelPicture.value(static_cast<unsigned int>(channelNo), 0);
        for (OxelGUIToolkit::CPicBaseLabel* label : Pictures()->GetPicLabels())
        {
            if (label->GetPictureNo() == static_cast<int>(picture))
            {
                return label->GetPicturePath();
            }
        }
        return QString();
    }
    // Replaces the selection with the first count rows as the view shows them. The indexes come
    // from the proxy because the view works on the proxy; a source index would not fit its
    // selection model.
    void SelectRows(int count)
    {
        Form().m_pTreeView->clearSelection();
        for (int r = 0; r < count; ++r)
        {
            Form().m_pTreeView->selectionModel()->select(Proxy()->index(r, 0),
                                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Owned by the fixture once SetUp() has fetched it; TearDown() deletes it.
    CCommunicationManager* m_pComm = nullptr;
    std::unique_ptr<CCameraImportWidget> m_pPanel;
};

TEST_F(CCameraImportWidgetTest, TheTableListsEveryUsableSlotOfEachWayWithNamesAndRoles)
{
    tagDAXO_IPPARACFG_V40 record = FourChannels();
    // Slot 0 shows the domain, slot 1 the IPv4 text, slot 2 the IPv6 text behind "0.0.0.0".
    std::strcpy(reinterpret_cast<char*>(record.struIPDevInfo[0].byDomain), "cam.example.org");
    std::strcpy(record.struIPDevInfo[2].sIpV4, "0.0.0.0");
    std::strcpy(record.struIPDevInfo[2].sIpV6, "2001:db8::43");
    // Slot 3's device entry is disabled; slots 4 and 5 name devices 0 and 65.
    record.struIPDevInfo[3].byEnable = 0;
    record.struStreamMode[4].uGetStream.struChanInfo.byDeviceID = 0;
    record.struStreamMode[5].uGetStream.struChanInfo.byDeviceID = 65;
    // Slot 6 through an IP server, slot 7 the same but disabled; slot 8 through the dynamic DNS service; slot 9 of
    // another kind.
    auto& server = record.struStreamMode[6];
    server.byGetStreamType = 2;
    server.uGetStream.struDDNSStream.byEnable = 1;
    std::strcpy(server.uGetStream.struDDNSStream.sIPServerIpV4, "198.51.100.7");
    server.uGetStream.struDDNSStream.wIPServerPort = 7071;
    std::strcpy(reinterpret_cast<char*>(server.uGetStream.struDDNSStream.byDevName), "door");
    // The name travels with its length, and 4 covers "door" exactly, so the query matches the
    // resolve entry added below.
    server.uGetStream.struDDNSStream.wDevNameLen = 4;
    server.uGetStream.struDDNSStream.byChannel = 2;
    // Copied after slot 6 is complete, so the two slots differ in byEnable alone and the missing
    // row can have no other cause.
    record.struStreamMode[7] = server;
    record.struStreamMode[7].uGetStream.struDDNSStream.byEnable = 0;
    auto& dns = record.struStreamMode[8];
    dns.byGetStreamType = 5;
    dns.uGetStream.struHkDDNSStream.byEnable = 1;
    std::strcpy(reinterpret_cast<char*>(dns.uGetStream.struHkDDNSStream.byDDNSDomain), "198.51.100.8");
    dns.uGetStream.struHkDDNSStream.wPort = 80;
    std::strcpy(reinterpret_cast<char*>(dns.uGetStream.struHkDDNSStream.byDeviceIdentify), "garden");
    dns.uGetStream.struHkDDNSStream.wAliasLen = 6;
    dns.uGetStream.struHkDDNSStream.byChannel = 3;
    record.struStreamMode[9].byGetStreamType = 3;
    SetRecorderRecord(record);
    DaxoSim::AddResolveEntry({"198.51.100.7", 7071, "door", "", "192.0.2.61", 8001});
    DaxoSim::AddResolveEntry({"198.51.100.8", 80, "garden", "", "192.0.2.62", 8002});
    SetNames({{kFirst, "Entrance"}, {kFirst + 2, "Lift Hall"}, {kFirst + 6, "Door"}, {kFirst + 8, "Garden"}});
    // The name read of channel 34 is refused. Its row must stay in the table with an empty name,
    // as the second entry of column 1 shows.
    DaxoSim::FailConfigChannel(1002, kFirst + 1, DaxoSim::kErrorRefused);

    Open();
    ASSERT_NE(Model(), nullptr);
    // In Fatal mode the tester aborts the run as soon as the proxy breaks a rule of Qt's item
    // models.
    QAbstractItemModelTester tester(Proxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The index counts rows, not slots: slot 6 is the fourth usable one and shows "4".
    EXPECT_THAT(Column(0), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(Column(1), ElementsAre("Entrance", "", "Lift Hall", "Door", "Garden"));
    EXPECT_THAT(Column(2), ElementsAre("1", "1", "1", "2", "3"));
    EXPECT_THAT(Column(3), ElementsAre("cam.example.org", "192.0.2.42", "2001:db8::43", "192.0.2.61", "192.0.2.62"));
    EXPECT_THAT(Column(4), ElementsAre("8000", "8000", "8000", "8001", "8002"));
    std::vector<int> channels;
    for (int r = 0; r < Model()->rowCount(); ++r)
    {
        channels.push_back(Model()->index(r, 0).data(CCameraImportWidget::kChannelNoRole).toInt());
    }
    // The role keeps the recorder's channel number apart from the shown index. Slots 0, 1, 2, 6
    // and 8 give 33 plus the slot, so the skipped slots leave gaps.
    EXPECT_THAT(channels, ElementsAre(33, 34, 35, 39, 41));
    // A domain is kept as it is under this role, while IPv4 and IPv6 texts are stored in the form
    // IPToFullString() returns.
    EXPECT_EQ(Model()->index(0, 3).data(CCameraImportWidget::kFullAddressRole).toString(), "cam.example.org");
    EXPECT_EQ(Model()->index(1, 3).data(CCameraImportWidget::kFullAddressRole).toString(),
              OxelGUIToolkit::IPToFullString("192.0.2.42"));
    EXPECT_EQ(Model()->index(2, 3).data(CCameraImportWidget::kFullAddressRole).toString(),
              OxelGUIToolkit::IPToFullString("2001:db8::43"));
    const QStringList headers = {"Index", "Nick Name", "Device Channel No.", "IP", "Port"};
    for (int column = 0; column < 5; ++column)
    {
        EXPECT_EQ(Model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(Model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
        EXPECT_FALSE(Model()->item(0, column)->isEditable());
    }
    // At least its own 150, and its header's width where that needs more.
    EXPECT_GE(Form().m_pTreeView->columnWidth(2), 150);
    EXPECT_GE(Form().m_pTreeView->columnWidth(2), Form().m_pTreeView->header()->sectionSizeHint(2));
    EXPECT_TRUE(Form().m_pRefreshBtn->isEnabled());
    // After a good load Refresh is enabled and Import is hidden; a refused read turns both round.
    EXPECT_FALSE(Form().m_pImportBtn->isVisibleTo(m_pPanel.get()));
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(CCameraImportWidgetTest, ANameOrSerialLengthBeyondItsFieldIsResolvedWithTheFieldOnly)
{
    // The last two slots, whose fields end the record: a length from the device must not reach past them.
    tagDAXO_IPPARACFG_V40 record{};
    record.dwStartDChan = kFirst;
    auto& dns = record.struStreamMode[62];
    dns.byGetStreamType = 5;
    auto& service = dns.uGetStream.struHkDDNSStream;
    service.byEnable = 1;
    std::strcpy(reinterpret_cast<char*>(service.byDDNSDomain), "198.51.100.8");
    service.wPort = 80;
    // The fields are filled to their last byte with no terminator, so neither the length nor a
    // zero byte marks where the text ends; the field's size has to.
    std::memset(service.byDeviceIdentify, 'a', sizeof(service.byDeviceIdentify));
    std::memset(service.bySerialNumber, 's', sizeof(service.bySerialNumber));
    // 0xFFFF is 65535, far more than the field holds.
    service.wAliasLen = 0xFFFF;
    service.wSerialLen = 0xFFFF;
    service.byChannel = 3;
    auto& ipServer = record.struStreamMode[63];
    ipServer.byGetStreamType = 2;
    auto& server = ipServer.uGetStream.struDDNSStream;
    server.byEnable = 1;
    std::strcpy(server.sIPServerIpV4, "198.51.100.7");
    server.wIPServerPort = 7071;
    std::memset(server.byDevName, 'n', sizeof(server.byDevName));
    std::memset(server.byDeviceIdentify, 'd', sizeof(server.byDeviceIdentify));
    server.wDevNameLen = 0xFFFF;
    server.wSerialLen = 0xFFFF;
    server.byChannel = 2;
    SetRecorderRecord(record);
    const std::string alias(sizeof(service.byDeviceIdentify), 'a');
    const std::string name(sizeof(server.byDevName), 'n');
    // The entry's name is exactly as long as the field. A query with one character more or fewer
    // would not match it, and the row would not get 192.0.2.62.
    DaxoSim::AddResolveEntry({"198.51.100.8", 80, alias, "", "192.0.2.62", 8002});
    DaxoSim::AddResolveEntry({"198.51.100.7", 7071, name, "", "192.0.2.61", 8001});
    // Cleared just before the load, so the calls collected below all come from this Open().
    Journal::Clear();

    Open();
    ASSERT_NE(Model(), nullptr);
    EXPECT_THAT(Column(3), ElementsAre("192.0.2.62", "192.0.2.61"));
    EXPECT_THAT(Column(4), ElementsAre("8002", "8001"));
    std::vector<std::string> asked;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "DAXO_GetDVRIPByResolveSvr_EX")
        {
            asked.push_back(entry.args);
        }
    }
    // Compares the whole argument text in slot order, 62 before 63. The serial number is cut to
    // its field as well, which is 48 bytes, although the resolve entries leave it empty.
    EXPECT_THAT(asked, ElementsAre("198.51.100.8, 80, " + alias + ", " + std::string(48, 's'),
                                   "198.51.100.7, 7071, " + name + ", " + std::string(48, 'd')));
}

TEST_F(CCameraImportWidgetTest, ARefusedRecordReadIsToldAndNoManagerOrDeviceLoadsNothingSilently)
{
    SetRecorderRecord(FourChannels());
    // 1062 is the command that reads the record; the write, refused in a later test, is 1063.
    DaxoSim::FailConfig(1062, DaxoSim::kErrorRefused);
    Open();
    // A refused read still leaves a model, only without rows. Without a device or a manager, as
    // below, there is no model at all.
    EXPECT_EQ(Model()->rowCount(), 0);
    EXPECT_FALSE(HasRecord());
    EXPECT_THAT(NoticeTexts(), ElementsAre("Get Kelva Configuration information failed."));
    EXPECT_FALSE(Form().m_pRefreshBtn->isEnabled());
    EXPECT_TRUE(Form().m_pImportBtn->isVisibleTo(m_pPanel.get()));

    // Drops the notice of the refused read, so the empty list at the end speaks for the two silent
    // loads alone.
    VistrelSim::Reset();
    m_manager.RemoveDevice(kRecorder);
    Open();
    EXPECT_EQ(Model(), nullptr);
    // Takes the manager itself away, a step beyond the missing device above; the panel has to cope
    // with a null interface during its load.
    Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
    Open();
    EXPECT_EQ(Model(), nullptr);
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(CCameraImportWidgetTest, ButtonsFollowRight301AndTheSelectionCount)
{
    SetRecorderRecord(FourChannels());
    struct Case
    {
        bool right;
        int selected;
        bool add, remove, modify;
    };
    // Without the right no button is enabled. With it Add needs no selection, Remove needs at
    // least one row, and Modify needs exactly one.
    const Case cases[] = {{false, 0, false, false, false}, {false, 1, false, false, false},
                          {false, 2, false, false, false}, {true, 0, true, false, false},
                          {true, 1, true, true, true},     {true, 2, true, true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.right << " " << c.selected);
        // The rights are set before the panel is opened, and each case gets a new panel, so no
        // selection or state carries over from the case before.
        LogInOperator(c.right ? std::vector<int>{301} : std::vector<int>{});
        Open();
        SelectRows(c.selected);
        m_pPanel->OnUpdate();
        EXPECT_EQ(Form().m_pAddBtn->isEnabled(), c.add);
        EXPECT_EQ(Form().m_pRemoveBtn->isEnabled(), c.remove);
        EXPECT_EQ(Form().m_pModifyBtn->isEnabled(), c.modify);
        // Config follows the same rule as Modify, so the cases have no column of their own for it.
        EXPECT_EQ(Form().m_pConfigBtn->isEnabled(), c.modify);
    }
}

TEST_F(CCameraImportWidgetTest, WithoutRight301TheButtonStatesAskSilentlyAndOnlyARefusedActionIsTold)
{
    SetRecorderRecord(FourChannels());
    LogInOperator({});
    Open();
    // Selections, a view change both ways and a page change: the buttons follow, nobody is told.
    SelectRows(1);
    SelectRows(2);
    Form().m_pShowModeBtn->click();
    // Called while the thumbnails are shown; the next click goes back to the table.
    m_pPanel->OnShowPage(1);
    Form().m_pShowModeBtn->click();
    m_pPanel->OnUpdate();
    EXPECT_FALSE(Form().m_pAddBtn->isEnabled());
    EXPECT_FALSE(Form().m_pModifyBtn->isEnabled());
    EXPECT_TRUE(NoticeTexts().empty());
    // A refused action is.
    SelectRows(1);
    // Called directly because Modify is disabled here, and Qt ignores click() on a disabled
    // button.
    m_pPanel->OnModifyBtnClicked();
    EXPECT_THAT(NoticeTexts(), ElementsAre("No permission."));
}

TEST_F(CCameraImportWidgetTest, ARefreshGivesTheThumbnailsTheChannelsTheTableNowHolds)
{
    SetRecorderRecord(FourChannels());
    SetNames({{kFirst + 2, "Lift Hall"}});
    const QString snapshot = WritePicture("ChannelCapture/Captures/33.png");
    for (int channel = kFirst; channel < kFirst + 4; ++channel)
    {
        // Only channel 33 has a snapshot from the start; the empty paths leave the other three
        // waiting for theirs.
        AddChannel(channel)->strCapturePath = channel == kFirst ? snapshot.toStdString() : std::string();
    }
    Open();
    ASSERT_EQ(Pictures()->GetPicNum(), 4);

    // Written elsewhere, then read again by Refresh: channel 34 went, 35 was renamed, 37 and 38 came; the device
    // manager lists 38 but not yet 37.
    tagDAXO_IPPARACFG_V40 record = FourChannels();
    // Device ID 0 empties slot 1, which takes channel 34 out of the table.
    record.struStreamMode[1].uGetStream.struChanInfo.byDeviceID = 0;
    for (int k = 4; k < 6; ++k)
    {
        record.struIPDevInfo[k] = record.struIPDevInfo[3];
        std::snprintf(record.struIPDevInfo[k].sIpV4, sizeof(record.struIPDevInfo[k].sIpV4), "192.0.2.4%d", k + 1);
        record.struStreamMode[k].uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(k + 1);
        record.struStreamMode[k].uGetStream.struChanInfo.byChannel = 1;
    }
    SetRecorderRecord(record);
    SetNames({{kFirst + 2, "Stairs"}});
    // Kept in a variable because its capture count is compared further down. Channel 37 is left
    // out of the device manager on purpose.
    const std::shared_ptr<tessel::test::FakeChannelData> listed = AddChannel(kFirst + 5);
    Form().m_pRefreshBtn->click();
    ASSERT_EQ(Model()->rowCount(), 5);

    std::vector<int> shown;
    for (OxelGUIToolkit::CPicBaseLabel* label : Pictures()->GetPicLabels())
    {
        shown.push_back(PictureChannel(static_cast<unsigned int>(label->GetPictureNo())));
    }
    // The thumbnails must come in the table's order, with channel 34 gone and the new ones at the
    // end.
    EXPECT_THAT(shown, ElementsAre(33, 35, 36, 37, 38));
    EXPECT_EQ(PictureOf(34), 0u);
    EXPECT_EQ(PicturePath(33), snapshot);
    // A channel the device manager does not list still gets a thumbnail with the example picture,
    // but it is not pending: of the five, 33 has its snapshot and 37 cannot be asked, which leaves
    // three.
    EXPECT_EQ(PicturePath(37), ExamplePicture());
    EXPECT_EQ(PicturePath(38), ExamplePicture());
    EXPECT_EQ(Pictures()->GetPicTitle(PictureOf(35)), "Stairs");
    EXPECT_THAT(Pictures()->GetRowTexts(PictureOf(38)), ElementsAre("IP: 192.0.2.46", "Channel No: 1"));
    EXPECT_EQ(Pending(), 3) << "35, 36 and the new 38 wait for their snapshots";

    // In thumbnails, Refresh asks every listed channel again, also those after the one the manager does not list.
    Form().m_pShowModeBtn->click();
    // Read after the switch to thumbnails, since that may ask for captures too; the difference
    // then belongs to Refresh alone.
    const int asked = listed->iCaptureCount;
    Form().m_pRefreshBtn->click();
    EXPECT_EQ(listed->iCaptureCount, asked + 1);
    EXPECT_TRUE(Timer()->isActive());
}

TEST_F(CCameraImportWidgetTest, TheFilterKeepsMatchingAddressesAndRowsGoInAtAGivenRowOrAtTheEnd)
{
    tagDAXO_IPPARACFG_V40 record = FourChannels();
    std::strcpy(reinterpret_cast<char*>(record.struIPDevInfo[3].byDomain), "Yard.Example.org");
    SetRecorderRecord(record);
    Open();
    // Attached before the filter and the inserts, so it also checks the signals the proxy sends
    // while rows come and go.
    QAbstractItemModelTester tester(Proxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The blanks around the text are ignored. Channels 33 to 35 match; 36 does not, because its
    // row shows the domain in place of 192.0.2.44.
    Form().m_pSearchEdit->setText("  192.0.2.4 ");
    EXPECT_EQ(Proxy()->rowCount(), 3);
    // Upper and lower case make no difference to the match.
    Form().m_pSearchEdit->setText("yard.EXAMPLE");
    ASSERT_EQ(Proxy()->rowCount(), 1);
    EXPECT_EQ(Proxy()->index(0, 0).data(CCameraImportWidget::kChannelNoRole).toInt(), 36);
    // The first row left by the filter becomes the current one.
    EXPECT_EQ(Form().m_pTreeView->currentIndex(), Proxy()->index(0, 0));
    Form().m_pSearchEdit->setText("192.0.2.4*");
    EXPECT_EQ(Proxy()->rowCount(), 0) << "a fixed string, not a pattern";
    // An empty filter shows every row again before rows are inserted.
    Form().m_pSearchEdit->clear();

    // The last argument is the row: 1 puts the new channel second, and the rows behind it are
    // renumbered. The 40 before it is the recorder channel number.
    m_pPanel->InsertChannelItem("New", "192.0.2.50", 8000, 2, 40, 1);
    EXPECT_THAT(Column(0), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_EQ(Model()->index(1, 3).data().toString(), "192.0.2.50");
    // Row 99 lies beyond the five rows present, so the channel is appended as row 5 with index
    // "6".
    m_pPanel->InsertChannelItem("Last", "192.0.2.51", 8000, 2, 41, 99);
    EXPECT_EQ(Model()->index(5, 1).data().toString(), "Last");
    EXPECT_THAT(Column(0), Contains("6"));
}

TEST_F(CCameraImportWidgetTest, ReportsAddAndDeleteRowsAndTheirPicturesAndStopAtTheMaximum)
{
    SetRecorderRecord(FourChannels());
    const QString snapshot = WritePicture("ChannelCapture/Captures/34.png");
    for (int channel = kFirst; channel < kFirst + 4; ++channel)
    {
        // Only channel 34 has a snapshot of its own; the others show the example. The two
        // deletions below need one of each.
        AddChannel(channel)->strCapturePath = channel == 34 ? snapshot.toStdString() : std::string();
    }
    Open();
    ASSERT_EQ(Model()->rowCount(), 4);
    EXPECT_EQ(PicturePath(34), snapshot);
    EXPECT_EQ(PicturePath(35), ExamplePicture());

    // A deleted channel's row goes, the rows after it are renumbered, its snapshot is deleted.
    emit m_pComm->SignalChanChangeInfoEvent(CChanChangeInfoEvent(34, 2, ""));
    EXPECT_THAT(Column(0), ElementsAre("1", "2", "3"));
    EXPECT_EQ(Model()->index(1, 0).data(CCameraImportWidget::kChannelNoRole).toInt(), 35);
    EXPECT_FALSE(QFile::exists(snapshot));
    EXPECT_EQ(Pictures()->GetPicNum(), 3);
    // Row 1 was deleted, and the row before it becomes the current one.
    EXPECT_EQ(Proxy()->mapToSource(Form().m_pTreeView->currentIndex()).row(), 0);
    // One showing the example keeps the example picture.
    emit m_pComm->SignalChanChangeInfoEvent(CChanChangeInfoEvent(35, 2, ""));
    // The example file is shared by the thumbnails that have no snapshot, so deleting it with one
    // channel would take it from the others.
    EXPECT_TRUE(QFile::exists(ExamplePicture()));
    // A report of a channel the table does not have changes nothing.
    emit m_pComm->SignalChanChangeInfoEvent(CChanChangeInfoEvent(50, 2, ""));
    EXPECT_EQ(Model()->rowCount(), 2);

    // An added channel of the added list goes in at its channel number - 1 and becomes current.
    ADDED_CHANN_INFO added;
    std::strcpy(added.Address, "192.0.2.42");
    added.Port = 8000;
    added.DeviceChannelNo = 1;
    // Channel 2 goes to row 2 - 1 = 1, between the two remaining rows of channels 33 and 36.
    added.RecorderChannelNo = 2;
    // The list has to be filled before the report arrives, because the report carries just the
    // channel and its name; address and port come from the list.
    SetAdded({added});
    emit m_pComm->SignalChanChangeInfoEvent(CChanChangeInfoEvent(2, 1, "Reception"));
    ASSERT_EQ(Model()->rowCount(), 3);
    EXPECT_EQ(Model()->index(1, 1).data().toString(), "Reception");
    EXPECT_EQ(Proxy()->mapToSource(Form().m_pTreeView->currentIndex()).row(), 1);
    // One not in the list adds nothing.
    emit m_pComm->SignalChanChangeInfoEvent(CChanChangeInfoEvent(7, 1, "Other"));
    EXPECT_EQ(Model()->rowCount(), 3);
    EXPECT_TRUE(Form().m_pRefreshBtn->isEnabled());

    // With more than 63 rows shown, only the maximum message.
    for (int i = 0; i < 61; ++i)
    {
        // No row is given here, so each one is appended. Three rows plus 61 make 64, the first
        // count above 63.
        m_pPanel->InsertChannelItem("", "192.0.2.90", 8000, i, 100 + i);
    }
    ASSERT_EQ(Proxy()->rowCount(), 64);
    VistrelSim::Reset();
    // Channel 2 is still in the added list, so the limit alone keeps this report from adding a
    // row.
    emit m_pComm->SignalChanChangeInfoEvent(CChanChangeInfoEvent(2, 1, "Reception"));
    EXPECT_EQ(Model()->rowCount(), 64);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Channels number already achieved maximum."));
}

TEST_F(CCameraImportWidgetTest, AModifiedChannelKeepsItsRowAndItsThumbnailInTheTablesOrder)
{
    // The recorder reports a modify as the channel deleted and added again; its digital channels start at 33.
    SetRecorderRecord(FourChannels());
    for (int channel = kFirst; channel < kFirst + 4; ++channel)
    {
        AddChannel(channel);
    }
    Open();
    ADDED_CHANN_INFO changed;
    std::strcpy(changed.Address, "192.0.2.52");
    changed.Port = 8000;
    changed.DeviceChannelNo = 1;
    // Channel number minus one would give row 33, far past the three rows left after the deletion.
    // The channel must return to row 1, where it was before.
    changed.RecorderChannelNo = kFirst + 1;
    SetAdded({changed});
    // Set before both reports, so that the deletion already counts as the first half of a modify.
    SetModifying();
    emit m_pComm->SignalChanChangeInfoEvent(CChanChangeInfoEvent(kFirst + 1, 2, ""));
    emit m_pComm->SignalChanChangeInfoEvent(CChanChangeInfoEvent(kFirst + 1, 1, "Reception"));

    ASSERT_EQ(Model()->rowCount(), 4);
    EXPECT_EQ(Model()->index(1, 3).data().toString(), "192.0.2.52");
    EXPECT_THAT(Column(0), ElementsAre("1", "2", "3", "4"));
    std::vector<int> shown;
    for (OxelGUIToolkit::CPicBaseLabel* label : Pictures()->GetPicLabels())
    {
        shown.push_back(PictureChannel(static_cast<unsigned int>(label->GetPictureNo())));
    }
    EXPECT_THAT(shown, ElementsAre(33, 34, 35, 36)) << "the thumbnails follow the table";
    EXPECT_THAT(Pictures()->GetRowTexts(PictureOf(kFirst + 1)), ElementsAre("IP: 192.0.2.52", "Channel No: 1"));
}

TEST_F(CCameraImportWidgetTest, AChannelDeletedWhileItsThumbnailIsSelectedLeavesNoButtonForIt)
{
    // With right 301 the selection alone decides about Remove and Modify; without it they would be
    // disabled from the start.
    LogInOperator({301});
    SetRecorderRecord(FourChannels());
    Open();
    Form().m_pShowModeBtn->click();
    Pictures()->SetPicSelected(PictureOf(kFirst + 2), true);
    m_pPanel->OnUpdate();
    // Both must be enabled first, or the checks after the report would pass without any change.
    ASSERT_TRUE(Form().m_pRemoveBtn->isEnabled());
    ASSERT_TRUE(Form().m_pModifyBtn->isEnabled());

    // OnUpdate() is not called after this report: the panel has to drop the selection and bring
    // the buttons up to date by itself.
    emit m_pComm->SignalChanChangeInfoEvent(CChanChangeInfoEvent(kFirst + 2, 2, ""));
    EXPECT_EQ(Pictures()->GetSelectedCount(), 0);
    // Add depends on the right and not on the selection, so it stays enabled.
    EXPECT_TRUE(Form().m_pAddBtn->isEnabled());
    EXPECT_FALSE(Form().m_pRemoveBtn->isEnabled());
    EXPECT_FALSE(Form().m_pModifyBtn->isEnabled());
    EXPECT_FALSE(Form().m_pConfigBtn->isEnabled());
}

TEST_F(CCameraImportWidgetTest, ThumbnailsShowSnapshotsAsTheyArriveAndTheExampleForChannelsThatCannotDeliver)
{
    SetRecorderRecord(FourChannels());
    const QString ready = WritePicture("ChannelCapture/Captures/33.png");
    std::vector<std::shared_ptr<tessel::test::FakeChannelData>> channels;
    for (int channel = kFirst; channel < kFirst + 4; ++channel)
    {
        channels.push_back(AddChannel(channel));
    }
    // The four channels cover the four cases: 33 has its snapshot, 34 gets it later, 35 is offline
    // and 36 refuses the capture.
    channels[0]->strCapturePath = ready.toStdString();
    channels[2]->stRecord.bOnline = false;
    channels[3]->bCaptureAnswer = false;
    Open();
    EXPECT_EQ(PicturePath(33), ready) << "a snapshot already there shows at once";
    // The offline channel and the refusing one still count here; they are sorted out on the first
    // timer tick.
    EXPECT_EQ(Pending(), 3);

    Form().m_pShowModeBtn->click();
    EXPECT_EQ(Form().m_pStackWidget->currentIndex(), 1);
    EXPECT_FALSE(Form().m_pSearchEdit->isVisibleTo(m_pPanel.get()));
    // The tooltip names the view the next click leads to, not the one being shown.
    EXPECT_EQ(Form().m_pShowModeBtn->toolTip(), "List");
    EXPECT_TRUE(Timer()->isActive());
    // No names were set in this test, so the title is empty.
    EXPECT_EQ(Pictures()->GetPicTitle(PictureOf(33)), QString());
    EXPECT_THAT(Pictures()->GetRowTexts(PictureOf(34)),
                ElementsAre("IP: 192.0.2.42", "Channel No: 1"));

    // Channel 34's file is written between two ticks.
    m_pPanel->OnLoadPicTimerOut();
    EXPECT_EQ(Pending(), 1) << "the offline channel and the refusing one leave the list";
    EXPECT_EQ(PicturePath(35), ExamplePicture());
    EXPECT_EQ(PicturePath(36), ExamplePicture());
    EXPECT_TRUE(Timer()->isActive());
    // The file exists before the channel reports its path, so the next tick finds a picture it can
    // show.
    const QString arrived = WritePicture("ChannelCapture/Captures/34.png");
    channels[1]->strCapturePath = arrived.toStdString();
    m_pPanel->OnLoadPicTimerOut();
    EXPECT_EQ(PicturePath(34), arrived);
    EXPECT_EQ(Pending(), 0);
    EXPECT_FALSE(Timer()->isActive()) << "the timer stops on the tick that leaves nothing pending";

    Form().m_pShowModeBtn->click();
    EXPECT_EQ(Form().m_pStackWidget->currentIndex(), 0);
    EXPECT_TRUE(Form().m_pSearchEdit->isVisibleTo(m_pPanel.get()));
    EXPECT_EQ(Form().m_pShowModeBtn->toolTip(), "Thumbnails");
}

TEST_F(CCameraImportWidgetTest, AStatusReportAsksAPendingAddedChannelForACaptureAgain)
{
    SetRecorderRecord(FourChannels());
    std::shared_ptr<tessel::test::FakeChannelData> channel = AddChannel(kFirst);
    Open();
    // Only channel 33 is known to the device manager, so the other three rows do not count as
    // pending.
    ASSERT_EQ(Pending(), 1);
    // Opening the panel may already have asked for a capture, so the checks compare with this
    // count and not with zero.
    const int before = channel->iCaptureCount;
    emit m_pComm->SignalChanNotOnlineInfoEvent(CChanStatusChangeInfoEvent(0, kFirst));
    EXPECT_EQ(channel->iCaptureCount, before) << "not in the added-channel list";
    ADDED_CHANN_INFO added;
    // The channel number is enough for the match; no other field is filled in.
    added.RecorderChannelNo = kFirst;
    SetAdded({added});
    emit m_pComm->SignalChanNotOnlineInfoEvent(CChanStatusChangeInfoEvent(0, kFirst));
    EXPECT_EQ(channel->iCaptureCount, before + 1);
    // The timer runs although the table is showing, so the snapshot is fetched without a change of
    // view.
    EXPECT_TRUE(Timer()->isActive());
}

TEST_F(CCameraImportWidgetTest, TheModuleEntryOpensTheCameraImportDialogWithThePanel)
{
    SetRecorderRecord(FourChannels());
    CImportCameraInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "Import Camera");
    EXPECT_EQ(entry.GetPanelName(), "Import Camera");
    EXPECT_EQ(entry.GetTabName(), "Import Camera");
    EXPECT_EQ(entry.GetPanelDescription(), "Camera add, modify, delete and equipment.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());
    EXPECT_TRUE(entry.ShowView());
    EXPECT_FALSE(entry.IsWorking());
    // Starts at -1, so the final check also fails if the queued action did not run.
    int rows = -1;
    // Action and answer are queued before ShowDialog(), since the dialog is opened and answered
    // inside that call.
    OxelGUIToolkitSim::PushAction(
        [&rows](QDialog& dialog)
        {
            // A cast to a reference throws if another kind of dialog was opened, so the test
            // cannot pass on the wrong one.
            auto& import = dynamic_cast<CCameraImportDialog&>(dialog);
            EXPECT_EQ(import.GetTitle(), "Camera Import");
            EXPECT_EQ(import.GetCancelBtn()->text(), "Close");
            EXPECT_FALSE(import.GetConfirmBtn()->isVisibleTo(&import));
            EXPECT_TRUE(import.GetCloseBtn()->isVisibleTo(&import));
            EXPECT_EQ(import.size(), QSize(800, 600));
            rows = import.GetPanel()->findChild<QAbstractItemView*>("m_pTreeView")->model()->rowCount();
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    entry.ShowDialog(nullptr);
    EXPECT_EQ(rows, 4);
}

TEST_F(CCameraImportWidgetTest, RemoveAsksClearsTheSlotsAndWritesTheRecordWhileTheRowsWaitForTheRecorder)
{
    SetRecorderRecord(FourChannels());
    Open();
    ASSERT_EQ(Model()->rowCount(), 4);
    // The table with nothing selected: nothing at all.
    Form().m_pTreeView->clearSelection();
    m_pPanel->OnRemoveBtnClicked();
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());

    // Declined: the recorder keeps its channels.
    SelectRows(1);
    // The answer has to be queued first, because the question is asked and answered inside
    // OnRemoveBtnClicked().
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    m_pPanel->OnRemoveBtnClicked();
    ASSERT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).back().title, "Delete Channel");
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).back().text,
              "Are you sure you want to delete channel?");
    EXPECT_EQ(RecorderRecord().struStreamMode[0].uGetStream.struChanInfo.byDeviceID, 1);

    // Two rows confirmed: both slots and their devices go in the written record; the panel waits for the
    // recorder's confirmation, and the rows stay until it reports the deletions.
    SelectRows(2);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // The zero timer fires once the event loop runs, which happens while the panel waits inside
    // OnRemoveBtnClicked(). Emitting the signal before the call would come too early for that
    // wait.
    QTimer::singleShot(0, m_pComm, [this] { emit m_pComm->SignalSetIPCParaSuccInfoEvent(CSetIPCParaSuccInfoEvent()); });
    m_pPanel->OnRemoveBtnClicked();
    // The question is worded for the number of rows: one channel above, several here.
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).back().text,
              "Are you sure you want to delete these channels?");
    const tagDAXO_IPPARACFG_V40 written = RecorderRecord();
    EXPECT_EQ(written.struStreamMode[0].uGetStream.struChanInfo.byDeviceID, 0);
    EXPECT_EQ(written.struStreamMode[1].uGetStream.struChanInfo.byDeviceID, 0);
    EXPECT_EQ(written.struIPDevInfo[0].byEnable, 0);
    EXPECT_EQ(written.struIPDevInfo[1].wDVRPort, 0);
    // The slot that was not selected must keep its device ID and address, so the write clears no
    // more than the two chosen slots.
    EXPECT_EQ(written.struStreamMode[2].uGetStream.struChanInfo.byDeviceID, 3);
    EXPECT_STREQ(written.struIPDevInfo[2].sIpV4, "192.0.2.43");
    // The rows go only when deletion reports arrive, and this test sends none.
    EXPECT_EQ(Model()->rowCount(), 4);
    EXPECT_TRUE(NoticeTexts().empty());

    // With no confirmation coming, the operator ends the wait with its Cancel button (seen in the real window).
    SelectRows(3);
    // The rows of the first two channels are still there, so they are selected again with the
    // third, although their slots are already cleared.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    bool cancelled = false;
    // The call below does not return until the wait ends, so the Cancel click has to come from a
    // timer that runs inside that wait.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]
                     {
                         OxelGUIToolkit::CChaseDialog* wait = Wait();
                         // The pointer alone does not prove that a wait is on, so the dialog must
                         // be visible too.
                         if (wait != nullptr && wait->isVisible())
                         {
                             // Stopped before the click, so the button is pressed once.
                             poll.stop();
                             cancelled = true;
                             wait->GetCancelBtn()->click();
                         }
                     });
    poll.start(10);
    m_pPanel->OnRemoveBtnClicked();
    EXPECT_TRUE(cancelled);
    // Cancel ends the wait but does not take back the write, so the third slot is cleared on the
    // recorder as well.
    EXPECT_EQ(RecorderRecord().struStreamMode[2].uGetStream.struChanInfo.byDeviceID, 0);
}

TEST_F(CCameraImportWidgetTest, ThumbnailsNeedASelectedPictureAndARefusedWriteIsToldWithThePanelFollowingTheRecorder)
{
    SetRecorderRecord(FourChannels());
    Open();
    Form().m_pShowModeBtn->click();
    ASSERT_TRUE(ShowsPictures());
    // With no picture selected the thumbnails answer with a notice, whereas the table without a
    // selection does nothing at all.
    m_pPanel->OnRemoveBtnClicked();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Please select a channel."));
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());

    // Back in the table, a refused write: told, and the panel's record stays the recorder's, so that the next
    // write does not carry a deletion the operator was told had failed.
    Form().m_pShowModeBtn->click();
    ASSERT_FALSE(ShowsPictures());
    // 1063 is the command that writes the record; reading it still works.
    DaxoSim::FailConfig(1063, DaxoSim::kErrorRefused);
    SelectRows(1);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    m_pPanel->OnRemoveBtnClicked();
    // The first text is the notice from the thumbnails, still listed because nothing has reset the
    // notices since.
    EXPECT_THAT(NoticeTexts(), ElementsAre("Please select a channel.", "Delete channel failed."));
    EXPECT_EQ(RecorderRecord().struStreamMode[0].uGetStream.struChanInfo.byDeviceID, 1);
    // The panel's own copy must hold device ID 1 and the enabled entry again, just as the recorder
    // does.
    EXPECT_EQ(PanelRecord().struStreamMode[0].uGetStream.struChanInfo.byDeviceID, 1);
    EXPECT_EQ(PanelRecord().struIPDevInfo[0].byEnable, 1);
    EXPECT_EQ(Model()->rowCount(), 4);
}
} // namespace Tessel
