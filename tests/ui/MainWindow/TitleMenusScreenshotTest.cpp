// The title's System and Tools menus opened from a menu bar, and the resources overview and the other-client login,
// as real windows on an X server: each stands where it was opened and shows its entries and rows; the config import's
// question and its word of the restart as the operator answers them. Screenshots are checked by their pixels; with
// TESSEL_SCREENSHOT_DIR set, the screen is also saved there.

#include "ui/MainWindow/AutoBackupDlg.h"
#include "ui/MainWindow/OtherClientUserLoginWidget.h"
#include "ui/MainWindow/ResourceManagementStatusDialog.h"
#include "ui/MainWindow/Title/FileMenu.h"
#include "ui/MainWindow/Title/SystemMenu.h"
#include "ui/MainWindow/Title/ToolMenu.h"

#include "controller/DBOperation/DBExportImpl.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeQueltManager.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Vistrel/DBExportOperation.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
void SaveScreen(const char* name)
{
    const QByteArray folder = qgetenv("TESSEL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     QString::fromLocal8Bit(folder) + "/" + name});
    }
}

QImage GrabScreen()
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Pixels clearly darker than the background: text, icons and lines.
int InkIn(const QImage& screen, const QRect& rect, QColor background)
{
    return CountPixels(screen, rect,
                       [background](QColor c) { return std::abs(c.lightness() - background.lightness()) > 60; });
}

TEST(TitleMenusScreenshotTest, MenusAndDialogsShowTheirEntriesWhereTheyWereOpened)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    CFakeNorvDeviceManager devices("norv");
    devices.SetDeviceCounts({{0, 3, 64}, {1, 1, 0}});
    CFakeQueltManager cloud("quelt");
    cloud.SetMaxDeviceCount(30);
    facade->InitAlarmListener(&devices, nullptr, nullptr, &cloud, nullptr, nullptr);
    const CScopeGuard undo(
        [facade]
        {
            facade->UninitAlarmListener();
            delete facade;
        });

    QMainWindow window;
    window.setGeometry(100, 100, 900, 600);
    auto* system = new Tessel::CSystemMenu(new QAction(QObject::tr("Lock"), &window), &window);
    auto* tools = new Tessel::CToolMenu(&window);
    window.menuBar()->addMenu(system);
    window.menuBar()->addMenu(tools);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The System menu drops below its entry of the bar and shows its five rows, the separator included.
    const QRect entry = window.menuBar()->actionGeometry(system->menuAction());
    system->popup(window.menuBar()->mapToGlobal(entry.bottomLeft()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(system));
    ASSERT_TRUE(WaitFor([system] { return system->isVisible() && system->height() > 60; }));
    EXPECT_LE(std::abs(system->geometry().top() - window.menuBar()->mapToGlobal(entry.bottomLeft()).y()), 2);
    QImage screen = GrabScreen();
    SaveScreen("system-menu.png");
    const QColor menuBackground = screen.pixelColor(OnScreen(system).topLeft() + QPoint(system->width() - 3, 3));
    for (QAction* action : system->actions())
    {
        if (!action->isSeparator())
        {
            const QRect row = system->actionGeometry(action).translated(OnScreen(system).topLeft());
            EXPECT_GT(InkIn(screen, row, menuBackground), 20) << action->text().toStdString();
        }
    }
    system->hide();

    // The resources overview: its fixed size, centred on nothing but placed where shown, with six painted rows.
    Tessel::CResourceManagementStatusDialog overview(&window);
    overview.InitResourceStatusTable();
    overview.move(200, 150);
    overview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overview));
    EXPECT_EQ(overview.size(), QSize(790, 660));
    auto* table = overview.findChild<OxelGUIToolkit::CTableView*>("mResourceTable");
    ASSERT_EQ(table->model()->rowCount(), 6);
    screen = GrabScreen();
    SaveScreen("resources-overview.png");
    const QRect viewport = OnScreen(table->viewport());
    const QColor tableBackground = screen.pixelColor(viewport.bottomRight() - QPoint(5, 5));
    for (int row = 0; row < 6; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            const QRect cell = table->visualRect(table->model()->index(row, column)).translated(viewport.topLeft());
            EXPECT_TRUE(viewport.contains(cell)) << row << "," << column;
            EXPECT_GT(InkIn(screen, cell, tableBackground), 5) << row << "," << column;
        }
    }
    // Below the six rows the table is empty.
    const QRect last = table->visualRect(table->model()->index(5, 0)).translated(viewport.topLeft());
    EXPECT_EQ(InkIn(screen, QRect(viewport.left(), last.bottom() + 4, viewport.width(), 100), tableBackground), 0);
    overview.hide();

    // The other-client login: both edits and the confirm button inside its 365x200.
    tessel::COtherClientUserLoginWidget login(&window);
    login.move(300, 200);
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    SaveScreen("other-client-login.png");
    const QRect inside = OnScreen(&login);
    for (const char* name : {"m_pLineEditUserName", "m_pLineEditPassword"})
    {
        const QWidget* edit = login.findChild<QWidget*>(name);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isVisible()) << name;
        EXPECT_TRUE(inside.contains(OnScreen(edit))) << name;
        EXPECT_GE(edit->width(), 200) << name;
    }
    EXPECT_TRUE(inside.contains(OnScreen(login.GetConfirmBtn())));
    EXPECT_TRUE(login.GetConfirmBtn()->isVisible());
    // "Start Synchronize" is not cut, and both buttons are as wide.
    EXPECT_GE(login.GetConfirmBtn()->width(), login.GetConfirmBtn()->sizeHint().width());
    EXPECT_EQ(login.GetConfirmBtn()->width(), login.GetCancelBtn()->width());
}

class ImportScreenshotTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        OxelGUIToolkitSim::Reset();
    }
    void TearDown() override
    {
        Tessel::CSystemMenu::SetFileDialogHook({});
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkit::SetTargetPath(QString());
        CAppFolderTest::TearDown();
    }
};

// What a message of the toolkit showed when it came up.
struct ShownMessage
{
    bool modal = false;
    bool textWhole = false; // its text label inside it, tall enough for every line
    int ink = 0;            // dark pixels over the text label
};

// The operator answers the import's question and then reads the word of the restart, which waits for its OK.
TEST_F(ImportScreenshotTest, TheImportAsksFirstAndItsRestartWordStaysUntilConfirmed)
{
    CFakeUserConfig users(2, "operator", UserRole::OPERATOR);
    users.m_rights = {404};
    CUsersSystemManager system(&users);
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    facade->InitController(&system, nullptr, nullptr, nullptr);
    const CScopeGuard undo(
        [facade]
        {
            facade->UninitController();
            delete facade;
        });
    WriteFile("Setup.xml", "<Setup Exported=\"1\"/>");
    const QString target = QString::fromStdString(AppFolder() + "out/saved.zip");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(AppFolder() + "out")));
    {
        Vistrel::CDBExportOperation exporter(new tessel::CDBExportImpl());
        exporter.SetExportedFile(target);
        ASSERT_EQ(exporter.Exec(), 0);
    }
    Tessel::CSystemMenu::SetFileDialogHook([target](bool, const QString&, const QString&) { return target; });

    QMainWindow window;
    window.setGeometry(100, 100, 900, 600);
    auto* menu = new Tessel::CSystemMenu(nullptr, &window);
    window.menuBar()->addMenu(menu);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Each message is looked at once it is on screen, then confirmed as the operator would.
    std::vector<ShownMessage> shown;
    QTimer operatorHand;
    operatorHand.setInterval(50);
    QObject::connect(&operatorHand, &QTimer::timeout,
                     [&shown]
                     {
                         auto* dialog = qobject_cast<OxelGUIToolkit::CWarningDlg*>(QApplication::activeModalWidget());
                         if (dialog == nullptr || dialog->property("seen").toBool() || shown.size() == 4)
                         {
                             return;
                         }
                         dialog->setProperty("seen", true);
                         ShownMessage message;
                         if (QTest::qWaitForWindowExposed(dialog))
                         {
                             const auto* label = dialog->findChild<QLabel*>("TextLabel");
                             const QRect text = OnScreen(label);
                             message.modal = dialog->isModal();
                             message.textWhole = OnScreen(dialog).contains(text) &&
                                                 label->heightForWidth(label->width()) <= label->height();
                             const QImage screen = GrabScreen();
                             SaveScreen(shown.empty() ? "import-question.png" : "import-restart.png");
                             message.ink = InkIn(screen, text, screen.pixelColor(text.topRight() + QPoint(-1, 1)));
                         }
                         shown.push_back(message);
                         QMetaObject::invokeMethod(dialog->GetConfirmBtn(), "click", Qt::QueuedConnection);
                     });
    operatorHand.start();
    menu->OnImportConfigFile();
    operatorHand.stop();

    std::vector<std::pair<OxelGUIToolkitSim::Kind, QString>> kinds;
    for (const OxelGUIToolkitSim::Shown& item : OxelGUIToolkitSim::ShownItems())
    {
        if (item.kind == OxelGUIToolkitSim::Kind::Question || item.kind == OxelGUIToolkitSim::Kind::Message)
        {
            kinds.emplace_back(item.kind, item.text.left(40));
        }
    }
    ASSERT_EQ(kinds.size(), 2U);
    EXPECT_EQ(kinds[0], std::make_pair(OxelGUIToolkitSim::Kind::Question,
                                       QStringLiteral("The import replaces this client's user a")));
    EXPECT_EQ(kinds[1], std::make_pair(OxelGUIToolkitSim::Kind::Message,
                                       QStringLiteral("Import databases successful. Please rest")));
    ASSERT_EQ(shown.size(), 2U);
    for (const ShownMessage& message : shown)
    {
        EXPECT_TRUE(message.modal);
        EXPECT_TRUE(message.textWhole);
        EXPECT_GT(message.ink, 200);
    }
    EXPECT_EQ(ReadFile("maintain/Setup.xml"), "<Setup Exported=\"1\"/>");
}
// The windows a menu entry opens with the menu as parent, under a window manager: the config export's and import's
// file dialogs and the exported-log viewer each stand over the window the menu came from, not at the screen's
// corner where the closed menu would put them.
TEST_F(ImportScreenshotTest, TheMenusFileDialogsAndTheLogViewerStandOverTheWindowTheMenuCameFrom)
{
    CFakeUserConfig users(2, "operator", UserRole::OPERATOR);
    users.m_rights = {404, 405};
    CUsersSystemManager system(&users);
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    facade->InitController(&system, nullptr, nullptr, nullptr);
    const CScopeGuard undo(
        [facade]
        {
            facade->UninitController();
            delete facade;
        });

    QMainWindow window;
    window.setGeometry(420, 330, 760, 560);
    auto* menu = new Tessel::CSystemMenu(nullptr, &window);
    auto* files = new Tessel::CFileMenu(&window);
    window.menuBar()->addMenu(menu);
    window.menuBar()->addMenu(files);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint middle = window.frameGeometry().center();

    // Each menu drops below its entry first, as the operator opens it, and has closed when its entry acts.
    const auto openAndClose = [&window](QMenu* opened)
    {
        const QRect entry = window.menuBar()->actionGeometry(opened->menuAction());
        opened->popup(window.menuBar()->mapToGlobal(entry.bottomLeft()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
        opened->hide();
    };

    // The file dialog is looked at once the window manager has placed it, then cancelled.
    QRect dialogFrame;
    QString dialogTitle;
    QTimer operatorHand;
    operatorHand.setInterval(50);
    QObject::connect(&operatorHand, &QTimer::timeout,
                     [&]
                     {
                         auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                         if (dialog == nullptr || dialog->property("seen").toBool())
                         {
                             return;
                         }
                         dialog->setProperty("seen", true);
                         if (QTest::qWaitForWindowExposed(dialog))
                         {
                             // The window manager's frame is round it once it has placed it.
                             WaitFor([dialog] { return dialog->frameGeometry() != dialog->geometry(); },
                                     std::chrono::seconds(5));
                             dialogFrame = dialog->frameGeometry();
                             dialogTitle = dialog->windowTitle();
                             SaveScreen("menu-file-dialog.png");
                         }
                         QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                     });
    operatorHand.start();
    const CScopeGuard stopHand([&operatorHand] { operatorHand.stop(); });

    struct Entry
    {
        const char* title;
        void (Tessel::CSystemMenu::*slot)();
    };
    for (const Entry& entry : {Entry{"Export Database File", &Tessel::CSystemMenu::OnExportConfigFile},
                               Entry{"Please Select A Database File", &Tessel::CSystemMenu::OnImportConfigFile}})
    {
        dialogFrame = QRect();
        openAndClose(menu);
        ASSERT_FALSE(HasFatalFailure());
        (menu->*entry.slot)();
        EXPECT_EQ(dialogTitle, QString::fromLatin1(entry.title));
        ASSERT_FALSE(dialogFrame.isNull()) << entry.title;
        EXPECT_LE((dialogFrame.center() - middle).manhattanLength(), 40)
            << entry.title << " at " << dialogFrame.x() << "," << dialogFrame.y() << " " << dialogFrame.width() << "x"
            << dialogFrame.height();
        EXPECT_TRUE(window.frameGeometry().intersects(dialogFrame)) << entry.title;
    }
    operatorHand.stop();

    // The viewer of exported logs opens without blocking; it stands over the window too.
    openAndClose(files);
    ASSERT_FALSE(HasFatalFailure());
    QAction* openLog = nullptr;
    for (QAction* action : files->actions())
    {
        if (action->text() == QStringLiteral("Open Log File"))
        {
            openLog = action;
        }
    }
    ASSERT_NE(openLog, nullptr);
    openLog->trigger();
    QWidget* viewer = nullptr;
    ASSERT_TRUE(WaitFor(
        [&viewer]
        {
            for (QWidget* shown : QApplication::topLevelWidgets())
            {
                if (shown->inherits("Tessel::LoadLogFile") && shown->isVisible())
                {
                    viewer = shown;
                }
            }
            return viewer != nullptr && QTest::qWaitForWindowExposed(viewer);
        }));
    const CScopeGuard closeViewer([viewer] { viewer->close(); });
    SaveScreen("log-file-viewer.png");
    EXPECT_LE((viewer->frameGeometry().center() - middle).manhattanLength(), 40)
        << "at " << viewer->frameGeometry().x() << "," << viewer->frameGeometry().y();
}

// The backup service's path warning comes while the System menu is closed, maybe never opened: the settings it
// leads to stand over the main window, not where the closed menu lies.
TEST_F(ImportScreenshotTest, TheBackupSettingsAfterThePathWarningStandOverTheWindow)
{
    QMainWindow window;
    window.setGeometry(420, 330, 760, 560);
    auto* menu = new Tessel::CSystemMenu(nullptr, &window);
    window.menuBar()->addMenu(menu);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint middle = window.frameGeometry().center();

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    menu->OnAutoBackupPathInvalid(QStringLiteral("Invalid auto backup path.Please reset."));
    auto* settings = menu->findChild<Tessel::CAutoBackupDlg*>();
    ASSERT_NE(settings, nullptr);
    const CScopeGuard closeSettings([settings] { settings->hide(); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    SaveScreen("backup-settings.png");
    EXPECT_LE((settings->frameGeometry().center() - middle).manhattanLength(), 40)
        << "at " << settings->frameGeometry().x() << "," << settings->frameGeometry().y();
}
} // namespace
} // namespace tessel::test
