// The least title bars: their height, the click and active-status requests, and the sizes they give the window
// that holds them, also when a drag frame asks for a size.
#include "ui/MainWindow/Title/AuxiliaryWindowTitle.h"
#include "ui/MainWindow/Title/MainWindowTitle.h"

#include "ui/MainWindow/BaseDragFrame/AuxiliaryDragFrame.h"
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"
#include "ui/Public/PublicWidget/CustomEvent.h"

#include "tests/support/AppFolderTest.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <vector>

namespace tessel::test
{
namespace
{
// A window that notes the custom events it is sent.
class CNotingWindow : public QWidget
{
public:
    std::vector<int> events;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() >= QEvent::User)
        {
            events.push_back(event->type());
        }
        return QWidget::event(event);
    }
};

class WindowTitleTest : public CAppFolderTest
{
};

TEST_F(WindowTitleTest, TitlesAreThirtyHighAndTellOfClicksAndActiveStatus)
{
    int clicked = 0;
    CNotingWindow window;
    auto* mainTitle = new Tessel::CMainWindowTitle(&window);
    auto* auxiliaryTitle = new Tessel::CAuxiliaryWindowTitle(&window);
    for (Tessel::CWindowTitle* title :
         {static_cast<Tessel::CWindowTitle*>(mainTitle), static_cast<Tessel::CWindowTitle*>(auxiliaryTitle)})
    {
        EXPECT_EQ(title->minimumHeight(), 30);
        EXPECT_EQ(title->maximumHeight(), 30);
        clicked = 0;
        QObject::connect(title, &Tessel::CWindowTitle::SignalClicked, [&clicked] { ++clicked; });
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &press);
        EXPECT_EQ(clicked, 1);
    }
    // Sent to the window before the call returns.
    mainTitle->OnShowActiveStatus();
    EXPECT_EQ(window.events, std::vector<int>{Tessel::CCustomEvent::SHOW_ACTIVE_STATUS});
    // Switching systems changes nothing of the least title.
    mainTitle->ChangeToSystem(Tessel::IClientMainWindowAPI::ACSClientSystem);
    EXPECT_EQ(mainTitle->height(), 30);
}

TEST_F(WindowTitleTest, ASizeRequestShowsTheWindowNormalAtThatSizeOrFullScreen)
{
    QWidget window;
    auto* title = new Tessel::CAuxiliaryWindowTitle(&window);
    emit title->SignalShowSize(500, 400);
    EXPECT_EQ(window.size(), QSize(500, 400));
    // A window its opener has not shown yet stays hidden.
    EXPECT_FALSE(window.isVisible());
    window.show();
    emit title->SignalShowSize(-1, -1);
    EXPECT_TRUE(window.isFullScreen());
    emit title->SignalShowSize(600, 450);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.size(), QSize(600, 450));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowTitleTest, AFramesSizeRequestReachesTheWindowThatShowsIt)
{
    QWidget mainWindow;
    auto* mainFrame = new Tessel::CMainDragFrame(&mainWindow);
    mainFrame->ShowSize(700, 500);
    EXPECT_EQ(mainWindow.size(), QSize(700, 500));

    Tessel::CAuxiliaryDragFrame auxiliary;
    EXPECT_EQ(auxiliary.size(), QSize(1024, 768));
    auxiliary.ShowSize(640, 480);
    EXPECT_EQ(auxiliary.size(), QSize(640, 480));
    EXPECT_FALSE(auxiliary.IsFullScreen());
}
} // namespace
} // namespace tessel::test
