// The call tree offscreen: which mouse moves start a drag of the current call and what the drag carries; and the
// split button's pictures while the pointer passes over it.

#include "ui/AlarmEvent/AlarmListTreeView.h"
#include "ui/AlarmEvent/CallListModel.h"
#include "ui/AlarmEvent/ImageButton.h"

#include <OxelGUIToolkit/StandardItem.h>

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using Tessel::AlarmListTreeView;
using Tessel::CCallListModel;

// What a press at the row's centre and a move by `distance` started: the drag's text and picture size, if any.
struct Drag
{
    // Stays false, with the other fields empty, if no drag was running when the timer looked.
    bool started = false;
    QString text;
    QSize pixmap;
    // The drag's supported actions as a number, for a plain comparison.
    int supported = 0;
};

// A drag blocks inside the event that starts it, so the timer is set before the mouse moves. If a
// drag starts, the timer fires in the drag's loop, copies its data and cancels it, and only then
// does sendEvent return. If none starts, the timer fires in processEvents and finds nothing.
Drag PressAndMove(AlarmListTreeView& view, const QModelIndex& pressed, int distance,
                  Qt::MouseButton button = Qt::LeftButton)
{
    Drag drag;
    // Runs inside the drag's own loop when one started, and ends it.
    QTimer::singleShot(0, &view,
                       [&view, &drag]
                       {
                           // A QDrag is a child of the widget it was started from, so the view can
                           // be searched for it.
                           QDrag* running = view.findChild<QDrag*>();
                           if (running != nullptr && running->mimeData() != nullptr)
                           {
                               drag.started = true;
                               drag.text = running->mimeData()->text();
                               drag.pixmap = running->pixmap().size();
                               drag.supported = static_cast<int>(running->supportedActions());
                               QDrag::cancel();
                           }
                       });
    // An invalid index has an empty rectangle; the press then lands at the viewport's corner.
    const QPoint start = view.visualRect(pressed).center();
    QTest::mousePress(view.viewport(), button, Qt::NoModifier, start);
    // A move is caused by no button but carries the one held down, which is what the view has to
    // go by.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(distance, 0), Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    // Makes sure the timer has run before this function returns, since it writes to the local
    // drag.
    QCoreApplication::processEvents();
    QTest::mouseRelease(view.viewport(), button, Qt::NoModifier, start + QPoint(distance, 0));
    QCoreApplication::processEvents();
    return drag;
}

class AlarmListTreeViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CCallListModel::CallListStruct call;
        call.uiAlarmIndex = 3;
        call.strDeviceGUID = "terminal";
        call.strAlarmSource = QStringLiteral("Gate|North");
        call.iCallState = CCallListModel::CallWaiting;
        QPixmap icon(16, 16);
        icon.fill(Qt::yellow);
        call.icon = QIcon(icon);
        m_model.AppendRow(m_model.RootItem(), call);
        // The same call twice, and the tests drag the second, so that a view that took the first
        // row would be noticed.
        m_pCall = m_model.AppendRow(m_model.RootItem(), call);
        m_view.SetModel(&m_model);
        m_view.setHeaderHidden(true);
        m_view.resize(300, 200);
        // The calls hang below the root; in a collapsed tree they would have no rectangle to press
        // on.
        m_view.expandAll();
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    }

    // Declared before the view and so destroyed after it: the view never holds a model that is
    // gone.
    CCallListModel m_model;
    AlarmListTreeView m_view;
    OxelGUIToolkit::CStandardItem* m_pCall = nullptr;
};

TEST_F(AlarmListTreeViewTest, ALongEnoughLeftDragOfACallCarriesItsNumberAndSource)
{
    // Exactly the start distance is enough; the next test shows that one pixel less is not.
    const Drag drag = PressAndMove(m_view, m_model.indexFromItem(m_pCall), QApplication::startDragDistance());
    ASSERT_TRUE(drag.started);
    // The leading 1 is not the alarm index, which is 3 here. The source may itself hold the
    // separator, so whoever reads the text must split at the first bar only: "1" and "Gate|North".
    EXPECT_EQ(drag.text, QStringLiteral("1|Gate|North"));
    EXPECT_EQ(drag.pixmap, QSize(16, 16)) << "the icon's own picture, no larger than asked";
    EXPECT_EQ(drag.supported, static_cast<int>(Qt::CopyAction));
}

TEST_F(AlarmListTreeViewTest, NoDragForTheRootAShortMoveOrAnotherButton)
{
    // 40 pixels is well beyond Qt's default start distance of 10, so the distance cannot be what
    // holds the drag back.
    EXPECT_FALSE(PressAndMove(m_view, m_model.indexFromItem(m_model.RootItem()), 40).started) << "root";
    EXPECT_FALSE(PressAndMove(m_view, m_model.indexFromItem(m_pCall), QApplication::startDragDistance() - 1).started)
        << "short move";
    EXPECT_FALSE(PressAndMove(m_view, m_model.indexFromItem(m_pCall), 40, Qt::RightButton).started) << "right button";

    // With no model there is no current call, and the same movement must pass without a drag.
    AlarmListTreeView empty;
    empty.resize(100, 100);
    empty.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&empty));
    EXPECT_FALSE(PressAndMove(empty, QModelIndex(), 40).started) << "no model";
}

TEST(ImageButtonTest, ThePointerOverItShowsTheHoverBackgroundAndLeavingTheNormalOne)
{
    // One plain colour for each state, so a single pixel tells which picture is in use.
    auto solid = [](QColor colour)
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(colour);
        return pixmap;
    };
    CImageButton button;
    button.m_pixmapNormal = solid(Qt::red);
    button.m_pixmapHover = solid(Qt::yellow);
    button.m_pixmapDisable = solid(Qt::blue);
    // Neither square nor a multiple of the 8 by 8 picture: the picture must be stretched, as
    // tiling or keeping its proportions could leave parts uncovered.
    button.setFixedSize(32, 33);
    button.setText(QStringLiteral("text never painted"));
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

    // Position now and position before: the pointer comes from outside the button.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(-1, -1));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.m_pixmapCurrent.toImage().pixelColor(0, 0), QColor(Qt::yellow));
    // Painted scaled to the whole button, nothing else.
    const QImage painted = button.grab().toImage();
    // First corner, middle and last corner. The middle is where a text would be drawn.
    EXPECT_EQ(painted.pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_EQ(painted.pixelColor(16, 16), QColor(Qt::yellow));
    EXPECT_EQ(painted.pixelColor(31, 32), QColor(Qt::yellow));

    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(5, 5));
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.m_pixmapCurrent.toImage().pixelColor(0, 0), QColor(Qt::red));
    // Disabling and enabling must bring back the normal picture and not leave the blue one.
    button.setEnabled(false);
    button.setEnabled(true);
    EXPECT_EQ(button.m_pixmapCurrent.toImage().pixelColor(0, 0), QColor(Qt::red));
}
} // namespace
} // namespace tessel::test
