// The play-window tool bar's two sides and extension area, and the multi-window time slider.

#include "tests/support/Wait.h"

#include <OxelGUIToolkit/MultiTimeSlider.h>
#include <OxelGUIToolkit/PlayWndToolBar.h>

#include <QtCore/QDateTime>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace
{
using OxelGUIToolkit::CPlayWndToolBar;

// Each test gets a fresh, visible bar and six equal buttons that are on neither side yet. The
// buttons are children of the bar, which deletes them; m_buttons holds plain pointers for lookup.
class PlayWndToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bar.resize(300, 26);
        for (int i = 0; i < 6; ++i)
        {
            auto* button = new QToolButton(&m_bar);
            // The fixed size makes the positions in the tests exact: each button is 25 wide with a
            // gap of 1, so neighbours start 26 apart.
            button->setFixedSize(25, 25);
            m_buttons.append(button);
        }
        m_bar.show();
    }

    // Picks buttons by number, in the order given. The tests use it both to fill a side and to
    // state the expected order, so a different order counts as a difference.
    QList<QWidget*> Buttons(std::initializer_list<int> indexes) const
    {
        QList<QWidget*> widgets;
        for (int index : indexes)
        {
            widgets.append(m_buttons[index]);
        }
        return widgets;
    }

    CPlayWndToolBar m_bar;
    QList<QWidget*> m_buttons;
};

TEST_F(PlayWndToolBarTest, SideZeroStartsAtTheLeftAndSideOneEndsAtTheRight)
{
    QList<QWidget*> left = Buttons({0, 1});
    QList<QWidget*> right = Buttons({2, 3});
    m_bar.AddWidgets(CPlayWndToolBar::SideLeft, left);
    m_bar.AddWidgets(CPlayWndToolBar::SideRight, right);
    m_bar.LayoutAll();
    struct Case
    {
        int button;
        int x;
    };
    // On the left, 3 is the margin and 3 + 25 + 1 = 29 the next start. On the right, the last
    // button ends 3 short of 300, so it starts at 272 and its neighbour at 272 - 26 = 246.
    for (const Case& test : {Case{0, 3}, Case{1, 29}, Case{2, 246}, Case{3, 272}})
    {
        EXPECT_EQ(m_buttons[test.button]->geometry(), QRect(test.x, 0, 25, 25)) << test.button;
        EXPECT_FALSE(m_buttons[test.button]->isHidden()) << test.button;
    }
    // Taken out, a widget is on no side; added to the other side, it moves there.
    QList<QWidget*> moved = Buttons({1});
    m_bar.DeleteWidgets(moved);
    EXPECT_EQ(m_bar.GetWidgets(CPlayWndToolBar::SideLeft), Buttons({0}));
    m_bar.AddWidgets(CPlayWndToolBar::SideRight, moved);
    m_bar.LayoutAll();
    // A moved widget is appended to its new side, so button 1 comes after 3 and takes the
    // rightmost place.
    EXPECT_EQ(m_bar.GetWidgets(CPlayWndToolBar::SideRight), Buttons({2, 3, 1}));
    EXPECT_EQ(m_buttons[1]->x(), 272);
}

TEST_F(PlayWndToolBarTest, AWidgetHiddenOrShownByItsOwnerGivesUpOrTakesItsRoom)
{
    QList<QWidget*> right = Buttons({2, 3});
    m_bar.AddWidgets(CPlayWndToolBar::SideRight, right);
    m_bar.LayoutAll();
    m_buttons[3]->hide();
    // The bar is not told about the change by a call; it reacts while events are processed, so the
    // test waits instead of reading the position at once.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return m_buttons[2]->x() == 272; }, std::chrono::seconds(20)));
    m_buttons[3]->show();
    ASSERT_TRUE(tessel::test::WaitFor([&] { return m_buttons[2]->x() == 246; }, std::chrono::seconds(20)));
    EXPECT_EQ(m_buttons[3]->x(), 272);
}

TEST_F(PlayWndToolBarTest, WhatDoesNotFitOpensAboveTheBar)
{
    m_bar.resize(120, 26);
    QList<QWidget*> left = Buttons({0, 1, 2, 3});
    QList<QWidget*> right = Buttons({4, 5});
    m_bar.AddWidgets(CPlayWndToolBar::SideLeft, left);
    m_bar.AddWidgets(CPlayWndToolBar::SideRight, right);
    m_bar.LayoutAll();
    // 120 - 3 - 16 - 1 leaves room for three buttons before the extension button.
    EXPECT_EQ(m_bar.GetExtendWidgets(), Buttons({3, 4, 5}));
    EXPECT_FALSE(m_bar.IsExtendVisible());
    m_bar.ShowExtendWidget();
    ASSERT_TRUE(m_bar.IsExtendVisible());
    QWidget* area = m_buttons[3]->window();
    EXPECT_NE(area, m_bar.window());
    // bottom() is the last row of pixels inside the rectangle, so one more is the bar's top edge:
    // the area sits directly on the bar. It is a window of its own, hence the global coordinates.
    EXPECT_EQ(area->geometry().bottom() + 1, m_bar.mapToGlobal(QPoint(0, 0)).y());
    EXPECT_EQ(m_buttons[4]->pos(), QPoint(29, 1));

    // Room again brings them home; the area closes.
    m_bar.resize(300, 26);
    // The bar is visible, so resize delivers its event at once and no wait is needed. The buttons
    // are reparented to the bar and placed as if they had not left.
    EXPECT_TRUE(m_bar.GetExtendWidgets().isEmpty());
    EXPECT_FALSE(m_bar.IsExtendVisible());
    EXPECT_EQ(m_buttons[5]->parentWidget(), &m_bar);
    EXPECT_EQ(m_buttons[5]->x(), 272);
    m_bar.resize(120, 26);
    m_bar.ShowExtendWidget();
    m_bar.hide();
    EXPECT_FALSE(m_bar.IsExtendVisible());
    // A widget taken out of the bar's sides leaves the extension area too.
    QList<QWidget*> taken = Buttons({5});
    m_bar.DeleteWidgets(taken);
    EXPECT_EQ(m_buttons[5]->parentWidget(), &m_bar);
    EXPECT_EQ(m_bar.GetExtendWidgets(), Buttons({3, 4}));
}

TEST(MultiTimeSliderTest, SynchronisedPlayTimesAndTheSimplifiedForm)
{
    OxelGUIToolkit::CMultiTimeSlider slider;
    slider.resize(600, 60);
    const int fullHeight = slider.GetHintHeight();
    slider.SetShowSimplifyMode();
    EXPECT_TRUE(slider.IsShowSimplifyMode());
    EXPECT_EQ(slider.GetHintHeight(), 24);
    EXPECT_LT(slider.GetHintHeight(), fullHeight);

    const QDate day = QDate::currentDate();
    OxelGUIToolkit::struTimeSliderData::TimeSegmentParam segment;
    segment.dtBegin = QDateTime(day, QTime(1, 0));
    segment.dtEnd = QDateTime(day, QTime(2, 0));
    slider.AddTime({segment}, 0);
    slider.AddTime({segment}, 1);
    const time_t noon = QDateTime(day, QTime(12, 0)).toSecsSinceEpoch();
    slider.SetSpanType(OxelGUIToolkit::TimeSliderScale24Hour);
    // Synchronised, window 1 shows window 0's play time: the mark is drawn on both tracks.
    EXPECT_TRUE(slider.IsSynTime());
    // The noon time is given to window 0 alone, yet the mark is looked for in the middle of track
    // 1, which proves that the two share it. The span is set beforehand because TimeToPos depends
    // on the scale.
    slider.SetPlayTime(0, noon, false);
    QImage picture(slider.size(), QImage::Format_RGB32);
    slider.render(&picture);
    const int x = slider.TimeToPos(noon);
    EXPECT_EQ(QColor(picture.pixel(x, slider.TrackRect(1).center().y())), QColor(255, 214, 0));

    slider.CloseSynTime();
    EXPECT_FALSE(slider.IsSynTime());
    // A different hour moves the mark away from noon, so a mark left over on track 1 cannot be
    // mistaken for the new one. The colour is now expected on track 0 and not on track 1.
    const time_t evening = QDateTime(day, QTime(18, 0)).toSecsSinceEpoch();
    slider.SetPlayTime(0, evening, false);
    slider.render(&picture);
    EXPECT_EQ(QColor(picture.pixel(slider.TimeToPos(evening), slider.TrackRect(0).center().y())), QColor(255, 214, 0));
    EXPECT_NE(QColor(picture.pixel(slider.TimeToPos(evening), slider.TrackRect(1).center().y())), QColor(255, 214, 0));

    slider.SetDateRange(day.addDays(-1), day);
    EXPECT_EQ(slider.GetDateFrom(), day.addDays(-1));
    EXPECT_EQ(slider.GetDateTo(), day);
}
} // namespace
