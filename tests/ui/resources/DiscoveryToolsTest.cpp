// The discovery dialogs over the simulated discovery library, and the recorder quick configuration over the
// simulated remote configuration.
#include "ui/resources/PelorComebackDlg.h"
#include "ui/resources/PelorDeviceInfoV20.h"
#include "ui/resources/PelorNetinfoDlg.h"
#include "ui/resources/QuickConfigThread.h"

#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Pelor/Sim.h>
#include <Vistrel/Sim.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <atomic>
#include <cstring>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

std::vector<QString> Shown(OxelGUIToolkitSim::Kind kind)
{
    std::vector<QString> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(kind))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

std::vector<QString> Notices()
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        texts.push_back(notice.text);
    }
    return texts;
}

std::string JournalText()
{
    std::string text;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        text += entry.name + "(" + entry.args + ")\n";
    }
    return text;
}

template <std::size_t N> void Put(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N - 1);
}

class DiscoveryToolsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PelorSim::Reset();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        Put(m_record.szSerialNumber, "DS-9000-SN42");
        Put(m_record.szMac, "44:19:b6:00:12:34");
        Put(m_record.szIPv4Address, "192.168.100.200");
        Put(m_record.szIPv4SubnetMask, "255.255.255.0");
        Put(m_record.szIPv4Gateway, "192.168.100.1");
        Put(m_record.szSoftwareVersion, "V4.1.2 build 230101");
        m_record.iPort = 8000;
        m_record.byGatewayFlag = 1;
    }

    // Sets the fields (null: left as filled), clicks OK and answers whether the dialog ended.
    bool Modify(CPelorNetinfoDlg& dialog, const char* address, const char* port, const char* mask, const char* gateway,
                const char* password = "dev pass")
    {
        const std::pair<const char*, const char*> fields[] = {{"m_pLineEditIpAddr", address},
                                                              {"m_pLineEditPort", port},
                                                              {"m_pLineEditSubnetMask", mask},
                                                              {"m_pLineEditGateway", gateway},
                                                              {"m_pLineEditPassword_2", password}};
        for (const auto& [name, text] : fields)
        {
            if (text != nullptr)
            {
                dialog.findChild<QLineEdit*>(name)->setText(QString::fromUtf8(text));
            }
        }
        dialog.setResult(-1);
        dialog.GetConfirmBtn()->click();
        return dialog.result() != -1;
    }

    Tessel::tagPelorDeviceInfoV20 m_record;
};

TEST_F(DiscoveryToolsTest, TheRecordHasTheDiscoveryLayoutAndIsAMetaType)
{
    const Tessel::tagPelorDeviceInfoV20 fresh;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&fresh);
    for (std::size_t at = 0; at < sizeof(fresh); ++at)
    {
        EXPECT_EQ(bytes[at], at == 336 ? 1 : 0) << at;
    }
    CPelorComebackDlg dialog(nullptr, &m_record);
    EXPECT_NE(QMetaType::type("Tessel::tagPelorDeviceInfoV20"), QMetaType::UnknownType);
}

TEST_F(DiscoveryToolsTest, NetworkChecksStopAtTheFirstRefusedField)
{
    struct Case
    {
        const char* address;
        const char* port;
        const char* mask;
        const char* gateway;
        bool gatewayFlag;
        const char* hint; // null: sent
    } cases[] = {
        {"10.0.0.5", "1999", "255.0.0.0", "10.0.0.1", true, "Port No. ranges from 2000 to 65535."},
        {"10.0.0.5", "2000", "255.0.0.0", "10.0.0.1", true, nullptr},
        {"10.0.0.5", "65535", "255.0.0.0", "10.0.0.1", true, nullptr},
        {"10.0.0.5", "65536", "255.0.0.0", "10.0.0.1", true, "Port No. ranges from 2000 to 65535."},
        {"10.0.0.5", "abc", "255.0.0.0", "10.0.0.1", true, "Port No. ranges from 2000 to 65535."},
        {"", "8000", "255.0.0.0", "10.0.0.1", true, "IP address cannot be empty."},
        {"10.0.0", "8000", "255.0.0.0", "10.0.0.1", true, "IP Address not correct."},
        {"fe80::1", "8000", "255.0.0.0", "10.0.0.1", true, "IP Address not correct."},
        {"10.0.0.5", "8000", "", "10.0.0.1", true, "Subnet mask cannot be empty."},
        {"10.0.0.5", "8000", "255.0.255.0", "10.0.0.1", true, "Subnet Mask not correct."},
        {"10.0.0.5", "8000", "255.0.0.0", "0.0.0.0", true, nullptr},
        {"10.0.0.5", "8000", "255.0.0.0", "", true, "Default gateway cannot be empty."},
        {"10.0.0.5", "8000", "255.0.0.0", "10.0.0", true, "Default gateway is not correct."},
        {"10.0.0.5", "8000", "255.0.0.0", "", false, nullptr},
        {" 10.0.0.5 ", " 8000 ", " 255.0.0.0 ", " 10.0.0.1 ", true, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.address) + " " + c.port + " " + c.mask + " [" + c.gateway + "] " +
                     (c.gatewayFlag ? "flag" : "no flag"));
        OxelGUIToolkitSim::Reset();
        PelorSim::Reset();
        Tessel::tagPelorDeviceInfoV20 record = m_record;
        record.byGatewayFlag = c.gatewayFlag ? 1 : 0;
        CPelorNetinfoDlg dialog(nullptr, &record);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pLineEditGateway")->isHidden(), !c.gatewayFlag);
        const bool ended = Modify(dialog, c.address, c.port, c.mask, c.gateway);
        if (c.hint != nullptr)
        {
            EXPECT_FALSE(ended);
            EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::ToolTip), ElementsAre(c.hint));
            EXPECT_FALSE(PelorSim::LastModify());
        }
        else
        {
            EXPECT_TRUE(ended);
            EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::ToolTip), IsEmpty());
            ASSERT_TRUE(PelorSim::LastModify());
        }
    }
}

TEST_F(DiscoveryToolsTest, TheRequestIsZeroFilledWithTerminatedTextsAndTheRecordTakesTheNewValues)
{
    CPelorNetinfoDlg dialog(nullptr, &m_record);
    ASSERT_TRUE(Modify(dialog, " 10.0.0.5 ", "9000", "255.255.0.0", "10.0.0.1", " secret pass "));
    const std::optional<PelorSim::ModifyCall> call = PelorSim::LastModify();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->strMac, "44:19:b6:00:12:34");
    EXPECT_EQ(call->strPassword, " secret pass ");
    const auto* bytes = reinterpret_cast<const unsigned char*>(&call->stRequest);
    std::vector<unsigned char> expected(436, 0);
    std::memcpy(&expected[0], "10.0.0.5", 8);
    std::memcpy(&expected[16], "255.255.0.0", 11);
    std::memcpy(&expected[32], "10.0.0.1", 8);
    const std::uint16_t port = 9000;
    std::memcpy(&expected[304], &port, 2);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 436), expected);

    // A shorter address replaces the longer one whole.
    EXPECT_EQ(std::string(m_record.szIPv4Address, sizeof(m_record.szIPv4Address)),
              std::string("10.0.0.5") + std::string(12, '\0'));
    EXPECT_STREQ(m_record.szIPv4SubnetMask, "255.255.0.0");
    EXPECT_STREQ(m_record.szIPv4Gateway, "10.0.0.1");
    EXPECT_EQ(m_record.iPort, 9000);
    EXPECT_THAT(Notices(), ElementsAre("Modify network parameter succeed."));
    EXPECT_THAT(JournalText(), HasSubstr("PELOR_ModifyDeviceNetParam(44:19:b6:00:12:34, 1)"));
    EXPECT_THAT(JournalText(), Not(HasSubstr("secret")));
}

TEST_F(DiscoveryToolsTest, ARefusedChangeLeavesTheRecordAndSaysSo)
{
    PelorSim::SetModifyDeviceNetParamResult(0);
    const Tessel::tagPelorDeviceInfoV20 before = m_record;
    CPelorNetinfoDlg dialog(nullptr, &m_record);
    ASSERT_TRUE(Modify(dialog, "10.0.0.5", "9000", "255.255.0.0", "10.0.0.1"));
    EXPECT_EQ(std::memcmp(&before, &m_record, sizeof(m_record)), 0);
    EXPECT_THAT(Notices(), ElementsAre("Modify network parameter failed!"));
}

TEST_F(DiscoveryToolsTest, TheNetworkDialogShowsTheDeviceAndCopiesItsTexts)
{
    CPelorNetinfoDlg dialog(nullptr, &m_record);
    EXPECT_EQ(dialog.GetTitle(), "Modify Network Parameter");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pLineEditIpAddr")->text(), "192.168.100.200");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pLineEditPort")->text(), "8000");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pLineEditGateway")->text(), "192.168.100.1");
    const std::pair<const char*, const char*> buttons[] = {
        {"pushButton", "44:19:b6:00:12:34"}, {"pushButton_2", "V4.1.2 build 230101"}, {"pushButton_3", "DS-9000-SN42"}};
    for (const auto& [button, text] : buttons)
    {
        dialog.findChild<QPushButton*>(button)->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), text);
    }
}

TEST_F(DiscoveryToolsTest, RestoringThePasswordSendsTheCodeAndReportsTheResult)
{
    {
        CPelorComebackDlg dialog(nullptr, &m_record);
        EXPECT_EQ(dialog.GetTitle(), "Restore Default Password");
        dialog.setResult(-1);
        dialog.GetConfirmBtn()->click();
        EXPECT_EQ(dialog.result(), -1);
        EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::ToolTip), ElementsAre("The verification code cannot be empty."));
        EXPECT_FALSE(PelorSim::LastReset());
        dialog.findChild<QLineEdit*>("m_pLineEditPasswordComeback")->setText("   ");
        dialog.GetConfirmBtn()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_TRUE(PelorSim::LastReset());
        EXPECT_EQ(PelorSim::LastReset()->strSecurityCode, "   ");
        EXPECT_EQ(PelorSim::LastReset()->strMac, "44:19:b6:00:12:34");
    }
    PelorSim::SetResetDefaultPasswdResult(0);
    CPelorComebackDlg dialog(nullptr, &m_record);
    dialog.findChild<QLineEdit*>("m_pLineEditPasswordComeback")->setText("Code77");
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(Notices(), ElementsAre("Restore default password succeed.", "Restore default password failed!"));
    EXPECT_THAT(JournalText(), Not(HasSubstr("Code77")));
    EXPECT_THAT(JournalText(), HasSubstr("PELOR_ResetDefaultPasswd(44:19:b6:00:12:34, 0)"));
}

// ---- Quick configuration

constexpr unsigned int kQuickConfig = 3501;

class QuickConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        Journal::Clear();
        ASSERT_TRUE(DAXO_Init());
        DaxoSim::Device recorder;
        recorder.kind = DaxoSim::DeviceKind::NetworkRecorder;
        recorder.name = "Store NVR";
        recorder.address = "192.0.2.60";
        recorder.port = 8000;
        recorder.userName = "operator";
        recorder.password = "demo-secret";
        DaxoSim::AddDevice(recorder);
        tagDAXO_DEVICEINFO_V30 info{};
        m_iLogin = DAXO_Login_V30("192.0.2.60", 8000, "operator", "demo-secret", &info);
        ASSERT_GE(m_iLogin, 0);
    }

    void TearDown() override { DaxoSim::Reset(); }

    struct Outcome
    {
        std::vector<QString> progress;
        int stops = 0;
        std::vector<QString> results;
    };

    // Runs one configuration to its end; `before` runs before the thread starts, `during` once it has started.
    Outcome Run(const std::function<void(CQuickConfigThread&)>& during = {},
                const std::function<void(CQuickConfigThread&)>& before = {})
    {
        CQuickConfigThread thread; // its destructor stops and joins it on every way out
        QSignalSpy progress(&thread, &CQuickConfigThread::SignalProcess);
        QSignalSpy stops(&thread, &CQuickConfigThread::SignalStop);
        QSignalSpy results(&thread, &CQuickConfigThread::SignalResult);
        thread.SetParams(m_iLogin, kQuickConfig);
        if (before)
        {
            before(thread);
        }
        thread.start();
        if (during)
        {
            during(thread);
        }
        EXPECT_TRUE(WaitFor([&] { return thread.isFinished(); }));
        thread.wait();
        Outcome outcome;
        for (const QList<QVariant>& signal : progress)
        {
            outcome.progress.push_back(signal.at(0).toString());
        }
        outcome.stops = stops.count();
        for (const QList<QVariant>& signal : results)
        {
            outcome.results.push_back(signal.at(0).toString());
        }
        EXPECT_EQ(DaxoSim::OpenRemoteConfigs(), 0);
        return outcome;
    }

    int m_iLogin = -1;
};

TEST_F(QuickConfigTest, StatesBecomeProgressTextsAndOneResult)
{
    struct Case
    {
        std::vector<unsigned int> states;
        std::vector<QString> progress;
        QString result;
    } cases[] = {
        {{1003, 1003, 1004, 1000}, {"Start to config.", "Checking disk."}, "Config successful."},
        {{1017}, {}, "Config failed.Failed to create raid."},
        {{1002}, {}, "Config failed."},
        {{1031, 1034}, {"Creating storage pool."}, "Config failed.Existence of hot spare."},
        {{1040, 1000}, {""}, "Config successful."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.result.toStdString());
        DaxoSim::ScriptRemoteConfig(kQuickConfig, {c.states, -1, {}});
        const Outcome outcome = Run();
        EXPECT_EQ(outcome.progress, c.progress);
        EXPECT_EQ(outcome.stops, 1);
        EXPECT_THAT(outcome.results, ElementsAre(c.result));
    }
}

TEST_F(QuickConfigTest, AStopRequestEndsTheRunAsStoppedWithoutTheEndSignal)
{
    std::atomic<bool> repeated{false};
    DaxoSim::ScriptRemoteConfig(kQuickConfig, {{1003, 1005}, -1, [&](std::size_t read) { repeated = read >= 2; }});
    const Outcome outcome = Run(
        [&](CQuickConfigThread& thread)
        {
            // Once both states were read the device only repeats itself.
            EXPECT_TRUE(WaitFor([&] { return repeated.load(); }));
            thread.OnStopConfig();
        });
    EXPECT_EQ(outcome.progress, (std::vector<QString>{"Start to config.", "Initializing disk."}));
    EXPECT_EQ(outcome.stops, 0);
    EXPECT_THAT(outcome.results, ElementsAre("Config stopped."));
}

TEST_F(QuickConfigTest, AStopThatComesAfterTheSuccessKeepsTheSuccess)
{
    CQuickConfigThread* running = nullptr;
    // The stop arrives while the success is being read.
    DaxoSim::ScriptRemoteConfig(kQuickConfig, {{1000}, -1, [&](std::size_t) { running->OnStopConfig(); }});
    const Outcome outcome = Run({}, [&](CQuickConfigThread& thread) { running = &thread; });
    EXPECT_EQ(outcome.stops, 1);
    EXPECT_THAT(outcome.results, ElementsAre("Config successful."));
}

TEST_F(QuickConfigTest, AStopBeforeTheFirstPollStillOpensAndClosesTheConfiguration)
{
    DaxoSim::ScriptRemoteConfig(kQuickConfig, {{1003, 1000}, -1, {}});
    const Outcome outcome = Run({}, [](CQuickConfigThread& thread) { thread.OnStopConfig(); });
    EXPECT_THAT(outcome.progress, IsEmpty());
    EXPECT_EQ(outcome.stops, 0);
    EXPECT_THAT(outcome.results, ElementsAre("Config stopped."));
    const auto names = Journal::Names();
    EXPECT_THAT(names, ::testing::Contains("DAXO_StartRemoteConfig"));
    EXPECT_THAT(names, ::testing::Contains("DAXO_StopRemoteConfig"));
    EXPECT_THAT(names, Not(::testing::Contains("DAXO_GetRemoteConfigState")));
}

TEST_F(QuickConfigTest, AFailedReadEndsTheRunAsFailed)
{
    DaxoSim::ScriptRemoteConfig(kQuickConfig, {{1003}, 1, {}});
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.progress, (std::vector<QString>{"Start to config."}));
    EXPECT_EQ(outcome.stops, 1);
    EXPECT_THAT(outcome.results, ElementsAre("Config failed."));
}

TEST_F(QuickConfigTest, AConfigurationThatCannotOpenOnlySignalsItsEnd)
{
    DaxoSim::FailRemoteCommand(kQuickConfig, 23);
    DaxoSim::ScriptRemoteConfig(kQuickConfig, {{1000}, -1, {}});
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.stops, 1);
    EXPECT_THAT(outcome.results, IsEmpty());
    EXPECT_THAT(Journal::Names(), Not(::testing::Contains("DAXO_GetRemoteConfigState")));
}
} // namespace
} // namespace tessel::test
