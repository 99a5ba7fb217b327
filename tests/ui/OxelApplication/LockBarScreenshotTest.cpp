// The full-screen lock bar over a full-screen main view as a real window on an X server: the pointer at the
// top edge brings it down across the screen, its lock button locks the client (lock cursor, "UnLock" alone),
// a click in the locked view is taken and brings it back, and Escape hides it once unlocked. Screenshots
// are checked by their pixels; with TESSEL_SCREENSHOT_DIR set, the screen is also saved there.

#include "ui/MainWindow/Lock/FullScreenLockWidget.h"
#include "ui/OxelApplication/InputLockFilter.h"
#include "ui/OxelApplication/OxelApplicationManager.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/FullScreenWidget.h>
#include <OxelGUIToolkit/ToolPushButton.h>

#include <QtCore/QLibrary>
#include <QtCore/QProcess>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
Tessel::COxelApplicationManager* Manager()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::COxelApplicationManager>::Instance();
}

// The application's forwarding, as its eventFilter does it.
class CForwarder : public QObject
{
public:
    explicit CForwarder(Tessel::CInputLockFilter& filter) : m_filter(filter) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return m_filter.EventFilter(watched, event); }

private:
    Tessel::CInputLockFilter& m_filter;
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

bool IsBarGrey(QColor c)
{
    return c.red() < 70 && c.green() < 70 && c.blue() < 70;
}

bool IsViewBlue(QColor c)
{
    return c.blue() > 90 && c.red() < 60 && c.green() < 80;
}

bool IsWhite(QColor c)
{
    return c.lightness() > 200;
}

TEST(LockBarScreenshotTest, TopEdgeBringsTheBarAndItLocks)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->depth(), 24);
    QLibrary skin(QCoreApplication::applicationDirPath() + "/../bin/plugins/skins/libGreyRedSkin.so");
    ASSERT_TRUE(skin.load()) << skin.errorString().toStdString();
    CScopeGuard unlock(
        []
        {
            if (Manager()->GetLockState() == Tessel::SoftWare::Locked)
            {
                Manager()->SetLockState(Tessel::SoftWare::UnLocked);
            }
        });

    OxelGUIToolkit::CFullScreenWidget view;
    view.setObjectName(QStringLiteral("_tarvik_MainView_Lock"));
    // A video view follows the pointer; Qt hands plain moves only to widgets that track it.
    view.setMouseTracking(true);
    view.setAutoFillBackground(true);
    QPalette palette = view.palette();
    palette.setColor(QPalette::Window, QColor(20, 40, 120));
    view.setPalette(palette);
    auto* layout = new QVBoxLayout(&view);
    layout->addWidget(new QLabel(QStringLiteral("Live view"), &view), 0, Qt::AlignCenter);
    // No window manager here to give a full-screen window the screen.
    view.setGeometry(screen->geometry());
    view.EnterFullScreen();
    ASSERT_TRUE(WaitFor([&view] { return view.windowHandle() != nullptr && view.windowHandle()->isExposed(); },
                        std::chrono::seconds(20)));

    Tessel::CInputLockFilter filter;
    filter.InitFullScreenLockWidget(qApp);
    CForwarder forwarder(filter);
    qApp->installEventFilter(&forwarder);
    CScopeGuard uninstall([&forwarder] { qApp->removeEventFilter(&forwarder); });
    Tessel::CFullScreenLockWidget* pBar = filter.GetFullScreenLockWidget();
    ASSERT_NE(pBar, nullptr);
    EXPECT_FALSE(pBar->isVisible());
    EXPECT_FALSE(pBar->styleSheet().isEmpty()) << "no Tessel.qss in the skin";

    // The pointer comes to the top edge of the screen; the real one rests there too, so that the bar's
    // hide timer finds it over the bar.
    QCursor::setPos(640, 20);
    QTest::mouseMove(view.windowHandle(), QPoint(640, 400));
    QTest::mouseMove(view.windowHandle(), QPoint(640, 3));
    ASSERT_TRUE(
        WaitFor([pBar] { return pBar->isVisible() && pBar->windowHandle()->isExposed(); }, std::chrono::seconds(20)));
    EXPECT_EQ(pBar->geometry(), QRect(0, 0, 1280, 45));
    QImage shot;
    const QRect barRect(0, 0, 1280, 45);
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QApplication::processEvents();
            shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            return CountPixels(shot, barRect, IsBarGrey) > 1280 * 20;
        },
        std::chrono::seconds(20)))
        << "the bar is not drawn across the top";
    SaveScreen("h32c_1.png");
    EXPECT_GT(CountPixels(shot, QRect(0, 60, 1280, 200), IsViewBlue), 1280 * 150) << "the view is not under the bar";
    const QRect lockRect = OnScreen(pBar->GetLockButton());
    const QRect exitRect = OnScreen(pBar->GetExitButton());
    EXPECT_TRUE(barRect.contains(lockRect));
    EXPECT_TRUE(barRect.contains(exitRect));
    EXPECT_GT(CountPixels(shot, lockRect, IsWhite), 20) << "no text on the lock button";
    EXPECT_GT(CountPixels(shot, exitRect, IsWhite), 40) << "no text on the exit button";
    // Centred across the screen.
    EXPECT_LE(std::abs((lockRect.left() + exitRect.right()) / 2 - 640), 2);

    // Lock: the lock cursor, and only "UnLock" on the bar.
    QTest::mouseClick(pBar->GetLockButton(), Qt::LeftButton);
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(pBar->GetLockButton()->text(), "UnLock");
    EXPECT_FALSE(pBar->GetExitButton()->isVisible());
    // The lock button alone, centred; nothing drawn where the exit button was beside it.
    QRect unlockRect;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QApplication::processEvents();
            unlockRect = OnScreen(pBar->GetLockButton());
            shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            const QRect besides(unlockRect.right() + 4, 0, exitRect.right() - unlockRect.right(), 45);
            return std::abs(unlockRect.center().x() - 640) <= 2 && CountPixels(shot, besides, IsWhite) < 5 &&
                   CountPixels(shot, unlockRect, IsWhite) > 20;
        },
        std::chrono::seconds(20)))
        << "the locked bar does not show UnLock alone";
    SaveScreen("h32c_2.png");
    ASSERT_TRUE(pBar->isVisible());
    EXPECT_GT(CountPixels(shot, barRect, IsBarGrey), 1280 * 20);

    // Locked: a click in the view is taken and brings the hidden bar back.
    pBar->hide();
    bool bViewClicked = false;
    class CClickSpy : public QObject
    {
    public:
        explicit CClickSpy(bool& clicked) : m_clicked(clicked) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            m_clicked = m_clicked || event->type() == QEvent::MouseButtonPress;
            return false;
        }

    private:
        bool& m_clicked;
    } spy(bViewClicked);
    view.installEventFilter(&spy);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(640, 500));
    ASSERT_TRUE(WaitFor([pBar] { return pBar->isVisible(); }, std::chrono::seconds(20)));
    EXPECT_FALSE(bViewClicked) << "the locked view got the click";
    view.removeEventFilter(&spy);

    // Unlocked: Escape in the view hides the bar, and the view still gets the key.
    pBar->SetLockState(Tessel::SoftWare::UnLocked);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    view.activateWindow();
    QTest::keyClick(&view, Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([pBar] { return !pBar->isVisible(); }, std::chrono::seconds(20)));
}
} // namespace
} // namespace tessel::test
