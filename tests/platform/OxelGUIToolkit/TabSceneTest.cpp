// The tab bar: the current tab through inserts and removals, clicks on tabs and close boxes, reordering along
// the bar, and tabs dragged into another bar or dropped outside every bar.
#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/TabScene.h>

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QFontMetricsF>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace
{
using OxelGUIToolkit::CTabScene;
using OxelGUIToolkit::CTabView;

QVariant Data(const QString& frame)
{
    return QStringList{frame, QString()};
}

QString FrameOf(const QVariant& data)
{
    return data.toStringList().value(0);
}

std::vector<QString> Frames(const CTabScene& scene)
{
    std::vector<QString> frames;
    for (int n = 0; n < scene.GetCount(); ++n)
    {
        frames.push_back(FrameOf(scene.TabData(n)));
    }
    return frames;
}

// A bar in a shown view, wide enough for every tab.
struct Bar
{
    Bar() : scene(nullptr, true), view(&scene)
    {
        view.resize(800, 45);
        view.show();
    }
    QPoint At(const QPointF& scenePoint) const { return view.mapFromScene(scenePoint); }
    void Press(int index) { QTest::mousePress(view.viewport(), Qt::LeftButton, {}, At(scene.TabRect(index).center())); }
    // A move with the left button held, in viewport coordinates (may lie outside the view).
    void MoveHeld(QPoint local)
    {
        QMouseEvent move(QEvent::MouseMove, local, view.viewport()->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }
    CTabScene scene;
    CTabView view;
};

// Delivers a drag's drop to `target` the way the window system does: enter, move, drop on its viewport.
void DropOn(QDrag& drag, CTabView& target, QPoint local)
{
    QDragEnterEvent enter(local, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target.viewport(), &enter);
    QDragMoveEvent move(local, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target.viewport(), &move);
    QDropEvent drop(local, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target.viewport(), &drop);
}

TEST(TabSceneTest, TheCurrentTabFollowsInsertsAndRemovals)
{
    CTabScene scene(nullptr, true);
    QSignalSpy current(&scene, &CTabScene::SignalCurrentChanged);
    EXPECT_EQ(scene.GetCurrentIndex(), -1);
    EXPECT_EQ(scene.InsertTab(5, QIcon(), "A", Data("A"), false), 0); // clamped; the first tab becomes current
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.takeFirst().at(0).toInt(), 0);
    EXPECT_EQ(scene.InsertTab(0, QIcon(), "B", Data("B"), false), 0); // before the current one: it moves along
    EXPECT_EQ(scene.GetCurrentIndex(), 1);
    EXPECT_EQ(scene.InsertTab(2, QIcon(), "C", Data("C"), false), 2);
    EXPECT_TRUE(current.isEmpty());
    EXPECT_EQ(Frames(scene), (std::vector<QString>{"B", "A", "C"}));
    EXPECT_FALSE(scene.TabData(3).isValid());
    EXPECT_FALSE(scene.TabData(-1).isValid());

    scene.RemoveTab(1); // the current tab: its right neighbour takes over
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(FrameOf(scene.TabData(scene.GetCurrentIndex())), "C");
    scene.RemoveTab(1); // the last tab and current: the new last one
    EXPECT_EQ(current.takeFirst().at(0).toInt(), 0);
    scene.RemoveTab(0);
    EXPECT_EQ(current.takeFirst().at(0).toInt(), -1);
    EXPECT_EQ(scene.GetCount(), 0);
    scene.RemoveTab(0); // nothing left: nothing happens
    EXPECT_TRUE(current.isEmpty());
}

TEST(TabSceneTest, ClicksSelectReselectAndAskToClose)
{
    Bar bar;
    bar.scene.InsertTab(0, QIcon(), "ControlPanel", Data("ControlPanel"), true);
    bar.scene.InsertTab(1, QIcon(), "Resources", Data("Resources"), false);
    QSignalSpy current(&bar.scene, &CTabScene::SignalCurrentChanged);
    QSignalSpy again(&bar.scene, &CTabScene::SignalTabDuplicateSelected);
    QSignalSpy close(&bar.scene, &CTabScene::SignalTabAboutToClose);

    EXPECT_TRUE(bar.scene.CloseRect(0).isEmpty()); // a fixed tab has no close box
    ASSERT_FALSE(bar.scene.CloseRect(1).isEmpty());
    QTest::mouseClick(bar.view.viewport(), Qt::LeftButton, {}, bar.At(bar.scene.TabRect(1).center()));
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.takeFirst().at(0).toInt(), 1);
    QTest::mouseClick(bar.view.viewport(), Qt::LeftButton, {}, bar.At(bar.scene.TabRect(1).center()));
    ASSERT_EQ(again.count(), 1);
    EXPECT_EQ(again.takeFirst().at(0).toInt(), 1);
    QTest::mouseClick(bar.view.viewport(), Qt::LeftButton, {}, bar.At(bar.scene.CloseRect(1).center()));
    ASSERT_EQ(close.count(), 1);
    EXPECT_EQ(close.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(bar.scene.GetCount(), 2); // the owner decides whether it closes
    EXPECT_TRUE(current.isEmpty());
}

TEST(TabSceneTest, DraggingAlongTheBarReordersAndNeverPassesAFixedTab)
{
    Bar bar;
    bar.scene.InsertTab(0, QIcon(), "ControlPanel", Data("ControlPanel"), true);
    bar.scene.InsertTab(1, QIcon(), "A", Data("A"), false);
    bar.scene.InsertTab(2, QIcon(), "B", Data("B"), false);
    QSignalSpy moved(&bar.scene, &CTabScene::SignalTabMoved);
    bar.Press(1);
    bar.MoveHeld(bar.At(bar.scene.TabRect(2).center()));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 1);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 2);
    EXPECT_EQ(Frames(bar.scene), (std::vector<QString>{"ControlPanel", "B", "A"}));
    EXPECT_EQ(FrameOf(bar.scene.TabData(bar.scene.GetCurrentIndex())), "A"); // the pressed tab stays current
    bar.MoveHeld(bar.At(bar.scene.TabRect(0).center()));
    EXPECT_EQ(moved.count(), 1);
    QTest::mouseRelease(bar.view.viewport(), Qt::LeftButton, {}, bar.At(bar.scene.TabRect(0).center()));
    // A fixed tab does not move at all.
    bar.Press(0);
    bar.MoveHeld(bar.At(bar.scene.TabRect(2).center()));
    EXPECT_EQ(moved.count(), 1);
}

TEST(TabSceneTest, ATabDraggedOffTheBarGoesIntoAnotherBarOrOutside)
{
    Bar source;
    Bar target;
    source.scene.InsertTab(0, QIcon(), "ControlPanel", Data("ControlPanel"), true);
    source.scene.InsertTab(1, QIcon(), "Resources", Data("Resources"), false);
    source.scene.SetTabToolTip(1, "Resources tip");
    target.scene.InsertTab(0, QIcon(), "Logs", Data("Logs"), false);

    QString leftWith;
    QString outWith;
    QObject::connect(&source.scene, &CTabScene::SignalDragLeaveTabBar,
                     [&] { leftWith = FrameOf(source.scene.GetDragOutTabData()); });
    QObject::connect(&source.scene, &CTabScene::SignalDragOutTabBar,
                     [&] { outWith = FrameOf(source.scene.GetDragOutTabData()); });
    std::vector<std::pair<QString, int>> targetSignals;
    QObject::connect(&target.scene, &CTabScene::SignalTabDragAdded,
                     [&](int index) { targetSignals.emplace_back("added", index); });
    QObject::connect(&target.scene, &CTabScene::SignalCurrentChanged,
                     [&](int index) { targetSignals.emplace_back("current", index); });

    // Into the other bar, right of its tab.
    bool delivered = false;
    OxelGUIToolkitSim::SetTabDragRunner(
        [&](QDrag& drag)
        {
            DropOn(drag, target.view, target.At(target.scene.TabRect(0).center() + QPointF(100, 0)));
            delivered = true;
            return Qt::MoveAction;
        });
    tessel::test::CScopeGuard restore([] { OxelGUIToolkitSim::SetTabDragRunner({}); });
    source.Press(1);
    source.MoveHeld(QPoint(source.view.width() / 2, 300)); // far below the bar
    ASSERT_TRUE(delivered);
    EXPECT_EQ(leftWith, "Resources");
    EXPECT_TRUE(outWith.isEmpty());
    EXPECT_FALSE(source.scene.GetDragOutTabData().isValid());
    EXPECT_EQ(Frames(source.scene), (std::vector<QString>{"ControlPanel"}));
    EXPECT_EQ(Frames(target.scene), (std::vector<QString>{"Logs", "Resources"}));
    EXPECT_EQ(target.scene.TabText(1), "Resources");
    EXPECT_FALSE(target.scene.IsTabFixed(1));
    EXPECT_EQ(targetSignals, (std::vector<std::pair<QString, int>>{{"added", 1}, {"current", 1}}));

    // Dropped where no bar is: the bar the drag started from reports it, with the data still readable.
    OxelGUIToolkitSim::SetTabDragRunner([](QDrag&) { return Qt::IgnoreAction; });
    QString targetOut;
    QObject::connect(&target.scene, &CTabScene::SignalDragOutTabBar,
                     [&] { targetOut = FrameOf(target.scene.GetDragOutTabData()); });
    target.Press(1);
    target.MoveHeld(QPoint(10, -200));
    EXPECT_EQ(targetOut, "Resources");
    EXPECT_EQ(Frames(target.scene), (std::vector<QString>{"Logs"}));
    EXPECT_FALSE(target.scene.GetDragOutTabData().isValid());

    // Fixed tabs and a bar with dragging off never leave.
    source.scene.SetDragEnabled(false);
    source.scene.InsertTab(1, QIcon(), "Video", Data("Video"), false);
    EXPECT_FALSE(source.scene.BeginDragOut(1));
    source.scene.SetDragEnabled(true);
    EXPECT_FALSE(source.scene.BeginDragOut(0));
    EXPECT_EQ(source.scene.GetCount(), 2);
}

TEST(TabSceneTest, ADropKeepsFixedTabsAtTheFrontAndRefusesOtherData)
{
    CTabScene source(nullptr, true);
    source.InsertTab(0, QIcon(), "Video", Data("Video"), false);
    CTabScene target(nullptr, true);
    target.InsertTab(0, QIcon(), "ControlPanel", Data("ControlPanel"), true);
    target.InsertTab(1, QIcon(), "Logs", Data("Logs"), false);
    std::unique_ptr<QMimeData> mime(source.CreateTabMimeData(0));
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(target.DropTab(mime.get(), QPointF(-50, 10)), 1); // left of everything, yet after the fixed tab
    EXPECT_EQ(Frames(target), (std::vector<QString>{"ControlPanel", "Video", "Logs"}));
    QMimeData text;
    text.setText("Video");
    EXPECT_EQ(target.DropTab(&text, QPointF(0, 0)), -1);
    QMimeData broken;
    broken.setData(CTabScene::kTabMimeFormat, QByteArray("\x01", 1));
    EXPECT_EQ(target.DropTab(&broken, QPointF(0, 0)), -1);
    EXPECT_EQ(target.GetCount(), 3);
    EXPECT_EQ(source.CreateTabMimeData(4), nullptr);
}

TEST(TabSceneTest, TheBarTellsWhenADragItStartedHasEndedWhereverItWent)
{
    Bar source;
    Bar target;
    source.scene.InsertTab(0, QIcon(), "Resources", Data("Resources"), false);
    source.scene.InsertTab(1, QIcon(), "Logs", Data("Logs"), false);
    target.scene.InsertTab(0, QIcon(), "Video", Data("Video"), false);
    std::vector<QString> steps;
    QObject::connect(&source.scene, &CTabScene::SignalDragLeaveTabBar, [&] { steps.push_back("leave"); });
    QObject::connect(&source.scene, &CTabScene::SignalDragOutTabBar, [&] { steps.push_back("out"); });
    QObject::connect(&source.scene, &CTabScene::SignalTabDragFinished, [&] { steps.push_back("finished"); });
    QObject::connect(&target.scene, &CTabScene::SignalTabDragAdded, [&] { steps.push_back("added"); });

    OxelGUIToolkitSim::SetTabDragRunner(
        [&](QDrag& drag)
        {
            DropOn(drag, target.view, target.At(target.scene.TabRect(0).center()));
            return Qt::MoveAction;
        });
    tessel::test::CScopeGuard restore([] { OxelGUIToolkitSim::SetTabDragRunner({}); });
    source.Press(0);
    source.MoveHeld(QPoint(source.view.width() / 2, 300));
    EXPECT_EQ(steps, (std::vector<QString>{"leave", "added", "finished"}));

    steps.clear();
    OxelGUIToolkitSim::SetTabDragRunner([](QDrag&) { return Qt::IgnoreAction; });
    source.Press(0);
    source.MoveHeld(QPoint(source.view.width() / 2, 300));
    EXPECT_EQ(steps, (std::vector<QString>{"leave", "out", "finished"}));
    // Ending a drag that never started tells nothing.
    steps.clear();
    source.scene.EndDragOut(false);
    EXPECT_TRUE(steps.empty());
}

TEST(TabSceneTest, AHorizontalTabWidensToItsNameUpToALimit)
{
    CTabScene scene(nullptr, true);
    scene.InsertTab(0, QIcon(), "CP", Data("CP"), true);
    scene.InsertTab(1, QIcon(), "Resource Management", Data("Long"), false);
    scene.InsertTab(2, QIcon(), QString(300, QLatin1Char('W')), Data("Huge"), false);
    EXPECT_EQ(scene.TabRect(0).width(), 150);
    const QFontMetricsF metrics(scene.font());
    // The whole name and the close box fit, unless that passes the limit.
    const qreal wanted = 8 + metrics.horizontalAdvance("Resource Management") + 22;
    EXPECT_GE(scene.TabRect(1).width(), std::min<qreal>(wanted, 280));
    EXPECT_GT(scene.TabRect(1).width(), 150);
    EXPECT_EQ(scene.TabRect(2).width(), 280);
    // Side by side, and a point finds the tab it lies on.
    EXPECT_EQ(scene.TabRect(1).left(), scene.TabRect(0).right());
    EXPECT_EQ(scene.TabRect(2).left(), scene.TabRect(1).right());
    EXPECT_EQ(scene.TabAt(scene.TabRect(2).center()), 2);
    // A side bar keeps one size for every tab.
    scene.SetTabPosition(1);
    EXPECT_EQ(scene.TabRect(1).size(), scene.TabRect(2).size());
    EXPECT_EQ(scene.TabRect(2).top(), scene.TabRect(1).bottom());
}

// More tabs than the view holds: arrow buttons at the bar's end bring the cut tabs into view one at a time, the
// current tab is always scrolled into view, and Ctrl+Tab and Ctrl+Shift+Tab step through the tabs, round the end.
TEST(TabSceneTest, ABarLongerThanItsViewScrollsByItsArrowsAndItsKeysAndShowsTheCurrentTab)
{
    Bar bar;
    bar.view.resize(400, 45);
    bar.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar.view));
    bar.scene.InsertTab(0, QIcon(), "Control Panel", Data("CP"), true);
    EXPECT_TRUE(bar.view.GetNextButton()->isHidden());
    EXPECT_TRUE(bar.view.GetPreviousButton()->isHidden());
    for (int n = 1; n < 6; ++n)
    {
        bar.scene.InsertTab(n, QIcon(), "Module " + QString::number(n), Data("M" + QString::number(n)), false);
    }
    ASSERT_GT(bar.scene.sceneRect().width(), 400);
    QToolButton* next = bar.view.GetNextButton();
    QToolButton* previous = bar.view.GetPreviousButton();
    ASSERT_FALSE(next->isHidden());
    ASSERT_FALSE(previous->isHidden());
    // The arrows take their own room: no tab lies under them.
    EXPECT_LE(bar.view.viewport()->geometry().right(), previous->geometry().left());
    const auto wholly = [&](int index)
    { return bar.view.ShownRect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(bar.scene.TabRect(index)); };
    EXPECT_TRUE(wholly(0));
    EXPECT_FALSE(wholly(5));
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());

    // Each click brings the next cut tab wholly into view, until the last one shows.
    int clicks = 0;
    while (next->isEnabled() && clicks < 10)
    {
        QTest::mouseClick(next, Qt::LeftButton);
        ++clicks;
    }
    EXPECT_GE(clicks, 2);
    EXPECT_TRUE(wholly(5));
    EXPECT_TRUE(wholly(0)); // the fixed tab stays at the start; the tabs scroll under it
    EXPECT_FALSE(wholly(1));
    EXPECT_TRUE(previous->isEnabled());
    while (previous->isEnabled() && clicks < 20)
    {
        QTest::mouseClick(previous, Qt::LeftButton);
        ++clicks;
    }
    EXPECT_TRUE(wholly(0));
    EXPECT_EQ(bar.scene.GetCurrentIndex(), 0); // scrolling chooses no tab

    QSignalSpy current(&bar.scene, &CTabScene::SignalCurrentChanged);
    bar.scene.SetCurrentIndex(5);
    EXPECT_TRUE(wholly(5));
    QTest::keyClick(&bar.view, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(bar.scene.GetCurrentIndex(), 0);
    EXPECT_TRUE(wholly(0));
    QTest::keyClick(&bar.view, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bar.scene.GetCurrentIndex(), 5);
    QTest::keyClick(&bar.view, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bar.scene.GetCurrentIndex(), 4);
    QTest::keyClick(&bar.view, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(&bar.view, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(&bar.view, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(bar.scene.GetCurrentIndex(), 1);
    EXPECT_EQ(current.count(), 4 + 3);

    // Room for every tab again: no arrows, the bar from its start.
    bar.view.resize(1200, 45);
    EXPECT_TRUE(next->isHidden());
    EXPECT_TRUE(previous->isHidden());
    EXPECT_TRUE(wholly(0));
    EXPECT_TRUE(wholly(5));
}

// Ten modules past the fixed tab: wherever the bar is scrolled, by the wheel over the tabs or over the arrows, the
// fixed tab shows at the start and a click there chooses it, never the module scrolled under it; each tab that the
// bar makes current is shown beside it, not under it.
TEST(TabSceneTest, TheFixedTabStaysAtTheStartAndTakesItsClicksWhileTheWheelScrollsTheBar)
{
    Bar bar;
    bar.view.resize(500, 45);
    bar.scene.InsertTab(0, QIcon(), "Control Panel", Data("CP"), true);
    for (int n = 1; n <= 10; ++n)
    {
        bar.scene.InsertTab(n, QIcon(), "Module " + QString::number(n), Data("M" + QString::number(n)), false);
    }
    const auto wholly = [&](int index)
    { return bar.view.ShownRect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(bar.scene.TabRect(index)); };
    const auto free = [&](int index)
    { return bar.view.FreeRect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(bar.scene.TabRect(index)); };
    const QPoint fixedAt = bar.At(bar.scene.TabRect(0).center());
    const auto wheel = [&](QWidget* target, QPoint at, int delta)
    {
        QWheelEvent event(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    const QPoint middle(bar.view.viewport()->width() / 2, bar.view.viewport()->height() / 2);
    ASSERT_TRUE(free(1));
    ASSERT_FALSE(wholly(10));

    // One notch towards the operator brings one more tab in at the end; half notches add up.
    const qreal start = bar.view.ShownRect().left();
    wheel(bar.view.viewport(), middle, -120);
    EXPECT_GT(bar.view.ShownRect().left(), start);
    EXPECT_FALSE(free(1));
    const qreal afterOne = bar.view.ShownRect().left();
    wheel(bar.view.viewport(), middle, -60);
    EXPECT_EQ(bar.view.ShownRect().left(), afterOne);
    wheel(bar.view.viewport(), middle, -60);
    EXPECT_GT(bar.view.ShownRect().left(), afterOne);
    for (int notch = 0; notch < 12; ++notch)
    {
        wheel(bar.view.GetNextButton(), QPoint(2, 2), -120);
    }
    EXPECT_TRUE(wholly(10));
    EXPECT_TRUE(wholly(0));
    EXPECT_EQ(bar.view.mapFromScene(bar.scene.TabRect(0).center()), fixedAt);
    EXPECT_EQ(bar.scene.GetCurrentIndex(), 0); // scrolling chooses no tab

    // A click where the fixed tab shows chooses it, whatever lies under it.
    bar.scene.SetCurrentIndex(10);
    QTest::mouseClick(bar.view.viewport(), Qt::LeftButton, {}, fixedAt);
    EXPECT_EQ(bar.scene.GetCurrentIndex(), 0);

    // A module made current shows beside the fixed tab, also one that was under it.
    bar.scene.SetCurrentIndex(1);
    EXPECT_TRUE(free(1));
    bar.scene.SetCurrentIndex(10);
    EXPECT_TRUE(free(10));
    bar.scene.SetCurrentIndex(2);
    EXPECT_TRUE(free(2));

    // A tab half under the fixed one shows its close box without its name: a click there brings it into view, it
    // does not close it.
    QSignalSpy closing(&bar.scene, &CTabScene::SignalTabAboutToClose);
    bar.view.horizontalScrollBar()->setValue(
        static_cast<int>(bar.scene.TabRect(1).center().x() - bar.scene.TabRect(0).width()));
    ASSERT_TRUE(bar.view.ShownRect().contains(bar.scene.CloseRect(1).center()));
    ASSERT_FALSE(bar.scene.TabRect(0).contains(bar.scene.CloseRect(1).center()));
    QTest::mouseClick(bar.view.viewport(), Qt::LeftButton, {}, bar.At(bar.scene.CloseRect(1).center()));
    EXPECT_EQ(closing.count(), 0);
    EXPECT_EQ(bar.scene.GetCurrentIndex(), 1);
    EXPECT_TRUE(free(1));
    QTest::mouseClick(bar.view.viewport(), Qt::LeftButton, {}, bar.At(bar.scene.CloseRect(1).center()));
    EXPECT_EQ(closing.count(), 1); // wholly shown, its close box asks to close it

    // Away from the operator back to the start.
    for (int notch = 0; notch < 12; ++notch)
    {
        wheel(bar.view.viewport(), middle, 120);
    }
    EXPECT_TRUE(free(1));
    EXPECT_FALSE(bar.view.GetPreviousButton()->isEnabled());
}
} // namespace
