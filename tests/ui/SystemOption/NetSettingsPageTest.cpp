// A recorder's network settings page over the simulated recorder: what it shows, what it refuses, and which
// records a save writes.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "ui/SystemOption/DDNSSettings.h"
#include "ui/SystemOption/NTPSettings.h"
#include "ui/SystemOption/SysOptNetSettings.h"
#include "ui_SystemOptionWidget.h"

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gmock/gmock.h>

#include <cstring>

namespace tessel::test
{
namespace
{
using Tessel::CBaseSysOpt;
using Tessel::CSysOptNetSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The simulator files its records under this address and port, so the login, the setup and the
// reads back have to use the same pair. The address is also the text placed in the device IP
// field.
const char kAddress[] = "10.30.0.9";
constexpr unsigned short kPort = 8000;
using Net = DAXO_NETCFG_V30;

// strncpy fills the rest of the field with zeros, so a shorter address leaves nothing of a longer
// one behind. A text that took the whole field would end without a zero, which TextAt allows for.
void PutText(Net& record, std::size_t at, const char* text)
{
    std::strncpy(reinterpret_cast<char*>(record.byData + at), text, Net::kAddressSize);
}

// Stops at the first zero or after `size` bytes, so a field filled to its last byte reads back
// whole. The range from `at` to `at + size` must lie inside `bytes`, and a field wider than 16
// needs its size passed, as the IPv6 one does.
std::string TextAt(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t size = 16)
{
    const auto* begin = reinterpret_cast<const char*>(bytes.data() + at);
    return std::string(begin, std::find(begin, begin + size, '\0'));
}

// Each test gets a logged-in simulated recorder, an open dialog and a bare form to build its page
// on. The tests edit the form's widgets, save through the page, then compare the journal of SDK
// calls and the records the simulator holds. A page is a local of the test body, so it is gone
// before TearDown releases the dialog and before the form's widgets go.
class NetSettingsPageTest : public CSystemOptionTest
{
protected:
    void SetUp() override
    {
        CSystemOptionTest::SetUp();
        // The simulator is emptied before the login and the records are made, so nothing from an
        // earlier test is read. The journal is cleared last, which keeps the calls of this setup
        // out of Calls().
        DaxoSim::Reset();
        m_login = LogInRecorder(kAddress, kPort);
        ASSERT_GE(m_login, 0);
        SetRecorder(5, 0);
        m_dialog = Open();
        SetUpSystemOptionForm(m_form, &m_host);
        Journal::Clear();
    }
    void TearDown() override
    {
        // The dialog goes first, while the simulator and the base fixture it was opened under are
        // still in place.
        m_dialog.reset();
        DaxoSim::Reset();
        CSystemOptionTest::TearDown();
    }
    // A recorder with its addresses filled, the NIC type and NTP interval given.
    void SetRecorder(std::int32_t nicType, std::uint16_t interval)
    {
        // Zeroed first, so a field not set below reads as empty or 0. The IPv6 address is one of
        // them, and the page then shows the IPv4 address.
        Net net{};
        PutText(net, Net::kDeviceIPAt, "10.30.0.9");
        PutText(net, Net::kMaskAt, "255.255.255.0");
        PutText(net, Net::kGatewayAt, "10.30.0.1");
        PutText(net, Net::kDNS1At, "8.8.8.8");
        PutText(net, Net::kDNS2At, "8.8.4.4");
        PutText(net, Net::kAlarmHostIPAt, "10.30.0.77");
        // Type 5 is shown as "10M/100M/1000M Auto", while type 7 has no text and leaves the label
        // empty.
        net.SetNICType(nicType);
        net.SetPort(Net::kDevicePortAt, 8000);
        net.SetPort(Net::kAlarmHostPortAt, 7200);
        net.SetPort(Net::kHttpPortAt, 80);
        net.byData[0] = 0x5A; // carried unchanged
        // The record is placed under 1000, the number the tests also read it back by, while a save
        // is journaled as command 1001. DDNS is paired the same way, with 1010 and 1011.
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1000, -1,
                                              std::vector<unsigned char>(net.byData, net.byData + sizeof(net))));
        DAXO_NTPPARA ntp{};
        std::strcpy(reinterpret_cast<char*>(ntp.byData), "pool.ntp.org");
        // An interval of 0 is shown as "1" and one of 30 as "30".
        ntp.SetInterval(interval);
        ntp.byData[70] = 123; // port
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 224, -1,
                                              std::vector<unsigned char>(ntp.byData, ntp.byData + sizeof(ntp))));
        DAXO_RTSPCFG rtsp{};
        rtsp.SetPort(554);
        // The RTSP record is kept under the name of the call that reads it, not under a command
        // number. Its port lies in bytes 4 and 5, low byte first.
        ASSERT_TRUE(DaxoSim::SetLibraryRecord(kAddress, kPort, "DAXO_GetRtspConfig",
                                              std::vector<unsigned char>(rtsp.byData, rtsp.byData + sizeof(rtsp))));
    }
    // The SDK calls journaled since the last clear, in order, as name, space and arguments.
    // Loading can add calls of its own, so a test clears the journal just before the step it
    // checks.
    static std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            // rfind with position 0 can match at the start of the name and nowhere else, which
            // makes it a prefix test.
            if (entry.name.rfind("DAXO_", 0) == 0)
            {
                calls.push_back(entry.name + " " + entry.args);
            }
        }
        return calls;
    }
    // The journal text of one record write. With login 3, SetCall(1001, 1956) gives
    // "DAXO_SetDVRConfig 3, 1001, -1, 1956". The comparison is on text, so the spacing counts.
    std::string SetCall(unsigned int command, unsigned int size) const
    {
        return "DAXO_SetDVRConfig " + std::to_string(m_login) + ", " + std::to_string(command) + ", -1, " +
               std::to_string(size);
    }
    // Gives an empty vector when the simulator has no such record, so a caller that indexes the
    // result relies on the record being there.
    std::vector<unsigned char> Stored(unsigned int command) const
    {
        return DaxoSim::ChannelConfig(kAddress, kPort, command, -1).value_or(std::vector<unsigned char>());
    }

    // Stays -1 until SetUp has logged in, and SetUp stops the test if the login comes back
    // negative.
    int m_login = -1;
    std::unique_ptr<CSystemOptionWidget> m_dialog;
    // The widgets that m_form points to are created under this host. Every page a test builds
    // works on these same widgets, so a second page or a second Load overwrites what the first one
    // showed.
    QWidget m_host;
    Ui::CSysOptWidget m_form;
};

TEST_F(NetSettingsPageTest, TheTabsShowTheRecorderAndAnUntouchedPageIsNoChange)
{
    CSysOptNetSettings page(m_form, m_dialog.get(), m_login);
    // Constructing the page reads nothing into the form; the NIC label fills with Load.
    EXPECT_EQ(m_form.m_pNICTypeLabel->text(), "");
    ASSERT_TRUE(page.Load());
    EXPECT_TRUE(page.IsLoaded());
    ASSERT_EQ(m_form.m_pNetConfigTable->count(), 3);
    EXPECT_EQ(m_form.m_pNetConfigTable->tabText(0), "General");
    EXPECT_EQ(m_form.m_pNetConfigTable->tabText(1), "DDNS");
    EXPECT_EQ(m_form.m_pNetConfigTable->tabText(2), "NTP");
    EXPECT_EQ(m_form.m_pNICTypeLabel->text(), "10M/100M/1000M Auto");
    const std::vector<std::pair<QLineEdit*, QString>> shown = {
        {m_form.m_plineEdit_IPAddress, "10.30.0.9"},
        {m_form.m_plineEdit_DevicePort, "8000"},
        {m_form.m_plineEdit_Mask, "255.255.255.0"},
        {m_form.m_plineEdit_Gateway, "10.30.0.1"},
        {m_form.m_plineEdit_DNS1, "8.8.8.8"},
        {m_form.m_plineEdit_DNS2, "8.8.4.4"},
        {m_form.m_plineEdit_HostIP, "10.30.0.77"},
        {m_form.m_plineEdit_HostPort, "7200"},
        {m_form.lineEditHttpPort, "80"},
        {m_form.lineEditRtspPort, "554"},
    };
    for (const auto& [edit, text] : shown)
    {
        EXPECT_EQ(edit->text(), text) << edit->objectName().toStdString();
    }
    EXPECT_EQ(m_form.m_plineEdit_DevicePort->toolTip(), "Device port ranges from 2000 to 65535.");
    EXPECT_EQ(m_form.m_plineEdit_HostPort->toolTip(), "Alarm host port ranges from 0 to 65535.");
    EXPECT_EQ(m_form.lineEditRtspPort->toolTip(), "Port range from 1 to 65535");

    // The embedded forms sit in their tabs, the DDNS one with the five protocols of the device code.
    EXPECT_EQ(page.DDNSDialog()->ContentWidget()->parentWidget(), m_form.m_pDDNSTab);
    EXPECT_EQ(page.NTPDialog()->ContentWidget()->parentWidget(), m_form.m_pNTPTab);
    EXPECT_EQ(page.DDNSDialog()->m_wDevType, 2301);
    EXPECT_EQ(m_form.m_pDDNSTab->findChild<QComboBox*>("m_pcomboBox_Protocol")->count(), 5);
    // The recorder holds 0 here and the page shows 1. IsChanged must still be false below, so this
    // substitution may not count as an edit.
    EXPECT_EQ(m_form.m_pNTPTab->findChild<QLineEdit*>("m_plineEdit_Time")->text(), "1");
    EXPECT_EQ(m_form.m_pNTPTab->findChild<QLineEdit*>("m_plineEdit_Server")->text(), "pool.ntp.org");
    EXPECT_FALSE(page.IsChanged());
    EXPECT_TRUE(page.CheckInputValid());
    EXPECT_THAT(ToolTips(), IsEmpty());
    // With the right granted the tab is usable; the last test of this fixture covers the refused
    // case.
    EXPECT_TRUE(m_form.m_pDDNSTab->isEnabled());

    CBaseSysOpt::SavedResult result;
    Journal::Clear();
    // Saving an untouched page succeeds with nResult 1 and without one SDK call, so success does
    // not mean that something was written.
    EXPECT_TRUE(page.Save(result));
    EXPECT_EQ(result.nResult, 1);
    EXPECT_FALSE(result.bRestart);
    EXPECT_THAT(Calls(), IsEmpty());

    // The same page is loaded again over other values. Type 7 has no text, so the label must be
    // emptied instead of keeping the one from type 5.
    SetRecorder(7, 30);
    ASSERT_TRUE(page.Load());
    EXPECT_EQ(m_form.m_pNICTypeLabel->text(), "");
    EXPECT_EQ(m_form.m_pNTPTab->findChild<QLineEdit*>("m_plineEdit_Time")->text(), "30");
    EXPECT_FALSE(page.IsChanged());
}

// Each case edits one field, saves, and expects exactly one write. The first four fields share the
// 1956-byte network record and give the same call, yet the DNS and alarm port changes need no
// restart while the device IP and HTTP port do. The RTSP port has a record and a call of its own.
TEST_F(NetSettingsPageTest, ASaveWritesOnlyTheChangedRecordsAndAsksForARestartWhereItMatters)
{
    CSysOptNetSettings page(m_form, m_dialog.get(), m_login);
    struct Case
    {
        const char* name;
        QLineEdit* edit;
        QString text;
        std::vector<std::string> calls;
        bool restart;
    };
    const std::vector<Case> cases = {
        {"DNS 1", m_form.m_plineEdit_DNS1, "1.1.1.1", {SetCall(1001, 1956)}, false},
        {"alarm host port", m_form.m_plineEdit_HostPort, "7300", {SetCall(1001, 1956)}, false},
        {"device IP", m_form.m_plineEdit_IPAddress, "10.30.0.10", {SetCall(1001, 1956)}, true},
        {"HTTP port", m_form.lineEditHttpPort, "8080", {SetCall(1001, 1956)}, true},
        {"RTSP port",
         m_form.lineEditRtspPort,
         "8554",
         {"DAXO_SetRtspConfig " + std::to_string(m_login) + ", 0, 60"},
         true},
    };
    for (const Case& c : cases)
    {
        SetRecorder(5, 0);
        ASSERT_TRUE(page.Load()) << c.name;
        c.edit->setText(c.text);
        EXPECT_TRUE(page.IsChanged()) << c.name;
        ASSERT_TRUE(page.CheckInputValid()) << c.name;
        Journal::Clear();
        // A new result for each case, so a restart flag raised by an earlier one cannot carry
        // over.
        CBaseSysOpt::SavedResult result;
        EXPECT_TRUE(page.Save(result)) << c.name;
        EXPECT_EQ(result.nResult, 1) << c.name;
        EXPECT_EQ(result.bRestart, c.restart) << c.name;
        EXPECT_EQ(Calls(), c.calls) << c.name;
        // A successful save makes the written values the new baseline, so the page no longer
        // differs.
        EXPECT_FALSE(page.IsChanged()) << c.name;
    }
    // The written record holds the field and keeps what the page does not show.
    m_form.m_plineEdit_DNS2->setText("9.9.9.9");
    CBaseSysOpt::SavedResult result;
    ASSERT_TRUE(page.Save(result));
    const std::vector<unsigned char> net = Stored(1000);
    // Checked with ASSERT because the lines below index into the record.
    ASSERT_EQ(net.size(), 1956u);
    EXPECT_EQ(TextAt(net, Net::kDNS2At), "9.9.9.9");
    // The marker byte from SetRecorder has no widget. It survives because the save sends back the
    // record it read with the edited field changed, not a record built from the form.
    EXPECT_EQ(net[0], 0x5A);
    // The port is stored low byte first: 80 + 256 * 0. It is 80 and not 8080 because the recorder
    // was reset after the HTTP case.
    EXPECT_EQ(net[Net::kHttpPortAt] + 256 * net[Net::kHttpPortAt + 1], 80);
    // Left by the last case of the loop: 8554 is stored as 106 and 33, since 106 + 256 * 33 =
    // 8554. The DNS save after it must leave this record alone.
    EXPECT_EQ(DaxoSim::LibraryRecord(kAddress, kPort, "DAXO_GetRtspConfig")->at(4) +
                  256 * DaxoSim::LibraryRecord(kAddress, kPort, "DAXO_GetRtspConfig")->at(5),
              8554);
}

// One edit serves both address families. An IPv6 text goes to its own field and empties the IPv4
// one, and the next Load shows it again because the IPv4 field is now empty.
TEST_F(NetSettingsPageTest, AnIPv6DeviceAddressHasItsOwnFieldAndNeedsARestart)
{
    CSysOptNetSettings page(m_form, m_dialog.get(), m_login);
    ASSERT_TRUE(page.Load());
    m_form.m_plineEdit_IPAddress->setText("fe80::1:2");
    ASSERT_TRUE(page.CheckInputValid());
    CBaseSysOpt::SavedResult result;
    ASSERT_TRUE(page.Save(result));
    EXPECT_TRUE(result.bRestart);
    const std::vector<unsigned char> net = Stored(1000);
    EXPECT_EQ(TextAt(net, Net::kDeviceIPAt), "");
    EXPECT_EQ(TextAt(net, Net::kDeviceIPv6At, Net::kDeviceIPv6Size), "fe80::1:2");
    // The other addresses stay in the same record, untouched by the change of family.
    EXPECT_EQ(TextAt(net, Net::kMaskAt), "255.255.255.0");
    ASSERT_TRUE(page.Load());
    EXPECT_EQ(m_form.m_plineEdit_IPAddress->text(), "fe80::1:2");
    EXPECT_FALSE(page.IsChanged());
}

// A port typed beyond 65535 stays as typed and is refused with its message, instead of losing its last digit.
TEST_F(NetSettingsPageTest, APortTypedOutOfRangeIsRefusedAsTyped)
{
    CSysOptNetSettings page(m_form, m_dialog.get(), m_login);
    const std::pair<QLineEdit*, const char*> fields[] = {
        {m_form.m_plineEdit_DevicePort, "Device port range is 2000-65535."},
        {m_form.m_plineEdit_HostPort, "Alarm Host port ranges from 0 to 65535."},
        {m_form.lineEditHttpPort, "Http port is not correct"},
        {m_form.lineEditRtspPort, "Rtsp port is not correct."},
    };
    for (const auto& field : fields)
    {
        SCOPED_TRACE(field.first->objectName().toStdString());
        // Restores the field that the previous round spoiled, so the single message expected below
        // belongs to the field of this round.
        ASSERT_TRUE(page.Load());
        OxelGUIToolkitSim::Reset();
        field.first->clear();
        // Typed key by key after a clear, because setText does not pass through a validator. Had
        // the last digit been dropped, "7000" would remain, a port in range for all four fields,
        // and the mistake would go unnoticed.
        QTest::keyClicks(field.first, "70000");
        EXPECT_EQ(field.first->text(), "70000");
        EXPECT_FALSE(page.CheckInputValid());
        EXPECT_THAT(ToolTips(), ElementsAre(field.second));
    }
    // Without an alarm host too: its port would be stored as 0.
    ASSERT_TRUE(page.Load());
    OxelGUIToolkitSim::Reset();
    m_form.m_plineEdit_HostIP->setText("");
    m_form.m_plineEdit_HostPort->clear();
    // An empty port is accepted when there is no alarm host, as the next test shows, but a number
    // out of range is refused even then.
    QTest::keyClicks(m_form.m_plineEdit_HostPort, "99999");
    EXPECT_FALSE(page.CheckInputValid());
    EXPECT_THAT(ToolTips(), ElementsAre("Alarm Host port ranges from 0 to 65535."));
}

TEST_F(NetSettingsPageTest, ABadFieldSelectsItsTabAndShowsItsMessage)
{
    CSysOptNetSettings page(m_form, m_dialog.get(), m_login);
    struct Case
    {
        QLineEdit* edit;
        QString text;
        const char* message; // null: passes
    };
    const std::vector<Case> general = {
        {m_form.m_plineEdit_IPAddress, "0.0.0.0", nullptr},
        {m_form.m_plineEdit_IPAddress, "", "IP address cannot be empty."},
        {m_form.m_plineEdit_IPAddress, "10.30.0", "IP address is not correct."},
        {m_form.m_plineEdit_DevicePort, "1999", "Device port range is 2000-65535."},
        {m_form.m_plineEdit_DevicePort, "65535", nullptr},
        {m_form.m_plineEdit_Mask, "0.0.0.0", nullptr},
        {m_form.m_plineEdit_Mask, "", "Subnet mask address cannot be empty."},
        {m_form.m_plineEdit_Mask, "255.0.255.0", "Subnet mask address is not correct."},
        {m_form.m_plineEdit_Gateway, "0.0.0.0", nullptr},
        {m_form.m_plineEdit_Gateway, "", "Default gateway cannot be empty."},
        {m_form.m_plineEdit_DNS1, "", nullptr},
        {m_form.m_plineEdit_DNS1, "8.8.8", "DNS server1 address is not correct."},
        {m_form.m_plineEdit_DNS2, "8.8", "DNS Server2 Address is not correct."},
        {m_form.m_plineEdit_HostIP, "10.30.0", "Alarm host IP address is not correct."},
        {m_form.m_plineEdit_HostPort, "", "Alarm Host port ranges from 0 to 65535."},
        {m_form.lineEditHttpPort, "", "Http port is not correct"},
        {m_form.lineEditRtspPort, "0", "Rtsp port is not correct."},
        {m_form.lineEditRtspPort, "", "Rtsp port is not correct."},
    };
    for (const Case& c : general)
    {
        ASSERT_TRUE(page.Load());
        // Starts on another tab, so finding General selected afterwards proves that the check
        // moved there.
        m_form.m_pNetConfigTable->setCurrentIndex(CSysOptNetSettings::NTP);
        OxelGUIToolkitSim::Reset();
        c.edit->setText(c.text);
        const std::string name = c.edit->objectName().toStdString() + " '" + c.text.toStdString() + "'";
        EXPECT_EQ(page.CheckInputValid(), c.message == nullptr) << name;
        if (c.message != nullptr)
        {
            EXPECT_THAT(ToolTips(), ElementsAre(c.message)) << name;
            EXPECT_EQ(m_form.m_pNetConfigTable->currentIndex(), CSysOptNetSettings::General) << name;
        }
        else
        {
            EXPECT_THAT(ToolTips(), IsEmpty()) << name;
        }
    }
    // Alarm host empty with an empty port passes.
    ASSERT_TRUE(page.Load());
    m_form.m_plineEdit_HostIP->setText("");
    m_form.m_plineEdit_HostPort->setText("");
    EXPECT_TRUE(page.CheckInputValid());

    // The embedded forms' faults select their own tabs.
    ASSERT_TRUE(page.Load());
    OxelGUIToolkitSim::Reset();
    // One above the upper limit of 10080. The loop ended on the General tab, so the selection has
    // to move here as well.
    m_form.m_pNTPTab->findChild<QLineEdit*>("m_plineEdit_Time")->setText("10081");
    m_form.m_pNTPTab->findChild<QCheckBox*>("m_pcheckBox_Enable")->setChecked(true);
    EXPECT_FALSE(page.CheckInputValid());
    EXPECT_EQ(m_form.m_pNetConfigTable->currentIndex(), CSysOptNetSettings::NTP);
    EXPECT_THAT(ToolTips(), ElementsAre("Synchronization interval ranges from 1 to 10080."));

    ASSERT_TRUE(page.Load());
    OxelGUIToolkitSim::Reset();
    // Ticked with no server name filled in, this is refused. The next test ticks it with a name
    // and passes the check.
    m_form.m_pDDNSTab->findChild<QCheckBox*>("m_pcheckBox_EnableDDNS")->setChecked(true);
    EXPECT_FALSE(page.CheckInputValid());
    EXPECT_EQ(m_form.m_pNetConfigTable->currentIndex(), CSysOptNetSettings::DDNS);
    EXPECT_EQ(ToolTips().size(), 1u);
}

// A save writes the network, DDNS and RTSP records in that order and stops at the first refusal.
// What was already written becomes baseline, so a retry sends just the rest.
TEST_F(NetSettingsPageTest, ARefusedDDNSWriteKeepsTheNetworkBaselineAndAFailedReadBlocksTheSave)
{
    CSysOptNetSettings page(m_form, m_dialog.get(), m_login);
    ASSERT_TRUE(page.Load());
    m_form.m_plineEdit_DNS1->setText("1.1.1.1");
    auto* ddnsOn = m_form.m_pDDNSTab->findChild<QCheckBox*>("m_pcheckBox_EnableDDNS");
    ddnsOn->setChecked(true);
    m_form.m_pDDNSTab->findChild<QLineEdit*>("m_plineEdit_ServerName")->setText("ddns.example.org");
    m_form.lineEditRtspPort->setText("8554");
    ASSERT_TRUE(page.CheckInputValid());
    // Fails the DDNS write alone; the network write before it goes through.
    DaxoSim::FailConfig(1011, DaxoSim::kErrorRefused);
    Journal::Clear();
    CBaseSysOpt::SavedResult refused;
    EXPECT_FALSE(page.Save(refused));
    EXPECT_EQ(refused.nResult, -1);
    // The refused DDNS write is journaled too, and the RTSP write after it is not attempted.
    EXPECT_THAT(Calls(), ElementsAre(SetCall(1001, 1956), SetCall(1011, 1900)));
    EXPECT_TRUE(page.GetErrorInfo().startsWith("DDNS network configuration save failed! "));
    // Longer than the prefix alone, so a reason must follow it.
    EXPECT_GT(page.GetErrorInfo().size(), QString("DDNS network configuration save failed! ").size());
    // DDNS and RTSP are still unsaved, although the network record is not.
    EXPECT_TRUE(page.IsChanged());

    DaxoSim::SucceedConfig(1011);
    Journal::Clear();
    CBaseSysOpt::SavedResult saved;
    EXPECT_TRUE(page.Save(saved));
    EXPECT_EQ(saved.nResult, 1);
    EXPECT_TRUE(saved.bRestart);
    // No second network write: DNS 1 reached the recorder in the first attempt.
    EXPECT_THAT(Calls(), ElementsAre(SetCall(1011, 1900), "DAXO_SetRtspConfig " + std::to_string(m_login) + ", 0, 60"));
    EXPECT_TRUE(page.GetErrorInfo().isEmpty());
    EXPECT_EQ(Stored(1010)[0], 1);

    // A read that fails leaves the page unloaded, and nothing is written over the recorder.
    DaxoSim::FailConfig(224, DaxoSim::kErrorRefused);
    // The NTP read is the one that fails, and that is enough to leave the whole page unloaded.
    EXPECT_FALSE(page.Load());
    EXPECT_FALSE(page.IsLoaded());
    // Gives the save something to write, so the empty call list below comes from the failed load
    // and not from an unchanged page.
    m_form.m_plineEdit_DNS1->setText("4.4.4.4");
    Journal::Clear();
    CBaseSysOpt::SavedResult blocked;
    EXPECT_FALSE(page.Save(blocked));
    EXPECT_EQ(blocked.nResult, -1);
    EXPECT_THAT(Calls(), IsEmpty());

    // With a login of -1 Load gives up before it makes any SDK call.
    CSysOptNetSettings unknown(m_form, m_dialog.get(), -1);
    Journal::Clear();
    EXPECT_FALSE(unknown.Load());
    EXPECT_THAT(Calls(), IsEmpty());
}

// A recorder whose DDNS protocol index has no item in the list: the untouched page is no change, and a save of
// another field writes neither the DDNS record nor another protocol into it.
TEST_F(NetSettingsPageTest, AnUnlistedDDNSProtocolIsNoChangeAndStaysOnTheRecorder)
{
    DAXO_DDNSPARA_V30 ddns{};
    ddns.byData[0] = 1;
    // Protocol index 6, while the list has five items, 0 to 4.
    ddns.byData[1] = 6;
    // The protocol entries start after 4 bytes and are 188 bytes apart, so entry 6 starts at 1132
    // and this text at 1244.
    std::strcpy(reinterpret_cast<char*>(ddns.byData + 4 + 188 * 6 + 112), "ddns.example");
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1010, -1,
                                          std::vector<unsigned char>(ddns.byData, ddns.byData + sizeof(ddns))));
    CSysOptNetSettings page(m_form, m_dialog.get(), m_login);
    ASSERT_TRUE(page.Load());
    EXPECT_FALSE(page.IsChanged());
    m_form.m_plineEdit_DNS1->setText("1.1.1.1");
    Journal::Clear();
    CBaseSysOpt::SavedResult result;
    EXPECT_TRUE(page.Save(result));
    EXPECT_THAT(Calls(), ElementsAre(SetCall(1001, 1956)));
    // The index is still 6, so the save did not put a listed protocol in its place.
    EXPECT_EQ(Stored(1010)[1], 6);
}

TEST_F(NetSettingsPageTest, WithoutTheRightTheTabsAreDisabledAndTheTabBarStays)
{
    // The dialog from SetUp was opened with the right granted. It is replaced after the refusal,
    // so that both it and the page are made without the right.
    m_dialog.reset();
    m_users.Refuse(401);
    m_dialog = Open();
    CSysOptNetSettings page(m_form, m_dialog.get(), m_login);
    ASSERT_TRUE(page.Load());
    for (int tab = 0; tab < 3; ++tab)
    {
        EXPECT_FALSE(m_form.m_pNetConfigTable->widget(tab)->isEnabled()) << tab;
    }
    // In Qt a disabled parent disables its children, so disabling the tab widget itself would also
    // block the tab bar. The three pages are disabled one by one and the operator can still switch
    // between them to read.
    EXPECT_TRUE(m_form.m_pNetConfigTable->isEnabled());
}
} // namespace
} // namespace tessel::test
