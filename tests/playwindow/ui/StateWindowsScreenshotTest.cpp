// The camera stream state window and the linked access point dialog in real windows on an X server. The camera
// state window samples a camera of the simulated recorder whose channel records, has three clients and streams
// 2 Mbit/s; the dialog opens its drop-down over the door groups of the real group manager. Run under xvfb-run on
// xcb; the screenshots are left in the temporary folder.

#include "playwindow/ui/CameraStateWindow.h"
#include "playwindow/ui/LinkageAccessPoint.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/playwindow/controller/LiveView/FakeCamera.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "logical/Entity/DoorNode.h"
#include "ui/resources/GroupComboBox.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
namespace
{
// The colour expected in the title strip of both windows. The shots wait for it as a sign that the
// window has painted its own frame.
const QColor kTitleBar(0x2f, 0x33, 0x38);
const QString kAddressIcon = QStringLiteral(":/Tessel/MainView/Images/MainView/ip.png");

// Counts text on a light ground. The title colour is dark by this measure as well, with a
// lightness of about 51, so a rectangle meant for text shouldn't include the title strip.
bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

// The names are fixed, so a later run overwrites the shots of the one before.
QString ShotPath(const char* name)
{
    return QDir(QDir::tempPath()).filePath(QString::fromLatin1(name));
}

// Looks at the top 20 rows of the window. Callers ask for more than ten pixels per column of
// width, so at least half of the strip must have the title colour: for a window 400 wide that is
// over 4000 of 8000. The rest is left for the title text and buttons.
int TitlePixels(const QImage& shot, const QWidget& window)
{
    const QRect top(window.mapToGlobal(QPoint(0, 0)), QSize(window.width(), 20));
    return CountPixels(shot, top, NearColour(kTitleBar, 8));
}

TEST(StateWindowsScreenshotTest, TheCameraStateWindowListsTheSamplesOfASimulatedCamera)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    // The simulators keep their state for the whole process, so devices left by another test are
    // cleared before this one adds its own.
    DaxoSim::Reset();
    CravelSim::Reset();
    ASSERT_TRUE(DAXO_Init());
    DaxoSim::Device recorder;
    recorder.kind = DaxoSim::DeviceKind::Recorder;
    recorder.address = "192.0.2.51";
    recorder.userName = "operator";
    recorder.password = "demo-secret";
    DaxoSim::Channel channel;
    channel.number = 1;
    channel.schedule.push_back(DaxoSim::RecordSegment{});
    // The second client has an all-zero IPv4 address and a real IPv6 one. The tip checked below
    // must list the IPv6 address in its place, and keep the order given here.
    channel.clients = {{"10.20.30.40", ""}, {"0.0.0.0", "fe80::1:2"}, {"10.20.30.41", ""}};
    channel.ipChannelLinks = 1;
    channel.bitrate = 2097152;
    // The list takes a copy of the channel, so the channel must be filled in completely before
    // this point, and the recorder before it is added to the simulator.
    recorder.channels = {channel};
    DaxoSim::AddDevice(recorder);
    tagDAXO_DEVICEINFO_V30 info{};
    // The address, user name and password must match those of the simulated recorder. The login
    // number returned ties the camera record below to this session.
    const int login = DAXO_Login_V30("192.0.2.51", 8000, "operator", "demo-secret", &info);
    ASSERT_GE(login, 0);
    // The pointer owns the facade, so it is deleted even when a failed assertion ends the test
    // early.
    std::unique_ptr<CPublicClientController> facade(
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance());

    CameraStruct record;
    record.uiCameraID = 7;
    record.strCameraName = "Front Gate";
    record.iUserID = login;
    record.iChannelNo = 1;
    record.iStartAChanNo = 1;
    // Declared before the window, which is given its address, so the camera is still there when
    // the window is destroyed.
    CLiveViewCamera camera(record);
    CCameraStateWindow window(nullptr);
    window.move(120, 100);
    window.SetCamera(&camera);
    window.show();
    ASSERT_TRUE(WaitFor([&] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); }));
    ASSERT_TRUE(window.StartUpdate());
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("m_pTableStreamState"));
    // The first sample must be in the table before the channel goes offline. Otherwise it could be
    // taken after the change, and the oldest row would not read "Normal".
    ASSERT_TRUE(WaitFor([&] { return table->rowCount() == 1; }));
    // The channel loses its signal before the next two samples.
    ASSERT_TRUE(DaxoSim::SetChannelOnline("192.0.2.51", 8000, 1, false));
    // The timer's handler is called directly, so two more samples are requested without waiting
    // for the interval.
    window.OnTimerUpdateStreamState();
    window.OnTimerUpdateStreamState();
    ASSERT_TRUE(WaitFor([&] { return table->rowCount() == 3; }));
    // New samples go in at the top. Of the three rows, row 0 is the latest, taken without a
    // signal, and row 2 is the first one, taken while the channel was online.
    EXPECT_EQ(table->item(0, 2)->text().toStdString(), "Loss");
    EXPECT_EQ(table->item(2, 2)->text().toStdString(), "Normal");

    auto* button = window.findChild<QToolButton*>(QStringLiteral("m_pBtnShowIP"));
    // An item's rectangle covers a single cell. Its top left corner is combined with the
    // viewport's width to get the whole row, in screen coordinates.
    const QRect firstRow(table->viewport()->mapToGlobal(table->visualItemRect(table->item(0, 0)).topLeft()),
                         QSize(table->viewport()->width(), table->rowHeight(0)));
    // Five rows further down, so it is the sixth row, while the table holds three. The check after
    // the shot expects no dark pixel there, which shows that nothing is drawn below the samples.
    const QRect emptyRow = firstRow.translated(0, 5 * table->rowHeight(0));
    // All three parts must be right in the same picture: the title strip, more than nine tenths of
    // the address icon on its button, and text in the first row. Looking at them one after another
    // could combine different stages of painting.
    const QImage shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return TitlePixels(image, window) > window.width() * 10 &&
                   PictureShare(image, OnScreen(button), kAddressIcon, button->iconSize()) > 0.9 &&
                   CountPixels(image, firstRow, Dark) > 40;
        });
    ASSERT_FALSE(shot.isNull()) << "the window did not show its title, address button and first row";
    shot.save(ShotPath("tessel-camera-state.png"));
    EXPECT_EQ(CountPixels(shot, emptyRow, Dark), 0);

    // The operator points at the address button: its tip lists the three connected computers.
    QToolTip::showText(button->mapToGlobal(QPoint(button->width() / 2, button->height())), button->toolTip(), button);
    // QToolTip gives no access to the widget it shows, so the label is looked up among the
    // top-level windows by its class name. It is searched for anew in every round, because it may
    // not exist yet when the waiting starts.
    const auto tipLabel = []() -> QWidget*
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (widget->inherits("QTipLabel") && widget->isVisible())
            {
                return widget;
            }
        }
        return nullptr;
    };
    const QImage tip = GrabScreenWhen(
        [&](const QImage& image)
        {
            const QWidget* label = tipLabel();
            if (label == nullptr)
            {
                // No label yet just means another round of waiting, not a failure.
                return false;
            }
            const QRect area = OnScreen(label);
            const QColor base = label->palette().color(QPalette::ToolTipBase);
            // Its background, and three lines of text on it.
            return CountPixels(image, area, NearColour(base, 10)) > area.width() * area.height() / 2 &&
                   CountPixels(image, area, Dark) > 60 && area.height() > 3 * label->fontMetrics().height();
        });
    ASSERT_FALSE(tip.isNull()) << "the address tip did not show";
    tip.save(ShotPath("tessel-camera-state-tip.png"));
    // Every address is followed by a line break, the last one too, so the text ends with one.
    EXPECT_EQ(QToolTip::text().toStdString(), "10.20.30.40\nfe80::1:2\n10.20.30.41\n");
    QToolTip::hideText();

    // The window is closed and the facade deleted while the simulated recorder and its login still
    // exist. The simulator is cleared last.
    window.CloseCameraStateWindow();
    facade.reset();
    DaxoSim::Reset();
}

// The delegate is a member and the facade is a local variable of the test. The facade gets the
// delegate's address, so this order keeps the delegate alive for as long as the facade can use it.
class StateWindowsDoorScreenshotTest : public CGroupTreeTest
{
protected:
    CGroupManagerDeletage m_delegate;
};

TEST_F(StateWindowsDoorScreenshotTest, TheLinkedDoorDialogOffersTheDoorsUnderTheirGroups)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    OxelGUIToolkitSim::Reset();
    const char* names[] = {"Front Door", "Back Door", "Side Door"};
    for (int number = 1; number <= 3; ++number)
    {
        // Door numbers start at 1 and the array at 0, so door 1 gets the first name.
        m_norv.AddDoor("dev-guid", "door-" + std::to_string(number), number)->stRecord.strDoorName = names[number - 1];
    }
    GroupRef gate = NewGroup("Gate");
    GroupRef hall = NewGroup("Hall");
    std::vector<IAbstractACSDoor*> doors;
    ASSERT_TRUE(m_norv.CreateDoorCopys(doors, "dev-guid", 0));
    std::vector<unsigned int> ids;
    for (std::size_t i = 0; i < doors.size(); ++i)
    {
        // The first two copies go to Gate and the third to Hall. The IDs kept are those of the
        // doors made inside the groups, in the same order, so ids[1] belongs to Gate and ids[2] to
        // Hall.
        auto door = (i < 2 ? gate : hall)->CreateDoor(doors[i], kEnd);
        ASSERT_TRUE(door);
        ids.push_back(door->GetID());
    }
    // Waiting notifications are handled first and then the Qt events they may have posted, so the
    // groups are up to date before the dialog reads them.
    DrainNotifications();
    QCoreApplication::processEvents();
    std::unique_ptr<CPublicClientController> facade(
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance());
    facade->InitController(nullptr, nullptr, nullptr, &m_delegate);

    {
        // The dialog lives in a block of its own, so it is destroyed before the controller behind
        // its list is shut down at the end of the test.
        OxelPlayWindow::CLinkageAccessPoint dialog(nullptr);
        dialog.move(120, 100);
        // The door is set before the dialog is shown. The combo box then opens with a current
        // entry, which the check for a highlighted row relies on.
        dialog.SetAccessPoint(ids[1]);
        dialog.show();
        ASSERT_TRUE(WaitFor([&] { return dialog.windowHandle() != nullptr && dialog.windowHandle()->isExposed(); }));
        auto* combo = dialog.findChild<CGroupComboBox*>();
        ASSERT_TRUE(combo->isEnabled());
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("label"));
        // The label must be at least as wide as its text, or the text would be cut off.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        // Label and combo box fill the row, inside the margins, once the layout has had its turn.
        EXPECT_TRUE(WaitFor([&] { return combo->geometry().right() >= combo->parentWidget()->width() - 13; }));
        // Together with the next check this allows three positions for the right edge. In a parent
        // 300 wide it must be 287, 288 or 289, so the combo box neither stops short of the margin
        // nor runs into it.
        EXPECT_LE(combo->geometry().right(), combo->parentWidget()->width() - 11);
        EXPECT_GE(combo->geometry().right(), combo->parentWidget()->width() - 13);
        EXPECT_LE(combo->geometry().left() - label->geometry().right(), 8);
        const QImage closed = GrabScreenWhen(
            [&](const QImage& image)
            {
                return TitlePixels(image, dialog) > dialog.width() * 10 &&
                       CountPixels(image, OnScreen(label), Dark) > 40 && CountPixels(image, OnScreen(combo), Dark) > 40;
            });
        ASSERT_FALSE(closed.isNull());
        // The button's face colour is taken from the picture with the list closed, four pixels in
        // from the left edge to stay clear of the border and the text. It is used later to see
        // that the button is back in view.
        const QRect confirmRect = OnScreen(dialog.GetConfirmBtn());
        const QColor confirmFace = closed.pixelColor(confirmRect.left() + 4, confirmRect.center().y());
        closed.save(ShotPath("tessel-linked-door-closed.png"));
        combo->showPopup();
        QTreeView* tree = combo->GetTreeView();
        // The list sits in a window of its own, so the visibility of that window, not of the tree
        // inside it, tells whether the drop-down is open.
        ASSERT_TRUE(WaitFor([&] { return tree->window()->isVisible(); }));
        const QModelIndex chosen = combo->GetCurrentIndex();
        ASSERT_TRUE(chosen.isValid());
        // The tree gives the row in viewport coordinates; both corner and size are needed to find
        // it in a shot of the screen.
        const QRect chosenRow(tree->viewport()->mapToGlobal(tree->visualRect(chosen).topLeft()),
                              tree->visualRect(chosen).size());
        const QColor highlight = tree->palette().color(QPalette::Highlight);
        // The highlight is looked for in the row of the current door alone, so a highlight on
        // another row doesn't satisfy the wait.
        const QImage shot = GrabScreenWhen(
            [&](const QImage& image)
            {
                return TitlePixels(image, dialog) > dialog.width() * 10 &&
                       CountPixels(image, OnScreen(tree->window()), Dark) > 200 &&
                       CountPixels(image, chosenRow, NearColour(highlight, 12)) > 200;
            });
        ASSERT_FALSE(shot.isNull()) << "the dialog did not show its drop-down with the chosen door";
        shot.save(ShotPath("tessel-linked-door.png"));

        // The operator picks the door of the other group: the drop-down closes with it shown.
        const QModelIndex side = tree->model()->index(0, 0, tree->model()->index(2, 0));
        // The clicked entry is the first child of the third top-level row. The last check expects
        // ids[2] from it, the door under Hall, so a change in the top-level rows of the tree would
        // need another index here.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(side).center());
        ASSERT_TRUE(WaitFor([&] { return !tree->window()->isVisible(); }));
        EXPECT_EQ(combo->currentText().toStdString(), side.data().toString().toStdString());
        // Painted again where the drop-down was: no highlighted row is left over the dialog.
        const QImage picked = GrabScreenWhen(
            [&](const QImage& image)
            {
                // An area uncovered by a closed list can show old pixels for a moment. The shot
                // waits until no highlight colour is left over the dialog and the combo box and
                // confirm button are drawn again.
                return CountPixels(image, OnScreen(&dialog), NearColour(highlight, 12)) == 0 &&
                       CountPixels(image, OnScreen(combo), Dark) > 40 &&
                       CountPixels(image, OnScreen(dialog.GetConfirmBtn()), NearColour(confirmFace, 12)) > 400;
            });
        ASSERT_FALSE(picked.isNull());
        picked.save(ShotPath("tessel-linked-door-picked.png"));
        // The answer is queued before exec, because exec doesn't return until the dialog is
        // finished and nothing after it could answer.
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        EXPECT_EQ(dialog.exec(), 1);
        // The result must be the door picked with the mouse and not ids[1], which the dialog was
        // opened with.
        EXPECT_EQ(dialog.GetDoorID(), ids[2]);
    }
    // The controller is shut down while the facade and the delegate still exist. After that the
    // facade is deleted, and the simulated toolkit is cleared last for the next test.
    facade->UninitController();
    facade.reset();
    OxelGUIToolkitSim::Reset();
}
} // namespace
} // namespace tessel::test
