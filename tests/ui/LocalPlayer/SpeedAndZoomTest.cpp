// The speed pop-up's steps and the video frame's zoom mapping.
#include "ui/LocalPlayer/PlayButton.h"
#include "ui/LocalPlayer/PlaySlider.h"
#include "ui/LocalPlayer/PlayWndFrame.h"
#include "ui/LocalPlayer/SliderFrame.h"

#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <array>
#include <vector>

namespace
{
// Drives the speed button and the video frame through their own widgets and compares the signals
// they send with worked-out values. The button tests move the pop-up's slider and collect the
// reported steps here, slow and fast apart, then check where the pop-up opens and which press
// closes it. The frame tests send mouse drags and collect the zoom region reported for them as
// fractions of the frame. Both widgets carry state from one gesture to the next, so the order of
// moves and drags within a test matters.
struct Steps
{
    std::vector<int> slow;
    std::vector<int> fast;
};

// Moves the slider as the operator does and collects the button's step reports.
Steps Move(CPlayButton& button, const std::vector<int>& ranks)
{
    // The lambdas hold references to this local, so both connections are cut before returning: the
    // button outlives the call and may be moved again.
    Steps steps;
    auto slow = QObject::connect(&button, &CPlayButton::SignalSlow, [&](int n) { steps.slow.push_back(n); });
    auto fast = QObject::connect(&button, &CPlayButton::SignalFast, [&](int n) { steps.fast.push_back(n); });
    for (int rank : ranks)
    {
        button.GetSliderFrame()->GetSlider()->setValue(rank);
    }
    QObject::disconnect(slow);
    QObject::disconnect(fast);
    return steps;
}

TEST(PlayButtonTest, RankMovesReportTheStepsBetweenRanksAndTheButtonShowsTheNewSpeed)
{
    // Ranks run from 0 to 6 and rank 3 is normal speed; each rank up doubles it. From 3, moving to
    // 0 reports slow 3 and shows 1/8x, and going on to 6 reports fast 6 and shows 8x. The signal
    // carries the distance from the previous rank, not the new rank.
    struct Case
    {
        std::vector<int> ranks;
        std::vector<int> slow;
        std::vector<int> fast;
        QString text;
    };
    const std::vector<Case> cases = {
        {{0}, {3}, {}, "1/8x"},    {{0, 6}, {3}, {6}, "8x"},
        {{2, 5}, {1}, {3}, "4x"},  {{3}, {}, {}, "1x"}, // the current rank reports nothing
        {{1, 1}, {2}, {}, "1/4x"},
    };
    for (const Case& item : cases)
    {
        QWidget owner;
        CPlayButton button(&owner);
        // Puts the button at rank 3, from which the expected steps are counted.
        button.ReSetToNomarlStatus();
        const Steps steps = Move(button, item.ranks);
        EXPECT_EQ(steps.slow, item.slow);
        EXPECT_EQ(steps.fast, item.fast);
        EXPECT_EQ(button.text(), item.text);
    }
}

TEST(PlayButtonTest, AResetAtFourTimesShowsNormalSpeedWithoutSteps)
{
    QWidget owner;
    CPlayButton button(&owner);
    EXPECT_EQ(button.text(), QString()); // empty until its owner's first reset
    Move(button, {5});
    const Steps steps = Move(button, {});
    // The spies are attached after the move to rank 5, so they count what the reset itself sends.
    QSignalSpy slow(&button, &CPlayButton::SignalSlow);
    QSignalSpy fast(&button, &CPlayButton::SignalFast);
    button.ReSetToNomarlStatus();
    EXPECT_TRUE(steps.slow.empty());
    EXPECT_EQ(slow.count() + fast.count(), 0);
    EXPECT_EQ(button.text(), "1x");
    EXPECT_EQ(button.GetSliderFrame()->GetSlider()->value(), 3);
    // The slider's value and the remembered rank must both return to 3, or the next move would be
    // measured from rank 5.
    EXPECT_EQ(button.GetSliderFrame()->GetSlider()->GetCurrentRank(), 3);
    // Rank 7 is one past the fastest and has no text.
    EXPECT_EQ(CPlayButton::RankText(7), QString());
}

TEST(PlayButtonTest, APressOpensThePopUpAboveTheButtonAndTheNextPressClosesIt)
{
    QWidget owner;
    owner.resize(400, 300);
    CPlayButton button(&owner);
    button.setGeometry(150, 200, 35, 24);
    owner.show();
    // Places on the screen are compared below, so the window must be up first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    CSliderFrame* popup = button.GetSliderFrame();
    EXPECT_EQ(popup->size(), QSize(155, 36));
    EXPECT_EQ(popup->GetSlider()->size(), QSize(149, 30));
    EXPECT_TRUE(popup->windowFlags() & Qt::Popup);
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    // Centred above, kept on the screen.
    const QPoint above = button.mapToGlobal(QPoint((35 - 155) / 2, -36));
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The pop-up is 36 high and ends at the button's top edge; with too little room above, it is
    // held at the top of the screen.
    EXPECT_NEAR(popup->pos().y(), std::max(above.y(), screen.top()), 3);
    EXPECT_NEAR(popup->pos().x(), above.x(), 3);
    EXPECT_TRUE(screen.contains(popup->geometry()));
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    button.PopupSliderFrame();
    EXPECT_TRUE(popup->isVisible());
    button.HideSliderFrame();
    EXPECT_FALSE(popup->isVisible());
}

TEST(PlayButtonTest, OnlyAPressOnTheOwnerIsKeptFromTheWidgetUnderThePopUp)
{
    QWidget owner;
    owner.resize(400, 300);
    CPlayButton button(&owner);
    button.setGeometry(150, 200, 35, 24);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    CSliderFrame* popup = button.GetSliderFrame();
    // Opens the pop-up, presses at a point of the screen; whether that press is kept from the widget under it.
    const auto pressAt = [&](QPoint global)
    {
        button.PopupSliderFrame();
        // The point may lie outside the pop-up: 10, 10 in the button is about 70, 46 in the
        // pop-up, which is 36 high.
        QMouseEvent press(QEvent::MouseButtonPress, popup->mapFromGlobal(global), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(popup, &press);
        EXPECT_FALSE(popup->isVisible());
        // With this attribute set, Qt does not replay the closing press to the widget underneath.
        // Over the button, a replayed press would open the pop-up again at once.
        return popup->testAttribute(Qt::WA_NoMouseReplay);
    };
    EXPECT_TRUE(pressAt(button.mapToGlobal(QPoint(10, 10))));
    // A later press elsewhere closes the pop-up and still reaches what lies under it.
    EXPECT_FALSE(pressAt(owner.mapToGlobal(QPoint(0, 0)) + QPoint(500, 400)));
}

using Region = std::array<float, 4>;

class PlayWndFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame.resize(352, 288);
        m_frame.SetFrameRectSize(QSize(352, 288));
        QObject::connect(&m_frame, &CPlayWndFrame::SignalEZoomCtrl,
                         [this](float l, float t, float r, float b) {
                             m_regions.push_back({l, t, r, b});
                         });
    }
    // Sends the whole gesture even when both points are equal, so a click also includes a move.
    // The move names the button as held, the release as no longer held.
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        // Sent directly: QTest takes the point (0, 0) for the widget's centre.
        QMouseEvent press(QEvent::MouseButtonPress, from, button, button, Qt::NoModifier);
        QApplication::sendEvent(&m_frame, &press);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(&m_frame, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&m_frame, &release);
    }

    // Declared before the frame so that it is destroyed after it; otherwise the parent would try
    // to delete a child that is a member.
    QWidget m_parent;
    CPlayWndFrame m_frame{&m_parent};
    std::vector<Region> m_regions;
};

TEST_F(PlayWndFrameTest, ADragZoomsIntoThePartShownAndAClickOrAReverseDragShowsTheWhole)
{
    // 176 of 352 and 144 of 288 give 0.5. The same drag again takes half of the part now shown,
    // hence 0.25. Showing the whole is reported as 1, 1, 0, 0, with left beyond right.
    Drag({0, 0}, {176, 144});
    Drag({0, 0}, {176, 144});
    Drag({100, 100}, {100, 100}); // a click
    Drag({200, 200}, {100, 100}); // right to left
    Drag({100, 200}, {200, 100}); // upwards
    const std::vector<Region> expected = {
        {0, 0, 0.5f, 0.5f}, {0, 0, 0.25f, 0.25f}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}};
    EXPECT_EQ(m_regions, expected);
    EXPECT_EQ(m_frame.GetCurrentRegion(), QRect(0, 0, 352, 288));
}

TEST_F(PlayWndFrameTest, ADragBeyondTheEdgeIsCutAtTheLastPixelAndTinySelectionsKeepTheRegion)
{
    // The end is cut to 351, 287, the last pixel, so the right edge is 351/352 and not 1.
    Drag({176, 144}, {500, 400});
    ASSERT_EQ(m_regions.size(), 1U);
    EXPECT_EQ(m_regions[0], (Region{0.5f, 0.5f, 351.0f / 352, 287.0f / 288}));
    // Returns to the whole region; a selection that is too small repeats the current region, which
    // would otherwise be the part just zoomed into.
    m_frame.SetFrameRectSize(QSize(352, 288));
    Drag({10, 10}, {13, 100}); // 3 pixels wide
    ASSERT_EQ(m_regions.size(), 2U);
    EXPECT_EQ(m_regions[1], (Region{0, 0, 1, 1})); // the whole region reported again
    // The left edge of a new region never lies beyond the frame width minus 4.
    m_frame.SetFrameRectSize(QSize(352, 288));
    EXPECT_EQ(m_frame.GetRealCtrlRect(351, 0, 100, 100).left(), 348);
    // Four pixels is the smallest width accepted. The result does not become the current region,
    // as the next call, 3 pixels high, still gets the whole frame.
    EXPECT_EQ(m_frame.GetRealCtrlRect(0, 0, 4, 100), QRect(0, 0, 4, 100));
    EXPECT_EQ(m_frame.GetRealCtrlRect(0, 0, 100, 3), QRect(0, 0, 352, 288));
}

TEST_F(PlayWndFrameTest, ARightButtonGestureIsIgnoredAndRestoringSendsTheWhole)
{
    Drag({0, 0}, {176, 144});
    Drag({10, 10}, {100, 100}, Qt::RightButton);
    EXPECT_EQ(m_regions.size(), 1U);
    m_frame.RestoreDigitalZoom();
    ASSERT_EQ(m_regions.size(), 2U);
    // Restoring reports the same values as a click does.
    EXPECT_EQ(m_regions[1], (Region{1, 1, 0, 0}));
    QSignalSpy doubled(&m_frame, &CPlayWndFrame::SignalDoubleClicked);
    QTest::mouseDClick(&m_frame, Qt::LeftButton);
    EXPECT_EQ(doubled.count(), 1);
    m_frame.SetZoomCursor(true);
    EXPECT_EQ(m_frame.cursor().hotSpot(), QPoint(11, 11));
    m_frame.SetZoomCursor(false);
    EXPECT_EQ(m_frame.cursor().shape(), Qt::ArrowCursor);
}
} // namespace
