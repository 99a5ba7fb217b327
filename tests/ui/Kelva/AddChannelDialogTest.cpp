// The add-channel dialog over the simulated discovery network and devices: the discovery table, its sorting and
// marks, the add modes and the confirm of each mode.
#include "ui/Kelva/AddChannelDialog.h"
#include "ui/Kelva/IPChannelRules.h"
#include "ui/Kelva/LoginDevThread.h"
#include "ui/Kelva/PELORItemModel.h"
#include "ui/Kelva/ShowChanList.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/Kelva/KelvaWorld.h"
#include "ui_AddChannelWidget.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TemporaryDataManager.h>
#include <Pelor/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeView>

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
// Counts exact matches since the journal was last cleared. A test that wants the calls of one step
// has to clear the journal before that step.
int CountOf(const std::string& name)
{
    const std::vector<std::string> names = Journal::Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// The MAC ends in the last two characters of the serial: "SN01" gives one ending in 01. A serial
// therefore needs at least two characters, since a shorter one makes substr throw, and serials
// with the same ending share a MAC. Some tests call this with an empty address just to get the
// expected MAC again.
PelorSim::Device Found(const std::string& serial, const std::string& ipv4, std::uint32_t channels = 1,
                       std::uint32_t type = 202)
{
    PelorSim::Device device;
    device.serialNumber = serial;
    device.mac = "02:00:5e:00:00:" + serial.substr(serial.size() - 2);
    device.ipv4 = ipv4;
    device.mask = "255.255.255.0";
    device.gateway = "192.0.2.1";
    device.deviceType = type;
    device.port = 8000;
    device.channels = channels;
    device.description = "IP Camera";
    device.password = "Cam.Pass-1";
    return device;
}

// A camera of the device world that answers the IP-parameter read with its own channels.
void AddCamera(const std::string& address, int channels, unsigned short type = 202, const std::string& password = "Cam.Pass-1")
{
    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::FixedCamera;
    device.address = address;
    device.port = 8000;
    device.userName = "admin";
    device.password = password;
    device.deviceType = type;
    for (int i = 1; i <= channels; ++i)
    {
        DaxoSim::Channel channel;
        channel.number = i;
        device.channels.push_back(channel);
    }
    tagDAXO_IPPARACFG_V40 own{};
    // One past the camera's own channels: a camera with three channels gives 4. The loop below
    // enables exactly those own channels, at indexes 0 to 2 in that example.
    own.dwStartDChan = static_cast<unsigned int>(channels + 1);
    for (int i = 0; i < channels; ++i)
    {
        own.byAnalogChanEnable[i] = 1;
    }
    // The simulator answers with raw bytes, so the filled structure is copied out byte for byte
    // before it goes out of scope.
    device.ipParaConfig.assign(reinterpret_cast<unsigned char*>(&own), reinterpret_cast<unsigned char*>(&own) + sizeof(own));
    DaxoSim::AddDevice(device);
}

// A recorder record with direct channels: (address, port, device channel) into slots 0, 1, ...
tagDAXO_IPPARACFG_V40 RecordWith(const std::vector<std::tuple<std::string, unsigned short, int>>& channels,
                                 bool ipv6 = false)
{
    // Zeroed as a whole: slots and entries beyond the given list stay disabled, and the stream
    // type stays 0, which is the direct form.
    tagDAXO_IPPARACFG_V40 record{};
    record.dwStartDChan = 33;
    for (std::size_t k = 0; k < channels.size(); ++k)
    {
        tagDAXO_IPDEVINFO_V31& device = record.struIPDevInfo[k];
        device.byEnable = 1;
        const std::string& address = std::get<0>(channels[k]);
        if (ipv6)
        {
            // Copies at most one byte less than the field holds. As the record was zeroed, the
            // last byte remains the terminator even for a text that fills the field.
            std::strncpy(device.sIpV6, address.c_str(), sizeof(device.sIpV6) - 1);
        }
        else
        {
            std::strncpy(device.sIpV4, address.c_str(), sizeof(device.sIpV4) - 1);
        }
        std::strcpy(device.sUserName, "admin");
        std::strcpy(device.sPassword, "Cam.Pass-1");
        device.wDVRPort = std::get<1>(channels[k]);
        record.struStreamMode[k].uGetStream.struChanInfo.byEnable = 1;
        // Device ids count from 1 while the entries are indexed from 0, so slot k names id k + 1,
        // held in struIPDevInfo[k]. Each channel gets an entry of its own here, even when two of
        // them name the same device; tests that need a shared entry change the id afterwards.
        record.struStreamMode[k].uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(k + 1);
        record.struStreamMode[k].uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(std::get<2>(channels[k]));
    }
    return record;
}
} // namespace

// Holds one dialog at a time over the simulated devices and discovery library. A test prepares the
// devices, calls Open, lets Settle bring the announcements into the table and then works through
// the accessors, which reach into the dialog's own members. The recorder's record is lent by
// pointer, so whatever the dialog writes appears in the test's local variable.
class CAddChannelDialogTest : public tessel::test::CKelvaWorld
{
protected:
    void SetUp() override
    {
        CKelvaWorld::SetUp();
        PelorSim::Reset();
        // The remembered values sit in a singleton that outlives a test. Without this, a password
        // confirmed in one test would prefill the form of the next.
        OxelGUIToolkit::CTemporaryDataManager::Instance()->Clear();
    }
    void TearDown() override
    {
        // The dialog goes first because its destruction stops the discovery library. Resetting the
        // simulator before that would pull the library's state from under a dialog that is still
        // listening.
        m_pDialog.reset();
        PelorSim::Reset();
        OxelGUIToolkit::CTemporaryDataManager::Instance()->Clear();
        CKelvaWorld::TearDown();
    }
    CAddChannelDialog& Open(tagDAXO_IPPARACFG_V40* record = nullptr)
    {
        m_pDialog = std::make_unique<CAddChannelDialog>(nullptr, false);
        // Discovery is already started by the constructor at this point. Its notices reach the
        // table through posted events, so rows are built, and compared with this record, when the
        // test next processes events.
        m_pDialog->m_pIPParaCfg = record;
        return *m_pDialog;
    }
    // Waits until every announcement so far reached the table.
    void Settle()
    {
        // Waiting for delivery alone is not enough: the library's callbacks post events to the
        // dialog, and the rows appear when those events are handled. So the order is delivery,
        // then the event queue, then whatever events of the dialog's own type are still pending. A
        // timeout ends Settle itself, not the calling test.
        ASSERT_TRUE(PelorSim::WaitDelivered(30000));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(m_pDialog.get(), CAddChannelDialog::kPelorEventType);
    }
    // This and the accessors below dereference the dialog, so Open has to come first, and pointers
    // taken from them end with the dialog.
    Ui::AddChannelWidgetClass& Form() { return *m_pDialog->m_pUi; }
    CPELORItemModel* Model() { return m_pDialog->m_pPelorModel; }
    QSortFilterProxyModel* Proxy() { return m_pDialog->m_pPelorProxyModel; }
    QStandardItemModel* Channels() { return m_pDialog->m_pChannelModel; }
    QList<ADD_DEV_CHANNEL_INFO>& Listed() { return m_pDialog->m_listChannelInfo; }
    int Devices() { return m_pDialog->m_listOnlineDevices.size(); }
    // Reads through the proxy, so the texts come in displayed order, while Model() keeps the
    // source order. A boolean value comes out as "true" or "false".
    QStringList Column(int column, int role = Qt::DisplayRole)
    {
        QStringList texts;
        for (int r = 0; r < Proxy()->rowCount(); ++r)
        {
            texts << Proxy()->index(r, column).data(role).toString();
        }
        return texts;
    }
    void Check(int row)
    {
        // The row is one of the source model, not of the sorted view. The two numberings agree
        // until a sort moves the rows.
        Model()->item(row, CPELORItemModel::ColumnID)->setCheckState(Qt::Checked);
    }
    void Mode(QAbstractButton* radio)
    {
        radio->click();
    }
    static std::vector<QString> ToolTips()
    {
        std::vector<QString> texts;
        // Bad fields are refused by tooltip while outcomes and selections are reported as notices,
        // so tests look at this list and NoticeTexts separately. Both run from the simulator's
        // last reset; a test that loops over cases either resets or looks at the last item.
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
        {
            texts.push_back(shown.text);
        }
        return texts;
    }

    std::unique_ptr<CAddChannelDialog> m_pDialog;
};

TEST_F(CAddChannelDialogTest, TheDialogOpensOnDiscoveryWithItsFormAndStartsAndStopsTheLibrary)
{
    // Set before Open because the constructor fills the password field from it. The surrounding
    // blanks show that the stored text is taken over untrimmed.
    OxelGUIToolkit::CTemporaryDataManager::Instance()->SetValue("Device/Password", " kept ");
    Open();
    EXPECT_EQ(m_pDialog->size(), QSize(750, 650));
    EXPECT_TRUE(m_pDialog->IsPelorStarted());
    EXPECT_TRUE(PelorSim::IsRunning());
    EXPECT_EQ(m_pDialog->AddMode(), 0);
    EXPECT_EQ(Form().m_pStackedWidget->currentIndex(), 1);
    EXPECT_TRUE(Form().m_pRadioBtnOnline->isChecked());
    EXPECT_EQ(Form().m_pPasswordLEdit->text(), " kept ");
    EXPECT_EQ(Form().m_pUserNameLEdit->text(), "admin");
    EXPECT_EQ(Form().m_pLineEditUserName->text(), "admin");
    const QStringList headers = {"ID", "IPv4", "IPv6", "Serial Number", "Port", "Device Channel No.", "Device Type",
                                 "Be Added"};
    for (int column = 0; column < 8; ++column)
    {
        EXPECT_EQ(Model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
        // 0x81 is Qt::AlignLeft (0x01) together with Qt::AlignVCenter (0x80).
        EXPECT_EQ(Model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 0x81);
    }
    EXPECT_TRUE(Model()->headerData(0, Qt::Horizontal, CPELORItemModel::kHeaderCheckRole).toBool());
    const int widths[] = {80, 90, 190, 60, 100, 100, 70};
    for (int column = 0; column < 7; ++column)
    {
        // Lower bounds, as a column may be wider to fit its header. The array covers seven of the
        // eight columns; the last one has no expected width.
        EXPECT_GE(Form().m_pPELORTable->columnWidth(column), widths[column]);
    }
    m_pDialog.reset();
    EXPECT_FALSE(PelorSim::IsRunning());
    const std::vector<std::string> calls = Journal::Names();
    // A superset check, because the journal also records other library calls made between opening
    // and closing.
    EXPECT_THAT(calls, testing::IsSupersetOf({"PELOR_Start_V30", "PELOR_Stop"}));
}

TEST_F(CAddChannelDialogTest, NoticesBecomeRowsByResultCodeAndFilteredTypesAreNeverListed)
{
    Open();
    // Checks the model's signals and indexes at each change and aborts on the first inconsistency.
    // It needs the model, so it is created after Open, and as a local it is gone before TearDown
    // destroys the dialog.
    QAbstractItemModelTester tester(Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    struct Case
    {
        int result;
        std::uint32_t type;
        bool listed;
    };
    // The first four cases hold the type and vary the result: 1 and 4 list the device, 5 and 0 do
    // not. The others hold the result at 1 and vary the type. 0x62A0 is dropped while its
    // neighbour 0x62A1 is listed, so a filter that is one value too wide there fails.
    const Case cases[] = {{1, 202, true},     {4, 202, true},     {5, 202, false},    {0, 202, false},
                          {1, 0x10400, false}, {1, 0x105FF, false}, {1, 0x62A0, false}, {1, 0x62A1, true},
                          {1, 0x9E42, false}, {1, 0x9F00, false},  {1, 0x4901, false}, {1, 0x5900, false}};
    int expected = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(testing::Message() << cases[i].result << " " << std::hex << cases[i].type);
        // Serial and address differ in each case, "SN10", "SN11" and so on, so that no notice can
        // be taken for a change of an earlier device and replace its row.
        PelorSim::Device device = Found("SN" + std::to_string(10 + i), "192.0.2." + std::to_string(100 + i), 1,
                                        cases[i].type);
        PelorSim::Announce(PelorSim::NoticeOf(device, cases[i].result));
        Settle();
        // A running total, so a refused notice that wrongly removed an earlier row would show as
        // well. Three of the cases are listed, which makes the label below read 3.
        expected += cases[i].listed ? 1 : 0;
        EXPECT_EQ(Model()->rowCount(), expected);
    }
    EXPECT_EQ(Form().m_pLabelTotalDev->text(), QString("Total Channels: %1").arg(expected));
}

TEST_F(CAddChannelDialogTest, EachChannelIsARowAndBeAddedFollowsTheRecordersDirectSlots)
{
    // The recorder takes 192.0.2.81 channel 2 directly, 2001:db8::90 channel 1 directly (IPv6 only), and reaches
    // 192.0.2.82 through an IP server.
    tagDAXO_IPPARACFG_V40 record = RecordWith({{"192.0.2.81", 8000, 2}});
    // RecordWith puts its first channel into slot 0 and entry 0. Both are copied to index 1 here,
    // and the copied slot still names device id 1, so it has to be set to 2 to follow its entry;
    // otherwise it would point at the IPv4 device.
    tagDAXO_IPPARACFG_V40 six = RecordWith({{"2001:db8::90", 8000, 1}}, true);
    record.struIPDevInfo[1] = six.struIPDevInfo[0];
    record.struStreamMode[1] = six.struStreamMode[0];
    record.struStreamMode[1].uGetStream.struChanInfo.byDeviceID = 2;
    // Type 2 makes this a server slot. The server's address equals that of a discovered camera on
    // purpose: only direct slots count as added, so SN03 must still read "No".
    record.struStreamMode[2].byGetStreamType = 2;
    record.struStreamMode[2].uGetStream.struDDNSStream.byEnable = 1;
    std::strcpy(record.struStreamMode[2].uGetStream.struDDNSStream.sIPServerIpV4, "192.0.2.82");
    record.struStreamMode[2].uGetStream.struDDNSStream.byChannel = 1;
    PelorSim::Device four = Found("SN01", "192.0.2.81", 4);
    four.description = "Quad Encoder";
    PelorSim::Device sixOnly = Found("SN02", "192.0.2.90", 1);
    sixOnly.ipv6 = "2001:db8::90";
    PelorSim::Device server = Found("SN03", "192.0.2.82", 1);
    // No channels means no rows, yet the device itself is kept: four devices give 4 + 1 + 1 + 0 =
    // 6 rows.
    PelorSim::Device none = Found("SN04", "192.0.2.83", 0);
    PelorSim::SetDevices({four, sixOnly, server, none});
    Open(&record);
    Settle();
    EXPECT_EQ(Devices(), 4) << "the device without channels is stored";
    EXPECT_THAT(Column(0), ElementsAre("1", "2", "3", "4", "5", "6"));
    EXPECT_THAT(Column(1), ElementsAre("192.0.2.81", "192.0.2.81", "192.0.2.81", "192.0.2.81", "192.0.2.90",
                                       "192.0.2.82"));
    EXPECT_THAT(Column(3), ElementsAre("SN01", "SN01", "SN01", "SN01", "SN02", "SN03"));
    EXPECT_THAT(Column(5), ElementsAre("1", "2", "3", "4", "1", "1"));
    EXPECT_THAT(Column(6), ElementsAre("Quad Encoder", "Quad Encoder", "Quad Encoder", "Quad Encoder", "IP Camera",
                                       "IP Camera"));
    // Only channel 2 of the first camera is in the recorder, so its other three rows stay "No":
    // the comparison is by channel, not by device. SN02 is matched by its IPv6 address although
    // the row shows the IPv4 one.
    EXPECT_THAT(Column(7), ElementsAre("No", "Yes", "No", "No", "Yes", "No"));
    EXPECT_THAT(Column(7, Qt::UserRole), ElementsAre("false", "true", "false", "false", "true", "false"));
    // Sort keys are padded with blanks on the left, so that comparing texts gives the order of the
    // numbers: "  2" comes before " 10". The ID is padded to three places and the channel to two.
    EXPECT_EQ(Proxy()->index(0, 0).data(CPELORItemModel::kSortRole).toString(), "  1");
    EXPECT_EQ(Proxy()->index(0, 5).data(CPELORItemModel::kSortRole).toString(), " 1");
    EXPECT_FALSE(Model()->item(0, 1)->isEditable());
    EXPECT_TRUE(Model()->item(0, 0)->isCheckable());
    EXPECT_EQ(Form().m_pLabelTotalDev->text(), "Total Channels: 6");

    // Without a record nothing counts as added.
    m_pDialog.reset();
    Open(nullptr);
    Settle();
    EXPECT_THAT(Column(7), ElementsAre("No", "No", "No", "No", "No", "No"));
}

TEST_F(CAddChannelDialogTest, AGoneDeviceLeavesAndTheRestAreRenumberedAChangedOneGetsItsRowsAgain)
{
    PelorSim::SetDevices({Found("SN01", "192.0.2.81", 2), Found("SN02", "192.0.2.82", 2), Found("SN03", "192.0.2.83")});
    Open();
    QAbstractItemModelTester tester(Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Settle();
    ASSERT_EQ(Model()->rowCount(), 5);
    // SN02 held rows 3 and 4. When they go, SN03 moves from ID 5 to 3, and its sort key has to
    // move with the text, or sorting by ID would use stale numbers.
    ASSERT_TRUE(PelorSim::RemoveDevice("SN02"));
    Settle();
    EXPECT_EQ(Devices(), 2);
    EXPECT_THAT(Column(3), ElementsAre("SN01", "SN01", "SN03"));
    EXPECT_THAT(Column(0), ElementsAre("1", "2", "3"));
    EXPECT_THAT(Column(0, CPELORItemModel::kSortRole), ElementsAre("  1", "  2", "  3"));

    PelorSim::Device moved = Found("SN01", "192.0.2.91", 3);
    moved.port = 8100;
    // A changed device loses its old rows and gets new ones at the end. SN01 therefore comes after
    // SN03 although it was found first, and it now has three rows in place of two.
    ASSERT_TRUE(PelorSim::UpdateDevice(moved));
    Settle();
    EXPECT_THAT(Column(3), ElementsAre("SN03", "SN01", "SN01", "SN01"));
    EXPECT_THAT(Column(1), ElementsAre("192.0.2.83", "192.0.2.91", "192.0.2.91", "192.0.2.91"));
    EXPECT_THAT(Column(4), ElementsAre("8000", "8100", "8100", "8100"));
    EXPECT_THAT(Column(0), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(Devices(), 2);

    // Refresh asks again: every device answers with result 4, handled as new, and replaces its entry and rows;
    // a channel the operator ticked stays ticked.
    Check(2);
    // Makes sure that the ticked row is channel 2 of SN01: row 0 is SN03, and SN01 follows with
    // channels 1 to 3. The tick is looked for again below by serial and channel, because the row
    // may have moved.
    ASSERT_EQ(Model()->index(2, CPELORItemModel::ColumnChannel).data().toString(), "2");
    Form().m_pBtnRefreshPELOR->click();
    Settle();
    EXPECT_EQ(Model()->rowCount(), 4);
    EXPECT_EQ(Form().m_pLabelTotalDev->text(), "Total Channels: 4");
    EXPECT_EQ(Devices(), 2);
    EXPECT_THAT(Column(0), ElementsAre("1", "2", "3", "4"));
    QStringList ticked;
    for (int row = 0; row < Model()->rowCount(); ++row)
    {
        if (Model()->item(row, CPELORItemModel::ColumnID)->checkState() == Qt::Checked)
        {
            ticked << Model()->index(row, CPELORItemModel::ColumnSerial).data().toString() + "_" +
                          Model()->index(row, CPELORItemModel::ColumnChannel).data().toString();
        }
    }
    EXPECT_THAT(ticked, ElementsAre("SN01_2"));
    QStringList serials = Column(3);
    // Sorted before comparing, so that the check does not depend on the order in which the devices
    // answered the refresh.
    serials.sort();
    EXPECT_THAT(serials, ElementsAre("SN01", "SN01", "SN01", "SN03"));
}

TEST_F(CAddChannelDialogTest, IdAddressAndChannelSortAsNumbersAndOtherColumnsAsText)
{
    std::vector<PelorSim::Device> devices;
    for (int i = 1; i <= 10; ++i)
    {
        // Gives last parts 9, 18, 27 up to 90. Compared as text, 18 would come before 9, so the
        // order expected below shows that the address is sorted by number.
        devices.push_back(Found("SN" + std::to_string(10 + i), "192.0.2." + std::to_string(i * 9 % 100)));
    }
    PelorSim::SetDevices(devices);
    Open();
    Settle();
    ASSERT_EQ(Model()->rowCount(), 10);
    QHeaderView* header = Form().m_pPELORTable->header();
    // Emitting the signal lets the dialog choose the sort role for the column. sortByColumn then
    // sets the direction explicitly, so this test does not depend on how header clicks toggle it.
    header->sectionClicked(0);
    Form().m_pPELORTable->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_THAT(Column(0), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
    Form().m_pPELORTable->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_THAT(Column(0), ElementsAre("10", "9", "8", "7", "6", "5", "4", "3", "2", "1"));
    header->sectionClicked(1);
    Form().m_pPELORTable->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_THAT(Column(1).mid(0, 4), ElementsAre("192.0.2.9", "192.0.2.18", "192.0.2.27", "192.0.2.36"));
    header->sectionClicked(3);
    // A text column goes back to the displayed text. The role belongs to the proxy as a whole, so
    // each header click has to set it again.
    EXPECT_EQ(Proxy()->sortRole(), Qt::DisplayRole);
}

TEST_F(CAddChannelDialogTest, ClickingAHeaderSortsByItsKeyInTheOrderTheClicksGive)
{
    // Serial numbers descending against arrival, so that each sort shows in the ID column.
    std::vector<PelorSim::Device> devices;
    for (int i = 1; i <= 10; ++i)
    {
        // Serials run from SN29 down to SN20 while the IDs run from 1 to 10, so an ascending sort
        // by serial appears as descending IDs.
        devices.push_back(Found("SN" + std::to_string(30 - i), "192.0.2." + std::to_string(i)));
    }
    PelorSim::SetDevices(devices);
    Open();
    Settle();
    ASSERT_EQ(Model()->rowCount(), 10);
    // The clicks below are real mouse events at header positions, so the window has to be shown
    // and laid out before those positions mean anything.
    m_pDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
    QHeaderView* header = Form().m_pPELORTable->header();
    const auto click = [header](int column)
    {
        // The middle of the section, which keeps the click clear of the box at the left end of the
        // ID header. Positions are relative to the header's viewport, the widget that receives the
        // mouse events.
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    };
    const QStringList ascending = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // A click beside the ID header's box sorts and ticks nothing; the box itself ticks every row (below).
    const auto ticked = [this]
    {
        // Counts in the source model, so the result does not depend on the current sort order.
        int count = 0;
        for (int row = 0; row < Model()->rowCount(); ++row)
        {
            count += Model()->item(row, CPELORItemModel::ColumnID)->checkState() == Qt::Checked ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(Column(0), ascending) << "arrival order at first";
    // The table starts out sorted by ID in ascending order, so the first click on that header
    // turns the order round and the second turns it back.
    click(CPELORItemModel::ColumnID);
    EXPECT_EQ(Column(0), descending);
    EXPECT_EQ(ticked(), 0);
    click(CPELORItemModel::ColumnID);
    EXPECT_EQ(Column(0), ascending);
    // A click on another column starts in ascending order. SN20 arrived last, with ID 10, so it
    // comes first and the IDs run backwards.
    click(CPELORItemModel::ColumnSerial);
    EXPECT_EQ(Column(3).front(), "SN20");
    EXPECT_EQ(Column(0), descending) << "by the serial's text";
    // Back from a text column: the ID's key, not its text ("10" before "2").
    click(CPELORItemModel::ColumnID);
    EXPECT_EQ(Column(0), ascending);
    // The channel column is clicked on the way so that the address column is entered afresh and
    // starts in ascending order.
    click(CPELORItemModel::ColumnChannel);
    click(CPELORItemModel::ColumnIPv4);
    EXPECT_EQ(Column(1).mid(0, 3), QStringList({"192.0.2.1", "192.0.2.2", "192.0.2.3"}));

    EXPECT_EQ(ticked(), 0);
    // Ten pixels from the left edge of the ID section lands on its box, so this click ticks all
    // ten rows. The count just before shows that none of the earlier clicks did so.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
    EXPECT_EQ(ticked(), 10);
}

TEST_F(CAddChannelDialogTest, ARefusedStartLeavesTheListEmptyAndRefreshSilent)
{
    PelorSim::RefuseStart(true);
    // A device is present, so the empty list below is due to the refused start and not to an empty
    // network.
    PelorSim::SetDevices({Found("SN01", "192.0.2.81")});
    Open();
    EXPECT_FALSE(m_pDialog->IsPelorStarted());
    Form().m_pBtnRefreshPELOR->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Model()->rowCount(), 0);
    EXPECT_THAT(NoticeTexts(), IsEmpty());
    // With the library not started, the refresh button must not send an inquiry. For the same
    // reason the destructor must not call the stop function below: start and stop stay paired.
    EXPECT_EQ(CountOf("PELOR_SendInquiry"), 0);
    m_pDialog.reset();
    EXPECT_EQ(CountOf("PELOR_Stop"), 0);
    // The other modes still work.
    Open();
}

TEST_F(CAddChannelDialogTest, DestroyingTheDialogWhileDevicesAnnounceEndsTheCallbacks)
{
    std::vector<PelorSim::Device> devices;
    for (int i = 0; i < 200; ++i)
    {
        // Two hundred devices, so that announcements may well still be running when the dialog is
        // destroyed. They share an address; the serials tell them apart.
        devices.push_back(Found("SN" + std::to_string(100 + i), "192.0.2.1", 2));
    }
    PelorSim::SetDevices(devices);
    for (int round = 0; round < 5; ++round)
    {
        Open();
        // There is deliberately no Settle between the inquiry and the destruction. The rounds are
        // repeated because how far the announcements have come at that moment can differ each
        // time.
        PELOR_SendInquiry();
        m_pDialog.reset();
        EXPECT_FALSE(PelorSim::IsRunning());
        // Read after the stop. Events still queued are then processed, and the number must not
        // move: a later callback would reach a dialog that no longer exists.
        const int delivered = PelorSim::Delivered();
        QCoreApplication::processEvents();
        EXPECT_EQ(PelorSim::Delivered(), delivered) << "no callback after the stop";
    }
}

TEST_F(CAddChannelDialogTest, ModeChangesSetTheFieldsAndClearWhatWasTyped)
{
    Open();
    // Typed while the discovery mode is still on. The first change of mode has to clear all of it
    // and put the port back to its default, or a value meant for one mode would be sent in
    // another.
    Form().m_pIpLEdit->setText("192.0.2.5");
    Form().m_pEndIpLEdit->setText("192.0.2.9");
    Form().m_pLineEditSerial->setText("X");
    Form().m_pPortLEdit->setText("9000");
    Mode(Form().m_pRadioBtnIP);
    EXPECT_EQ(m_pDialog->AddMode(), 1);
    EXPECT_EQ(Form().m_pStackedWidget->currentIndex(), 0);
    EXPECT_EQ(Form().m_pLabelIP->text(), "Address:");
    EXPECT_EQ(Form().m_pPortLEdit->text(), "8000");
    EXPECT_TRUE(Form().m_pIpLEdit->text().isEmpty());
    EXPECT_TRUE(Form().m_pEndIpLEdit->text().isEmpty());
    EXPECT_TRUE(Form().m_pLineEditSerial->text().isEmpty());
    // The dialog is never shown in this test, so isVisible would be false for each field.
    // isVisibleTo tells whether the field would appear if the dialog did.
    EXPECT_FALSE(Form().m_pEndIpLEdit->isVisibleTo(m_pDialog.get()));
    EXPECT_FALSE(Form().m_pLineEditDevName->isVisibleTo(m_pDialog.get()));

    Mode(Form().m_pRadioBtnIPRegion);
    EXPECT_EQ(Form().m_pLabelIP->text(), "Start IP:");
    EXPECT_TRUE(Form().m_pEndIpLEdit->isVisibleTo(m_pDialog.get()));

    // The modes share their fields: the address field becomes the server's, and the device name
    // field gets a new label and a tooltip. Each mode has to set all of this itself, since the
    // previous mode may have left anything there.
    Mode(Form().m_pRadioBtnIPServer);
    EXPECT_EQ(Form().m_pLabelIP->text(), "Server Address:");
    EXPECT_EQ(Form().m_pLabelDevName->text(), "Device Name:");
    EXPECT_EQ(Form().m_pLineEditDevName->toolTip(), "Require only device Name or device serial.");
    EXPECT_FALSE(Form().m_pPortLEdit->isVisibleTo(m_pDialog.get()));
    EXPECT_TRUE(Form().m_pLineEditSerial->isVisibleTo(m_pDialog.get()));

    Mode(Form().m_pRadioBtnDDNS);
    EXPECT_EQ(Form().m_pLabelDevName->text(), "Device Domain Name:");
    EXPECT_EQ(Form().m_pIpLEdit->text(), "mirodyn-server.edition0.invalid");
    // The tooltip set by the IP server mode sits on the same field and has to be removed again,
    // because this mode accepts no serial in place of the name.
    EXPECT_TRUE(Form().m_pLineEditDevName->toolTip().isEmpty());
    EXPECT_FALSE(Form().m_pLineEditSerial->isVisibleTo(m_pDialog.get()));

    Mode(Form().m_pRadioBtnOnline);
    EXPECT_EQ(Form().m_pStackedWidget->currentIndex(), 1);
}

TEST_F(CAddChannelDialogTest, ConfirmOnDiscoveryTakesCheckedRowsNotYetAddedWithTrimmedCredentials)
{
    // The recorder already has the channel of SN01. Rows 0 to 2 are then SN01, and channels 1 and
    // 2 of SN02.
    tagDAXO_IPPARACFG_V40 record = RecordWith({{"192.0.2.81", 8000, 1}});
    PelorSim::Device six = Found("SN02", "192.0.2.82", 2);
    six.ipv6 = "2001:db8::82";
    PelorSim::SetDevices({Found("SN01", "192.0.2.81"), six});
    Open(&record);
    Settle();
    ASSERT_EQ(Model()->rowCount(), 3);
    struct Case
    {
        QString user;
        QString password;
        QString refusal;
    };
    // No row is ticked while these run, so they also show that the credentials are checked before
    // the selection. Otherwise the notice about selecting a channel would come first.
    const Case refusals[] = {{"  ", "x", "User name cannot be empty."},
                             {"ad'min", "x", "User name cannot contain the following symbol (')."},
                             {"admin", "pa'ss", "Password cannot contain the following symbol (')."}};
    for (const Case& c : refusals)
    {
        Form().m_pLineEditUserName->setText(c.user);
        Form().m_pLineEditPsw->setText(c.password);
        m_pDialog->OnAddChannel();
        EXPECT_EQ(ToolTips().back(), c.refusal);
    }
    // Blanks around both texts are trimmed in this mode, and the trimmed password is also the one
    // remembered at the end. The manual page, tested further down, keeps its password as typed.
    Form().m_pLineEditUserName->setText(" admin ");
    Form().m_pLineEditPsw->setText(" Cam.Pass-1 ");
    m_pDialog->OnAddChannel();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Please select channel first!"));
    // Row 0 is the channel the recorder already has. With nothing else ticked, nothing is left to
    // add, so the dialog refuses and stays open.
    Check(0);
    m_pDialog->OnAddChannel();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Please select channel first!", "The selected channels are already existed."));
    EXPECT_FALSE(m_pDialog->result());

    // Row 0 is still ticked. An already added channel is passed over without a message as soon as
    // another ticked row can be taken, which is why the list holds one item and not two.
    Check(2);
    // The device has both addresses; this box decides that the IPv6 one goes into the channel
    // information.
    Form().checkBoxIPv6First->setChecked(true);
    m_pDialog->OnAddChannel();
    EXPECT_EQ(m_pDialog->result(), QDialog::Accepted);
    ASSERT_EQ(m_pDialog->m_listAddChannelInfo.size(), 1);
    const ADD_DEV_CHANNEL_INFO& taken = m_pDialog->m_listAddChannelInfo.front();
    EXPECT_STREQ(taken.Address, "2001:db8::82");
    EXPECT_STREQ(taken.UserName, "admin");
    EXPECT_STREQ(taken.Password, "Cam.Pass-1");
    EXPECT_EQ(taken.Port, 8000);
    EXPECT_EQ(taken.ChannelNo, 2);
    EXPECT_EQ(taken.AddressKind, 0u);
    EXPECT_EQ(OxelGUIToolkit::CTemporaryDataManager::Instance()->GetValue("Device/Password").toString(), "Cam.Pass-1");
}

TEST_F(CAddChannelDialogTest, TheManualPageRefusesFieldsInOrderAndChecksThePortOnlyInTheAddressModes)
{
    tagDAXO_IPPARACFG_V40 record = RecordWith({});
    Open(&record);
    struct Case
    {
        QAbstractButton* mode;
        QString address, port, user, password, name, serial;
        QString refusal; // empty: no field refusal (the device is listed offline)
    };
    Ui::AddChannelWidgetClass& f = Form();
    // The refused rows each break one rule and keep the fields checked before it valid, so the
    // single tooltip names the field under test. The server rows carry an empty port or port 1,
    // which passes without complaint. In the last row the serial alone is enough, because the IP
    // server mode wants a name or a serial.
    const Case cases[] = {
        {f.m_pRadioBtnIP, "  ", "8000", "admin", "", "", "", "Address cannot be empty."},
        {f.m_pRadioBtnIP, "192.0.2.99", "1999", "admin", "", "", "", "Port No. ranges from 2000 to 65535."},
        {f.m_pRadioBtnIP, "192.0.2.99", "0", "admin", "", "", "", "Port No. ranges from 2000 to 65535."},
        {f.m_pRadioBtnIP, "192.0.2.99", "", "admin", "", "", "", "Port No. ranges from 2000 to 65535."},
        {f.m_pRadioBtnIP, "192.0.2.99", "8000", " ", "", "", "", "User name cannot be empty."},
        {f.m_pRadioBtnIP, "192.0.2.99", "8000", "a'b", "", "", "", "User name cannot contain the following symbol (')."},
        {f.m_pRadioBtnIP, "192.0.2.99", "8000", "admin", "p'w", "", "", "Password cannot contain the following symbol (')."},
        {f.m_pRadioBtnIPServer, "server.example", "", "admin", "", "n", "", "IP Address not correct."},
        {f.m_pRadioBtnIPServer, "198.51.100.7", "1", "admin", "", "", "", "Device Name and Serial cannot be both empty."},
        {f.m_pRadioBtnDDNS, "198.51.100.8", "1", "admin", "", "", "", "Device Name cannot be empty."},
        {f.m_pRadioBtnIPRegion, "192.0.2.x", "8000", "admin", "", "", "", "IP Address is not correct."},
        {f.m_pRadioBtnIPServer, "198.51.100.7", "1", "admin", "", "", "SER1", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.refusal.toStdString());
        OxelGUIToolkitSim::Reset();
        // Closes any dialog that GetChannelList may open, so that none of the cases blocks waiting
        // for an operator.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Close);
        c.mode->click();
        // Filled after the mode is clicked, because a change of mode clears the fields. All six
        // are set in each case, so nothing is left over from the one before.
        f.m_pIpLEdit->setText(c.address);
        f.m_pPortLEdit->setText(c.port);
        f.m_pUserNameLEdit->setText(c.user);
        f.m_pPasswordLEdit->setText(c.password);
        f.m_pLineEditDevName->setText(c.name);
        f.m_pLineEditSerial->setText(c.serial);
        // Called directly, not through the confirm button, so the test sees the listing alone and
        // no channel is taken.
        const bool listed = m_pDialog->GetChannelList();
        if (c.refusal.isEmpty())
        {
            EXPECT_TRUE(listed);
            EXPECT_THAT(ToolTips(), IsEmpty());
        }
        else
        {
            EXPECT_FALSE(listed);
            ASSERT_EQ(ToolTips().size(), 1u);
            EXPECT_EQ(ToolTips().front(), c.refusal);
        }
    }
}

TEST_F(CAddChannelDialogTest, OneDeviceListsItsChannelsNotInTheRecorderAndUnreachableOnesAsOfflineChannelOne)
{
    AddCamera("192.0.2.70", 3, 202, " Cam.Pass-1"); // a password with a leading blank
    AddCamera("192.0.2.71", 1, 202, " Cam.Pass-1");
    AddCamera("192.0.2.72", 1, 2301, " Cam.Pass-1");
    // The recorder has channel 2 of the first camera and the only channel of the second. The first
    // confirm is therefore left with channels 1 and 3, and the second with none.
    tagDAXO_IPPARACFG_V40 record = RecordWith({{"192.0.2.70", 8000, 2}, {"192.0.2.71", 8000, 1}});
    Open(&record);
    Form().m_pRadioBtnIP->click();
    Form().m_pUserNameLEdit->setText("admin");
    Form().m_pPasswordLEdit->setText(" Cam.Pass-1");

    // Three channels, one present: two rows, and the choice dialog opens; its confirm takes the second.
    Form().m_pIpLEdit->setText("192.0.2.70");
    // OnAddChannel returns only after the choice dialog has closed, so the action and the answer
    // have to be queued beforehand. The action runs while that dialog is open and ticks a row; the
    // queued answer then confirms it.
    OxelGUIToolkitSim::PushAction([](QDialog& dialog) {
        auto* table = dialog.findChild<QTreeView*>("m_pChannelTable");
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->model()->rowCount(), 2);
        // Row 1 is channel 3, since channel 2 is left out of the list. Confusing the row with the
        // channel number would give 2 here.
        table->model()->setData(table->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    m_pDialog->OnAddChannel();
    ASSERT_EQ(m_pDialog->result(), QDialog::Accepted);
    ASSERT_EQ(m_pDialog->m_listAddChannelInfo.size(), 1);
    EXPECT_EQ(m_pDialog->m_listAddChannelInfo.front().ChannelNo, 3);
    EXPECT_STREQ(m_pDialog->m_listAddChannelInfo.front().Password, " Cam.Pass-1") << "kept as typed";
    EXPECT_EQ(Channels()->index(0, 2).data().toString(), "1");
    EXPECT_EQ(Channels()->index(1, 3).data().toString(), "Online");
    EXPECT_EQ(OxelGUIToolkit::CTemporaryDataManager::Instance()->GetValue("Device/Password").toString(), " Cam.Pass-1");
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back().title, "Channel List");

    // Its only channel present: refused, the dialog stays.
    m_pDialog->setResult(0);
    Form().m_pIpLEdit->setText("192.0.2.71");
    m_pDialog->OnAddChannel();
    EXPECT_EQ(NoticeTexts().back(), "The selected channels are already existed.");
    EXPECT_EQ(m_pDialog->result(), 0);

    // The unsupported type, logged out again.
    Form().m_pIpLEdit->setText("192.0.2.72");
    m_pDialog->OnAddChannel();
    EXPECT_EQ(NoticeTexts().back(), "The device type is not supported.");
    EXPECT_TRUE(DaxoSim::OpenLogins().size() == 1u) << "only the recorder's login stays open";

    // Nothing answers: one offline channel 1, taken at once.
    Form().m_pIpLEdit->setText("192.0.2.79");
    // No answer is queued for this one: a single listed channel is taken without the choice
    // dialog.
    m_pDialog->OnAddChannel();
    EXPECT_EQ(m_pDialog->result(), QDialog::Accepted);
    ASSERT_EQ(m_pDialog->m_listAddChannelInfo.size(), 1);
    EXPECT_EQ(m_pDialog->m_listAddChannelInfo.front().ChannelNo, 1);
    EXPECT_EQ(Channels()->index(0, 3).data().toString(), "Offline");
}

TEST_F(CAddChannelDialogTest, TheServerModesAskTheResolveServerAndAFailedAnswerIsAnOfflineChannel)
{
    AddCamera("192.0.2.73", 1);
    // Both servers lead to the same camera, so the two modes differ just in what the dialog
    // records about the way there: server port 7071 or 80, and address kind 2 or 3. A directly
    // discovered channel has kind 0.
    DaxoSim::AddResolveEntry({"198.51.100.7", 7071, "door", "", "192.0.2.73", 8000});
    DaxoSim::AddResolveEntry({"198.51.100.8", 80, "garden.example", "", "192.0.2.73", 8000});
    tagDAXO_IPPARACFG_V40 record = RecordWith({});
    Open(&record);
    Form().m_pRadioBtnIPServer->click();
    Form().m_pIpLEdit->setText("198.51.100.7");
    Form().m_pLineEditDevName->setText("door");
    Form().m_pPasswordLEdit->setText("Cam.Pass-1");
    ASSERT_TRUE(m_pDialog->GetChannelList());
    ASSERT_EQ(Listed().size(), 1);
    // The listed address and port are the resolved ones of the camera, not those of the server
    // typed into the form.
    EXPECT_STREQ(Listed().front().Address, "192.0.2.73");
    EXPECT_EQ(Listed().front().Port, 8000);
    EXPECT_EQ(Listed().front().ServerPort, 7071);
    EXPECT_EQ(Listed().front().AddressKind, 2u);
    EXPECT_STREQ(Listed().front().DeviceName, "door");
    EXPECT_EQ(Channels()->index(0, 3).data().toString(), "Online");

    Form().m_pRadioBtnDDNS->click();
    Form().m_pIpLEdit->setText("198.51.100.8");
    Form().m_pLineEditDevName->setText("garden.example");
    ASSERT_TRUE(m_pDialog->GetChannelList());
    EXPECT_EQ(Listed().front().ServerPort, 80);
    EXPECT_EQ(Listed().front().AddressKind, 3u);
    EXPECT_STREQ(Listed().front().Address, "192.0.2.73");

    // A server that does not know the device: an empty address, listed offline, no message.
    Form().m_pLineEditDevName->setText("unknown");
    // A failed resolve still returns true. The row carries an empty address and port 0, and its
    // state column is the only sign that the device was not found.
    ASSERT_TRUE(m_pDialog->GetChannelList());
    EXPECT_STREQ(Listed().front().Address, "");
    EXPECT_EQ(Listed().front().Port, 0);
    EXPECT_EQ(Channels()->index(0, 3).data().toString(), "Offline");
    EXPECT_THAT(NoticeTexts(), IsEmpty());
}

TEST_F(CAddChannelDialogTest, TheRangeIsRebuiltOnTheStartsPrefixAndWalkedBehindAWaitDialog)
{
    AddCamera("192.168.1.12", 2);
    tagDAXO_IPPARACFG_V40 record = RecordWith({});
    Open(&record);
    Form().m_pRadioBtnIPRegion->click();
    Form().m_pPasswordLEdit->setText("Cam.Pass-1");
    struct Case
    {
        QString start, end, rewritten;
        int logins; // -1: refused
    };
    // The end address takes over the first three parts of the start, and both ends are included:
    // 10 to 20 makes 11 logins, 250 to 255 makes 6. A range whose end equals its start is refused,
    // and so are IPv6 addresses, whose end stays as typed.
    const Case cases[] = {{"192.168.1.10", "10.0.0.20", "192.168.1.20", 11},
                          {"192.168.1.250", "192.168.1.255", "192.168.1.255", 6},
                          {"192.168.1.250", "192.168.1.250", "192.168.1.250", -1},
                          {"2001:db8::1", "2001:db8::9", "2001:db8::9", -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.start.toStdString() + " " + c.end.toStdString());
        // The journal is cleared for each range so that the login count belongs to it alone.
        Journal::Clear();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Close);
        Form().m_pIpLEdit->setText(c.start);
        Form().m_pEndIpLEdit->setText(c.end);
        const bool listed = m_pDialog->GetChannelList();
        EXPECT_EQ(Form().m_pEndIpLEdit->text(), c.rewritten);
        if (c.logins < 0)
        {
            EXPECT_FALSE(listed);
            EXPECT_THAT(ToolTips(), ElementsAre("IP Address is not correct."));
            continue;
        }
        EXPECT_TRUE(listed);
        // One login for each address, whether or not a device answers there.
        EXPECT_EQ(CountOf("DAXO_Login_V30"), c.logins);
    }
    // The first range: 192.168.1.12 has two channels, every other address is one offline channel 1.
    Form().m_pIpLEdit->setText("192.168.1.10");
    Form().m_pEndIpLEdit->setText("192.168.1.13");
    ASSERT_TRUE(m_pDialog->GetChannelList());
    // Hosts 10, 11 and 13 give one offline row each and host 12 gives two: 5 rows in all. The
    // camera's channels sit at indexes 2 and 3.
    ASSERT_EQ(Listed().size(), 5);
    EXPECT_EQ(Channels()->rowCount(), 5);
    EXPECT_STREQ(Listed().at(2).Address, "192.168.1.12");
    EXPECT_EQ(Listed().at(3).ChannelNo, 2);
    // The state column carries this flag beside its displayed text: "0" for a row nobody answered
    // for, "1" for one read from a device.
    EXPECT_EQ(Channels()->index(0, 3).data(CLoginDevThread::kOnlineRole).toString(), "0");
    EXPECT_EQ(Channels()->index(2, 3).data(CLoginDevThread::kOnlineRole).toString(), "1");
}

TEST_F(CAddChannelDialogTest, CancellingTheWalkKeepsTheDialogOpenAndASecondConfirmWalksAgain)
{
    AddCamera("192.168.1.12", 1);
    tagDAXO_IPPARACFG_V40 record = RecordWith({});
    Open(&record);
    Form().m_pRadioBtnIPRegion->click();
    Form().m_pPasswordLEdit->setText("Cam.Pass-1");
    Form().m_pIpLEdit->setText("192.168.1.10");
    Form().m_pEndIpLEdit->setText("192.168.1.14");
    // The reachable camera's own record is held, so the walk waits there until the operator cancels; without
    // a recorder in the manager the walk reads no record of the recorder's first.
    m_manager.RemoveDevice(kRecorder);
    DaxoSim::HoldConfig(1062, true);
    // Releases the hold on each way out, including an assertion that leaves the test early. A hold
    // left on would stall later reads of the same setting.
    tessel::test::CScopeGuard release([] { DaxoSim::HoldConfig(1062, false); });
    QTimer poll;
    bool cancelled = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // OnAddChannel does not return while the walk runs, so the cancel has to come from a
        // timer. It waits until the wait dialog is visible and a query is actually held; by then
        // the walk has reached the camera and cannot finish by itself.
        auto* wait = m_pDialog->findChild<OxelGUIToolkit::CChaseDialog*>();
        if (wait != nullptr && wait->isVisible() && DaxoSim::HeldConfigQueries() > 0)
        {
            poll.stop();
            cancelled = true;
            wait->GetCancelBtn()->click();
            // Released right after the cancel click, so that the held query can return and the
            // walk can come to its end.
            DaxoSim::HoldConfig(1062, false);
        }
    });
    poll.start(10);
    m_pDialog->OnAddChannel();
    // Guards against a walk that ended before the timer saw its condition. The checks below would
    // then say nothing about cancelling.
    EXPECT_TRUE(cancelled);
    EXPECT_NE(m_pDialog->result(), QDialog::Accepted);
    EXPECT_TRUE(m_pDialog->m_listAddChannelInfo.isEmpty());

    // Again, not held: a fresh walk lists the five addresses and the choice dialog opens.
    OxelGUIToolkitSim::PushAction([](QDialog& dialog) {
        auto* table = dialog.findChild<QTreeView*>("m_pChannelTable");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->model()->rowCount(), 5);
        // Hosts 10 to 14 make five rows, so row 2 is host 12, the camera that answers.
        table->model()->setData(table->model()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    m_pDialog->OnAddChannel();
    EXPECT_EQ(m_pDialog->result(), QDialog::Accepted);
    ASSERT_EQ(m_pDialog->m_listAddChannelInfo.size(), 1);
    EXPECT_STREQ(m_pDialog->m_listAddChannelInfo.front().Address, "192.168.1.12");
}

TEST_F(CAddChannelDialogTest, ModifyNetParameterNeedsExactlyOneCheckedRow)
{
    Open();
    m_pDialog->OnModifyNetInfo();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Please select a channel."));
    PelorSim::SetDevices({Found("SN01", "192.0.2.81"), Found("SN02", "192.0.2.82"), Found("SN03", "192.0.2.83")});
    // The devices were set after the dialog had opened, so the table gets them by asking again.
    Form().m_pBtnRefreshPELOR->click();
    Settle();
    ASSERT_EQ(Model()->rowCount(), 3);
    // Nothing is ticked yet although the table now has rows, so the first notice is repeated. That
    // is why it appears twice in the list checked below.
    m_pDialog->OnModifyNetInfo();
    Check(0);
    Check(1);
    m_pDialog->OnModifyNetInfo();
    EXPECT_THAT(NoticeTexts(),
                ElementsAre("Please select a channel.", "Please select a channel.", "Please select only one channel."));
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty());
}

TEST_F(CAddChannelDialogTest, ANetParameterChangeWithTheRightPasswordMovesTheDeviceAndItsRows)
{
    PelorSim::Device device = Found("SN01", "192.0.2.81", 2);
    PelorSim::SetDevices({device, Found("SN02", "192.0.2.82")});
    Open();
    Settle();
    Check(0);
    std::vector<QString> texts;
    QString title;
    QSize sizes[2];
    // Runs inside the open parameter dialog. Title, sizes and notices are copied into locals
    // because that dialog is gone by the time OnModifyNetInfo returns and the checks are made.
    OxelGUIToolkitSim::PushAction([&](QDialog& dialog) {
        title = dialog.windowTitle();
        sizes[0] = dialog.size();
        auto* six = dialog.findChild<QCheckBox*>("m_pCheckBox_IPv6");
        EXPECT_TRUE(six->isVisibleTo(&dialog)) << "an IPv4 device still shows the box";
        // Ticking the box shows the IPv6 part and makes the dialog 100 pixels taller. For a device
        // without IPv6 the fields appear but stay disabled.
        six->setChecked(true);
        sizes[1] = dialog.size();
        EXPECT_FALSE(dialog.findChild<QLineEdit*>("lineEditIPv6")->isEnabled());
        dialog.findChild<QLineEdit*>("m_pLineEditPort")->setText("8100");
        auto* password = dialog.findChild<QLineEdit*>("m_pLineEditModifyPwd");
        auto* modify = dialog.findChild<QPushButton*>("m_pBtnModifyNetInfo");
        // Four wrong attempts: the first three leave 3, 2 and 1 chances and the fourth locks the
        // device. The right password then comes too late and gets the locked notice again, so five
        // notices are expected.
        for (int attempt = 0; attempt < 4; ++attempt)
        {
            password->setText("wrong");
            modify->click();
        }
        password->setText(" Cam.Pass-1 ");
        modify->click(); // locked now
        texts = NoticeTexts();
    });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    m_pDialog->OnModifyNetInfo();
    EXPECT_EQ(title, "Net Parameter Modify");
    EXPECT_EQ(sizes[0], QSize(370, 420));
    EXPECT_EQ(sizes[1], QSize(370, 520));
    EXPECT_THAT(texts, ElementsAre(
        "Modify network parameter failed!Incorrect password. You still have 3 chances. Please try again.(2024)",
        "Modify network parameter failed!Incorrect password. You still have 2 chances. Please try again.(2024)",
        "Modify network parameter failed!Incorrect password. You still have 1 chances. Please try again.(2024)",
        "Modify network parameter failed!The device is locked. Please try again after 5 min(2018)",
        "Modify network parameter failed!The device is locked. Please try again after 5 min(2018)"));
    ASSERT_TRUE(PelorSim::LastModify());
    // The field belongs to the disabled part, so its text must not go out even though the IPv6 box
    // is ticked.
    EXPECT_EQ(PelorSim::LastModify()->stRequest.szIPv6Address[0], '\0') << "a disabled IPv6 part is not sent";

    // Another device, the right password on the first try: the change is sent and the rows follow on close.
    PelorSim::Device second = Found("SN02", "192.0.2.82");
    second.password = "Other.Pass-2";
    PelorSim::SetDevices({device, second});
    // Row 0 is still ticked from the first half, and the form opens for exactly one row. Row 2 is
    // SN02, behind the two channels of SN01.
    Model()->item(0, 0)->setCheckState(Qt::Unchecked);
    Check(2);
    OxelGUIToolkitSim::PushAction([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("m_pLineEditPort")->setText("8200");
        dialog.findChild<QLineEdit*>("m_pLineEditIpAddr")->setText("192.0.2.92");
        // An all-zero gateway is accepted and sent as it stands, as the check on the request below
        // confirms.
        dialog.findChild<QLineEdit*>("m_pLineEditGateway")->setText("0.0.0.0");
        dialog.findChild<QLineEdit*>("m_pLineEditModifyPwd")->setText("Other.Pass-2");
        dialog.findChild<QPushButton*>("m_pBtnModifyNetInfo")->click();
    });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    m_pDialog->OnModifyNetInfo();
    EXPECT_EQ(NoticeTexts().back(), "Modify network parameter succeed.");
    const tagPELOR_NET_PARAM sent = PelorSim::LastModify()->stRequest;
    EXPECT_STREQ(sent.szIPv4Address, "192.0.2.92");
    EXPECT_STREQ(sent.szIPv4Gateway, "0.0.0.0");
    EXPECT_EQ(sent.wPort, 8200);
    // The request names its device by MAC. Found is called just to work out the MAC that belongs
    // to this serial.
    EXPECT_EQ(PelorSim::LastModify()->strMac, Found("SN02", "").mac);
    EXPECT_EQ(PelorSim::FindDevice("SN02")->ipv4, "192.0.2.92");
    EXPECT_THAT(Column(3), ElementsAre("SN01", "SN01", "SN02"));
    // The table shows the new address and port without a refresh by the test: closing the form is
    // enough to bring the changed values into the rows.
    EXPECT_EQ(Proxy()->index(2, 1).data().toString(), "192.0.2.92");
    EXPECT_EQ(Proxy()->index(2, 4).data().toString(), "8200");
}

TEST_F(CAddChannelDialogTest, TheNetParameterFormRefusesBadFieldsAndSendsNoIPv4WhenItIsUnchecked)
{
    PelorSim::Device device = Found("SN01", "192.0.2.81");
    device.ipv6 = "2001:db8::81";
    device.ipv6Gateway = "2001:db8::1";
    device.ipv6PrefixLength = 64;
    device.ipVersions = 3;
    PelorSim::SetDevices({device});
    Open();
    Settle();
    Check(0);
    struct Case
    {
        const char* field;
        QString text;
        QString refusal;
    };
    // The cases go through the IPv4 fields, the port, the password and the IPv6 fields. All of
    // them run in one open dialog, so a field left bad by one case would spoil the next.
    const Case cases[] = {{"m_pLineEditIpAddr", "", "IP address cannot be empty."},
                          {"m_pLineEditIpAddr", "192.0.2", "IP Address not correct."},
                          {"m_pLineEditSubnetMask", "", "Subnet mask cannot be empty."},
                          {"m_pLineEditSubnetMask", "255.0.255.0", "Subnet Mask not correct."},
                          {"m_pLineEditGateway", "", "Default gateway cannot be empty."},
                          {"m_pLineEditGateway", "192.0.2", "Default gateway is not correct."},
                          {"m_pLineEditPort", "1999", "Device port ranges from 2000 to 65535."},
                          {"m_pLineEditPort", "65536", "Device port ranges from 2000 to 65535."},
                          {"m_pLineEditModifyPwd", " ", "Password cannot be empty."},
                          {"lineEditIPv6", "", "IPv6 Address cannot be empty."},
                          {"lineEditIPv6", "2001:db8:::1", "IPv6 Address is not correct."},
                          {"lineEditSubnetPrefixLength", "129", "Subnet prefix length is not correct."},
                          {"lineEditIPv6GateWay", "", "IPv6 Gateway cannot be empty."},
                          {"lineEditIPv6GateWay", "2001:db8:::1", "IPv6 Gateway is not correct."}};
    std::vector<QString> refusals;
    std::vector<QString> expected;
    QString portRefusal;
    OxelGUIToolkitSim::PushAction([&](QDialog& dialog) {
        dialog.findChild<QCheckBox*>("m_pCheckBox_IPv6")->setChecked(true);
        for (const Case& c : cases)
        {
            expected.push_back(c.refusal);
            auto* field = dialog.findChild<QLineEdit*>(c.field);
            // Keeps the valid text and puts it back after the click, so that one field is bad at a
            // time.
            const QString kept = field->text();
            field->setText(c.text);
            if (QString(c.field) != "m_pLineEditModifyPwd")
            {
                // An empty password would be refused in place of the field under test, so the
                // other cases fill it with any text. The password case itself leaves its blank in
                // place.
                dialog.findChild<QLineEdit*>("m_pLineEditModifyPwd")->setText("x");
            }
            dialog.findChild<QPushButton*>("m_pBtnModifyNetInfo")->click();
            // Adds an empty text when there was no tooltip at all, so that the list keeps one item
            // for each case and a missing refusal is reported at its own index.
            refusals.push_back(ToolTips().empty() ? QString() : ToolTips().back());
            field->setText(kept);
        }
        // The port is checked with IPv4 unchecked too.
        dialog.findChild<QCheckBox*>("m_pCheckBox_IPv4")->setChecked(false);
        dialog.findChild<QLineEdit*>("m_pLineEditPort")->setText("65536");
        dialog.findChild<QPushButton*>("m_pBtnModifyNetInfo")->click();
        portRefusal = ToolTips().back();
        dialog.findChild<QLineEdit*>("m_pLineEditPort")->setText("8000");
        // Unspecified gateways are sent unchecked; IPv4 unchecked sends no IPv4 text.
        dialog.findChild<QLineEdit*>("lineEditIPv6GateWay")->setText("0:0:0:0:0:0:0:0");
        // This text would be refused with IPv4 ticked. As IPv4 is unticked, the request goes out
        // with empty IPv4 fields, which the checks below confirm.
        dialog.findChild<QLineEdit*>("m_pLineEditIpAddr")->setText("bad");
        dialog.findChild<QLineEdit*>("m_pLineEditModifyPwd")->setText("Cam.Pass-1");
        dialog.findChild<QPushButton*>("m_pBtnModifyNetInfo")->click();
        // Another error of the library: only its code follows the text.
        PelorSim::SetModifyDeviceNetParamResult(0);
        dialog.findChild<QPushButton*>("m_pBtnModifyNetInfo")->click();
        PelorSim::SetModifyDeviceNetParamResult(1);
        // Clicked once more with the result set back to 1, so three clicks in all pass the field
        // checks and each adds a notice.
        dialog.findChild<QPushButton*>("m_pBtnModifyNetInfo")->click();
    });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    m_pDialog->OnModifyNetInfo();
    ASSERT_EQ(refusals.size(), expected.size());
    for (std::size_t i = 0; i < refusals.size(); ++i)
    {
        EXPECT_EQ(refusals[i].toStdString(), expected[i].toStdString()) << i;
    }
    EXPECT_EQ(portRefusal.toStdString(), "Device port ranges from 2000 to 65535.");
    ASSERT_TRUE(PelorSim::LastModify());
    const tagPELOR_NET_PARAM sent = PelorSim::LastModify()->stRequest;
    EXPECT_EQ(sent.szIPv4Address[0], '\0');
    EXPECT_EQ(sent.szIPv4SubnetMask[0], '\0');
    EXPECT_STREQ(sent.szIPv6Address, "2001:db8::81");
    EXPECT_STREQ(sent.szIPv6Gateway, "0:0:0:0:0:0:0:0");
    EXPECT_EQ(sent.byIPv6MaskLen, 64);
    const std::vector<QString> notices = NoticeTexts();
    ASSERT_GE(notices.size(), 3u);
    // Counted from the end, as those three clicks come last: success, then the failure with its
    // code, then the final one, which is not compared.
    EXPECT_EQ(notices[notices.size() - 3], "Modify network parameter succeed.");
    EXPECT_EQ(notices[notices.size() - 2], "Modify network parameter failed!(2001)");
    const auto modify = PelorSim::LastModify();
    EXPECT_EQ(modify->strPassword, "Cam.Pass-1");
}

TEST_F(CAddChannelDialogTest, ComebackRestoresTheDefaultPasswordOrSaysItFailed)
{
    PelorSim::SetDevices({Found("SN01", "192.0.2.81")});
    Open();
    Settle();
    Check(0);
    OxelGUIToolkitSim::PushAction([&](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>("m_pLineEditDefaultPwd");
        auto* comeback = dialog.findChild<QPushButton*>("m_pBtnComeback");
        // The field is still empty on the first click, which gives the tooltip and no request. The
        // second click succeeds, and the third fails because the simulated result has been set to
        // 0.
        comeback->click();
        field->setText("Reset.Code-1");
        comeback->click();
        PelorSim::SetResetDefaultPasswdResult(0);
        comeback->click();
    });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    m_pDialog->OnModifyNetInfo();
    EXPECT_THAT(ToolTips(), ElementsAre("Password cannot be empty."));
    EXPECT_THAT(NoticeTexts(), ElementsAre("Restore default password succeed.", "Restore default password failed!"));
    EXPECT_EQ(PelorSim::LastReset()->strMac, Found("SN01", "").mac);
}

// ---- The modify form over one slot of a record.

class CModifyChannelTest : public CAddChannelDialogTest
{
protected:
    // The second constructor argument selects the modify form. The record has to be handed over
    // before SetModChannel, because that call fills the fields from the slot it is given. Slots
    // count from 0.
    CAddChannelDialog& Modify(tagDAXO_IPPARACFG_V40& record, unsigned int slot)
    {
        m_pDialog = std::make_unique<CAddChannelDialog>(nullptr, true);
        m_pDialog->m_pIPParaCfg = &record;
        m_pDialog->SetModChannel(slot);
        return *m_pDialog;
    }
    QLineEdit* Edit(const char* name) { return m_pDialog->findChild<QLineEdit*>(name); }
    void Confirm()
    {
        // Clears the result first, so that Accepted speaks of this confirm alone.
        m_pDialog->setResult(0);
        m_pDialog->OnModifyChannel();
    }
    bool Accepted() { return m_pDialog->result() == QDialog::Accepted; }
    // Slot 2 through an IP server, slot 3 through the dynamic DNS service whose server is an IP address.
    static tagDAXO_IPPARACFG_V40 Mixed()
    {
        // The same address twice gives two separate entries, 1 and 2, that hold the same device;
        // slots 0 and 1 use one each.
        tagDAXO_IPPARACFG_V40 record = RecordWith({{"192.0.2.81", 8000, 1}, {"192.0.2.81", 8000, 2}});
        auto& server = record.struStreamMode[2];
        // The stream type says which form of uGetStream the slot uses: 0 is the direct one, 2 the
        // IP server and 5 the dynamic DNS service. The type and the matching structure have to be
        // set together.
        server.byGetStreamType = 2;
        server.uGetStream.struDDNSStream.byEnable = 1;
        std::strcpy(server.uGetStream.struDDNSStream.sIPServerIpV4, "198.51.100.7");
        server.uGetStream.struDDNSStream.wIPServerPort = 7071;
        std::strcpy(reinterpret_cast<char*>(server.uGetStream.struDDNSStream.byDevName), "door");
        // The name is stored with its length beside it, and the two have to agree: "door" is 4,
        // and "garden" further down is 6.
        server.uGetStream.struDDNSStream.wDevNameLen = 4;
        std::strcpy(server.uGetStream.struDDNSStream.sUserName, "admin");
        std::strcpy(server.uGetStream.struDDNSStream.sPassword, "Cam.Pass-1");
        server.uGetStream.struDDNSStream.byChannel = 1;
        auto& dns = record.struStreamMode[3];
        dns.byGetStreamType = 5;
        dns.uGetStream.struHkDDNSStream.byEnable = 1;
        std::strcpy(reinterpret_cast<char*>(dns.uGetStream.struHkDDNSStream.byDDNSDomain), "198.51.100.8");
        dns.uGetStream.struHkDDNSStream.wPort = 80;
        std::strcpy(reinterpret_cast<char*>(dns.uGetStream.struHkDDNSStream.byDeviceIdentify), "garden");
        dns.uGetStream.struHkDDNSStream.wAliasLen = 6;
        std::strcpy(dns.uGetStream.struHkDDNSStream.sUserName, "admin");
        std::strcpy(dns.uGetStream.struHkDDNSStream.sPassword, "Cam.Pass-1");
        dns.uGetStream.struHkDDNSStream.byChannel = 1;
        return record;
    }
};

TEST_F(CModifyChannelTest, TheFormShowsTheSlotAndNothingChangedWritesNothing)
{
    tagDAXO_IPPARACFG_V40 record = Mixed();
    const tagDAXO_IPPARACFG_V40 before = record;
    struct Case
    {
        unsigned int slot;
        QString address, port, name, label;
        bool modified; // a DDNS slot whose server is an IP address always counts as changed
    };
    const Case cases[] = {{0, "192.0.2.81", "8000", "", "Address:", false},
                          {2, "198.51.100.7", "7071", "door", "Server Address:", false},
                          {3, "198.51.100.8", "80", "garden", "Server Address:", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.slot);
        // Each case starts from the same bytes, so a write made by an earlier case cannot hide in
        // the comparison below.
        record = before;
        Modify(record, c.slot);
        EXPECT_EQ(Edit("m_pIpLEdit")->text(), c.address);
        EXPECT_EQ(m_pDialog->findChild<QLabel*>("m_pLabelIP")->text(), c.label);
        EXPECT_EQ(Edit("m_pLineEditDevChanNo")->text(), c.slot == 0 ? "1" : "1");
        if (!c.name.isEmpty())
        {
            EXPECT_EQ(Edit("m_pLineEditDevName")->text(), c.name);
        }
        Confirm();
        EXPECT_TRUE(Accepted());
        EXPECT_EQ(m_pDialog->m_bChannelModified, c.modified);
        // Rewritten at most with the very bytes it held, entries included.
        EXPECT_EQ(std::memcmp(&record, &before, sizeof(record)), 0);
    }
    // The dialog still open is that of slot 3. A dynamic DNS device is named by its domain name
    // alone, so the choice between name and serial stays hidden.
    EXPECT_EQ(m_pDialog->findChild<QComboBox*>("m_pComboxDevID")->isVisibleTo(m_pDialog.get()), false);
}

TEST_F(CModifyChannelTest, FieldRefusalsAreTooltipsInTheirOrder)
{
    tagDAXO_IPPARACFG_V40 record = Mixed();
    struct Case
    {
        unsigned int slot;
        const char* field;
        QString text;
        QString refusal;
    };
    const Case cases[] = {{0, "m_pIpLEdit", " ", "Address cannot be empty."},
                          {0, "m_pUserNameLEdit", "", "User name cannot be empty."},
                          {0, "m_pUserNameLEdit", "a'b", "User name cannot contain the following symbol (')."},
                          {0, "m_pPasswordLEdit", "p'w", "Password cannot contain the following symbol (')."},
                          {0, "m_pPortLEdit", "1999", "Port No. ranges from 2000 to 65535."},
                          {0, "m_pLineEditDevChanNo", "0", "Device channel No. ranges from 1 to 64."},
                          {0, "m_pLineEditDevChanNo", "65", "Device channel No. ranges from 1 to 64."},
                          {2, "m_pIpLEdit", "server.example", "IP Address not correct."},
                          {2, "m_pLineEditDevName", "", "Device name cannot be empty."},
                          {3, "m_pLineEditDevName", "", "Device domain name cannot be empty."}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.refusal.toStdString());
        OxelGUIToolkitSim::Reset();
        const tagDAXO_IPPARACFG_V40 before = record;
        // Builds a new form for each case, so the other fields hold the slot's own valid values
        // and the single tooltip belongs to the changed field.
        Modify(record, c.slot);
        Edit(c.field)->setText(c.text);
        Confirm();
        EXPECT_FALSE(Accepted());
        ASSERT_EQ(ToolTips().size(), 1u);
        EXPECT_EQ(ToolTips().front(), c.refusal);
        EXPECT_EQ(std::memcmp(&record, &before, sizeof(record)), 0);
    }
    // A port outside 2000 to 65535 is accepted for a server slot: its port is fixed.
    OxelGUIToolkitSim::Reset();
    Modify(record, 2);
    Edit("m_pPortLEdit")->setText("1");
    // The channel is changed as well, so there is something to save. It arrives as 2 while the
    // stored server port stays 7071, which shows that the typed port was not taken over.
    Edit("m_pLineEditDevChanNo")->setText("2");
    Confirm();
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(record.struStreamMode[2].uGetStream.struDDNSStream.byChannel, 2);
    EXPECT_EQ(record.struStreamMode[2].uGetStream.struDDNSStream.wIPServerPort, 7071);
}

TEST_F(CModifyChannelTest, ADirectSlotReusesAMatchingEntryTakesAFreeOneOrIsRefusedAsADuplicate)
{
    // Slot 0 takes 192.0.2.81 channel 1 through entry 1, slot 1 192.0.2.82 channel 1 through entry 2.
    tagDAXO_IPPARACFG_V40 record = RecordWith({{"192.0.2.81", 8000, 1}, {"192.0.2.82", 8000, 1}});
    // Slot 1 onto 192.0.2.81 channel 2 with the same credentials: entry 1 reused, entry 2 (left unused) cleared.
    Modify(record, 1);
    Edit("m_pIpLEdit")->setText("192.0.2.81");
    Edit("m_pLineEditDevChanNo")->setText("2");
    Confirm();
    ASSERT_TRUE(Accepted());
    EXPECT_TRUE(m_pDialog->m_bChannelModified);
    // Slot 1 named entry 2 before. The typed device equals what entry 1 already holds, so the slot
    // now names that one and both slots share it.
    EXPECT_EQ(record.struStreamMode[1].uGetStream.struChanInfo.byDeviceID, 1);
    EXPECT_EQ(record.struStreamMode[1].uGetStream.struChanInfo.byChannel, 2);

    // Onto the channel slot 0 already takes: refused with a notice, nothing written.
    const tagDAXO_IPPARACFG_V40 before = record;
    Modify(record, 1);
    // Slot 1 is on channel 2 of the shared entry by now, so this asks for the very channel of slot
    // 0.
    Edit("m_pLineEditDevChanNo")->setText("1");
    Confirm();
    EXPECT_FALSE(Accepted());
    EXPECT_EQ(NoticeTexts().back(), "The channel of this device is already existed.");
    EXPECT_EQ(std::memcmp(&record, &before, sizeof(record)), 0);

    // Saved onto its own values with another password: not a duplicate; a new entry holds the new password.
    Modify(record, 1);
    Edit("m_pPasswordLEdit")->setText("Other.Pass-2");
    Confirm();
    ASSERT_TRUE(Accepted());
    const int entry = record.struStreamMode[1].uGetStream.struChanInfo.byDeviceID;
    // Entry 1 cannot simply take the new password, as slot 0 would change with it. The slot has to
    // move to another entry, and its number, counted from 1, is used with 1 taken off to find it
    // below.
    EXPECT_NE(entry, 1);
    EXPECT_STREQ(record.struIPDevInfo[entry - 1].sPassword, "Other.Pass-2");
    EXPECT_STREQ(record.struIPDevInfo[entry - 1].sIpV4, "192.0.2.81");
    EXPECT_EQ(record.struIPDevInfo[0].byEnable, 1) << "slot 0 still uses entry 1";

    // No entry matches and none is free, not even the one it leaves (slot 1 shares it): nothing written, the
    // dialog stays.
    tagDAXO_IPPARACFG_V40 full = RecordWith({});
    // Fills all 64 entries with a device other than the one typed below, so there is neither a
    // match nor a free entry.
    for (int i = 0; i < 64; ++i)
    {
        full.struIPDevInfo[i].byEnable = 1;
        std::strcpy(full.struIPDevInfo[i].sIpV4, "10.0.1.1");
        full.struIPDevInfo[i].wDVRPort = 8000;
    }
    for (int k = 0; k < 2; ++k)
    {
        // Both slots name entry 1, so rewriting it for slot 0 would silently move the camera of
        // slot 1 as well. The entry would be reusable if slot 0 were its only user.
        full.struStreamMode[k].uGetStream.struChanInfo.byDeviceID = 1;
        full.struStreamMode[k].uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(k + 1);
    }
    const tagDAXO_IPPARACFG_V40 fullBefore = full;
    Modify(full, 0);
    Edit("m_pIpLEdit")->setText("192.0.2.99");
    // The entries above were made without a user name, and an empty one is refused by tooltip
    // before the search for an entry is reached.
    Edit("m_pUserNameLEdit")->setText("admin");
    Confirm();
    EXPECT_FALSE(Accepted());
    EXPECT_EQ(NoticeTexts().back(), "Modify channel failed.");
    EXPECT_EQ(std::memcmp(&full, &fullBefore, sizeof(full)), 0);
}

TEST_F(CModifyChannelTest, LeavingDirectModeClearsTheEntryOnlyWithoutAnotherUser)
{
    // Slots 0 and 1 share entry 1 (channels 1 and 2); slot 2 has entry 3 alone.
    tagDAXO_IPPARACFG_V40 record = RecordWith({{"192.0.2.81", 8000, 1}, {"192.0.2.81", 8000, 2}, {"192.0.2.83", 8000, 1}});
    // RecordWith gave slot 1 an entry of its own. It is pointed at entry 1 here, and the entry it
    // leaves is wiped, so that entry 1 has two users and entry 3 just one.
    record.struStreamMode[1].uGetStream.struChanInfo.byDeviceID = 1;
    std::memset(&record.struIPDevInfo[1], 0, sizeof(record.struIPDevInfo[1]));
    for (const unsigned int slot : {0u, 2u})
    {
        SCOPED_TRACE(slot);
        Modify(record, slot);
        m_pDialog->findChild<QCheckBox*>("m_pCheckDNS")->setChecked(true);
        m_pDialog->findChild<QAbstractButton*>("m_pRadioBtnIPServer")->click();
        Edit("m_pIpLEdit")->setText("198.51.100.7");
        auto* type = m_pDialog->findChild<QComboBox*>("m_pComboxDevID");
        // Choice 0 names the device by name and choice 1 by serial, both typed into one field.
        // Switching has to store the text of the choice being left and bring back that of the
        // other.
        type->setCurrentIndex(0);
        Edit("m_pLineEditDevName")->setText("door");
        // The other choice keeps its own text.
        type->setCurrentIndex(1);
        // The serial differs for each slot, "SER40" and "SER42". Both slots end up on the same
        // server and channel, so with equal serials the second confirm would be refused as a
        // duplicate.
        const QString serial = QString("SER4%1").arg(slot);
        Edit("m_pLineEditDevName")->setText(serial);
        type->setCurrentIndex(0);
        EXPECT_EQ(Edit("m_pLineEditDevName")->text(), "door");
        type->setCurrentIndex(1);
        EXPECT_EQ(Edit("m_pLineEditDevName")->text(), serial);
        Confirm();
        ASSERT_TRUE(Accepted()) << (ToolTips().empty() ? std::string() : ToolTips().back().toStdString());
        EXPECT_EQ(record.struStreamMode[slot].byGetStreamType, 2);
        EXPECT_EQ(reinterpret_cast<const char*>(record.struStreamMode[slot].uGetStream.struDDNSStream.byDeviceIdentify),
                  serial.toStdString());
        // The serial was the active choice at confirm, so the name typed under the other choice
        // must not be written: its length is 0.
        EXPECT_EQ(record.struStreamMode[slot].uGetStream.struDDNSStream.wDevNameLen, 0);
    }
    EXPECT_EQ(record.struIPDevInfo[0].byEnable, 1) << "slot 1 still uses entry 1";
    EXPECT_EQ(record.struIPDevInfo[2].byEnable, 0) << "entry 3 had no other user";
}

TEST_F(CModifyChannelTest, ServerSlotsAreRewrittenInTheirOwnFormOrRefusedAsDuplicates)
{
    tagDAXO_IPPARACFG_V40 record = Mixed();
    // A second IP-server slot and a second DDNS slot, channel 2 of the same devices.
    record.struStreamMode[4] = record.struStreamMode[2];
    record.struStreamMode[4].uGetStream.struDDNSStream.byChannel = 2;
    record.struStreamMode[5] = record.struStreamMode[3];
    record.struStreamMode[5].uGetStream.struHkDDNSStream.byChannel = 2;

    // Only the password of the IP-server slot: its credentials change, the device it names stays.
    Modify(record, 2);
    Edit("m_pPasswordLEdit")->setText("Other.Pass-2");
    Confirm();
    ASSERT_TRUE(Accepted());
    EXPECT_TRUE(m_pDialog->m_bChannelModified);
    const auto& server = record.struStreamMode[2].uGetStream.struDDNSStream;
    EXPECT_STREQ(server.sPassword, "Other.Pass-2");
    EXPECT_STREQ(reinterpret_cast<const char*>(server.byDevName), "door");
    EXPECT_EQ(server.wDevNameLen, 4);
    EXPECT_STREQ(server.sIPServerIpV4, "198.51.100.7");
    EXPECT_EQ(server.byChannel, 1);

    // Onto the channel the other IP-server slot takes: refused, nothing written.
    tagDAXO_IPPARACFG_V40 before = record;
    Modify(record, 2);
    // Slot 2 already has a new password while slot 4 keeps the old one, and the two still count as
    // the same channel: credentials play no part in the comparison.
    Edit("m_pLineEditDevChanNo")->setText("2");
    Confirm();
    EXPECT_FALSE(Accepted());
    EXPECT_EQ(NoticeTexts().back(), "The channel of this device is already existed.");
    EXPECT_EQ(std::memcmp(&record, &before, sizeof(record)), 0);

    // The DDNS slot onto another domain: the slot in its DDNS form, the serial cleared.
    std::strcpy(reinterpret_cast<char*>(record.struStreamMode[3].uGetStream.struHkDDNSStream.bySerialNumber), "OLD1");
    record.struStreamMode[3].uGetStream.struHkDDNSStream.wSerialLen = 4;
    Modify(record, 3);
    Edit("m_pIpLEdit")->setText("ddns.example");
    Edit("m_pLineEditDevName")->setText("pond");
    Confirm();
    ASSERT_TRUE(Accepted());
    const auto& service = record.struStreamMode[3].uGetStream.struHkDDNSStream;
    EXPECT_EQ(record.struStreamMode[3].byGetStreamType, 5);
    EXPECT_STREQ(reinterpret_cast<const char*>(service.byDDNSDomain), "ddns.example");
    EXPECT_EQ(service.wPort, 80);
    EXPECT_STREQ(reinterpret_cast<const char*>(service.byDeviceIdentify), "pond");
    EXPECT_EQ(service.wAliasLen, 4);
    EXPECT_EQ(service.wSerialLen, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(service.bySerialNumber), "");
    EXPECT_EQ(service.byChannel, 1);

    // Saved again unchanged: a server named by host is no change.
    before = record;
    // The server is now a host name, so an unchanged save counts as no change. With an IP address
    // as the server, the same slot would be reported as modified.
    Modify(record, 3);
    Confirm();
    ASSERT_TRUE(Accepted());
    EXPECT_FALSE(m_pDialog->m_bChannelModified);

    // The other DDNS slot onto that device and channel: a duplicate.
    Modify(record, 5);
    // Server, device name and channel are all set to those of slot 3; together they make the
    // duplicate.
    Edit("m_pIpLEdit")->setText("ddns.example");
    Edit("m_pLineEditDevName")->setText("pond");
    Edit("m_pLineEditDevChanNo")->setText("1");
    Confirm();
    EXPECT_FALSE(Accepted());
    EXPECT_EQ(NoticeTexts().back(), "The channel of this device is already existed.");
    EXPECT_EQ(std::memcmp(&record, &before, sizeof(record)), 0);

    // A DDNS slot to the direct form: an entry holds the typed device, the slot names it.
    Modify(record, 5);
    // Unticking this box returns the form to the direct mode, in which the port field counts again
    // and is saved with the entry.
    m_pDialog->findChild<QCheckBox*>("m_pCheckDNS")->setChecked(false);
    Edit("m_pIpLEdit")->setText("192.0.2.90");
    Edit("m_pPortLEdit")->setText("8001");
    Confirm();
    ASSERT_TRUE(Accepted());
    EXPECT_EQ(record.struStreamMode[5].byGetStreamType, 0);
    // Looked up through the slot, because which free entry the dialog picks is not part of what
    // this test fixes.
    const tagDAXO_IPDEVINFO_V31* entry = Tessel::IPChannel::EntryOfSlot(record, 5);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->sIpV4, "192.0.2.90");
    EXPECT_EQ(entry->wDVRPort, 8001);
    // Password and channel were not typed here. They come from the former dynamic DNS slot, whose
    // values the form still holds.
    EXPECT_STREQ(entry->sPassword, "Cam.Pass-1");
    EXPECT_EQ(record.struStreamMode[5].uGetStream.struChanInfo.byChannel, 2);
}

TEST_F(CAddChannelDialogTest, TheChannelListShowsItsHeadersWholeAndItsHeaderBoxAsTheRowsAre)
{
    tagDAXO_IPPARACFG_V40 record = RecordWith({});
    Open(&record);
    // Puts offline rows straight into the channel model, so the list can be tested without logging
    // in to any device.
    m_pDialog->InsertChannelItem("192.0.2.90", 1, false);
    m_pDialog->InsertChannelItem("192.0.2.91", 1, false);
    // Ticked in an earlier list whose rows have gone since.
    Channels()->setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    {
        CShowChanList list(Channels(), m_pDialog.get());
        EXPECT_EQ(Channels()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
        auto* table = list.findChild<QTreeView*>("m_pChannelTable");
        ASSERT_NE(table, nullptr);
        QHeaderView* header = table->header();
        const int box = header->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, header);
        // The size hint covers the text alone, so the width of the box is added. Without that room
        // the header text would be cut off.
        EXPECT_GE(table->columnWidth(0), header->sectionSizeHint(0) + box) << "\"Index\" beside its box";
        const int widths[] = {50, 250, 250, 100};
        for (int column = 0; column < 4; ++column)
        {
            SCOPED_TRACE(column);
            // Two lower bounds for each column: the fixed width, and whatever its header text
            // needs in the current font and style.
            EXPECT_GE(table->columnWidth(column), widths[column]);
            EXPECT_GE(table->columnWidth(column), header->sectionSizeHint(column));
        }
    }
    // Every row ticked: the box says so.
    for (int row = 0; row < Channels()->rowCount(); ++row)
    {
        Channels()->item(row, 0)->setCheckState(Qt::Checked);
    }
    // A second list over the same model, made after the first is gone. With both rows ticked, the
    // box has to come up ticked.
    CShowChanList again(Channels(), m_pDialog.get());
    EXPECT_EQ(Channels()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(CModifyChannelTest, AFullRecordersCameraTakesANewPasswordOrAddressInTheEntryItAloneUsed)
{
    // 64 cameras, slot k through entry k + 1: no entry is free.
    std::vector<std::tuple<std::string, unsigned short, int>> cameras;
    for (int k = 0; k < 64; ++k)
    {
        // Host k + 1 goes to slot k and entry k + 1, so slot 0 uses entry 1 alone and all 64
        // entries are taken.
        cameras.emplace_back("10.0.2." + std::to_string(k + 1), 8000, 1);
    }
    tagDAXO_IPPARACFG_V40 record = RecordWith(cameras);
    // An IPv6 text left in the entry. Rewriting the entry has to remove it, or the new device
    // would carry an address of the old one.
    std::strcpy(record.struIPDevInfo[0].sIpV6, "2001:db8::1");
    struct Case
    {
        QString address, password;
    };
    // The record is not reset between the cases. The first changes the password at the same
    // address; the second then starts from that password and changes just the address, to host 99.
    const Case cases[] = {{"10.0.2.1", "Other.Pass-2"}, {"10.0.2.99", "Other.Pass-2"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.address.toStdString());
        Modify(record, 0);
        Edit("m_pIpLEdit")->setText(c.address);
        Edit("m_pPasswordLEdit")->setText(c.password);
        Confirm();
        ASSERT_TRUE(Accepted()) << (NoticeTexts().empty() ? std::string() : NoticeTexts().back().toStdString());
        EXPECT_TRUE(m_pDialog->m_bChannelModified);
        // The entry is rewritten in place and the slot keeps its number. That is allowed because
        // no other slot uses the entry; with a second user the same change on a full recorder is
        // refused.
        EXPECT_EQ(record.struStreamMode[0].uGetStream.struChanInfo.byDeviceID, 1);
        const tagDAXO_IPDEVINFO_V31& entry = record.struIPDevInfo[0];
        EXPECT_EQ(entry.byEnable, 1);
        EXPECT_EQ(entry.sIpV4, c.address.toStdString());
        EXPECT_STREQ(entry.sIpV6, "") << "nothing of the device it held before";
        EXPECT_STREQ(entry.sUserName, "admin");
        EXPECT_STREQ(entry.sPassword, "Other.Pass-2");
        EXPECT_EQ(entry.wDVRPort, 8000);
        EXPECT_STREQ(record.struIPDevInfo[1].sIpV4, "10.0.2.2") << "the other cameras keep theirs";
    }
}
