// The start objects of the application: the logic start with its registration-protocol port check, the plug-in
// and GUI starts, the start-up login and the splash and cursor helpers, over a fresh application folder.
#include "controller/DBOperation/AuthenticationManager.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/CustomConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/ControlPanel/ControlPanelManager.h"
#include "ui/ControlPanel/PanelFrame.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/OxelApplication/InitAppCursor.h"
#include "ui/OxelApplication/InitGuiObject.h"
#include "ui/OxelApplication/InitLogicalObject.h"
#include "ui/OxelApplication/Layout/DefaultClientControlPanelAPI.h"
#include "ui/OxelApplication/StartUpObject.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"

#include <DaxoSDK/Sim.h>
#include <DaxoUtils/Sim.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <Medrion/Sim.h>
#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TextBrowser.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>
#include <QueltOpenSDKComm/Sim.h>
#include <Tamber/Encrypt.h>
#include <Tamber/IdentifyUtil.h>
#include <Tamber/Singleton.h>
#include <Vistrel/CustomConfigMgr.h>
#include <Zebo/Sim.h>

#include <QtGui/QGuiApplication>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplashScreen>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

CSystemManager* System()
{
    return Tamber::CSingleton<CSystemManager>::Instance();
}

int Count(const std::string& name)
{
    const std::vector<std::string> names = Journal::Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

std::string ArgsOf(const std::string& name)
{
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name)
        {
            return entry.args;
        }
    }
    return "(not called)";
}

std::vector<std::string> Shown(OxelGUIToolkitSim::Kind kind)
{
    std::vector<std::string> texts;
    for (const auto& shown : OxelGUIToolkitSim::ShownItems(kind))
    {
        texts.push_back((kind == OxelGUIToolkitSim::Kind::Dialog ? shown.title : shown.text).toStdString());
    }
    return texts;
}

void ClickConfirm(QDialog& dialog)
{
    auto* toolkit = dynamic_cast<OxelGUIToolkit::CBaseDialogWithBottom*>(&dialog);
    ASSERT_NE(toolkit, nullptr);
    toolkit->GetConfirmBtn()->click();
}

std::string Digest(const std::string& typed)
{
    std::string digest;
    EXPECT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, typed, 100));
    return digest;
}

class StartObjectsTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        CSystemTableTest::SetUp();
        DaxoSim::Reset();
        DaxoUtilsSim::Reset();
        GantrelSim::Reset();
        QueltSim::Reset();
        MedrionSim::Reset();
        ZeboSim::Reset();
        OxelGUIToolkitSim::Reset();
        // The look-up script of IsPortUsed names the holder of a taken port.
        WriteFile("checkport.bat", "#!/bin/sh\nprintf 'java'\n");
        std::filesystem::permissions(PathOf("checkport.bat"), std::filesystem::perms::owner_all);
        Journal::Clear();
    }

    // Two ports nobody holds, bound at once and released.
    static std::pair<int, int> FreePorts()
    {
        QTcpServer first;
        QTcpServer second;
        first.listen(QHostAddress::AnyIPv4, 0);
        second.listen(QHostAddress::AnyIPv4, 0);
        return {first.serverPort(), second.serverPort()};
    }

    static void StorePorts(int cms, int ams)
    {
        System()->InitManager();
        System()->GetSystemConfig()->SetObrinCMSPort(cms);
        System()->GetSystemConfig()->SetObrinAMSPort(ams);
        ASSERT_TRUE(System()->GetSystemConfig()->Save());
        System()->UninitManager();
    }

    std::pair<int, int> StoredPorts() const
    {
        const auto rows = StoredRows("SELECT ObrinCMSPort, ObrinAMSPort FROM System");
        if (rows.size() != 1)
        {
            return {-1, -1};
        }
        return {std::stoi(rows[0][0]), std::stoi(rows[0][1])};
    }
};

// What the operator does with the port dialog, if it comes.
enum class PortAnswer
{
    NoDialog,
    Cancel,
    AcceptNew,
};

struct PortCase
{
    const char* name;
    bool cmsTaken;
    bool amsTaken;
    PortAnswer answer;
};

TEST_F(StartObjectsTest, PortCheckRecordsRuntimePortsAndStartsWithTheChosenOnes)
{
    const PortCase cases[] = {
        {"both free", false, false, PortAnswer::NoDialog},
        {"only AMS taken, cancelled", false, true, PortAnswer::Cancel},
        {"CMS and AMS taken, cancelled", true, true, PortAnswer::Cancel},
        {"only AMS taken, new ports accepted", false, true, PortAnswer::AcceptNew},
    };
    for (const PortCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        QTcpServer cmsHolder;
        QTcpServer amsHolder;
        auto [cms, ams] = FreePorts();
        if (c.cmsTaken)
        {
            ASSERT_TRUE(cmsHolder.listen(QHostAddress::AnyIPv4, 0));
            cms = cmsHolder.serverPort();
        }
        if (c.amsTaken)
        {
            ASSERT_TRUE(amsHolder.listen(QHostAddress::AnyIPv4, 0));
            ams = amsHolder.serverPort();
        }
        StorePorts(cms, ams);
        const std::pair<int, int> fresh = FreePorts();
        const int newCms = fresh.first;
        const int newAms = fresh.second;

        std::optional<std::pair<std::string, std::string>> shownPorts;
        std::string shownConflict;
        if (c.answer != PortAnswer::NoDialog)
        {
            OxelGUIToolkitSim::PushAction(
                [&](QDialog& dialog)
                {
                    auto* cmsEdit = dialog.findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pLineEditCMSPort");
                    auto* amsEdit = dialog.findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pLineEditAMSPort");
                    ASSERT_NE(cmsEdit, nullptr);
                    ASSERT_NE(amsEdit, nullptr);
                    shownPorts = {cmsEdit->text().toStdString(), amsEdit->text().toStdString()};
                    shownConflict =
                        dialog.findChild<OxelGUIToolkit::CTextBrowser*>("textBrowser")->toPlainText().toStdString();
                    if (c.answer == PortAnswer::AcceptNew)
                    {
                        cmsEdit->setText(QString::number(newCms));
                        amsEdit->setText(QString::number(newAms));
                        ClickConfirm(dialog);
                    }
                });
            if (c.answer == PortAnswer::Cancel)
            {
                OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
            }
        }

        auto logic = std::make_unique<Tessel::CInitLogicalObject>(nullptr);
        ASSERT_TRUE(logic->InitLogical());
        EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);

        const bool accepted = c.answer == PortAnswer::AcceptNew;
        const int runtimeCms = accepted ? newCms : (c.cmsTaken ? 0 : cms);
        const int runtimeAms = accepted ? newAms : (c.amsTaken ? 0 : ams);
        EXPECT_EQ(System()->GetSystemConfig()->GetRuntimeObrinCMSPort(), runtimeCms);
        EXPECT_EQ(System()->GetSystemConfig()->GetRuntimeObrinAMSPort(), runtimeAms);
        const std::pair<int, int> started = accepted ? std::pair(newCms, newAms) : std::pair(cms, ams);
        EXPECT_EQ(StoredPorts(), started);
        // The language of an empty configuration, then the ports the logic layer starts with.
        EXPECT_EQ(ArgsOf("GantrelInit"), "0, " + std::to_string(started.first) + ", " + std::to_string(started.second));

        if (c.answer == PortAnswer::NoDialog)
        {
            EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Dialog), IsEmpty());
        }
        else
        {
            EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Dialog), ElementsAre("Obrin Port Configure"));
            ASSERT_TRUE(shownPorts.has_value());
            EXPECT_EQ(*shownPorts, std::pair(std::to_string(cms), std::to_string(ams)));
            std::string conflict;
            if (c.cmsTaken)
            {
                conflict +=
                    "The " + std::to_string(cms) + " port is the process of java occupation, please configure.\n";
            }
            conflict += "The " + std::to_string(ams) + " port is the process of java occupation, please configure.";
            EXPECT_EQ(shownConflict, conflict);
        }
        if (c.answer == PortAnswer::Cancel)
        {
            EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice),
                        ElementsAre("Obrin Port conflict. Please reconfigure in System Configuration."));
        }
        else
        {
            EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), IsEmpty());
        }
        logic.reset();
        EXPECT_EQ(Count("UninitPendra"), 1);
    }
}

TEST_F(StartObjectsTest, LogicAndPluginsStartAndStopOnce)
{
    StorePorts(FreePorts().first, FreePorts().second);
    Tessel::CInitLogicalObject logic(nullptr);
    ASSERT_TRUE(logic.InitLogical());
    ASSERT_TRUE(logic.InitLogical());
    logic.InitPlugin();
    logic.InitPlugin();
    EXPECT_TRUE(CPluginManager::Instance()->IsInited());
    EXPECT_EQ(Count("GantrelInit"), 1);
    EXPECT_EQ(Count("InitPendra"), 1);
    EXPECT_EQ(Count("InitRekmo"), 1);
    const std::vector<std::string> started = Journal::Names();
    EXPECT_LT(std::find(started.begin(), started.end(), "GantrelInit"),
              std::find(started.begin(), started.end(), "InitPendra"));

    Journal::Clear();
    logic.UnintPlugin();
    // The alarm centre stops with the plug-ins, before their managers go: its threads take copies from them.
    EXPECT_EQ(Count("UnRegisterAlarmCallBack"), 1);
    logic.UnintPlugin();
    EXPECT_FALSE(CPluginManager::Instance()->IsInited());
    EXPECT_TRUE(logic.UnititLogical());
    EXPECT_TRUE(logic.UnititLogical());
    EXPECT_EQ(Count("UninitPendra"), 1);
    EXPECT_EQ(Count("UninitRekmo"), 1);
    EXPECT_EQ(Count("DAXO_Cleanup"), 1);
    EXPECT_EQ(Count("UnRegisterAlarmCallBack"), 1);
    const std::vector<std::string> stopped = Journal::Names();
    EXPECT_LT(std::find(stopped.begin(), stopped.end(), "UninitPendra"),
              std::find(stopped.begin(), stopped.end(), "UninitRekmo"));
    EXPECT_LT(std::find(stopped.begin(), stopped.end(), "UninitRekmo"),
              std::find(stopped.begin(), stopped.end(), "DAXO_Cleanup"));
}

TEST_F(StartObjectsTest, DestroyingTheLogicObjectStopsWhatRuns)
{
    StorePorts(FreePorts().first, FreePorts().second);
    auto logic = std::make_unique<Tessel::CInitLogicalObject>(nullptr);
    ASSERT_TRUE(logic->InitLogical());
    logic->InitPlugin();
    Journal::Clear();
    logic.reset();
    EXPECT_FALSE(CPluginManager::Instance()->IsInited());
    EXPECT_EQ(Count("UninitPendra"), 1);
    EXPECT_EQ(Count("UninitRekmo"), 1);
    EXPECT_EQ(Count("DAXO_Cleanup"), 1);
}

TEST_F(StartObjectsTest, FailedLogicStartStillStartsThePreviewAndLeavesNothingToStop)
{
    StorePorts(FreePorts().first, FreePorts().second);
    DaxoSim::Fail(DaxoSim::Call::Init);
    Tessel::CInitLogicalObject logic(nullptr);
    EXPECT_FALSE(logic.InitLogical());
    EXPECT_EQ(Count("InitPendra"), 1);
    Journal::Clear();
    EXPECT_TRUE(logic.UnititLogical());
    EXPECT_THAT(Journal::Names(), IsEmpty());
}

// The salt key of the stored authentication settings; empty when none can be read.
std::string StoredSaltKey()
{
    tagRegCfgInfo info{};
    return Tamber::IdentifyUtil::ReadIdentifyInfo(&info) == 0 ? std::string(info.szSaltKey) : std::string();
}

TEST_F(StartObjectsTest, MissingAuthenticationSettingsAreWrittenOnceAndTheStopReleasesThem)
{
    StorePorts(FreePorts().first, FreePorts().second);
    CAuthenticationManager* authentication = Tamber::CSingleton<CAuthenticationManager>::Instance();
    ASSERT_FALSE(authentication->IsAuthCfgInfoValid());
    std::string salt;
    {
        Tessel::CInitLogicalObject logic(nullptr);
        ASSERT_TRUE(logic.InitLogical());
        // The library answered that it had no settings: fresh ones were written and it started on them.
        EXPECT_TRUE(authentication->IsAuthCfgInfoValid());
        salt = StoredSaltKey();
        EXPECT_FALSE(salt.empty());
        ASSERT_TRUE(logic.UnititLogical());
        // The stop released the library: nothing is left to release.
        EXPECT_FALSE(authentication->AuthenticationFini());
    }
    // Settings the library takes are kept at the next start.
    Tessel::CInitLogicalObject again(nullptr);
    ASSERT_TRUE(again.InitLogical());
    EXPECT_EQ(StoredSaltKey(), salt);
    EXPECT_TRUE(again.UnititLogical());
}

TEST_F(StartObjectsTest, CapacitiesComeFromTheCustomValuesOrKeepTheirDefaults)
{
    StorePorts(FreePorts().first, FreePorts().second);
    const CCustomConfig defaults;
    Vistrel::CCustomConfigMgr* custom = Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance();
    CScopeGuard clear([custom] { custom->ClearCustomValues(); });
    custom->SetCustomValue(8, 40);
    custom->SetCustomValue(10, 300);
    custom->SetCustomValue(9, 64);
    custom->SetCustomValue(7, 12);
    custom->SetCustomValue(4, QByteArray("Harbour"));
    // 11 and 12 stay unset.
    Tessel::CInitLogicalObject logic(nullptr);
    ASSERT_TRUE(logic.InitLogical());
    const CCustomConfig* config = Tamber::CSingleton<CCustomConfig>::Instance();
    EXPECT_EQ(config->GetMaxGroupCount(), 40u);
    EXPECT_EQ(config->GetMaxCameraCount(), 300u);
    EXPECT_EQ(config->GetMaxCameraCountOfGroup(), 64u);
    EXPECT_EQ(config->GetMaxNumOfUsers(), 12u);
    EXPECT_EQ(config->GetAppName(), "Harbour");
    EXPECT_EQ(config->GetMaxCountOfSMS(), defaults.GetMaxCountOfSMS());
    EXPECT_EQ(config->GetMaxCountOfSS(), defaults.GetMaxCountOfSS());
}

TEST_F(StartObjectsTest, GuiStartsAndStopsOnceAndTheControlPanelLetsGoOfItsManager)
{
    Tessel::CInitGuiObject gui(nullptr);
    EXPECT_TRUE(gui.UnititGui());
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Current(), nullptr);

    ASSERT_TRUE(gui.InitGui());
    Tessel::CControlPanelManager* manager = OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Current();
    ASSERT_NE(manager, nullptr);
    auto* panel =
        qobject_cast<Tessel::CPanelFrame*>(Tessel::CDefaultClientControlPanelAPI::Instance()->GetControlPanelWidget());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetControlPanelManager(), manager);
    QVector<tessel::IAbstractWidget*> entries;
    OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->GetAllAbstractWidgets(entries);
    EXPECT_FALSE(entries.isEmpty());

    ASSERT_TRUE(gui.InitGui());
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Current(), manager);

    EXPECT_TRUE(gui.UnititGui());
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Current(), nullptr);
    EXPECT_EQ(panel->GetControlPanelManager(), nullptr);
    OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->GetAllAbstractWidgets(entries);
    EXPECT_TRUE(entries.isEmpty());
    EXPECT_TRUE(gui.UnititGui());
}

class StartUpTest : public StartObjectsTest
{
protected:
    void SetUp() override
    {
        StartObjectsTest::SetUp();
        System()->InitManager();
    }
    void TearDown() override
    {
        System()->UninitManager();
        StartObjectsTest::TearDown();
    }

    static std::string LoggedIn()
    {
        const CUser* user = System()->GetUserConfig()->GetLoginUser();
        return user != nullptr ? user->GetName() : std::string();
    }

    // Registers "chief" in the registration window.
    static void PushRegistration()
    {
        OxelGUIToolkitSim::PushAction(
            [](QDialog& dialog)
            {
                dialog.findChild<QLineEdit*>("m_pEditUserName")->setText("chief");
                dialog.findChild<QLineEdit*>("pPassword")->setText("Chief#2024");
                dialog.findChild<QLineEdit*>("pVerPassword")->setText("Chief#2024");
                ClickConfirm(dialog);
            });
    }
};

TEST_F(StartUpTest, WithoutUsersTheFirstAdministratorRegistersAndTheFirstLoginStaysKnown)
{
    ASSERT_TRUE(CStartUpObject::IsFirstTimeLogin());
    PushRegistration();
    CStartUpObject startUp(nullptr);
    ASSERT_TRUE(startUp.StartUp(true));
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Dialog), ElementsAre("Register Administrator"));
    EXPECT_EQ(LoggedIn(), "chief");
    EXPECT_EQ(System()->GetUserConfig()->GetLoginUser()->GetRole(), UserRole::SUPER_USER);
    // A user exists now; the process still started without one.
    EXPECT_TRUE(CStartUpObject::IsFirstTimeLogin());
}

TEST_F(StartUpTest, CancelledRegistrationEndsTheStartUp)
{
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    CStartUpObject startUp(nullptr);
    EXPECT_FALSE(startUp.StartUp(true));
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Dialog), ElementsAre("Register Administrator"));
    EXPECT_EQ(LoggedIn(), "");
}

struct LoginCase
{
    const char* name;
    bool autoLogin;
    bool remembered; // the last login is stored, so the automatic login has someone to log in
    std::optional<OxelGUIToolkitSim::Answer> answer;
    bool typesPassword;
    std::vector<std::string> windows;
    bool result;
};

TEST_F(StartUpTest, WithUsersTheLastUserLogsInAutomaticallyOrThroughTheLoginWindow)
{
    // The user has never logged in in the first row.
    const LoginCase cases[] = {
        {"automatic login without a last user", true, false, std::nullopt, false, {}, false},
        {"automatic login", true, true, std::nullopt, false, {}, true},
        {"login window, cancelled", false, true, OxelGUIToolkitSim::Answer::Cancel, false, {"Login"}, false},
        {"login window, logged in", false, true, std::nullopt, true, {"Login"}, true},
    };
    ASSERT_NE(System()->GetUserConfig()->CreateUser("root", Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
    for (const LoginCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        OxelGUIToolkitSim::Reset();
        if (c.remembered)
        {
            ASSERT_TRUE(System()->GetUserConfig()->UserLogin("root", Digest("Root#2024")));
        }
        System()->GetUserConfig()->UserLogout();
        System()->GetSystemConfig()->SetEnableAutoLogin(c.autoLogin);
        if (c.answer)
        {
            OxelGUIToolkitSim::PushAnswer(*c.answer);
        }
        if (c.typesPassword)
        {
            OxelGUIToolkitSim::PushAction(
                [](QDialog& dialog)
                {
                    dialog.findChild<QComboBox*>("pUserComboBox")->setCurrentText("root");
                    dialog.findChild<QLineEdit*>("pPassword")->setText("Root#2024");
                    ClickConfirm(dialog);
                });
        }
        CStartUpObject startUp(nullptr);
        EXPECT_FALSE(CStartUpObject::IsFirstTimeLogin());
        EXPECT_EQ(startUp.StartUp(true), c.result);
        EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::Dialog), c.windows);
        EXPECT_EQ(LoggedIn(), c.result ? "root" : "");
    }
}

TEST_F(StartUpTest, TheSplashStepsAsideForTheWindowAndComesBackAfterASuccess)
{
    QSplashScreen splash;
    splash.show();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    CScopeGuard cursors(
        []
        {
            while (QGuiApplication::overrideCursor() != nullptr)
            {
                QGuiApplication::restoreOverrideCursor();
            }
        });
    bool hiddenDuringRegistration = false;
    bool cursorPoppedDuringRegistration = false;
    OxelGUIToolkitSim::PushAction(
        [&](QDialog&)
        {
            hiddenDuringRegistration = !splash.isVisible();
            cursorPoppedDuringRegistration = QGuiApplication::overrideCursor() == nullptr;
        });
    PushRegistration();
    CStartUpObject startUp(nullptr);
    startUp.SetSplashScreen(&splash);
    ASSERT_TRUE(startUp.StartUp(true));
    EXPECT_TRUE(hiddenDuringRegistration);
    EXPECT_TRUE(cursorPoppedDuringRegistration);
    EXPECT_TRUE(splash.isVisible());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // A refused login hides the splash and leaves it hidden.
    System()->GetSystemConfig()->SetEnableAutoLogin(false);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    CStartUpObject later(nullptr);
    later.SetSplashScreen(&splash);
    ASSERT_TRUE(CStartUpObject::IsFirstTimeLogin());
    EXPECT_FALSE(later.StartUp(true));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(SplashAndCursorTest, WithoutASplashNothingChangesAndTheCursorScopeBalances)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Tessel::CInitAppControlSplashObjct mixin;
    QGuiApplication::setOverrideCursor(QCursor(Qt::IBeamCursor));
    CScopeGuard pop([] { QGuiApplication::restoreOverrideCursor(); });
    mixin.PauseSplash();
    mixin.RestoreSplash();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    {
        Tessel::CInitAppCursor wait{QCursor(Qt::WaitCursor)};
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
}
} // namespace
} // namespace tessel::test
