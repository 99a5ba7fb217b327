// The widget menu sized by its form, and the date-and-time picker that reports choices, not browsing.

#include <OxelGUIToolkit/CalendarTimeWidget.h>
#include <OxelGUIToolkit/WidgetMenu.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
TEST(WidgetMenuTest, AMenuWithAFormIsSizedByTheForm)
{
    OxelGUIToolkit::CWidgetMenu menu;
    // Taken before the layout exists, as the size to compare the form's against.
    const QSize bare = menu.sizeHint();
    auto* layout = new QVBoxLayout(&menu);
    auto* label = new QLabel("Form", &menu);
    label->setFixedSize(300, 120);
    layout->addWidget(label);
    // At least, not exactly: the layout's margins may add to the label's 300 by 120.
    EXPECT_GE(menu.sizeHint().width(), 300);
    EXPECT_GE(menu.sizeHint().height(), 120);
    EXPECT_GT(menu.sizeHint().width(), bare.width());
    EXPECT_GE(menu.minimumSizeHint().width(), 300);
}

TEST(CalendarTimeWidgetTest, ClickedDaysAndFinishedTimeChangesAreReported)
{
    OxelGUIToolkit::CCalendarTimeWidget picker;
    QSignalSpy spy(&picker, &OxelGUIToolkit::CCalendarTimeWidget::SignalDateChanged);
    picker.SetDateTime(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
    EXPECT_EQ(spy.count(), 0) << "setting is not choosing";

    auto* calendar = picker.findChild<QCalendarWidget*>();
    auto* time = picker.findChild<QTimeEdit*>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_NE(time, nullptr);

    // Turning the page changes the month shown but chooses no day.
    calendar->setCurrentPage(2026, 7);
    EXPECT_EQ(spy.count(), 0) << "browsing the months reports nothing";
    // The day comes from the click and the time from what was set before, so 7:08:09 must be kept.
    emit calendar->clicked(QDate(2026, 5, 20));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toDateTime(), QDateTime(QDate(2026, 5, 20), QTime(7, 8, 9)));

    emit calendar->clicked(QDate(2026, 5, 20));
    EXPECT_EQ(spy.count(), 2) << "the same day again is a jump back to it";

    // The time still equals the last one known, so finishing the edit has nothing to report.
    emit time->editingFinished();
    EXPECT_EQ(spy.count(), 2) << "leaving the time unchanged is no choice";
    // The count goes from 2 to 3 over these two lines, so a change is reported once, not on
    // setting the time and again on finishing.
    time->setTime(QTime(23, 59, 58));
    emit time->editingFinished();
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(2).at(0).toDateTime(), QDateTime(QDate(2026, 5, 20), QTime(23, 59, 58)));
    EXPECT_EQ(picker.GetDateTime(), QDateTime(QDate(2026, 5, 20), QTime(23, 59, 58)));
}
} // namespace
