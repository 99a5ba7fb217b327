// The event list: notices announced as events and events from any thread become rows in posting order, newest on
// top, one line each, at most 1000.

#include "ui/AlarmEvent/EventModel.h"
#include "ui/AlarmEvent/ErrorEvent.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QThread>
#include <QtGui/QBrush>
#include <QtTest/QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <thread>

namespace tessel::test
{
namespace
{
using Tessel::CEventModel;

QString Cell(const CEventModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role).toString();
}

TEST(EventModelTest, EventsAreRowsNewestFirstOnOneLine)
{
    CEventModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Time"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Description"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);

    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString text = QStringLiteral("Device  offline:\n  Lobby NVR\t(192.0.2.11)");
    model.AddEvent(text, time);
    EXPECT_EQ(model.rowCount(), 0) << "rows come by the model's own event";
    model.AddEvent(QStringLiteral("second"), time);
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 2; }));
    EXPECT_EQ(Cell(model, 0, 1), QStringLiteral("second")) << "the later one on top";
    EXPECT_EQ(Cell(model, 1, 0), QStringLiteral("2026-03-04 05:06:07"));
    EXPECT_EQ(Cell(model, 1, 1), QStringLiteral("Device offline: Lobby NVR (192.0.2.11)"));
    EXPECT_EQ(Cell(model, 1, 1, Qt::ToolTipRole), text);
    for (int column = 0; column < 2; ++column)
    {
        EXPECT_FALSE(model.flags(model.index(0, column)).testFlag(Qt::ItemIsEditable));
        EXPECT_EQ(model.index(0, column).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0, 255));
    }

    // A notice announced as an event.
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowEventInformation(QStringLiteral("noticed"));
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 3; }));
    EXPECT_EQ(Cell(model, 0, 1), QStringLiteral("noticed"));
}

TEST(EventModelTest, TheThousandAndFirstEventDropsTheOldest)
{
    CEventModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QDateTime time = QDateTime::currentDateTime();
    for (int n = 0; n <= CEventModel::kMaxRows; ++n)
    {
        model.AddEvent(QString::number(n), time);
    }
    ASSERT_TRUE(WaitFor([&] { return Cell(model, 0, 1) == QString::number(CEventModel::kMaxRows); }));
    EXPECT_EQ(model.rowCount(), CEventModel::kMaxRows);
    EXPECT_EQ(Cell(model, CEventModel::kMaxRows - 1, 1), QStringLiteral("1"));
}

TEST(EventModelTest, EventsFromAWorkerArriveInOrderOnTheModelsThread)
{
    CEventModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    bool offThread = false;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                     [&] { offThread = offThread || QThread::currentThread() != model.thread(); });
    std::thread worker(
        [&]
        {
            for (int n = 0; n < 50; ++n)
            {
                model.AddEvent(QString::number(n), QDateTime::currentDateTime());
            }
        });
    CScopeGuard join([&] { worker.join(); });
    join.Undo();
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 50; }));
    for (int row = 0; row < 50; ++row)
    {
        EXPECT_EQ(Cell(model, row, 1), QString::number(49 - row));
    }
    EXPECT_FALSE(offThread);
}

TEST(EventModelTest, OtherCustomEventsAreNotTakenAsEvents)
{
    CEventModel model;
    QCoreApplication::postEvent(&model, new QEvent(static_cast<QEvent::Type>(QEvent::User + 5)));
    model.AddEvent(QStringLiteral("mine"), QDateTime::currentDateTime());
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 1);
}
} // namespace
} // namespace tessel::test
