// The starters of the local servers over a system configuration of their own: the remote-configuration
// server's port and configuration file, the upgrade server's "ServerConfg.xml" following kind-4 saves, and
// the web server's path and port check.

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/OxelApplication/RemoteConfiguration/InitNignxObject.h"
#include "ui/OxelApplication/UpgradeServer/InitUpgradeServerObject.h"
#include "ui/OxelApplication/UpgradeServer/UpgradeServerConfigHelper.h"
#include "ui/OxelApplication/WebServer/InitWebServerObject.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/FreePort.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>

#include <QtCore/QCoreApplication>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>

namespace tessel::test
{
namespace
{
// Runs the starters against real files in a test folder and real listening sockets, then reads
// back the rewritten files, the recorded ports and the dialogs that were shown. Ports go in
// through the configuration returned here, and dialog answers are queued before Start, because the
// dialog takes its answer while Start is still running. The configuration, the simulated toolkit
// and the static members of CUpgradeServerConfigHelper are shared by the tests, so SetUp puts them
// back to known values. Upgrade server notices travel in two steps, first the notify loop and then
// the GUI thread's queue, and the tests check the state between them.
CSystemConfig* Config()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
}

// Compares the whole message, so part of an expected text is not enough. Other error lines beside
// the match do no harm.
bool LoggedError(const CLogCapture& log, const std::string& text)
{
    for (const LogLine& line : log.LinesAt("ERROR"))
    {
        if (line.message == text)
        {
            return true;
        }
    }
    return false;
}

// Types the port into the port dialog and confirms it.
void AnswerDialogWith(unsigned short port)
{
    // The action runs later, when a dialog is shown, so the port is captured by value: this
    // function has returned by then.
    OxelGUIToolkitSim::PushAction(
        [port](QDialog& dialog)
        {
            auto* edit = dialog.findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pEdit");
            // A failed assertion leaves only this lambda, so the dialog would then stay
            // unconfirmed.
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::number(port));
            // The cast is unchecked: a dialog answered this way must derive from
            // CBaseDialogWithBottom. The click goes through the confirm button, so the dialog's
            // own handling of the typed port runs as well.
            static_cast<OxelGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
        });
}

class LocalServersTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes up before the manager and, in TearDown, goes down after it.
        CSystemTableTest::SetUp();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        OxelGUIToolkitSim::Reset();
        Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->ClearCustomValues();
        // Both values are static and outlive a test. Without this reset, a port or address from an
        // earlier test would break the checks for 0 and for the empty address.
        Tessel::CUpgradeServerConfigHelper::uWebSocketPort = 0;
        Tessel::CUpgradeServerConfigHelper::m_strQueltAddr.clear();
        // The 1 is a mark no start would record: a failed start must leave it in place, and a
        // wrongly written 0 would show up too.
        Config()->SetRuntimeNginxPort(1);
    }

    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        CSystemTableTest::TearDown();
    }

    const std::string kConfig = "Nginx/conf/nginx.conf";
    const std::string kServerConfig = "ServerConfg.xml";
};

TEST_F(LocalServersTest, NginxFreePortRewritesConfigurationAndRecordsRuntimePort)
{
    const unsigned short port = FreePort();
    Config()->SetRemoteConfigurationNginxPort(port);
    // An empty file is enough here: the server folder is found and Start succeeds with it.
    WriteFile("Nginx/nginx.exe", "");
    WriteFile(kConfig, "server {\n    listen 80;\n}\n");

    Tessel::CInitNignxObject starter;
    EXPECT_EQ(starter.GetServerPath(), PathOf("/Nginx"));
    EXPECT_TRUE(starter.Start());
    // The listen line is replaced as a whole, with its own indent and spacing: the four leading
    // spaces become eight. The lines around it are kept.
    EXPECT_EQ(ReadFile(kConfig), "server {\n        listen       " + std::to_string(port) + ";\n}\n");
    EXPECT_EQ(Config()->GetRuntimeNginxPort(), port);
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems().empty());

    // A second Start on the same object must report failure and not pass as a success.
    EXPECT_FALSE(starter.Start());
    EXPECT_TRUE(LoggedError(m_log, "Failed to start nginx."));
    starter.Stop();
    EXPECT_FALSE(starter.IsStarted());
}

TEST_F(LocalServersTest, NginxWithoutConfigurationFailsAndRecordsNothing)
{
    // The port is free and the executable exists, so the absent nginx.conf is what makes this
    // start fail.
    Config()->SetRemoteConfigurationNginxPort(FreePort());
    WriteFile("Nginx/nginx.exe", "");
    Tessel::CInitNignxObject starter;
    EXPECT_FALSE(starter.Start());
    EXPECT_FALSE(starter.IsStarted());
    EXPECT_EQ(Config()->GetRuntimeNginxPort(), 1);
    EXPECT_FALSE(m_log.LinesAt("ERROR").empty());

    // No server folder anywhere: the paths are formed from the empty folder and fail the same way.
    std::filesystem::remove_all(PathOf("Nginx"));
    Tessel::CInitNignxObject nowhere;
    EXPECT_EQ(nowhere.GetServerPath(), "");
    EXPECT_FALSE(nowhere.Start());
}

TEST_F(LocalServersTest, NginxTakenPortAsksForAnother)
{
    // Port 0 lets the system pick a free port. The socket lives until the end of the test, so the
    // port is still taken when the second starter runs.
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::AnyIPv4, 0));
    WriteFile("Nginx/nginx.exe", "");
    WriteFile(kConfig, "    listen 80;\n");

    // Refused: nothing changes and the operator is told.
    Config()->SetRemoteConfigurationNginxPort(holder.serverPort());
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Tessel::CInitNignxObject refused;
    EXPECT_FALSE(refused.Start());
    EXPECT_EQ(ReadFile(kConfig), "    listen 80;\n");
    // Cancelling must leave the configured port, the runtime port and the file alone. The runtime
    // port is still the 1 from SetUp.
    EXPECT_EQ(Config()->GetRemoteConfigurationNginxPort(), holder.serverPort());
    EXPECT_EQ(Config()->GetRuntimeNginxPort(), 1);
    // Filtered by kind, so the port dialog shown before the notice is not counted.
    const auto notices = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Web Server Port conflict. Please reconfigure in System Configuration.");

    // Accepted: the new port is saved, then written and recorded.
    const unsigned short chosen = FreePort();
    // The configuration still names the held port after the refusal, so the next starter meets the
    // same conflict and opens the dialog again.
    AnswerDialogWith(chosen);
    Tessel::CInitNignxObject accepted;
    EXPECT_TRUE(accepted.Start());
    EXPECT_EQ(Config()->GetRemoteConfigurationNginxPort(), chosen);
    EXPECT_EQ(ReadFile(kConfig), "        listen       " + std::to_string(chosen) + ";\n");
    EXPECT_EQ(Config()->GetRuntimeNginxPort(), chosen);
}

// Posts a mark behind the notifications and waits for it without processing Qt events, so that work
// queued for the GUI thread cannot run meanwhile.
bool NotificationsRan()
{
    class CMark : public Tamber::CTask
    {
    public:
        explicit CMark(std::promise<void>& done) : m_done(done) {}
        void Exec() override { m_done.set_value(); }

    private:
        std::promise<void>& m_done;
    };
    std::promise<void> done;
    std::future<void> ran = done.get_future();
    // This counts on tasks running in the order they were posted: once the mark has run, the
    // notifications posted before it have run too.
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(new CMark(done));
    // Blocks this thread on the future, and gives false if the mark has not run within the limit.
    return ran.wait_for(kWaitLimit) == std::future_status::ready;
}

TEST_F(LocalServersTest, UpgradeServerSaveOfKindFourRewritesPortOnGuiThread)
{
    const std::string original =
        "<Config><QueltAddr>cloud.example</QueltAddr><WebSocketPort>1</WebSocketPort></Config>";
    WriteFile(kServerConfig, original);
    // The loop must run before the save, or the observer would not hear of it.
    StartNotifyLoop();
    // Held by pointer so that the guard can destroy it at the end of the test body, before
    // TearDown.
    auto upgrade = std::make_unique<Tessel::CInitUpgradeServerObject>();
    // Unregistered before the loop stops, on every way out.
    CScopeGuard unregister([&upgrade] { upgrade.reset(); });
    upgrade->RegisterObserverToISystemConfig();

    const unsigned short port = FreePort();
    // The switch and the port are both set before Save, since Save is what sends the notification.
    Config()->SetEnableDeviceAutoUpgrade(true);
    Config()->SetUpgradeServerPort(port);
    ASSERT_TRUE(Config()->Save());

    ASSERT_TRUE(NotificationsRan());
    // The notification only queued the work for the GUI thread.
    EXPECT_EQ(ReadFile(kServerConfig), original);
    EXPECT_EQ(Tessel::CUpgradeServerConfigHelper::GetPort(), 0);

    // Unlike NotificationsRan, this wait lets Qt events through, and the queued rewrite runs here.
    // The port is taken only when the file was written, so the file can be read straight
    // afterwards.
    ASSERT_TRUE(WaitFor([port] { return Tessel::CUpgradeServerConfigHelper::GetPort() == port; }));
    // Searches the text instead of comparing the whole file, so the layout of the saved XML does
    // not matter.
    EXPECT_NE(ReadFile(kServerConfig).find("<WebSocketPort>" + std::to_string(port) + "</WebSocketPort>"),
              std::string::npos);
    EXPECT_NE(ReadFile(kServerConfig).find("<QueltAddr>cloud.example</QueltAddr>"), std::string::npos);

    // Turning the switch off only clears the flag: the file stays.
    const std::string written = ReadFile(kServerConfig);
    Config()->SetEnableDeviceAutoUpgrade(false);
    ASSERT_TRUE(Config()->Save());
    ASSERT_TRUE(NotificationsRan());
    // Gives any queued rewrite its chance to run. Without this the file would look unchanged even
    // if a rewrite were waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(ReadFile(kServerConfig), written);
}

TEST_F(LocalServersTest, UpgradeServerStartChecksPortOnlyWithAutoUpgrade)
{
    const std::string original = "<Config><WebSocketPort>1</WebSocketPort></Config>";
    WriteFile(kServerConfig, original);
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::AnyIPv4, 0));
    Config()->SetUpgradeServerPort(holder.serverPort());

    Tessel::CInitUpgradeServerObject upgrade;
    Config()->SetEnableDeviceAutoUpgrade(false);
    // The configured port is taken, yet Start succeeds: with the switch off there is no port
    // check, no dialog and no rewrite.
    EXPECT_TRUE(upgrade.Start());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems().empty());
    EXPECT_EQ(ReadFile(kServerConfig), original);

    Config()->SetEnableDeviceAutoUpgrade(true);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(upgrade.Start());
    EXPECT_EQ(ReadFile(kServerConfig), original);
    EXPECT_EQ(Tessel::CUpgradeServerConfigHelper::GetPort(), 0);
    const auto notices = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Upgrade Server Port conflict. Please reconfigure in System Configuration.");

    const unsigned short chosen = FreePort();
    AnswerDialogWith(chosen);
    // The same object can be started again after a refusal. The chosen port must reach both the
    // system configuration and the helper.
    EXPECT_TRUE(upgrade.Start());
    EXPECT_EQ(Config()->GetUpgradeServerPort(), chosen);
    EXPECT_EQ(Tessel::CUpgradeServerConfigHelper::GetPort(), chosen);
}

TEST_F(LocalServersTest, UpgradeServerFollowsOnlyNoticesOfItsOwnKind)
{
    const std::string original = "<Config><WebSocketPort>1</WebSocketPort></Config>";
    WriteFile(kServerConfig, original);
    const unsigned short port = FreePort();
    // With the switch on and a free port, only the kind of the notice can hold the rewrite back.
    Config()->SetEnableDeviceAutoUpgrade(true);
    Config()->SetUpgradeServerPort(port);

    Tessel::CInitUpgradeServerObject upgrade;
    // Takes the neighbours of 4 on both sides, along with zero and a negative value.
    for (int kind : {-1, 0, 1, 2, 3, 5})
    {
        SCOPED_TRACE(kind);
        tessel::ISystemConfigObserver::Param param;
        param.iType = kind;
        // Called directly, so no notify loop is needed. A rewrite would still go through the GUI
        // queue, hence processEvents before the checks.
        upgrade.UpdateSystemConfigState(param);
        QCoreApplication::processEvents();
        EXPECT_EQ(ReadFile(kServerConfig), original);
        EXPECT_EQ(Tessel::CUpgradeServerConfigHelper::GetPort(), 0);
    }
    // The counter-check: the same object and settings do rewrite the file for kind 4, so the
    // silence above came from the kind.
    tessel::ISystemConfigObserver::Param upgradeServer;
    upgradeServer.iType = 4;
    upgrade.UpdateSystemConfigState(upgradeServer);
    ASSERT_TRUE(WaitFor([port] { return Tessel::CUpgradeServerConfigHelper::GetPort() == port; }));
    EXPECT_NE(ReadFile(kServerConfig).find("<WebSocketPort>" + std::to_string(port) + "</WebSocketPort>"),
              std::string::npos);
}

// One row for ChangePort(4500) starting from port 7: portAfter is 4500 if the port was taken and 7
// if it was kept. A null error means that no error line at all may be logged.
struct ServerConfigCase
{
    const char* name;
    const char* content; // null: no file
    unsigned short portAfter;
    const char* error;
};

TEST_F(LocalServersTest, UpgradeServerChangePortTakesThePortOnlyWhenWritten)
{
    const ServerConfigCase cases[] = {
        {"Written", "<Config><WebSocketPort>1</WebSocketPort></Config>", 4500, nullptr},
        {"FirstOfTwo", "<Config><WebSocketPort>1</WebSocketPort><WebSocketPort>2</WebSocketPort></Config>", 4500,
         nullptr},
        {"NoElement", "<Config><QueltAddr>a</QueltAddr></Config>", 7, nullptr},
        {"NestedElementIsNotLookedAt", "<Config><Server><WebSocketPort>1</WebSocketPort></Server></Config>", 7,
         nullptr},
        {"NotXml", "<Config>", 7, "Failed to load server config file."},
        {"Missing", nullptr, 7, "Failed to load server config file."},
    };
    for (const ServerConfigCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so that an error from an earlier row cannot satisfy or spoil this
        // one.
        m_log.Clear();
        std::filesystem::remove(PathOf(kServerConfig));
        if (c.content != nullptr)
        {
            WriteFile(kServerConfig, c.content);
        }
        // 7 is neither 0 nor 4500, so a kept port can be told from a reset one and from a new one.
        Tessel::CUpgradeServerConfigHelper::uWebSocketPort = 7;
        Tessel::CUpgradeServerConfigHelper::ChangePort(4500);
        EXPECT_EQ(Tessel::CUpgradeServerConfigHelper::GetPort(), c.portAfter);
        if (c.error != nullptr)
        {
            EXPECT_TRUE(LoggedError(m_log, c.error));
        }
        else
        {
            EXPECT_TRUE(m_log.LinesAt("ERROR").empty());
        }
    }
    // Holds because "Missing" is the last row: a failed ChangePort must not create the file. A row
    // with content placed after it would break this check.
    EXPECT_FALSE(std::filesystem::exists(PathOf(kServerConfig)));
}

TEST_F(LocalServersTest, QueltAddressIsReadOnceLastOneWins)
{
    // With no file the address is empty, and that result is not kept: the next call still reads
    // the file written below.
    EXPECT_EQ(Tessel::CUpgradeServerConfigHelper::GetQueltAddr(), "");
    WriteFile(kServerConfig,
              "<Config><QueltAddr>first.example</QueltAddr><QueltAddr>last.example</QueltAddr></Config>");
    EXPECT_EQ(Tessel::CUpgradeServerConfigHelper::GetQueltAddr(), "last.example");
    WriteFile(kServerConfig, "<Config><QueltAddr>changed.example</QueltAddr></Config>");
    // Once an address was found, later changes to the file are not seen.
    EXPECT_EQ(Tessel::CUpgradeServerConfigHelper::GetQueltAddr(), "last.example");
}

TEST_F(LocalServersTest, WebServerPathAndPortCheck)
{
    {
        Tessel::CInitWebServerObject plain;
        // The test folder starts at the root, so the path does too.
        EXPECT_EQ(plain.GetPath(), "/Program Files/Tessel Station/Tessel Web/WebServer.exe");
    }
    // The custom value replaces "Tessel" in both folder names, while WebServer.exe keeps its name.
    Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->SetCustomValue(4, QByteArray("Acme"));
    Tessel::CInitWebServerObject custom;
    EXPECT_EQ(custom.GetPath(), "/Program Files/Acme Station/Acme Web/WebServer.exe");

    auto* clientConfig = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    // Points the client configuration at the test folder before the port is saved into it.
    clientConfig->LoadConfigXml(QString::fromStdString(PathOf("Setup.xml")));
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::AnyIPv4, 0));
    clientConfig->SaveConfigXml(Vistrel::CClientConfigManager::WebServerPort, QString::number(holder.serverPort()),
                                false);
    // A mark that shows whether Start wrote to its output argument; a cancelled dialog must leave
    // it alone.
    QString owner = "untouched";
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(custom.Start(80, owner));
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 1u);
    EXPECT_EQ(owner, "untouched");
    // The queued Cancel was used up, so the dialog really asked.
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
}
} // namespace
} // namespace tessel::test
