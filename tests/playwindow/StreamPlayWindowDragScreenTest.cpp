// Drags between play windows on an X server, where a drag runs as it does for the operator: the picture
// dragged onto a window of the same drop group asks for an exchange, a drop from an accepted source is passed
// on, and a window of another group refuses.

#include "tests/playwindow/StreamPlayWindowPlaybackWorld.h"

#include "playwindow/ui/OnScreenPtzController.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{
using namespace tessel::test;

class StreamPlayWindowDragTest : public CStreamPlayWindowPlaybackWorld
{
protected:
    void SetUp() override
    {
        CStreamPlayWindowPlaybackWorld::SetUp();
        MakeWindow(nullptr);
        m_pWindow->setGeometry(0, 0, 302, 202);
        StartLive();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    // Window 2 beside the test's window 1, both of drop group 7.
    std::unique_ptr<CStreamPlayWindow> MakeTarget()
    {
        m_pWindow->m_iWindowIndex = 1;
        m_pWindow->m_nDropGroupKey = 7;
        QList<CLiveViewMenuMgr::LiveViewActionType> live{CLiveViewMenuMgr::LiveActionSnapshot};
        QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playback;
        auto target = std::make_unique<CStreamPlayWindow>(live, playback, &m_plugin, nullptr);
        target->m_iWindowIndex = 2;
        target->m_nDropGroupKey = 7;
        target->setGeometry(400, 0, 302, 202);
        target->show();
        return target;
    }
};

// Runs a drag of `source` until it is dropped over the target's centre (or cancelled), as the mouse would.
void DropOver(QWidget* target, const std::function<void()>& startDrag)
{
    const QPoint global = target->mapToGlobal(target->rect().center());
    QTimer::singleShot(50, target,
                       [target, global]
                       {
                           QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(global), global, Qt::NoButton,
                                            Qt::LeftButton, Qt::NoModifier);
                           QCoreApplication::sendEvent(target, &move);
                           QMouseEvent release(QEvent::MouseButtonRelease, target->mapFromGlobal(global), global,
                                               Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                           QCoreApplication::sendEvent(target, &release);
                       });
    startDrag();
}

class PictureDrags : public StreamPlayWindowDragTest, public ::testing::WithParamInterface<bool>
{
};

// With an on-screen PTZ mode on, the press is the gesture's and no drag starts.
TEST_P(PictureDrags, ThePictureDraggedOntoAWindowOfTheSameGroupAsksForAnExchange)
{
    const bool ptzMode = GetParam();
    if (ptzMode)
    {
        m_pWindow->findChild<COnScreenPtzController*>()->SetWindowPTZState(COnScreenPtzController::WindowPTZControl,
                                                                           true);
    }
    std::unique_ptr<CStreamPlayWindow> window = MakeTarget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    CStreamPlayWindow& target = *window;
    std::vector<std::pair<int, int>> exchanges;
    int drops = 0;
    QObject::connect(&target, &CStreamPlayWindow::SignalExchangePlayWindow,
                     [&](int from, int to) { exchanges.emplace_back(from, to); });
    QObject::connect(&target, &CStreamPlayWindow::SignalDropEvent, [&](QDropEvent*) { ++drops; });

    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    DropOver(&target,
             [this]
             {
                 QMouseEvent move(QEvent::MouseMove, QPointF(80, 80), m_pWindow->mapToGlobal(QPoint(80, 80)),
                                  Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                 QCoreApplication::sendEvent(m_pWindow.get(), &move);
             });

    if (ptzMode)
    {
        EXPECT_TRUE(exchanges.empty());
    }
    else
    {
        EXPECT_THAT(exchanges, ::testing::ElementsAre(std::make_pair(1, 2)));
    }
    EXPECT_EQ(drops, 0);
}

INSTANTIATE_TEST_SUITE_P(Window, PictureDrags, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "InAPTZMode" : "Live"; });

// The drag takes the release of its press: moving on with the button held, as the playback's digital zoom
// does after a press it keeps for itself, starts no second drag from the spent press.
TEST_F(StreamPlayWindowDragTest, AFinishedDragLeavesNoPressForTheNext)
{
    std::unique_ptr<CStreamPlayWindow> window = MakeTarget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    CStreamPlayWindow& target = *window;
    int exchanges = 0;
    QObject::connect(&target, &CStreamPlayWindow::SignalExchangePlayWindow, [&](int, int) { ++exchanges; });
    // Whether a drag of the window runs while the button is held and moved.
    const auto dragsOnMove = [&]
    {
        bool looked = false;
        bool dragging = false;
        QTimer::singleShot(20, m_pWindow.get(),
                           [&]
                           {
                               dragging = !m_pWindow->findChildren<QDrag*>().isEmpty();
                               looked = true;
                           });
        DropOver(&target,
                 [this]
                 {
                     QMouseEvent move(QEvent::MouseMove, QPointF(80, 80), m_pWindow->mapToGlobal(QPoint(80, 80)),
                                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                     QCoreApplication::sendEvent(m_pWindow.get(), &move);
                 });
        // A finished drag is deleted later.
        EXPECT_TRUE(WaitFor(
            [&]
            {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return looked && m_pWindow->findChildren<QDrag*>().isEmpty();
            }));
        return dragging;
    };

    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(dragsOnMove());
    EXPECT_EQ(exchanges, 1);
    EXPECT_FALSE(dragsOnMove());
}

struct DropCase
{
    const char* name;
    bool fromWindow;
    std::uint64_t key; // of the source window
    int exchanges;
    int drops;
};

class Drops : public StreamPlayWindowDragTest, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(Drops, ADropIsTakenFromTheSameGroupOrTheAcceptList)
{
    m_pWindow->m_iWindowIndex = 2;
    m_pWindow->m_nDropGroupKey = 7;
    QList<CLiveViewMenuMgr::LiveViewActionType> live{CLiveViewMenuMgr::LiveActionSnapshot};
    QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playback;
    CStreamPlayWindow window(live, playback, &m_plugin, nullptr);
    window.m_nDropGroupKey = GetParam().key;
    QWidget tree;
    QList<QWidget*> accepted{&tree};
    m_pWindow->SetAcceptDropWindow(accepted);
    int exchanges = 0;
    int drops = 0;
    QObject::connect(m_pWindow.get(), &CStreamPlayWindow::SignalExchangePlayWindow, [&](int, int) { ++exchanges; });
    QObject::connect(m_pWindow.get(), &CStreamPlayWindow::SignalDropEvent, [&](QDropEvent*) { ++drops; });

    QObject* source = GetParam().fromWindow ? static_cast<QObject*>(&window) : static_cast<QObject*>(&tree);
    DropOver(m_pWindow.get(),
             [&]
             {
                 auto* drag = new QDrag(source);
                 auto* mime = new QMimeData;
                 if (GetParam().fromWindow)
                 {
                     mime->setProperty("CStreamPlayWindowDragFrom", 4);
                 }
                 drag->setMimeData(mime);
                 drag->exec(Qt::MoveAction);
             });

    EXPECT_EQ(exchanges, GetParam().exchanges);
    EXPECT_EQ(drops, GetParam().drops);
}

INSTANTIATE_TEST_SUITE_P(Window, Drops,
                         ::testing::Values(DropCase{"SameKey", true, 7, 1, 0}, DropCase{"OtherKey", true, 8, 0, 0},
                                           DropCase{"AcceptedWidget", false, 0, 0, 1}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

} // namespace
