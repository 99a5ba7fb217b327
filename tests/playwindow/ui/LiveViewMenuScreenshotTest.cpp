// The live-view menu and the custom snapshot dialog in real windows on an X server: a right click in a host
// window opens the menu with its icons and its relay sub-menu; the dialog shows a snapshot and renames it.
// Run under xvfb-run on xcb; the screenshots are left in the working folder.

#include "playwindow/ui/CustomCaptureDialog.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/RegExpValidator.h>

#include <QtCore/QDir>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace
{
using tessel::test::CountPixels;
using tessel::test::OnScreen;
using tessel::test::PictureShare;
using tessel::test::WaitFor;
using Type = CLiveViewMenuMgr::LiveViewActionType;

// Builds the pixel test that CountPixels runs. The tolerance is inclusive and applies to each
// channel on its own: Near(QColor(0, 160, 70), 24) accepts green from 136 to 184 and red from 0 to
// 24.
std::function<bool(QColor)> Near(QColor expected, int tolerance)
{
    // Captures by value because the returned function outlives this call and its parameters.
    return [=](QColor colour)
    {
        return std::abs(colour.red() - expected.red()) <= tolerance &&
               std::abs(colour.green() - expected.green()) <= tolerance &&
               std::abs(colour.blue() - expected.blue()) <= tolerance;
    };
}

// The screen once `shown` holds; null when it never did (the last screen is then saved as `failed`).
QImage Grab(const std::function<bool(const QImage&)>& shown, const QString& failed)
{
    // Declared outside the lambda so that the last grab is still there after a timeout and can be
    // saved.
    QImage shot;
    const bool painted = WaitFor(
        [&]
        {
            // Window 0 is the whole screen, so pixel positions in the shot are global coordinates
            // and the areas passed to CountPixels must be global too.
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            // The null check comes first, so `shown` is not called on an empty grab.
            return !shot.isNull() && shown(shot);
        },
        std::chrono::seconds(20));
    if (!painted)
    {
        shot.save(QDir::current().filePath(failed));
    }
    return painted ? shot : QImage();
}

// Stands in for the play window: it owns the menu manager and opens the menu on a right click.
class CMenuHost : public QWidget
{
public:
    CMenuHost()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(100, 100, 480, 360);
        // Not a style sheet: that would reach the menu, a child of this window.
        QPalette dark = palette();
        // Within 90 of black this colour (32, 36, 40) also counts as dark, so dark pixels alone
        // cannot tell the menu from the host; the share of white pixels does that.
        dark.setColor(QPalette::Window, QColor(0x20, 0x24, 0x28));
        setPalette(dark);
        setAutoFillBackground(true);
        m_pMenu = new CLiveViewMenuMgr(this);
        QList<Type> types;
        // Asks for the type values 1 to 40 by number; the test below finds 20 rows in the menu,
        // five of them separators.
        for (int type = 1; type <= 40; ++type)
        {
            types << static_cast<Type>(type);
        }
        m_pMenu->CreateMenu(types);
    }
    CLiveViewMenuMgr* m_pMenu = nullptr;

protected:
    // The menu is placed in screen coordinates, hence the global position. The test relies on
    // ShowMenu running an event loop until the menu closes, since its timer has to fire inside
    // this call.
    void contextMenuEvent(QContextMenuEvent* event) override { m_pMenu->ShowMenu(event->globalPos()); }
};

TEST(LiveViewMenuScreenshotTest, ARightClickOpensTheMenuWithItsIconsAndTheRelayTimes)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    CMenuHost host;
    host.show();
    // The click position is mapped to the screen below, so the window has to be up first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // A running live view: the controller enables what the stream offers and leaves the VCA entry greyed.
    for (const int type : {3, 4, 9, 10, 11, 12, 16, 17, 18, 20})
    {
        host.m_pMenu->SetActionEnable(static_cast<Type>(type), true);
    }
    host.m_pMenu->SetRecordState(true);

    QStringList texts;
    QImage menuShot;
    QImage relayShot;
    // These results outlive the timer's lambda, which fills them by reference. The checks follow
    // after the menu has closed, because a failing ASSERT inside the lambda would leave only the
    // lambda.
    int relayEntries = 0;
    QRect menuArea;
    QRect relayArea;
    QMap<QString, QRect> entryAreas;
    int iconSize = 16;
    // Queued before the right click, because the click does not return while the menu is open. The
    // zero timer fires in the menu's own event loop and works on the menu from there.
    QTimer::singleShot(0, &host,
                       [&]
                       {
                           QMenu* menu = nullptr;
                           WaitFor(
                               [&]
                               {
                                   // The cast gives null for a popup that is not a menu, so the
                                   // wait goes on until a visible QMenu is on top.
                                   menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                                   return menu != nullptr && menu->isVisible();
                               });
                           if (menu == nullptr)
                           {
                               // menuShot stays null here, and the assertion after the click
                               // reports it.
                               return;
                           }
                           for (QAction* action : menu->actions())
                           {
                               texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
                           }
                           menuArea = menu->geometry();
                           for (QAction* action : menu->actions())
                           {
                               // actionGeometry is relative to the menu, so it is moved to screen
                               // coordinates to match the shot. Separators share the empty text
                               // and overwrite one another under that key; only named entries are
                               // looked up later.
                               entryAreas[action->text()] =
                                   QRect(menu->mapToGlobal(menu->actionGeometry(action).topLeft()),
                                         menu->actionGeometry(action).size());
                           }
                           // The size at which the style draws menu icons; the expected pictures
                           // are compared at this size.
                           iconSize = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
                           // A light menu with dark texts over the dark host.
                           const auto painted = [](const QRect& area, int textPixels)
                           {
                               return [=](const QImage& shot)
                               {
                                   // Both conditions are needed: more than a third of the area
                                   // nearly white proves the light background, and the dark pixels
                                   // prove that the texts are drawn too, not just an empty panel.
                                   return CountPixels(shot, area, Near(Qt::white, 40)) >
                                              area.width() * area.height() / 3 &&
                                          CountPixels(shot, area, Near(Qt::black, 90)) > textPixels;
                               };
                           };
                           menuShot = Grab(painted(menuArea, 500), QStringLiteral("LiveViewMenuFailed.png"));
                           // The relay entry opens its sub-menu.
                           QAction* relay = host.m_pMenu->GetAction(CLiveViewMenuMgr::LiveActionPlaybackRelay);
                           menu->setActiveAction(relay);
                           QMenu* sub = relay->menu();
                           // The sub-menu may open with a delay, so its visibility is waited for
                           // and then tested again; if it stays shut, relayShot remains null.
                           WaitFor([&] { return sub->isVisible(); }, std::chrono::seconds(20));
                           if (sub->isVisible())
                           {
                               relayArea = sub->geometry();
                               relayEntries = sub->actions().size();
                               relayShot = Grab(painted(relayArea, 100), QStringLiteral("LiveViewMenuRelayFailed.png"));
                               // The sub-menu closes first, then the menu; closing the menu ends
                               // its event loop and lets the click below return.
                               sub->close();
                           }
                           menu->close();
                       });
    // With the host at (100, 100) this point is (160, 140) on the screen, where the menu's top
    // left corner is expected.
    const QPoint inside(60, 40);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, host.mapToGlobal(inside));
    // sendEvent delivers directly and comes back after the menu has closed, so the captured
    // results are complete from here on.
    QApplication::sendEvent(&host, &click);

    ASSERT_FALSE(menuShot.isNull()) << "the menu was not painted";
    EXPECT_TRUE(menuShot.save(QDir::current().filePath("LiveViewMenu.png")));
    EXPECT_EQ(texts.join(QStringLiteral("|")),
              QStringLiteral("-|Stop Preview|-|Snapshot|Other Snapshot|Stop Recording|Open Window PTZ Control|"
                             "Open Zoom|Enable Track|Playback|-|Open Sound|-|Camera State|Config|VCA Configuration|"
                             "Synchronize Time|FishEye Expansion|Start Ball Linkage|-"));
    EXPECT_EQ(menuArea.topLeft(), host.mapToGlobal(inside)) << "opened at the click";
    // The icons are painted: each stop entry shows its own picture, not the other's.
    const QString stopPreview = QStringLiteral(":/Tessel/Toolbar/Images/Public/Control/Toolbar/StopSmall.png");
    const QString stopRecording = QStringLiteral(":/Tessel/Toolbar/Images/Public/Control/Toolbar/Recording.png");
    const QSize icon(iconSize, iconSize);
    // Each entry is held against both pictures: a high share for its own and a low one for the
    // other, so swapped icons fail as well as absent ones.
    EXPECT_GT(PictureShare(menuShot, entryAreas.value("Stop Preview"), stopPreview, icon), 0.9);
    EXPECT_LT(PictureShare(menuShot, entryAreas.value("Stop Preview"), stopRecording, icon), 0.5);
    EXPECT_GT(PictureShare(menuShot, entryAreas.value("Stop Recording"), stopRecording, icon), 0.9);
    EXPECT_LT(PictureShare(menuShot, entryAreas.value("Stop Recording"), stopPreview, icon), 0.5);

    ASSERT_FALSE(relayShot.isNull()) << "the relay sub-menu did not open";
    EXPECT_TRUE(relayShot.save(QDir::current().filePath("LiveViewMenuRelay.png")));
    EXPECT_EQ(relayEntries, 6);
    // Half the menu's width is the bound, which leaves room for a style that lets the sub-menu
    // overlap its parent.
    EXPECT_GE(relayArea.left(), menuArea.left() + menuArea.width() / 2) << "beside the menu";
}

TEST(LiveViewMenuScreenshotTest, TheCustomSnapshotDialogShowsThePictureAndRenamesIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    // Removes the folder and the renamed picture at the end of the test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Gate_20261217090000.jpg"));
    QImage picture(1920, 1080, QImage::Format_RGB32);
    // One flat colour lets the picture be found by counting; JPEG does not keep colours exactly,
    // hence the tolerance of 24 in the checks.
    picture.fill(QColor(0, 160, 70));
    ASSERT_TRUE(picture.save(path, "JPG"));

    OxelPlayWindow::CCustomCaptureDialog dialog(nullptr);
    dialog.SetTitle(QStringLiteral("Custom Snapshot"));
    dialog.SetText(QStringLiteral("Gate_20261217090000.jpg"));
    // The validator lies on the stack and also has the dialog as parent. Declared after the
    // dialog, it is destroyed first and leaves the dialog's children; in the other order the
    // dialog would delete a stack object.
    OxelGUIToolkit::CRegExpValidator validator(64, &dialog);
    dialog.SetValidator(&validator);
    dialog.SetSnapShotFileInfo(path, QStringLiteral("Gate_20261217090000.jpg"));
    dialog.move(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // Both children are found by object name, so renaming them in the dialog breaks this lookup.
    auto* shownPicture = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelPic"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditName"));
    ASSERT_NE(shownPicture, nullptr);
    ASSERT_NE(edit, nullptr);
    const QRect pictureArea = OnScreen(shownPicture);
    // The limit is 95,000 pixels. A 1920 x 1080 picture kept in proportion at 380 wide would be
    // about 380 x 214, some 81,000 pixels, so the picture has to fill nearly the whole 380 x 260.
    const QImage shot = Grab([&](const QImage& image)
                             { return CountPixels(image, pictureArea, Near(QColor(0, 160, 70), 24)) > 380 * 250; },
                             QStringLiteral("CustomCaptureDialogFailed.png"));
    ASSERT_FALSE(shot.isNull()) << "the picture was not shown";
    EXPECT_TRUE(shot.save(QDir::current().filePath("CustomCaptureDialog.png")));
    // At most 380 x 260, centred in its 382-wide area: nothing green beside it.
    EXPECT_LE(CountPixels(shot, pictureArea, Near(QColor(0, 160, 70), 24)), 380 * 260);
    // right() is the last column inside the rectangle, so the strip begins one column clear of the
    // label.
    EXPECT_EQ(CountPixels(shot, QRect(pictureArea.right() + 2, pictureArea.top(), 20, pictureArea.height()),
                          Near(QColor(0, 160, 70), 24)),
              0);
    // The whole dialog lies on the screen, its field and picture inside it.
    const QRect dialogArea = OnScreen(&dialog);
    EXPECT_EQ(dialogArea.size(), QSize(491, 430));
    EXPECT_TRUE(dialogArea.contains(OnScreen(edit)));
    EXPECT_TRUE(dialogArea.contains(pictureArea));
    EXPECT_TRUE(dialogArea.contains(OnScreen(dialog.GetConfirmBtn())));

    // The operator types a new name; the separators do not get in.
    edit->setFocus();
    edit->selectAll();
    // The selection is replaced by the first key; the slash is refused while the space after it is
    // kept.
    QTest::keyClicks(edit, QStringLiteral("gate/ 2"));
    EXPECT_EQ(edit->text(), QStringLiteral("gate 2"));
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The typed name has no extension; the result keeps the folder and the ending .jpg.
    EXPECT_EQ(dialog.GetNewPath(), folder.filePath(QStringLiteral("gate 2.jpg")));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("gate 2.jpg"))));
    // The old file has to be gone: a copy under the new name would not be enough.
    EXPECT_FALSE(QFile::exists(path));
}
} // namespace
