/*
 * Builds the fixture that the system options tests share: a client set up in a test folder, a way
 * to open the dialog, and helpers that drive it and read back what happened. SetUp brings up the
 * system manager and the client controller before a test opens a dialog, and TearDown takes them
 * down in the opposite order. Clicks go through Qt's test mouse events to widgets found by object
 * name. Results are read from the simulators and the journal, which keep their records until the
 * next reset.
 */
#include "tests/ui/SystemOption/SystemOptionTest.h"
#include "ui_SystemOptionWidget.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/MainWindow/Title/SyncTimeMgr.h"
#include "ui/SystemOption/BaseSysOpt.h"
#include <PluginAPI/Local/OperationLogStruct.h>

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

// The access-control plug-in stub reports its calls here; nothing listens.
extern "C" __attribute__((visibility("default"))) void FakeAppUiRecord(const char*, const char*) {}

namespace tessel::test
{
void SetUpSystemOptionForm(Ui::CSysOptWidget& form, QWidget* host)
{
    form.setupUi(host);
}

void CSystemOptionTest::SetUp()
{
    CSystemTableTest::SetUp();
    OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
    Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
    m_pController = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    m_pController->InitController(&m_system, nullptr, nullptr, nullptr);
    // The ports this client listens on: never looked up, so the machine's own use of them does not matter.
    Config()->SetRuntimeObrinCMSPort(Config()->GetObrinCMSPort());
    Config()->SetRuntimeObrinAMSPort(Config()->GetObrinAMSPort());
    Config()->SetRuntimeNginxPort(Config()->GetRemoteConfigurationNginxPort());
    // Cleared last, so that anything the start-up above recorded does not show up in NoticeTexts,
    // ToolTips or LocalParamLogs.
    OxelGUIToolkitSim::Reset();
    VistrelSim::Reset();
    DaxoUtilsSim::Reset();
    Journal::Clear();
}

void CSystemOptionTest::TearDown()
{
    OxelGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance()->StopSyncTime();
    OxelGUIToolkitSim::Reset();
    VistrelSim::Reset();
    DaxoUtilsSim::Reset();
    // Unloads the plug-ins while the controller and the system manager still exist; it does
    // nothing if the test loaded none.
    LoadAccessControllerPlugin(false);
    m_pController->UninitController();
    delete m_pController;
    Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
    OxelGUIToolkit::SetTargetPath(QString());
    CSystemTableTest::TearDown();
}

std::unique_ptr<CSystemOptionWidget> CSystemOptionTest::Open(SystemOptionType::Type type)
{
    auto dialog = std::make_unique<CSystemOptionWidget>(nullptr, type);
    dialog->show();
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value: if the window
    // is never exposed, the test is marked failed but still gets its dialog.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return dialog;
}

QListWidget* CSystemOptionTest::List(const QWidget& dialog)
{
    return Find<QListWidget>(dialog, "m_pListWidget");
}

QStackedWidget* CSystemOptionTest::Stack(const QWidget& dialog)
{
    return Find<QStackedWidget>(dialog, "m_pStackedWidget");
}

void CSystemOptionTest::ClickRow(QWidget& dialog, int row)
{
    QListWidget* list = List(dialog);
    // A row at or past the count has no item to aim at, so the click lands 4 pixels above the
    // viewport's bottom edge. With 6 rows, row 5 hits the last item and row 6 goes there.
    const QPoint point = row < list->count() ? list->visualItemRect(list->item(row)).center()
                                             : QPoint(list->viewport()->width() / 2, list->viewport()->height() - 4);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

void CSystemOptionTest::ClickButton(const QWidget& dialog, const char* name)
{
    QTest::mouseClick(Find<QPushButton>(dialog, name), Qt::LeftButton);
}

QStringList CSystemOptionTest::Rows(const QWidget& dialog)
{
    QStringList rows;
    const QListWidget* list = List(dialog);
    for (int row = 0; row < list->count(); ++row)
    {
        rows << list->item(row)->text();
        // Reading the rows also checks that each tool tip repeats its row's text.
        EXPECT_EQ(list->item(row)->toolTip(), list->item(row)->text());
    }
    return rows;
}

CSystemConfig* CSystemOptionTest::Config()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
}

CEmailConfig* CSystemOptionTest::Email()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetEmailConfig();
}

std::vector<QString> CSystemOptionTest::NoticeTexts()
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        // Other kinds of notice are left out, so a test that compares the whole list sees these
        // two kinds only, in the order they were recorded.
        if (notice.kind == VistrelSim::NoticeKind::Notice || notice.kind == VistrelSim::NoticeKind::NoticeAndEvent)
        {
            texts.push_back(notice.text);
        }
    }
    return texts;
}

std::vector<QString> CSystemOptionTest::ToolTips()
{
    std::vector<QString> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

int CSystemOptionTest::LocalParamLogs()
{
    int count = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // The whole && is the condition of the ?:, so an entry adds 1 only when both its name and
        // its exact argument text match, and 0 otherwise.
        count += entry.name == "WriteLog" && entry.args == "1800, -1" ? 1 : 0;
    }
    return count;
}

int CSystemOptionTest::LogInRecorder(const char* address, unsigned short port)
{
    DaxoSim::Device recorder;
    recorder.address = address;
    recorder.port = port;
    recorder.userName = "admin";
    recorder.password = "recorder-secret";
    // The device has to be known to the simulator before the login below, which repeats the same
    // address, port and credentials. The result is the login handle, which callers check for being
    // negative.
    DaxoSim::AddDevice(recorder);
    tagDAXO_DEVICEINFO_V30 info{};
    return DAXO_Login_V30(address, port, "admin", "recorder-secret", &info);
}

void CSystemOptionTest::SetKeyboardSwitch(bool on)
{
    ASSERT_TRUE(OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
        Vistrel::CClientConfigManager::NetAndJoystickCheck, on ? "true" : "false", false));
}

void CSystemOptionTest::ReplacePage(CSystemOptionWidget& dialog, int row,
                                    const std::function<Tessel::CBaseSysOpt*(Ui::CSysOptWidget&)>& make)
{
    // The cast turns a negative row into a huge number, so this one check refuses both ends of the
    // range.
    ASSERT_LT(static_cast<std::size_t>(row), dialog.m_pages.size());
    // A reference to the dialog's own entry, so the new page takes the old one's place in the
    // list.
    Tessel::CBaseSysOpt*& slot = dialog.m_pages[static_cast<std::size_t>(row)];
    // The dialog holds a second pointer to this page, which would dangle after the delete.
    ASSERT_NE(slot, dialog.m_pAlarmSoundPage);
    delete slot;
    slot = make(*dialog.m_ui);
}

void CSystemOptionTest::LoadAccessControllerPlugin(bool loaded)
{
    CPluginManager* plugins = Tamber::CSingleton<CPluginManager>::Instance();
    // A second load starts afresh: the plug-ins already running are shut down first.
    if (m_bPlugins)
    {
        plugins->Uninit();
        m_bPlugins = false;
    }
    if (!loaded)
    {
        return;
    }
    const char file[] = "SysOptAccessControllerPlugin.so";
    // QFile::copy does not overwrite, so a file left by an earlier load would make it fail.
    QFile::remove(QString::fromStdString(PathOf(file)));
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + "/plugins/" + file, QString::fromStdString(PathOf(file))));
    WriteFile("Plugin.xml",
              std::string("<?xml version=\"1.0\"?>\n<PluginList>\n<Plugin id=\"1\" type=\"application\">") + file +
                  "</Plugin>\n</PluginList>\n");
    plugins->Init();
    // Set before the check below, so that TearDown still shuts the plug-ins down when the lookup
    // fails.
    m_bPlugins = true;
    ASSERT_NE(plugins->FindAppPlugin("AccessControllerPlugin"), nullptr);
}
} // namespace tessel::test
