// The main title on a real 1280x1024 screen: the resolution menu's marks follow the sizes chosen, asked for and
// given by hand, the View menu shows the same size entries, and the strip shows the menu bar, the logo and the
// lock button. With TESSEL_SCREENSHOT_DIR set, the screen is also saved there.

#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"
#include "ui/MainWindow/Title/MainWindowTitle.h"
#include "ui/MainWindow/Title/ResolutionMenu.h"

#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/WidgetSizeFactory.h>

#include <QtCore/QProcess>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
class CSizedWindow : public QWidget, public OxelGUIToolkit::CWidgetSizeFactory
{
};

void SaveScreen(const char* name)
{
    const QByteArray folder = qgetenv("TESSEL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     QString::fromLocal8Bit(folder) + "/" + name});
    }
}

QString Checked(QMenu* menu)
{
    for (QAction* action : menu->actions())
    {
        if (action->isChecked())
        {
            return action->text();
        }
    }
    return QString();
}

QMenu* MenuTitled(QWidget* title, const QString& text)
{
    for (QMenu* menu : title->findChildren<QMenu*>())
    {
        if (menu->title() == text)
        {
            return menu;
        }
    }
    return nullptr;
}

// A frameless window that the main drag frame fills, as the main window's; its title strip.
Tessel::CMainWindowTitle* FillWithDragFrame(QWidget& window)
{
    window.setWindowFlags(Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Tessel::CMainDragFrame(&window));
    return window.findChild<Tessel::CMainWindowTitle*>();
}

TEST(TitleScreenshotTest, TheSizeMarksFollowTheWindowAndTheStripShowsMenusLogoAndLock)
{
    CSizedWindow window;
    Tessel::CMainWindowTitle* title = FillWithDragFrame(window);
    ASSERT_NE(title, nullptr);
    Tessel::CResolutionMenu* sizes = title->GetResolutionMenu();
    window.move(0, 0);
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The View menu's first entries are the resolution menu's own actions.
    QMenu* view = MenuTitled(title, "&View");
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->actions().size(), 5);
    EXPECT_EQ(view->actions().mid(0, 5), sizes->actions());
    QStringList texts;
    for (QAction* action : sizes->actions())
    {
        texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"1024*768", "1280*1024", "1440*900", "1680*1050", "Maximize"}));

    struct SizeCase
    {
        QSize asked;
        QSize given;
        QString mark;
    };
    // Sizes larger than the 1280x1024 screen are fitted to it; the mark follows the size the window has.
    for (const SizeCase& row :
         {SizeCase{{1024, 768}, {1024, 768}, "1024*768"}, SizeCase{{1280, 1024}, {1280, 1024}, "1280*1024"},
          SizeCase{{1440, 900}, {1280, 900}, "1440*900"}, SizeCase{{1680, 1050}, {1280, 1024}, "1280*1024"}})
    {
        emit title->SignalShowSize(row.asked.width(), row.asked.height());
        EXPECT_TRUE(WaitFor([&] { return window.size() == row.given; })) << row.mark.toStdString();
        EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(window.frameGeometry())) << row.mark.toStdString();
        // The marks follow a size change by a queued update.
        EXPECT_TRUE(WaitFor(
            [&]
            {
                QCoreApplication::sendPostedEvents();
                return Checked(sizes) == row.mark;
            }))
            << Checked(sizes).toStdString();
        EXPECT_FALSE(window.IsFullScreen());
    }

    emit title->SignalShowSize(-1, -1);
    EXPECT_TRUE(window.IsFullScreen());
    EXPECT_EQ(Checked(sizes), "Maximize");
    EXPECT_TRUE(WaitFor([&] { return title->findChild<QToolButton*>("m_pNormalSizeBtn") != nullptr; }));

    // A size chosen in full screen leaves it first.
    sizes->actions().at(1)->trigger();
    EXPECT_FALSE(window.IsFullScreen());
    EXPECT_TRUE(WaitFor([&] { return window.size() == QSize(1280, 1024); }));
    EXPECT_EQ(Checked(sizes), "1280*1024");
    EXPECT_TRUE(WaitFor([&] { return title->findChild<QToolButton*>("m_pFullSizeBtn") != nullptr; }));

    // Any other size keeps the mark; a hand-made known size moves it.
    emit title->SignalShowSize(800, 600);
    EXPECT_TRUE(WaitFor([&] { return window.size() == QSize(800, 600); }));
    // The marks follow a size change by a queued update: let it run before looking.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_EQ(Checked(sizes), "1280*1024");
    window.resize(1440, 900);
    EXPECT_TRUE(WaitFor([&] { return Checked(sizes) == "1440*900"; }));

    window.resize(1024, 768);
    window.move(0, 0);
    ASSERT_TRUE(WaitFor([&] { return Checked(sizes) == "1024*768"; }));
    QApplication::processEvents();
    SaveScreen("title.png");
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // The menu bar's five titles stand at the left of the strip as dark text.
    const QRect menus(OnScreen(title).topLeft(), QSize(240, 30));
    auto dark = [](QColor c) { return c.lightness() < 80; };
    EXPECT_GT(CountPixels(screen, menus, dark), 150);
    // The logo placeholder is a dark plate with red letters, centred in the strip.
    const QRect logo(OnScreen(title).center().x() - 150, OnScreen(title).top(), 300, 30);
    EXPECT_GT(CountPixels(screen, logo, [](QColor c) { return c.red() > 180 && c.green() < 110; }), 20);
    // The lock button at the right end.
    auto* lock = title->findChild<QToolButton*>("m_pLockBtn");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isVisible());
    EXPECT_GT(lock->mapTo(title, QPoint(0, 0)).x(), title->width() - 80);

    // At the first login the Help menu opens from the bar with the guide tip at its corner.
    QMenu* help = MenuTitled(title, "&Help");
    ASSERT_NE(help, nullptr);
    QMetaObject::invokeMethod(help, "OnTimeOutOpenGuide");
    auto* bar = qobject_cast<QMenuBar*>(help->menuAction()->associatedWidgets().value(0));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->activeAction(), help->menuAction());
    auto* tip = window.findChild<QWidget*>("m_pGuideTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(WaitFor([&] { return tip->isVisible() && help->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tip->window()));
    QApplication::processEvents();
    SaveScreen("title_guide_tip.png");
    tip->hide();
    help->hide();
}

// A restored window has the size it was saved with, fitted to the screen: the mark goes to the size that fits to
// it.
TEST(TitleScreenshotTest, TheMarkFollowsASizeThatWasFittedToTheScreen)
{
    CSizedWindow window;
    Tessel::CMainWindowTitle* title = FillWithDragFrame(window);
    ASSERT_NE(title, nullptr);
    Tessel::CResolutionMenu* sizes = title->GetResolutionMenu();
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 1024));
    window.move(0, 0);
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::sendPostedEvents();
            return Checked(sizes) == "1440*900";
        }))
        << Checked(sizes).toStdString();

    // 1680*1050 fits to 1280x1024, which is a size of its own: that size is marked.
    window.resize(1280, 1024);
    EXPECT_TRUE(WaitFor([&] { return Checked(sizes) == "1280*1024"; })) << Checked(sizes).toStdString();
}
} // namespace
} // namespace tessel::test
