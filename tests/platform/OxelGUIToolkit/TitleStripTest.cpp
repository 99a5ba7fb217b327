// The title strip follows the window it is in, acts on double-clicks and drags only as allowed, and the
// language submenu and hint window take what they are given.
#include <OxelGUIToolkit/FancyTitle.h>
#include <OxelGUIToolkit/LanguageMenu.h>
#include <OxelGUIToolkit/MenuStyleWidget.h>
#include <OxelGUIToolkit/WidgetSizeFactory.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace
{
// Joins a plain widget with the sizing base, which supplies the ShowNormal and IsMaximized used in
// these tests.
class CSizedWindow : public QWidget, public OxelGUIToolkit::CWidgetSizeFactory
{
};

TEST(FancyTitleTest, SizeChangesOfTheWindowItIsInAreReportedAlsoAfterAMove)
{
    CSizedWindow first;
    CSizedWindow second;
    first.show();
    second.show();
    auto* title = new OxelGUIToolkit::CFancyTitle(&first);
    int changes = 0;
    QObject::connect(title, &OxelGUIToolkit::CFancyTitle::SignalWndSizeStatusChanged, [&changes] { ++changes; });
    first.resize(300, 200);
    // Only "some" is checked, as one resize may be reported more than once.
    EXPECT_GT(changes, 0);

    // The count restarts after the move, so a report caused by the old window would show up as a
    // nonzero count.
    title->setParent(&second);
    changes = 0;
    first.resize(310, 210);
    EXPECT_EQ(changes, 0);
    second.showMaximized();
    // The change to maximized may still be waiting in the event queue, so it is delivered before
    // the count is read.
    QCoreApplication::processEvents();
    EXPECT_GT(changes, 0);
}

TEST(FancyTitleTest, DoubleClicksAndDragsActOnlyWhenAllowedAndTheImitationAlwaysDoes)
{
    CSizedWindow window;
    window.resize(400, 300);
    window.move(10, 10);
    window.show();
    auto* title = new OxelGUIToolkit::CFancyTitle(&window);
    title->setGeometry(0, 0, 400, 30);
    title->show();
    int clicks = 0;
    QObject::connect(title, &OxelGUIToolkit::CFancyTitle::SignalClicked, [&clicks] { ++clicks; });

    title->SetOpenDoubleClickEnable(false);
    title->SetOpenWidgetMoveEnable(false);
    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_FALSE(window.IsMaximized());
    const QPoint before = window.pos();
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    // Built by hand so that it says what a real drag says: no button caused the event, but the
    // left one is held down. Were dragging allowed, the window would be expected to follow by 30
    // right and 10 down.
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 20), title->mapToGlobal(QPoint(80, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &move);
    QTest::mouseRelease(title, Qt::LeftButton, Qt::NoModifier, QPoint(80, 20));
    EXPECT_EQ(window.pos(), before);
    // Refusing the drag must not swallow the click.
    EXPECT_GE(clicks, 1);

    // Double-clicks are still switched off here, yet the imitation toggles the window: the first
    // call maximizes it, the second restores it.
    title->OnImitateDoubleClick();
    EXPECT_TRUE(window.IsMaximized());
    title->OnImitateDoubleClick();
    EXPECT_FALSE(window.IsMaximized());

    title->SetOpenDoubleClickEnable(true);
    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_TRUE(window.IsMaximized());
}

TEST(WidgetSizeFactoryTest, AHiddenWindowIsOnlySizedAndStaysWhereItsOpenerPutIt)
{
    CSizedWindow window;
    window.move(37, 41);
    // The window was never shown, so the call may set the size but must neither centre the window
    // nor make it visible.
    window.ShowNormal(&window, QSize(320, 240));
    EXPECT_EQ(window.size(), QSize(320, 240));
    EXPECT_EQ(window.pos(), QPoint(37, 41));
    EXPECT_FALSE(window.isVisible());
}

TEST(LanguageMenuTest, AnEntryIsThePictureAloneAndAnUnreadablePictureGivesNone)
{
    QImage flag(60, 40, QImage::Format_RGB32);
    flag.fill(Qt::blue);
    const QString path = QDir::temp().filePath("tessel-flag-test.png");
    ASSERT_TRUE(flag.save(path));
    OxelGUIToolkit::CLanguageMenu menu(QStringLiteral("Language"), QIcon());
    QAction* entry = menu.AddLanguageAction(path);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->text().isEmpty());
    EXPECT_FALSE(entry->icon().isNull());
    // A picture that cannot be read adds nothing, so the menu still holds just the first entry.
    EXPECT_EQ(menu.AddLanguageAction(QDir::temp().filePath("tessel-no-such-flag.png")), nullptr);
    EXPECT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.title(), "Language");
    QFile::remove(path);
}

TEST(MenuStyleWidgetTest, NewContentReplacesTheOld)
{
    OxelGUIToolkit::CMenuStyleWidget tip;
    // The guarded pointer turns null when the label is destroyed, which tells deletion of the old
    // content from merely taking it out of the widget.
    QPointer<QLabel> first = new QLabel("first");
    tip.SetContentWidget(first);
    EXPECT_EQ(first->parentWidget(), &tip);
    auto* second = new QLabel("second");
    tip.SetContentWidget(second);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(tip.GetContentWidget(), second);
}
} // namespace
