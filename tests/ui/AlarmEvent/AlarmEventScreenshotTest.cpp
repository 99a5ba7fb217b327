// The alarm and event panel docked at the bottom of a host window on an X server: collapsed it is the dark strip
// with its red alarm icon and the host shows above it; the show button, clicked with the mouse, raises the list
// over the host with its red rows and the filter boxes, and hides it again. The table reports real clicks, double
// clicks and committed edits. Run under xvfb-run on the xcb platform; TESSEL_SHOT names a folder for the pictures.

#include "tests/logical/System/SystemTableTest.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"

#include "logical/System/SystemManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/TableView.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/Sim.h>

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmEvent;
using Tessel::CAlarmModel;
using AlarmEventScreenshotTest = CSystemTableTest;

const QColor kHostColour(40, 90, 160);

QImage Screen(const char* name)
{
    QApplication::processEvents();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QString folder = qEnvironmentVariable("TESSEL_SHOT");
    if (!folder.isEmpty())
    {
        shot.save(folder + QStringLiteral("/") + QString::fromLatin1(name));
    }
    return shot;
}

bool Red(QColor colour)
{
    return colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
}

bool Dark(QColor colour)
{
    return colour.lightness() < 80;
}

void AddAlarm(CAlarmModel& model, long type, unsigned int alarmID)
{
    VistrelSim::AlarmEventValues values;
    values.uiAlarmID = alarmID;
    values.iAlarmType = static_cast<int>(type);
    values.iObjectType = 5;
    values.strDeviceGUID = "dev";
    values.tAlarmTime = 1000;
    const auto pool = VistrelSim::MakeAlarmEvent(values);
    auto record = std::make_unique<Tessel::CAlarmInfoEvent>(pool.get(), TriggerActionStruct(), 0);
    record->m_strDeviceName = QStringLiteral("Lobby NVR");
    model.AddAlarmtoTable(record.get());
}

TEST_F(AlarmEventScreenshotTest, ThePanelIsAStripWhenHiddenAndRaisesItsListWhenShown)
{
    Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette colours = host.palette();
    colours.setColor(QPalette::Window, kHostColour);
    host.setPalette(colours);
    host.resize(1100, 500);
    host.move(20, 20);
    CAlarmEvent panel(nullptr);
    panel.setParent(&host);
    // What the main window does with the docked panel: a strip at the bottom, raised over the host when expanded.
    const auto place = [&](bool raised)
    {
        const int height = raised ? CAlarmEvent::kRaisedHeight : 35;
        panel.setGeometry(0, host.height() - height, host.width(), height);
        panel.show();
        panel.raise();
    };
    QObject::connect(&panel, &CAlarmEvent::SignalRaise, &host, place);
    place(false);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    CAlarmModel* model = panel.findChild<CAlarmModel*>();
    for (unsigned int id = 1; id <= 3; ++id)
    {
        AddAlarm(*model, 3, id);
    }

    const QRect strip = OnScreen(panel.findChild<QFrame*>(QStringLiteral("pFrameUp")));
    // The raised panel's place above its filter bar (two rows of boxes, 50 px).
    const QRect above(host.mapToGlobal(QPoint(0, host.height() - CAlarmEvent::kRaisedHeight)),
                      QSize(host.width(), CAlarmEvent::kRaisedHeight - 55));
    const QRect icon = OnScreen(panel.findChild<QLabel*>(QStringLiteral("m_pLabelAlarmIcon")));
    QImage shot = Screen("alarm-panel-hidden.png");
    EXPECT_EQ(strip.height(), 35);
    EXPECT_GT(CountPixels(shot, strip, Dark), strip.width() * strip.height() / 2);
    EXPECT_GT(CountPixels(shot, icon, Red), 100);
    EXPECT_GT(CountPixels(shot, above, NearColour(kHostColour, 8)), above.width() * above.height() * 9 / 10);

    auto* showHide = panel.findChild<QPushButton*>(QStringLiteral("m_pBtnShowHideContent"));
    QTest::mouseClick(showHide, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return panel.IsRaise() && panel.height() == CAlarmEvent::kRaisedHeight; }));
    auto* view = panel.findChild<OxelGUIToolkit::CTableView*>(QStringLiteral("m_pAlarmView"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    shot = Screen("alarm-panel-shown.png");
    EXPECT_LT(CountPixels(shot, above, NearColour(kHostColour, 8)), above.width() * above.height() / 20);
    const QModelIndex first = view->model()->index(0, 4);
    const QRect cell = view->visualRect(first).translated(view->viewport()->mapToGlobal(QPoint(0, 0)));
    EXPECT_GT(CountPixels(shot, cell, Red), 30);
    const QRect boxes = OnScreen(panel.findChild<QCheckBox*>(QStringLiteral("m_pMotionChBox")));
    EXPECT_GT(CountPixels(shot, boxes, Dark), 20);
    // Every alarm kind's filter is shown whole, none squeezed into the bar below the table.
    for (const QCheckBox* box : panel.findChild<QFrame*>(QStringLiteral("pFrameDown"))->findChildren<QCheckBox*>())
    {
        if (box->isVisible())
        {
            EXPECT_GE(box->height(), box->sizeHint().height()) << box->objectName().toStdString();
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
        }
    }

    // The table tells real input.
    std::vector<std::string> heard;
    QObject::connect(view, &OxelGUIToolkit::CTableView::SignalClicked, &host,
                     [&](const QModelIndex& index, OxelGUIToolkit::CItemDataRole)
                     { heard.push_back("click:" + std::to_string(index.column())); });
    QObject::connect(view, &OxelGUIToolkit::CTableView::SignalDoubleClicked, &host,
                     [&](const QModelIndex& index) { heard.push_back("double:" + std::to_string(index.column())); });
    QObject::connect(view, &OxelGUIToolkit::CTableView::SignalEditingFinished, &host,
                     [&](const QModelIndex& index)
                     { heard.push_back("edited:" + index.data().toString().toStdString()); });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(first).center());
    const QModelIndex note = view->model()->index(0, 8);
    view->scrollTo(note);
    QApplication::processEvents();
    const QPoint noteAt = view->visualRect(note).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, noteAt);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, noteAt);
    ASSERT_TRUE(WaitFor([&] { return view->findChild<QLineEdit*>() != nullptr; }));
    QLineEdit* editor = view->findChild<QLineEdit*>();
    QTest::keyClicks(editor, QStringLiteral("seen"));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return !heard.empty() && heard.back() == "edited:seen"; }));
    EXPECT_EQ(heard.front(), "click:4");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "double:8"), heard.end());

    QTest::mouseClick(showHide, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !panel.IsRaise(); }));
    shot = Screen("alarm-panel-hidden-again.png");
    EXPECT_GT(CountPixels(shot, above, NearColour(kHostColour, 8)), above.width() * above.height() * 9 / 10);
    Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
}

// Under a window manager: a notice of a host as large as the screen stands above the docked strip, its buttons at
// the right end free; a notice of a smaller host stands inside it at its lower right, above its strip; a notice of
// a dialog, or one without a parent while a dialog is active, stands by that dialog, not at the screen's far
// corner.
TEST_F(AlarmEventScreenshotTest, ANoticeOfTheHostLeavesTheStripsButtonsFreeAndOneOfADialogStandsByIt)
{
    Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget host;
    host.setWindowFlags(Qt::FramelessWindowHint);
    host.setGeometry(screen);
    CAlarmEvent panel(nullptr);
    panel.setParent(&host);
    panel.setGeometry(0, host.height() - 35, host.width(), 35);
    const auto closeNotices = []
    {
        for (OxelGUIToolkit::CInformationDlg* notice : OxelGUIToolkit::CInformationDlg::VisibleNotices())
        {
            delete notice;
        }
    };
    CScopeGuard closed(closeNotices);
    const auto expectStripFree = [&](const QRect& placed)
    {
        EXPECT_GT(placed.center().x(), screen.center().x()) << "at the lower right still";
        EXPECT_GT(placed.center().y(), screen.center().y());
        for (const char* name : {"m_pLockBtn", "m_pBtnMaxsize", "m_pBtnShowHideContent"})
        {
            const QRect button = OnScreen(panel.findChild<QWidget*>(QString::fromLatin1(name)));
            EXPECT_FALSE(placed.intersects(button)) << name;
        }
        EXPECT_FALSE(placed.intersects(OnScreen(panel.findChild<QFrame*>(QStringLiteral("pFrameUp")))));
    };

    // A notice raised before the host shows (a start-up notice before the main window) moves off the strip when
    // the strip comes.
    OxelGUIToolkit::CInformationDlg* notice =
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom("Email linkage.", &host);
    ASSERT_NE(notice, nullptr);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(WaitFor([&] { return host.geometry() == screen; }));
    const QRect strip = OnScreen(panel.findChild<QFrame*>(QStringLiteral("pFrameUp")));
    EXPECT_TRUE(WaitFor([&] { return !notice->frameGeometry().intersects(strip); }));
    expectStripFree(notice->frameGeometry());
    closeNotices();

    notice = OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom("Save successful.", &host);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
    Screen("notice-over-strip.png");
    expectStripFree(notice->frameGeometry());
    closeNotices();

    // A host smaller than the screen, as a main window of 1024 x 768 on a larger desktop: the notice shows inside
    // it at its lower right, above its strip, not at the screen's far corner.
    const QRect smaller = QRect(screen.topLeft() + QPoint(40, 30), QSize(1024, 768)) & screen;
    host.setGeometry(smaller);
    panel.setGeometry(0, host.height() - 35, host.width(), 35);
    ASSERT_TRUE(WaitFor([&] { return host.geometry() == smaller; }));
    notice = OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom("Please select cameras.", &host);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
    Screen("notice-in-smaller-host.png");
    const QRect inHost = notice->frameGeometry();
    EXPECT_TRUE(smaller.contains(inHost)) << inHost.x() << "," << inHost.y() << " in " << smaller.width();
    EXPECT_LE(std::abs(inHost.right() - smaller.right()), 20) << inHost.right() << " by " << smaller.right();
    EXPECT_LE(std::abs(inHost.bottom() - (smaller.bottom() - 35)), 20) << inHost.bottom() << " over the strip";
    expectStripFree(inHost);
    closeNotices();

    // Many at once keep to the host's lower half, off what the operator works on there; the oldest give way.
    for (int n = 0; n < 8; ++n)
    {
        ASSERT_NE(OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
                      QStringLiteral("Export completed. %1").arg(n), &host),
                  nullptr);
    }
    const QList<OxelGUIToolkit::CInformationDlg*> many = OxelGUIToolkit::CInformationDlg::VisibleNotices();
    EXPECT_GE(many.size(), 2);
    EXPECT_LT(many.size(), 8);
    for (const OxelGUIToolkit::CInformationDlg* shown : many)
    {
        EXPECT_GE(shown->frameGeometry().top(), smaller.center().y()) << shown->GetText().toStdString();
        EXPECT_TRUE(smaller.contains(shown->frameGeometry())) << shown->GetText().toStdString();
    }
    closeNotices();

    // A large dialog that ends at the host's lower right, as Edit Function does: the host's notice keeps its buttons
    // free, by the dialog; also a notice already shown when the dialog opens moves off it.
    QDialog large(&host);
    large.setWindowTitle(QStringLiteral("Edit Function"));
    large.resize(560, 560);
    const QPoint largeAt = smaller.bottomRight() - QPoint(600, 620);
    large.move(largeAt);
    notice = OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom("Email linkage.", &host);
    ASSERT_NE(notice, nullptr);
    // It stays while the window manager frames the dialog, however long that takes.
    notice->findChild<QTimer*>(QStringLiteral("NoticeLifetime"))->stop();
    large.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
    ASSERT_TRUE(WaitFor(
        [&] { return large.frameGeometry().topLeft() == largeAt && large.frameGeometry() != large.geometry(); }));
    EXPECT_TRUE(WaitFor([&] { return !notice->frameGeometry().intersects(large.frameGeometry()); }))
        << notice->frameGeometry().x() << "," << notice->frameGeometry().y() << " by " << large.frameGeometry().x()
        << "," << large.frameGeometry().y() << " " << large.frameGeometry().width() << "x"
        << large.frameGeometry().height();
    OxelGUIToolkit::CInformationDlg* later =
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom("Please select cameras.", &host);
    ASSERT_NE(later, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(later));
    Screen("notice-by-large-dialog.png");
    EXPECT_FALSE(later->frameGeometry().intersects(large.frameGeometry()));
    large.close();
    closeNotices();

    // A dialog in the middle of the screen, as Add Device opens: its notice goes just below it.
    QDialog dialog(&host);
    dialog.setWindowTitle(QStringLiteral("Add Device"));
    dialog.resize(520, 360);
    // Placed before it is shown: a move of a window already mapped races the window manager's own placement.
    const QPoint place = screen.center() - QPoint(260, 180);
    dialog.move(place);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Until the window manager has framed it, the dialog's frame is not where the notice will look for it.
    ASSERT_TRUE(WaitFor(
        [&] { return dialog.frameGeometry().topLeft() == place && dialog.frameGeometry() != dialog.geometry(); }));
    notice = OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom("Save successful.", &dialog);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
    Screen("notice-by-dialog.png");
    const QRect frame = dialog.frameGeometry();
    const QRect byDialog = notice->frameGeometry();
    EXPECT_FALSE(byDialog.intersects(frame));
    EXPECT_LE(std::abs(byDialog.top() - frame.bottom()), 20) << byDialog.top() << " below " << frame.bottom();
    EXPECT_LE(std::abs(byDialog.right() - frame.right()), 20) << byDialog.right() << " by " << frame.right();
    closeNotices();

    // Without a parent the notice stands by the window the operator works in.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    notice = OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom("Modify channel failed.", nullptr);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
    EXPECT_EQ(notice->frameGeometry(), byDialog);
    Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
}
} // namespace
} // namespace tessel::test
