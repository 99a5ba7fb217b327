// Instant playback in a real window on an X server: a host window with a display frame that holds an instant
// playback controller and a playback menu plays a camera of the simulated recorder. The frame shows the recorded
// test pattern with the channel's name and the recorded time running on, and the frame's menu pops up with its
// entries following the play state. With TESSEL_SCREENSHOT_PREFIX set, the screens are also saved as
// <prefix>N.png for a person to look at.

#include "tests/playwindow/controller/Playback/PlaybackWorld.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/InstantPlaybackController.h"
#include "playwindow/ui/BasePlayDisplayWnd.h"
#include "playwindow/ui/PlaybackMenuManager.h"

#include <Medrion/SimStream.h>

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

namespace
{
using namespace tessel::test;
using OxelPlayWindow::CBasePlayDisplayWnd;
using OxelPlayWindow::CInstantPlaybackController;
using OxelPlayWindow::CPlaybackMenuManager;
using OxelPlayWindow::PlaybackMenuParam;
using Type = PlaybackMenuParam::PlaybackActionType;

const QColor kHost(16, 24, 32);
const QSize kPicture(640, 400);
const QString kChannelName = QStringLiteral("Channel 1");

bool Near(const QColor& left, const QColor& right, int tolerance = 40)
{
    return std::abs(left.red() - right.red()) <= tolerance && std::abs(left.green() - right.green()) <= tolerance &&
           std::abs(left.blue() - right.blue()) <= tolerance;
}

QImage Screen(const QRect& area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void SaveScreen(int number)
{
    const char* prefix = std::getenv("TESSEL_SCREENSHOT_PREFIX");
    if (prefix != nullptr && *prefix != '\0')
    {
        Screen(QGuiApplication::primaryScreen()->geometry())
            .save(QString::fromLocal8Bit(prefix) + QString::number(number) + QStringLiteral(".png"));
    }
}

// The share of the pixels in `area` of the picture where the pattern drawn for `shown` differs from the one drawn
// for `other` that the frame shows as drawn for `shown`. Only the texts differ between the two drawings.
double Match(const QImage& frame, const MedrionSim::Picture& shown, const MedrionSim::Picture& other, const QRect& area)
{
    const QImage expected = MedrionSim::RenderPicture(frame.width(), frame.height(), shown);
    const QImage unlike = MedrionSim::RenderPicture(frame.width(), frame.height(), other);
    int differing = 0;
    int matching = 0;
    const QRect inside = area.intersected(frame.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
    {
        for (int x = inside.left(); x <= inside.right(); ++x)
        {
            const QColor colour = expected.pixelColor(x, y);
            if (!Near(colour, unlike.pixelColor(x, y)))
            {
                ++differing;
                matching += Near(colour, frame.pixelColor(x, y)) ? 1 : 0;
            }
        }
    }
    return differing > 0 ? static_cast<double>(matching) / differing : 0.0;
}

// The name at the top left, whatever the time.
double NameMatch(const QImage& frame, const QString& name, long time)
{
    MedrionSim::Picture named;
    named.channelName = name;
    named.time = QDateTime::fromSecsSinceEpoch(time);
    MedrionSim::Picture bare = named;
    bare.channelName.clear();
    return Match(frame, named, bare, QRect(0, 0, frame.width() / 2, frame.height() / 6));
}

// The recorded time at the bottom left: the best match over the moments of that second, against a time that
// differs in every digit of the clock and leaves the moving band where it was (whole periods of the band later).
double TimeMatch(const QImage& frame, long time)
{
    double best = 0.0;
    for (int ms = 0; ms < 1000; ms += 100)
    {
        MedrionSim::Picture shown;
        shown.channelName = kChannelName;
        shown.time = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(time) * 1000 + ms);
        MedrionSim::Picture other = shown;
        other.time = shown.time.addSecs(11 * 3600 + 11 * 60 + 12);
        best = std::max(best, Match(frame, shown, other,
                                    QRect(0, frame.height() * 5 / 6, frame.width() * 2 / 3, frame.height() / 6)));
    }
    return best;
}

// The second within two of `around` that the frame shows best, with how well.
std::pair<long, double> ShownTime(const QImage& frame, long around)
{
    std::pair<long, double> best{-1, 0.0};
    for (long time = around - 2; time <= around + 2; ++time)
    {
        const double match = TimeMatch(frame, time);
        if (match > best.second)
        {
            best = {time, match};
        }
    }
    return best;
}

class InstantPlaybackOnScreen : public CPlaybackWorldTest
{
protected:
    void SetUp() override
    {
        CPlaybackWorldTest::SetUp();
        m_pHost = std::make_unique<QWidget>();
        m_pHost->setWindowFlags(Qt::FramelessWindowHint);
        m_pHost->setAutoFillBackground(true);
        QPalette palette = m_pHost->palette();
        palette.setColor(QPalette::Window, kHost);
        m_pHost->setPalette(palette);
        m_pHost->setGeometry(80, 80, kPicture.width() + 40, kPicture.height() + 40);
        m_pFrame = new CBasePlayDisplayWnd(m_pHost.get());
        m_pFrame->setGeometry(20, 20, kPicture.width(), kPicture.height());
        m_pMenu = new CPlaybackMenuManager(m_pFrame);
        QList<Type> types;
        for (int type = 1; type <= 28; ++type)
        {
            types.append(static_cast<Type>(type));
        }
        m_pMenu->CreateMenu(types);
        m_pController = std::make_unique<CInstantPlaybackController>(m_pMenu, nullptr);
        m_pFrame->SetDisplayController(m_pController.get());
        m_pFrame->SetPlayMenu(m_pMenu);
        m_pHost->show();
    }
    void TearDown() override
    {
        m_pController.reset();
        m_pHost.reset();
        CPlaybackWorldTest::TearDown();
    }

    QAction* Action(Type type) const { return m_pMenu->GetAction(type); }

    // Pops the frame's menu up over the picture and runs `look` while it is open and painted; closes it then.
    // Without a window manager the X server can take the activation from the client while the menu opens, and
    // Qt then closes every pop-up: a menu closed that way before it was painted is opened again.
    bool WithMenuOpen(const std::function<void(QMenu&, const QImage&)>& look)
    {
        bool painted = false;
        for (int attempt = 0; attempt < 5 && !painted; ++attempt)
        {
            bool closedUnder = false;
            QTimer::singleShot(0, m_pFrame,
                               [&]
                               {
                                   QWidget* popup = nullptr;
                                   WaitFor(
                                       [&]
                                       {
                                           popup = QApplication::activePopupWidget();
                                           return popup != nullptr && popup->isVisible();
                                       });
                                   auto* menu = qobject_cast<QMenu*>(popup);
                                   if (menu == nullptr)
                                   {
                                       return;
                                   }
                                   // Painted once most of its place no longer shows what was under it.
                                   QImage shot;
                                   painted = WaitFor(
                                                 [&]
                                                 {
                                                     if (!menu->isVisible())
                                                     {
                                                         closedUnder = true;
                                                         return true;
                                                     }
                                                     shot = Screen(menu->geometry());
                                                     return CountPixels(shot, shot.rect(),
                                                                        NearColour(QColor(Qt::white), 16)) >
                                                            shot.width() * shot.height() / 2;
                                                 }) &&
                                             !closedUnder;
                                   if (closedUnder)
                                   {
                                       return;
                                   }
                                   m_menuOnScreen = menu->geometry();
                                   look(*menu, shot);
                                   menu->close();
                               });
            QCursor::setPos(m_pFrame->mapToGlobal(QPoint(kPicture.width() / 3, kPicture.height() / 4)));
            m_pFrame->OnPopupMenu();
            if (!closedUnder)
            {
                break;
            }
        }
        return painted;
    }

    std::unique_ptr<QWidget> m_pHost;
    CBasePlayDisplayWnd* m_pFrame = nullptr;
    CPlaybackMenuManager* m_pMenu = nullptr;
    std::unique_ptr<CInstantPlaybackController> m_pController;
    QRect m_menuOnScreen;
};

// The entries shown, each with " (off)" when disabled.
QStringList Entries(const QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions())
    {
        if (action->isVisible() && !action->isSeparator())
        {
            texts << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        }
    }
    return texts;
}

TEST_F(InstantPlaybackOnScreen, TheRecordedPatternPlaysInTheFrameAndTheMenuFollowsThePlayState)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    ASSERT_TRUE(WaitFor([&] { return m_pHost->windowHandle() != nullptr && m_pHost->windowHandle()->isExposed(); }));
    const QRect picture(m_pFrame->mapToGlobal(QPoint(0, 0)), kPicture);

    // Before anything is searched, only Preview can be chosen.
    const bool idlePainted = WithMenuOpen(
        [&](QMenu&, const QImage&)
        {
            SaveScreen(1);
            for (int type = 1; type <= 27; ++type)
            {
                if (QAction* action = Action(static_cast<Type>(type)))
                {
                    EXPECT_FALSE(action->isEnabled()) << type;
                }
            }
            EXPECT_TRUE(Action(PlaybackMenuParam::ActionPreview)->isEnabled());
            EXPECT_FALSE(Action(PlaybackMenuParam::ActionPause)->isVisible());
        });
    EXPECT_TRUE(idlePainted);

    RekmoTest::CFakeCamera& camera = Camera(1, "Yard");
    const long startAt = At(14, 9, 30);
    ASSERT_TRUE(m_pController->StartInstantPlayback(m_pFrame, &camera, At(14, 8), At(14, 12), startAt));
    QImage first;
    long osd = -1;
    const bool shown = WaitFor(
        [&]
        {
            osd = m_pController->GetOSDTime();
            first = Screen(picture);
            return osd >= startAt && NameMatch(first, kChannelName, osd) > 0.9;
        });
    if (!shown)
    {
        SaveScreen(9);
    }
    ASSERT_TRUE(shown) << "the recorded pattern with the channel's name did not show: " << osd;
    EXPECT_LT(NameMatch(first, QStringLiteral("Lobby"), osd), 0.9) << "the check tells names apart";
    for (const QColor& bar : {QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0), QColor(255, 0, 255)})
    {
        EXPECT_GT(CountPixels(first, first.rect(), NearColour(bar, 40)), 3000) << bar.name().toStdString();
    }
    const std::pair<long, double> firstTime = ShownTime(first, osd);
    EXPECT_GT(firstTime.second, 0.85) << "the recorded time is not shown";
    EXPECT_GE(firstTime.first, startAt);
    SaveScreen(2);

    // The time runs on in the picture.
    QImage later;
    std::pair<long, double> laterTime;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            later = Screen(picture);
            laterTime = ShownTime(later, m_pController->GetOSDTime());
            return laterTime.second > 0.85 && laterTime.first >= firstTime.first + 2;
        }))
        << "the recorded time does not run on: " << laterTime.first - firstTime.first;

    // While playing forward the menu offers Pause in place of Sequence Play, and the sound.
    QStringList texts;
    const bool playingPainted = WithMenuOpen(
        [&](QMenu& menu, const QImage&)
        {
            SaveScreen(3);
            texts = Entries(menu);
        });
    EXPECT_TRUE(playingPainted);
    EXPECT_TRUE(texts.contains(QStringLiteral("Pause"))) << texts.join(", ").toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Sequence Play"))) << texts.join(", ").toStdString();
    for (const char* text :
         {"Stop", "Fast", "Slow", "Play Single Frame", "Snapshot", "Start Recording", "Open Sound", "Preview"})
    {
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << ": " << texts.join(", ").toStdString();
    }
    // The picture beside the menu still plays.
    EXPECT_GT(CountPixels(Screen(picture), QRect(kPicture.width() * 2 / 3, 0, kPicture.width() / 3, kPicture.height()),
                          NearColour(QColor(0, 0, 255), 40)),
              1000);

    // At the fastest speed Fast greys out.
    ASSERT_TRUE(m_pController->SetSpeedTo(4));
    ASSERT_TRUE(WaitFor([&] { return !Action(PlaybackMenuParam::ActionFast)->isEnabled(); }));
    EXPECT_TRUE(Action(PlaybackMenuParam::ActionSlow)->isEnabled());
    const bool fastPainted = WithMenuOpen([&](QMenu&, const QImage&) { SaveScreen(4); });
    EXPECT_TRUE(fastPainted);
    // The picture comes back where the menu was.
    const QRect under = m_menuOnScreen.intersected(picture);
    EXPECT_TRUE(WaitFor(
        [&] { return CountPixels(Screen(under), Screen(under).rect(), NearColour(QColor(255, 0, 255), 40)) > 1000; }))
        << "the menu's place is not painted again";

    // Reverse playback offers no sound.
    ASSERT_TRUE(m_pController->StartReversePlayback(m_pController->GetOSDTime(), false));
    ASSERT_TRUE(WaitFor(
        [&] { return m_pController->IsReversePlayback() && !Action(PlaybackMenuParam::ActionSound)->isEnabled(); }));
    QStringList reverse;
    const bool reversePainted = WithMenuOpen(
        [&](QMenu& menu, const QImage&)
        {
            SaveScreen(5);
            reverse = Entries(menu);
        });
    EXPECT_TRUE(reversePainted);
    EXPECT_TRUE(reverse.contains(QStringLiteral("Open Sound (off)"))) << reverse.join(", ").toStdString();
    EXPECT_TRUE(reverse.contains(QStringLiteral("Sequence Play"))) << reverse.join(", ").toStdString();
    EXPECT_TRUE(reverse.contains(QStringLiteral("Reverse Single Frame"))) << reverse.join(", ").toStdString();
}
} // namespace
