// The system options dialog as a real window under a window manager: the list with its icons, the green
// description, a page change and a save that the next opening shows; a toolbar icon dragged with the pointer.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include <OxelGUIToolkit/SelfDrawnButton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/ToolIconView.h>
#include <Tamber/Singleton.h>

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
class SystemOptionScreenshotTest : public CSystemOptionTest
{
};

QStringList Names(const QListWidget& list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
    {
        names << list.item(row)->text();
    }
    return names;
}

// Where the real pointer last moved over a widget, and where a drag last reached it, in its own coordinates.
class CPointerWatch : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
        {
            m_last = static_cast<QMouseEvent*>(event)->pos();
        }
        else if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)
        {
            m_lastDrag = static_cast<QDragMoveEvent*>(event)->pos();
        }
        return false;
    }
    QPoint m_last{-1, -1};
    QPoint m_lastDrag{-1, -1};
};

// Where the X server has the window, however the window manager placed it.
QPoint ServerPlace(const QWidget& window)
{
    QProcess geometry;
    geometry.start("xdotool", {"getwindowgeometry", QString::number(window.winId())});
    geometry.waitForFinished(10000);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(R"(Position: (-?\d+),(-?\d+))"))
                                              .match(QString::fromLatin1(geometry.readAll()));
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt())
                            : window.mapToGlobal(QPoint(0, 0));
}

// The window manager may place a window without the toolkit hearing of it, and a drag then reports its points
// as if the window stood elsewhere. Moving the window to where it stands tells the toolkit.
void AgreeOnThePlace(QWidget& window)
{
    if (WaitFor([&] { return window.mapToGlobal(QPoint(0, 0)) == ServerPlace(window); }, std::chrono::seconds(2)))
    {
        return;
    }
    window.move(window.pos() + ServerPlace(window) - window.mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(WaitFor([&] { return window.mapToGlobal(QPoint(0, 0)) == ServerPlace(window); }))
        << "the toolkit does not know where the window is";
}

// A widget's point on the screen as the X server has it.
QString At(const QWidget& widget, const QPoint& point)
{
    const QPoint inWindow = widget.mapTo(widget.window(), point);
    const QPoint origin = ServerPlace(*widget.window());
    return QString::number(origin.x() + inWindow.x()) + " " + QString::number(origin.y() + inWindow.y());
}

void MoveThePointer(const QWidget& widget, const QPoint& point)
{
    QProcess::execute("sh", {"-c", "xdotool mousemove " + At(widget, point)});
}

void Xdotool(const QString& arguments)
{
    QProcess::execute("sh", {"-c", "xdotool " + arguments});
}

// Presses on `from`, moves the pointer to `to` of the widget `target` in one stroke and lets go there once the
// drag has reached that point, with the real pointer. Under a window manager the X drag now and then keeps the
// point where it began for good, whatever the pointer does later; a drag that begins with its stroke is where the
// operator lets go in either case. The drag runs an event loop of its own, so the steps come from a timer.
void DragWithThePointer(const QWidget& source, const QPoint& from, QWidget& target, const QPoint& to)
{
    CPointerWatch watch;
    target.installEventFilter(&watch);
    const CScopeGuard unwatch([&] { target.removeEventFilter(&watch); });
    MoveThePointer(source, from);
    Xdotool("mousedown 1");
    int step = 0;
    bool reached = false;
    bool released = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         ++step;
                         reached = (watch.m_lastDrag - to).manhattanLength() <= 2;
                         if (reached || step > 60)
                         {
                             Xdotool("mouseup 1");
                             released = true;
                             timer.stop();
                             return;
                         }
                         MoveThePointer(target, to + QPoint(step % 2, 0));
                     });
    timer.start(150);
    EXPECT_TRUE(WaitFor([&] { return released; }, std::chrono::seconds(40)));
    EXPECT_TRUE(reached) << "the drag did not reach its target, it stays at " << watch.m_lastDrag.x() << ","
                         << watch.m_lastDrag.y() << " for " << to.x() << "," << to.y();
    QTest::qWait(200);
}

TEST_F(SystemOptionScreenshotTest, TheDialogShowsItsListAndGreenDescriptionAndKeepsASavedChoice)
{
    {
        const auto dialog = Open();
        // The window manager places the dialog itself, so the whole screen is searched.
        const QImage shot =
            GrabScreenWhen([](const QImage& image)
                           { return CountPixels(image, image.rect(), NearColour(QColor("#467735"), 30)) > 400; });
        ASSERT_FALSE(shot.isNull()) << "the green description and icon were not painted";
        // The list's icons, one colour each.
        for (const char* colour : {"#3a6ea5", "#a55a3a", "#a53a6e", "#2a7a8a"})
        {
            EXPECT_GT(CountPixels(shot, shot.rect(), NearColour(QColor(colour), 8)), 200) << colour;
        }

        ClickRow(*dialog, 5);
        EXPECT_EQ(Stack(*dialog)->currentWidget()->objectName(), "pageAlarm");
        ClickRow(*dialog, 0);
        Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->SetCurIndex(0);
        ClickButton(*dialog, "m_pSaveBtn");
        EXPECT_THAT(NoticeTexts(),
                    ::testing::ElementsAre("Save successful.The network performance modified, please re-preview."));
    }
    const auto dialog = Open();
    EXPECT_EQ(Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->GetCurIndex(), 0);
    EXPECT_EQ(Config()->GetNetworkPerfor(), ISystemConfig::NETWORK_PERFORMANCE_NORMAL);
}
TEST_F(SystemOptionScreenshotTest, AToolbarIconDraggedWithThePointerTakesItsPlaceInItsOwnListOnly)
{
    const CScopeGuard reset([] { Tamber::CSingleton<CSystemManager>::Instance()->GetToolbarConfig()->Default(); });
    const auto dialog = Open(SystemOptionType::Toolbar);
    ASSERT_EQ(Stack(*dialog)->currentWidget()->objectName(), "pageToolbar");
    auto* preview = Find<OxelGUIToolkit::CToolIconView>(*dialog, "m_pListWidgetPreview");
    auto* playback = Find<OxelGUIToolkit::CToolIconView>(*dialog, "m_pListWidgetPlayback");
    const QStringList loaded = Names(*preview);
    ASSERT_EQ(loaded.last(), "Config");

    // A click on the page's description first, as a person's first click lands: the window manager gives the
    // dialog the focus on a click, and a drag that began with that click would keep its first point.
    auto* description = Find<QLabel>(*dialog, "m_pToolbarInfoLabel");
    MoveThePointer(*description, QPoint(4, 4));
    Xdotool("click 1");
    ASSERT_TRUE(WaitFor([&] { return dialog->isActiveWindow(); }));
    AgreeOnThePlace(*dialog);

    // The pointer is over "Config" as the window shows it.
    CPointerWatch watch;
    preview->viewport()->setMouseTracking(true);
    preview->viewport()->installEventFilter(&watch);
    const CScopeGuard unwatch([&] { preview->viewport()->removeEventFilter(&watch); });
    const QRect config = preview->visualItemRect(preview->item(7));
    // The window manager may still be placing the dialog: the pointer follows where the icon is now.
    int nudge = 0;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            MoveThePointer(*preview->viewport(), config.center() + QPoint(++nudge % 2, 0));
            QTest::qWait(50);
            return config.contains(watch.m_last);
        }))
        << "the pointer is not over the icon";

    // Onto the left half of the first icon: "Config" comes first, the others follow in their order.
    const QRect first = preview->visualItemRect(preview->item(0));
    DragWithThePointer(*preview->viewport(), config.center(), *preview->viewport(),
                       QPoint(first.left() + 4, first.center().y()));
    QStringList expected = loaded;
    expected.move(7, 0);
    EXPECT_EQ(Names(*preview).join("|").toStdString(), expected.join("|").toStdString());
    EXPECT_EQ(preview->count(), 8);
    // Laid out again in the new order: the first place shows "Config".
    EXPECT_EQ(preview->itemAt(first.center())->text(), "Config");

    // Over to the playback list: refused, both lists stay as they are.
    const QRect stop = preview->visualItemRect(preview->item(1));
    DragWithThePointer(*preview->viewport(), stop.center(), *playback->viewport(),
                       playback->visualItemRect(playback->item(0)).center());
    EXPECT_EQ(Names(*preview).join("|").toStdString(), expected.join("|").toStdString());
    EXPECT_EQ(Names(*playback), QStringList({"Snapshot", "Record", "Digital Zoom", "Download"}));

    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(NoticeTexts(), ::testing::ElementsAre("Save successful."));
    const ToolbarStruct& stored =
        Tamber::CSingleton<CSystemManager>::Instance()->GetToolbarConfig()->GetToolbarStruct();
    const int order[8] = {7, 0, 1, 2, 3, 4, 5, 6};
    for (int place = 0; place < 8; ++place)
    {
        EXPECT_EQ(stored.iButtons[place], order[place]) << place;
    }
}
} // namespace
} // namespace tessel::test
