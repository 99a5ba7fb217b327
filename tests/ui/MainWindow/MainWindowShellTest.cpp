// The main window's close sequence and lifetime, and the UI data controller's requests that reach it.
#include "tests/fakes/FakeUserConfig.h"
#include "ui/MainWindow/MainWindow.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/BaseDragFrame/AuxiliaryDragFrame.h"
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"
#include "ui/MainWindow/PlaceholderWidget.h"
#include "ui/MainWindow/Title/DeviceCheckTimeDialog.h"
#include "ui/MainWindow/Title/QuitDialog.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/SystemOption/SystemOptionWidget.h"
#include <PluginAPI/Plugin/ISystemManager.h>
#include <PluginAPI/System/IUserConfig.h>

#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkEvent.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/EmailManager.h>
#include <Vistrel/EmapInfo.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShellSim.h>

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

const QString kPlugin = QStringLiteral("TestPlugin");
const int kCloseRight = 400;

// The logged-in operator, holding the rights the test grants.
class CFakeUsers : public CFakeUserConfig
{
public:
    CFakeUsers() : CFakeUserConfig(2, "operator", UserRole::OPERATOR) {}
};

// Records which devices lost their resources, and on which thread.
class CFakeGroups : public CGroupManagerDeletage
{
public:
    void DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID) const override
    {
        m_deleted.push_back(deviceGUID);
        m_threads.push_back(QThread::currentThread());
    }

    mutable std::vector<std::string> m_deleted;
    mutable std::vector<QThread*> m_threads;
};

// A module entry with a page of its own, telling the test when the client closes it.
class CEntry : public Tessel::CPlaceholderWidget<IAbstractWidget>
{
public:
    CEntry(const QString& frameID, std::function<void()> onClose)
        : CPlaceholderWidget(frameID), m_onClose(std::move(onClose))
    {
    }
    void Close() override
    {
        ++m_iClosed;
        if (m_onClose)
        {
            m_onClose();
        }
    }

    int m_iClosed = 0;

private:
    std::function<void()> m_onClose;
};

class CMap : public Vistrel::IEmapInfo
{
public:
    explicit CMap(bool answer) : m_bAnswer(answer) {}
    bool IsEmapResource(const std::string& deviceGUID, unsigned int entityID, bool door) override
    {
        m_asked = deviceGUID + "/" + std::to_string(entityID) + "/" + (door ? "door" : "other");
        return m_bAnswer;
    }

    bool m_bAnswer;
    std::string m_asked;
};

Tessel::CViewStoregeManager* Registry()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
}

bool Logged(const std::string& name, const std::string& args)
{
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name && entry.args == args)
        {
            return true;
        }
    }
    return false;
}

class MainWindowShellTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        m_users.m_rights = {kCloseRight};
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_pFacade->InitController(&m_system, nullptr, nullptr, &m_groups);
    }

    void TearDown() override
    {
        m_pWindow.reset();
        Registry()->UnInit();
        m_entries.clear();
        m_pFacade->UninitController();
        delete m_pFacade;
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkit::SetTargetPath(QString());
        CAppFolderTest::TearDown();
    }

    CEntry* AddEntry(const QString& frameID, const QString& pluginID = kPlugin, std::function<void()> onClose = {})
    {
        m_entries.push_back(std::make_unique<CEntry>(frameID, std::move(onClose)));
        Registry()->AddOperationAbstractWidget(m_entries.back().get(), pluginID);
        return m_entries.back().get();
    }

    // The main window with its start-up tabs in place.
    Tessel::CMainWindow* Open()
    {
        m_pWindow = std::make_unique<Tessel::CMainWindow>(nullptr);
        m_pWindow->show();
        m_pWindow->InitTabOnceAfterShow();
        QCoreApplication::processEvents();
        return m_pWindow.get();
    }

    Tessel::CMainDragFrame* MainFrame() const { return m_pWindow->GetMainFrame(); }

    bool RestoreFileWritten() const { return QFile::exists(QString::fromStdString(PathOf("ClientRestore.xml"))); }

    CFakeUsers m_users;
    CUsersSystemManager m_system{&m_users};
    CFakeGroups m_groups;
    CPublicClientController* m_pFacade = nullptr;
    std::vector<std::unique_ptr<CEntry>> m_entries;
    std::unique_ptr<Tessel::CMainWindow> m_pWindow;
};

// The main window with an auxiliary frame beside it, each holding one module.
class MainWindowCloseTest : public MainWindowShellTest
{
protected:
    void SetUp() override
    {
        MainWindowShellTest::SetUp();
        m_pMainEntry = AddEntry("Main", kPlugin, [this] { OnModuleClosed(); });
        m_pAuxEntry = AddEntry("Aux");
        Open();
        MainFrame()->InsertTab("Main", kPlugin);
        ASSERT_EQ(MainFrame()->GetTabIndex("Main", kPlugin), 0);
        m_pAuxiliary = new Tessel::CAuxiliaryDragFrame(nullptr, Qt::WindowCloseButtonHint);
        m_pAuxiliary->InsertTab("Aux", kPlugin);
        m_pAuxiliary->show();
        ASSERT_EQ(m_pAuxiliary->GetTabIndex("Aux", kPlugin), 0);
        m_pAuxPage = m_pAuxEntry->GetOperatorView();
        m_pMainPage = m_pMainEntry->GetOperatorView();
        ASSERT_EQ(m_pAuxPage->window(), m_pAuxiliary.data());
        m_aboutToQuit = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] { ++m_iAboutToQuit; });
        Journal::Clear();
    }

    void TearDown() override
    {
        QObject::disconnect(m_aboutToQuit);
        delete m_pAuxiliary.data();
        MainWindowShellTest::TearDown();
    }

    // What the client looks like when the modules are told to close.
    void OnModuleClosed()
    {
        m_closedWhen.push_back(std::string(RestoreFileWritten() ? "saved" : "unsaved") +
                               (m_pWindow->isVisible() ? " main shown" : " main hidden") +
                               (m_pAuxiliary != nullptr && m_pAuxiliary->isVisible() ? " aux shown" : " aux hidden") +
                               (m_iAboutToQuit == 0 ? " running" : " quit"));
    }

    void ExpectNothingChanged()
    {
        EXPECT_TRUE(m_pWindow->isVisible());
        ASSERT_NE(m_pAuxiliary, nullptr);
        EXPECT_TRUE(m_pAuxiliary->isVisible());
        EXPECT_EQ(m_pAuxiliary->GetTabIndex("Aux", kPlugin), 0);
        EXPECT_EQ(MainFrame()->GetTabIndex("Main", kPlugin), 0);
        EXPECT_EQ(m_pAuxPage->window(), m_pAuxiliary.data());
        EXPECT_FALSE(RestoreFileWritten());
        EXPECT_EQ(m_pMainEntry->m_iClosed, 0);
        EXPECT_FALSE(Logged("WriteLog", "1, -1"));
        QCoreApplication::processEvents();
        EXPECT_EQ(m_iAboutToQuit, 0);
    }

    CEntry* m_pMainEntry = nullptr;
    CEntry* m_pAuxEntry = nullptr;
    QPointer<Tessel::CAuxiliaryDragFrame> m_pAuxiliary;
    QPointer<QWidget> m_pAuxPage;
    QPointer<QWidget> m_pMainPage;
    QMetaObject::Connection m_aboutToQuit;
    int m_iAboutToQuit = 0;
    std::vector<std::string> m_closedWhen;
};

TEST_F(MainWindowCloseTest, WithoutRight400TheCloseIsRefusedBeforeAnyQuestion)
{
    m_users.m_rights.clear();
    EXPECT_FALSE(m_pWindow->close());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty());
    EXPECT_TRUE(Logged("CheckRight", "400, -1, 1"));
    ExpectNothingChanged();
}

TEST_F(MainWindowCloseTest, ACancelledQuitQuestionChangesNothing)
{
    for (OxelGUIToolkitSim::Answer answer : {OxelGUIToolkitSim::Answer::Cancel, OxelGUIToolkitSim::Answer::Close})
    {
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::PushAnswer(answer);
        EXPECT_FALSE(m_pWindow->close());
        const auto shown = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0].title, "Exit");
        ExpectNothingChanged();
    }
}

// Alarm mails still waiting for their server are dropped by the exit: the quit question keeps its words and says
// how many will not be sent.
TEST_F(MainWindowCloseTest, TheQuitQuestionSaysHowManyWaitingMailsWillNotBeSent)
{
    // A server that takes connections and never answers: the first mail stays in its exchange, the others wait.
    const int silent = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(silent, 0);
    CScopeGuard closeSilent([silent] { ::close(silent); });
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(silent, 16), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const unsigned short port = ntohs(address.sin_port);

    const struct
    {
        int mails;
        QString question;
    } cases[] = {
        {0, "Are you sure you want to exit?"},
        {1, "Are you sure you want to exit?\n1 e-mail is still waiting to be sent; it will not be sent."},
        {3, "Are you sure you want to exit?\n3 e-mails are still waiting to be sent; they will not be sent."},
    };
    CEmailManager* mails = OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance();
    // The manager's end drops what waits and gives up the held exchange at once.
    CScopeGuard endMails([mails] { mails->Shutdown(); });
    mails->SetSettingsReader(
        [port](CEmailManager::EmailSettings& settings)
        {
            settings.strServer = "127.0.0.1";
            settings.wPort = port;
            settings.strFrom = "client@site.example";
            settings.strTo = "first@site.example";
            return true;
        });
    int made = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mails);
        for (; made < c.mails; ++made)
        {
            ASSERT_TRUE(mails->CreateEmail(nullptr, "Motion Detection Alarm", "Camera 1", {},
                                           CEmailManager::kSendWithStoredSettings, CEmailManager::kOperationAlarm));
        }
        QString asked;
        bool fits = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout,
                         [&]
                         {
                             auto* quit = m_pWindow->findChild<tessel::CQuitDialog*>();
                             if (quit != nullptr && quit->isVisible())
                             {
                                 const QLabel* label = quit->findChild<QLabel*>("label");
                                 asked = label->text();
                                 // The size the main window gives the question holds all of it.
                                 fits = label->heightForWidth(label->width()) <= label->height();
                                 quit->reject();
                             }
                         });
        look.start(10);
        CScopeGuard stopLooking([&look] { look.stop(); });

        EXPECT_FALSE(m_pWindow->close());

        EXPECT_EQ(asked, c.question);
        EXPECT_TRUE(fits);
        ExpectNothingChanged();
    }
}

TEST_F(MainWindowCloseTest, AnAcceptedQuitSavesHidesClosesQueuesTheQuitAndDeletesTheAuxiliaryFrames)
{
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_TRUE(m_pWindow->close());

    // Saved and hidden before the modules close; the quit waits for the event loop.
    EXPECT_THAT(m_closedWhen, ElementsAre("saved main hidden aux hidden running"));
    EXPECT_EQ(m_pAuxEntry->m_iClosed, 1);
    EXPECT_TRUE(RestoreFileWritten());
    // The auxiliary frame is gone; the pages, which belong to their modules, live on outside it.
    EXPECT_EQ(m_pAuxiliary, nullptr);
    ASSERT_NE(m_pAuxPage, nullptr);
    EXPECT_EQ(m_pAuxPage->parent(), nullptr);
    ASSERT_NE(m_pMainPage, nullptr);
    EXPECT_TRUE(Logged("WriteLog", "1, -1"));
    EXPECT_EQ(m_iAboutToQuit, 0);

    // The saved layout names both windows, so the next start reopens them.
    QFile file(QString::fromStdString(PathOf("ClientRestore.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    EXPECT_EQ(saved.count("<Views "), 2) << saved.toStdString();
    EXPECT_TRUE(saved.contains("FrameID=\"Main\"")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("FrameID=\"Aux\"")) << saved.toStdString();

    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failsafe.start(30000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(m_iAboutToQuit, 1);

    // The application shell deletes the main window last; the pages survive it too.
    m_pWindow.reset();
    EXPECT_NE(m_pMainPage, nullptr);
    EXPECT_NE(m_pAuxPage, nullptr);
}

TEST_F(MainWindowShellTest, TheControllersModuleRequestsOpenTheirPluginTabs)
{
    struct Case
    {
        const char* frameID;
        std::function<void(CPublicClientController&)> emitter;
    };
    const std::vector<Case> cases = {
        {"AttendancePlugin", [](CPublicClientController& c) { emit c.SignalShowAttendanceFrame(); }},
        {"DealAlarmPlugin", [](CPublicClientController& c) { emit c.SignalShowDealAlarmFrame(); }},
        {"AccessStatusMontorPlugin", [](CPublicClientController& c) { emit c.SignalShowStatusMonitorFrame(); }},
    };
    AddEntry("Home");
    for (const Case& item : cases)
    {
        AddEntry(item.frameID, item.frameID);
    }
    Open();
    for (const Case& item : cases)
    {
        item.emitter(*m_pFacade);
        const int index = MainFrame()->GetTabIndex(item.frameID, item.frameID);
        EXPECT_GE(index, 0) << item.frameID;
    }
}

TEST_F(MainWindowShellTest, AMapRequestOpensItsModuleOnlyWhenTheMapHoldsTheItem)
{
    AddEntry("Home");
    AddEntry("Door", kPlugin);
    Open();
    const std::string plugin = kPlugin.toStdString();

    // No map: nothing.
    emit m_pFacade->SignalShowFrame("Start", "Door", plugin, "guid-1", 4, true);
    EXPECT_EQ(MainFrame()->GetTabIndex("Door", kPlugin), -1);

    CMap refusing(false);
    VistrelShellSim::SetEmapInfo(*m_pFacade, &refusing);
    CScopeGuard noMap([this] { VistrelShellSim::SetEmapInfo(*m_pFacade, nullptr); });
    emit m_pFacade->SignalShowFrame("Start", "Door", plugin, "guid-1", 4, true);
    EXPECT_EQ(refusing.m_asked, "guid-1/4/door");
    EXPECT_EQ(MainFrame()->GetTabIndex("Door", kPlugin), -1);
    EXPECT_FALSE(Logged("ShowReturnBtn", ""));

    CMap holding(true);
    VistrelShellSim::SetEmapInfo(*m_pFacade, &holding);
    emit m_pFacade->SignalShowFrame("Start", "Door", plugin, "guid-2", 7, false);
    EXPECT_EQ(holding.m_asked, "guid-2/7/other");
    EXPECT_GE(MainFrame()->GetTabIndex("Door", kPlugin), 0);
    EXPECT_TRUE(Logged("ShowReturnBtn", ""));
}

TEST_F(MainWindowShellTest, TheEmailAndTimeCheckRequestsRunTheirDialogsOnTheGivenParent)
{
    AddEntry("Home");
    Tessel::CMainWindow* window = Open();
    QWidget parent;

    int page = -1;
    QWidget* dialogParent = nullptr;
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            auto* options = qobject_cast<CSystemOptionWidget*>(&dialog);
            page = options != nullptr ? options->GetFirstPage() : -1;
            dialogParent = dialog.parentWidget();
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    emit m_pFacade->SignalShowEmailConfig(nullptr);
    EXPECT_EQ(page, 7);
    EXPECT_EQ(dialogParent, window);

    OxelGUIToolkitSim::PushAction([&](QDialog& dialog) { dialogParent = dialog.parentWidget(); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    emit m_pFacade->SignalShowEmailConfig(&parent);
    EXPECT_EQ(dialogParent, &parent);

    bool timeCheck = false;
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            timeCheck = qobject_cast<CDeviceCheckTimeDialog*>(&dialog) != nullptr;
            dialogParent = dialog.parentWidget();
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    emit m_pFacade->SignalCheckDeviceTime(&parent);
    EXPECT_TRUE(timeCheck);
    EXPECT_EQ(dialogParent, &parent);
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
}

TEST_F(MainWindowShellTest, AGroupResourceRequestIsServedOnTheGuiThreadFromAnyThread)
{
    AddEntry("Home");
    Open();
    emit m_pFacade->SignalDeleteAcsGroupResource("guid-gui");
    bool returned = false;
    std::thread worker(
        [this, &returned]
        {
            emit m_pFacade->SignalDeleteAcsGroupResource("guid-worker");
            // Blocking: the resources are gone once the emission returns.
            returned = m_groups.m_deleted.size() == 2;
        });
    CScopeGuard join([&worker] { worker.join(); });
    EXPECT_TRUE(WaitFor([this] { return m_groups.m_deleted.size() == 2; }));
    join.Undo();
    EXPECT_TRUE(returned);
    EXPECT_THAT(m_groups.m_deleted, ElementsAre("guid-gui", "guid-worker"));
    EXPECT_THAT(m_groups.m_threads, ElementsAre(QThread::currentThread(), QThread::currentThread()));
}

TEST_F(MainWindowShellTest, TheDisplayScaleAndThePasswordTipAreStoredInTheClientSettings)
{
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System));
    CSystemManager* system = Tamber::CSingleton<CSystemManager>::Instance();
    system->InitManager();
    CScopeGuard uninit([system] { system->UninitManager(); });
    AddEntry("Home");
    Open();

    emit m_pFacade->SignalPlayWindowScaleType(2);
    OxelGUIToolkit::CGUIToolkEvent off(1);
    QCoreApplication::sendEvent(qApp, &off);
    system->UninitManager();
    system->InitManager();
    ASSERT_NE(system->GetSystemConfig(), nullptr);
    EXPECT_EQ(static_cast<int>(system->GetSystemConfig()->GetDisplayScale()), 2);
    EXPECT_FALSE(system->GetSystemConfig()->IsEnablePasswordSafeTip());

    OxelGUIToolkit::CGUIToolkEvent on(0);
    QCoreApplication::sendEvent(qApp, &on);
    EXPECT_TRUE(system->GetSystemConfig()->IsEnablePasswordSafeTip());
    // Other codes are not the tip's.
    OxelGUIToolkit::CGUIToolkEvent other(2);
    QCoreApplication::sendEvent(qApp, &other);
    EXPECT_TRUE(system->GetSystemConfig()->IsEnablePasswordSafeTip());
}
} // namespace
} // namespace tessel::test

namespace tessel::test
{
namespace
{
TEST_F(MainWindowShellTest, TheLayoutIsSavedEveryFiveMinutes)
{
    AddEntry("Home");
    Tessel::CMainWindow* window = Open();
    MainFrame()->InsertTab("Home", kPlugin);
    std::vector<QTimer*> storage;
    for (QTimer* timer : window->findChildren<QTimer*>())
    {
        if (timer->isActive() && timer->interval() == 300000 && !timer->isSingleShot())
        {
            storage.push_back(timer);
        }
    }
    ASSERT_EQ(storage.size(), 1U);
    EXPECT_FALSE(RestoreFileWritten());
    // What the timer does when it fires.
    ASSERT_TRUE(QMetaObject::invokeMethod(storage[0], "timeout"));
    ASSERT_TRUE(RestoreFileWritten());
    EXPECT_TRUE(window->isVisible());
    QFile file(QString::fromStdString(PathOf("ClientRestore.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains("FrameID=\"Home\""));
}
} // namespace
} // namespace tessel::test

namespace tessel::test
{
namespace
{
size_t Count(const std::string& name)
{
    size_t count = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        count += entry.name == name ? 1 : 0;
    }
    return count;
}

TEST_F(MainWindowShellTest, TheAccessControlSystemStartsWhenConfiguredAndIsTriedAgainOnSwitching)
{
    // No interface language configured: not started, not even when switching to it.
    {
        Tessel::CMainWindow window(nullptr);
        window.OnSignalChangeSystem(1);
        EXPECT_EQ(Count("InitACSClientSystem"), 0U);
    }
    auto* config = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    ASSERT_TRUE(config->SaveConfigXml(0, "1", false));

    VistrelShellSim::SetACSClientSystemStarts(*m_pFacade, false);
    {
        Tessel::CMainWindow window(nullptr);
        EXPECT_TRUE(Logged("InitACSClientSystem", "1, GreyRedSkin"));
        EXPECT_EQ(VistrelShellSim::ACSClientSystemWindow(*m_pFacade), nullptr);
        VistrelShellSim::SetACSClientSystemStarts(*m_pFacade, true);
        window.OnSignalChangeSystem(0);
        EXPECT_EQ(Count("InitACSClientSystem"), 1U);
        window.OnSignalChangeSystem(1);
        EXPECT_EQ(Count("InitACSClientSystem"), 2U);
        ASSERT_NE(VistrelShellSim::ACSClientSystemWindow(*m_pFacade), nullptr);
        EXPECT_EQ(VistrelShellSim::ACSClientSystemWindow(*m_pFacade)->parentWidget(), &window);
        // Started once is enough.
        window.OnSignalChangeSystem(1);
        EXPECT_EQ(Count("InitACSClientSystem"), 2U);
        EXPECT_EQ(Count("UnInitACSClientSystem"), 0U);
    }
    EXPECT_EQ(Count("UnInitACSClientSystem"), 1U);
}
} // namespace
} // namespace tessel::test
