// The alarm list, the event list and the checkable camera tree in one small host window on an X server, with the
// demo site running: a demo camera's motion alarm shows as a red row with its three icons and then its stop row,
// a notice shows in the event list and ticked cameras show their marks. Run under xvfb-run on the xcb platform.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmModel/AlarmSound.h"
#include "ui/AlarmEvent/EventModel.h"
#include "ui/resources/CheckedEncodeGroupModel.h"

#include <PluginAPI/Alarm/AlarmDefine.h>

#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/HeaderView.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/TreeView.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/Sim.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmModel;
using AlarmPanelScreenshotTest = CAlarmSiteTest;

QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool Red(QColor colour)
{
    return colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
}

bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

QRect CellOnScreen(const QAbstractItemView& view, const QModelIndex& index)
{
    return view.visualRect(index).translated(view.viewport()->mapToGlobal(QPoint(0, 0)));
}

class CSilentSound final : public Tessel::CAlarmSound
{
public:
    void Play() override {}
    void Stop() override {}
};

TEST_F(AlarmPanelScreenshotTest, AMotionAlarmIsARedRowWithItsIconsBesideTheEventsAndTheTickedCameras)
{
    Tessel::CAlarmSound::SetFactory([](const QString&) { return std::make_unique<CSilentSound>(); });
    CScopeGuard sounds([] { Tessel::CAlarmSound::SetFactory(nullptr); });
    // Motion as a type without a linkage of its own: full linkage.
    VistrelSim::SetAlarmEventType(Alarm::AlarmMotionDetection, -1);
    CScopeGuard table([] { VistrelSim::RestoreAlarmEventTypes(); });
    StartRoad();
    CAlarmModel& alarms = *m_pModel;
    Tessel::CEventModel events;
    CCheckedEncodeGroupModel cameras;

    QWidget host;
    host.setWindowTitle(QStringLiteral("Alarm panel"));
    auto* layout = new QVBoxLayout(&host);
    auto* alarmView = new OxelGUIToolkit::CTableView(&host);
    alarmView->setModel(&alarms);
    auto* eventView = new OxelGUIToolkit::CTableView(&host);
    eventView->setModel(&events);
    auto* treeView = new OxelGUIToolkit::CTreeView(&host);
    treeView->setHeader(new OxelGUIToolkit::CHeaderView(treeView));
    treeView->setModel(&cameras);
    layout->addWidget(alarmView, 3);
    layout->addWidget(eventView, 2);
    layout->addWidget(treeView, 3);
    host.resize(1240, 760);
    host.move(10, 20);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    ASSERT_TRUE(DaxoSim::RaiseAlarm(kRecorder, kPort, DaxoSim::AlarmKind::Motion, 2));
    ASSERT_TRUE(WaitFor([&] { return alarms.rowCount() == 1; }));
    m_now += 11;
    ASSERT_TRUE(WaitFor([&] { return alarms.rowCount() == 2; }));
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowEventInformation(
        QStringLiteral("Lobby NVR: motion on Reception"));
    ASSERT_TRUE(WaitFor([&] { return events.rowCount() == 1; }));

    treeView->expandAll();
    ASSERT_GT(cameras.rowCount(), 0);
    const QModelIndex group = cameras.index(0, 0);
    ASSERT_GE(cameras.rowCount(group), 2);
    std::vector<unsigned int> ticked;
    for (int row : {0, 1})
    {
        const QModelIndex camera = cameras.index(row, 0, group);
        ASSERT_TRUE(cameras.setData(camera, Qt::Checked, Qt::CheckStateRole));
    }
    EXPECT_EQ(cameras.GetCheckedCameras().size(), 2u);
    for (int column = 0; column < alarms.columnCount(); ++column)
    {
        alarmView->resizeColumnToContents(column);
    }
    alarmView->header()->resizeSection(CAlarmModel::COLUMN_PREVIEW, 70);
    alarmView->header()->resizeSection(CAlarmModel::COLUMN_EMAIL, 90);
    alarmView->header()->resizeSection(CAlarmModel::COLUMN_TVWALL, 120);
    eventView->resizeColumnToContents(0);
    // The views lay their columns out on a zero timer after a resize.
    QApplication::processEvents();
    QApplication::processEvents();
    host.repaint();
    QApplication::processEvents();
    const QImage shot = Screen();
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT"));
    }

    // Newest on top: the stop row, then the start row with its three icons, all in red.
    EXPECT_EQ(alarms.index(0, CAlarmModel::COLUMN_CONTENT).data().toString(),
              QStringLiteral("Motion Detection Alarm Stop"));
    EXPECT_GT(CountPixels(shot, CellOnScreen(*alarmView, alarms.index(0, CAlarmModel::COLUMN_CONTENT)), Red), 30);
    EXPECT_GT(CountPixels(shot, CellOnScreen(*alarmView, alarms.index(1, CAlarmModel::COLUMN_SOURCE)), Red), 30);
    const std::pair<int, const char*> icons[] = {
        {CAlarmModel::COLUMN_PREVIEW, ":/Tessel/Alarm/Images/Alarm/Preview.png"},
        {CAlarmModel::COLUMN_EMAIL, ":/Tessel/Alarm/Images/Alarm/Email.png"},
        {CAlarmModel::COLUMN_TVWALL, ":/Tessel/Alarm/Images/Alarm/TVWall.png"}};
    for (const auto& [column, picture] : icons)
    {
        EXPECT_GT(PictureShare(shot, CellOnScreen(*alarmView, alarms.index(1, column)), picture, QSize(16, 16)), 0.9)
            << column;
        EXPECT_LT(PictureShare(shot, CellOnScreen(*alarmView, alarms.index(0, column)), picture, QSize(16, 16)), 0.5)
            << column;
    }
    EXPECT_GT(CountPixels(shot, CellOnScreen(*eventView, events.index(0, 1)), Red), 30);
    // The ticked cameras' boxes hold their marks.
    for (int row : {0, 1})
    {
        const QRect cell = CellOnScreen(*treeView, cameras.index(row, 0, group));
        EXPECT_GT(CountPixels(shot, QRect(cell.topLeft(), QSize(cell.height() + 6, cell.height())), Dark), 4) << row;
    }
}
} // namespace
} // namespace tessel::test
