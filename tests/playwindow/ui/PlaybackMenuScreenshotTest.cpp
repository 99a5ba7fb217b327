// The playback menu of a play window on an X server: the menu with its icons and groups over a host window,
// then the precise-position picker and the convert form as its sub-menus, driven with the mouse. Run under
// xvfb-run on xcb; the screenshots are left in the working folder.

#include "playwindow/controller/Playback/PlaybackAbilityParam.h"
#include "playwindow/ui/ConvertPlaybackMenuWidget.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "playwindow/ui/PrecisePositionMenuWidget.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace
{
using OxelPlayWindow::CPlaybackMenuManager;
using OxelPlayWindow::PlaybackMenuParam;
using tessel::test::CountPixels;
using tessel::test::OnScreen;
using tessel::test::WaitFor;
using Type = PlaybackMenuParam::PlaybackActionType;

// The host window is filled with this one flat colour, so that Drawn can leave host pixels out of
// its count wherever a rectangle reaches past the menu.
const QColor kHost(16, 24, 32);

// Each channel is compared by itself and the limit is inclusive. With kHost and a tolerance of 8,
// a red value from 8 to 24 passes, and one channel out of range is enough to fail the colour.
bool Near(QColor colour, QColor expected, int tolerance)
{
    return std::abs(colour.red() - expected.red()) <= tolerance &&
           std::abs(colour.green() - expected.green()) <= tolerance &&
           std::abs(colour.blue() - expected.blue()) <= tolerance;
}

// Polls the screen until the predicate accepts a shot, since a window can be visible some time
// before its pixels arrive. The accepted shot itself is returned, so later checks look at the very
// picture that passed. After 20 seconds without success the result is a null image, which callers
// must test before they use it.
QImage Grab(const std::function<bool(const QImage&)>& shown)
{
    QImage shot;
    const bool painted = WaitFor(
        [&]
        {
            // Window 0 stands for the whole screen, so positions in the shot are screen positions
            // and rectangles must be mapped to global coordinates first. One fixed pixel format
            // lets parts of two shots be compared with each other.
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            // The null check comes first so that the predicate isn't asked about an empty picture
            // when a grab fails.
            return !shot.isNull() && shown(shot);
        },
        std::chrono::seconds(20));
    return painted ? shot : QImage();
}

// Pixels of the rectangle that are neither the host's colour nor the menu's background.
int Drawn(const QImage& shot, const QRect& rect, QColor background)
{
    // A pixel counts only if it is outside both ranges. The background gets the wider tolerance of
    // 24, so faint shades of it aren't taken for text or icons, while the host colour needs just
    // 8.
    return CountPixels(shot, rect, [&](QColor c) { return !Near(c, kHost, 8) && !Near(c, background, 24); });
}

// Counts the paint events that reach one widget from the moment the counter is made. The widget
// must outlive the counter, because the destructor takes the filter off it again.
class CPaintCounter : public QObject
{
public:
    explicit CPaintCounter(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~CPaintCounter() override { m_widget->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_count += watched == m_widget && event->type() == QEvent::Paint ? 1 : 0;
        // Returning false hands the event on, so the widget still paints itself while it is being
        // counted.
        return false;
    }

    QWidget* m_widget;
    int m_count = 0;
};

// QMenu gives an entry's rectangle in the menu's own coordinates. It is shifted by the menu's
// place on the screen to fit the shots, so it must be asked for while the menu is where the shot
// shows it.
QRect ActionOnScreen(const QMenu* menu, QAction* action)
{
    return menu->actionGeometry(action).translated(menu->mapToGlobal(QPoint(0, 0)));
}

TEST(PlaybackMenuScreenshotTest, TheMenuAndItsFormsWorkWithTheMouse)
{
    // Checked before any window is made: the grabs below need a real X screen, and on another
    // platform the test ends here instead of waiting for each timeout.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";

    QWidget host;
    // Without a frame from a window manager the client area is what setGeometry asks for. The
    // palette's Window colour together with autoFillBackground then paints that area in kHost.
    host.setWindowFlags(Qt::FramelessWindowHint);
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, kHost);
    host.setPalette(palette);
    host.setGeometry(100, 100, 1000, 800);
    host.show();
    // Exposed means that the window system shows the window. show() alone just asks for that, and
    // the menu is to pop up over a host that is really there.
    ASSERT_TRUE(WaitFor([&] { return host.windowHandle() != nullptr && host.windowHandle()->isExposed(); },
                        std::chrono::seconds(20)));

    // The menu is a child of the host and also a local variable. It is declared after the host, so
    // it is destroyed first and has left its parent by the time the host deletes its children.
    CPlaybackMenuManager menu(&host);
    QList<Type> types;
    for (int type = 1; type <= 28; ++type)
    {
        types.append(static_cast<Type>(type));
    }
    menu.CreateMenu(types);
    // As the controller leaves it while playing forward.
    for (int type = 1; type <= 28; ++type)
    {
        menu.SetActionEnable(static_cast<Type>(type), true);
    }
    menu.SetActionVisiable(PlaybackMenuParam::ActionPause, true);
    menu.SetActionVisiable(PlaybackMenuParam::ActionSequencePlay, false);
    QAction fullScreen("Full Screen");
    menu.SetFullScreenAction(&fullScreen);
    // The test takes each command out of the spy with takeFirst. The spy is therefore empty again
    // before the next action, and every wait for a count of 1 means exactly one new command.
    QSignalSpy commands(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);

    // popup returns at once, where exec would block in its own event loop and the rest of the test
    // could not drive the menu.
    menu.popup(host.mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(WaitFor([&] { return menu.isVisible(); }, std::chrono::seconds(20)));
    const QColor background = menu.palette().color(QPalette::Window);
    QAction* position = menu.GetAction(PlaybackMenuParam::ActionPrecisePosition);
    // Being visible doesn't yet mean being painted, so the shot is taken once the precise-position
    // entry has more than 40 drawn pixels. The later icon checks reuse this one picture.
    const QImage shown =
        Grab([&](const QImage& shot) { return Drawn(shot, ActionOnScreen(&menu, position), background) > 40; });
    ASSERT_FALSE(shown.isNull()) << "the menu did not show its entries";
    EXPECT_TRUE(shown.save(QDir::current().filePath("PlaybackMenu.png")));
    // Each entry has its icon at the left, except the text-only ones.
    for (const Type type :
         {PlaybackMenuParam::ActionReversePlay, PlaybackMenuParam::ActionPause, PlaybackMenuParam::ActionRecord,
          PlaybackMenuParam::ActionSound, PlaybackMenuParam::ActionPreview})
    {
        // Just the leftmost 28 pixels of the row are counted, where the icon sits. Counting the
        // full row would let the text alone pass the check.
        const QRect row = ActionOnScreen(&menu, menu.GetAction(type));
        EXPECT_GT(Drawn(shown, QRect(row.left(), row.top(), 28, row.height()), background), 12) << type;
    }

    // The precise-position picker opens beside its entry; a day clicked is a jump, and the menu stays.
    menu.setActiveAction(position);
    // The cast gives null both for an entry without a sub-menu and for a sub-menu of another
    // class, so the next check covers both.
    auto* picker = qobject_cast<OxelPlayWindow::CPrecisePositionMenuWidget*>(position->menu());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(WaitFor([&] { return picker->isVisible(); }, std::chrono::seconds(20)));
    auto* calendar = picker->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    // Kept for later as well: the convert form opens in much the same place, and its shot is
    // compared with the picker's over this rectangle.
    const QRect pickerOnScreen = OnScreen(picker);
    EXPECT_EQ(pickerOnScreen.size(), QSize(400, 300)) << "the form's own size";
    // Up to 8 pixels of overlap are accepted. If the menu's right edge is at 300, a picker that
    // starts at 292 passes and one at 291 fails.
    EXPECT_GE(pickerOnScreen.left(), OnScreen(&menu).right() - 8) << "the picker covers its menu";
    const QImage picked = Grab([&](const QImage& shot) { return Drawn(shot, pickerOnScreen, background) > 400; });
    ASSERT_FALSE(picked.isNull()) << "the picker did not paint";
    EXPECT_TRUE(picked.save(QDir::current().filePath("PlaybackMenuPrecisePosition.png")));

    // The day grid inside QCalendarWidget is a table view. It is found by type, because the
    // calendar offers no access to it.
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    const QDate chosen = calendar->selectedDate();
    // The cell of the selected day, found through the model the view shows.
    QModelIndex cell;
    // The inner break leaves just the column loop. The valid cell then ends the row loop through
    // its condition, so the first match is kept.
    for (int row = 0; row < days->model()->rowCount() && !cell.isValid(); ++row)
    {
        for (int column = 0; column < days->model()->columnCount(); ++column)
        {
            const QModelIndex index = days->model()->index(row, column);
            // A month grid also shows days of its neighbours, so a number can occur twice. The top
            // row is skipped, and from day 20 on rows 1 and 2 are skipped too: with the 30th
            // chosen, a 30 in row 1 belongs to the month before. A smaller day takes its first
            // match, which comes before the next month's days.
            if (index.data().toString() == QString::number(chosen.day()) && row > 0 && (chosen.day() < 20 || row > 2))
            {
                cell = index;
                break;
            }
        }
    }
    ASSERT_TRUE(cell.isValid());
    // visualRect is given in viewport coordinates, and the viewport is the widget that receives
    // the mouse, so the click goes there and not to the table itself.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, days->visualRect(cell).center());
    ASSERT_TRUE(WaitFor([&] { return commands.count() == 1; }, std::chrono::seconds(20)));
    const auto jump = commands.takeFirst().at(0).value<PlaybackMenuParam>();
    EXPECT_EQ(jump.actionType, PlaybackMenuParam::ActionPrecisePosition);
    // The clicked day is the one already selected, so a command must be sent even though the
    // selection doesn't change.
    EXPECT_EQ(jump.dateTime.date(), chosen);
    EXPECT_TRUE(menu.isVisible());

    // The convert form: choose a resolution and send it; the whole menu closes.
    QAction* convert = menu.GetAction(PlaybackMenuParam::ActionConvertPlay);
    menu.setActiveAction(convert);
    auto* form = qobject_cast<OxelPlayWindow::CConvertPlaybackMenuWidget*>(convert->menu());
    ASSERT_NE(form, nullptr);
    // Waiting for the picker to go as well makes sure that just one sub-menu is left before the
    // form is measured and grabbed.
    ASSERT_TRUE(WaitFor([&] { return form->isVisible() && !picker->isVisible(); }, std::chrono::seconds(20)));
    const QRect formOnScreen = OnScreen(form);
    // Painted once the place no longer shows the picker that was there before.
    const QRect overlap = formOnScreen.intersected(pickerOnScreen);
    // Counting pixels isn't enough, since a picker still on the screen would pass as a painted
    // form. The shared area must differ from the earlier shot too. If the two places didn't meet,
    // the overlap would be a null rectangle, for which QImage::copy takes the whole image, and the
    // whole screen would be compared.
    const QImage converting =
        Grab([&](const QImage& shot)
             { return Drawn(shot, formOnScreen, background) > 400 && shot.copy(overlap) != picked.copy(overlap); });
    ASSERT_FALSE(converting.isNull()) << "the convert form did not paint";
    EXPECT_TRUE(converting.save(QDir::current().filePath("PlaybackMenuConvertPlay.png")));
    // Fields are looked up by object name, so a rename in the form makes findChild return null and
    // the checks below stop the test.
    auto* resolution = form->findChild<QComboBox*>("m_pComboResolution");
    auto* button = form->findChild<QPushButton*>("m_pBtnConvertPlay");
    ASSERT_NE(resolution, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(formOnScreen.contains(OnScreen(button))) << "the button lies outside the form";
    // From the keyboard, Tab leads into the form's fields.
    QTest::keyClick(form, Qt::Key_Tab);
    // focusWidget alone just tells which child the form would give the focus to. hasFocus adds
    // that the keyboard input really goes there.
    EXPECT_TRUE(WaitFor([&] { return form->focusWidget() != nullptr && form->focusWidget()->hasFocus(); },
                        std::chrono::seconds(20)))
        << "Tab does not reach the form's fields";
    QWidget* first = form->focusWidget();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(WaitFor([&] { return form->focusWidget() != first; }, std::chrono::seconds(20)))
        << "Tab does not go on to the next field";
    EXPECT_TRUE(form->isVisible());
    // The resolution list opens over the form and a pick closes only the list.
    QTest::mouseClick(resolution, Qt::LeftButton, Qt::NoModifier, resolution->rect().center());
    QAbstractItemView* list = resolution->view();
    ASSERT_TRUE(WaitFor([&] { return list->isVisible(); }, std::chrono::seconds(20)));
    // The row is looked up by its text, so the order of the entries may change. scrollTo then
    // brings it into view, because a click on a row outside the viewport would miss it.
    const QModelIndex hd720 = list->model()->index(resolution->findText("HD720p"), 0);
    list->scrollTo(hd720);
    // The list ignores a release right after it opened (the opening click's own); click until it takes one.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            // Visibility is asked before each click and again after it. A list that has closed
            // gets no further click, and the wait ends in the same round in which the pick worked.
            if (list->isVisible())
            {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(hd720).center());
            }
            return !list->isVisible();
        },
        std::chrono::seconds(20)));
    EXPECT_EQ(resolution->currentText(), "HD720p");
    EXPECT_TRUE(form->isVisible()) << "picking a resolution closed the form";
    EXPECT_TRUE(menu.isVisible());
    // Picking from the list must send nothing by itself; the command belongs to the button.
    EXPECT_EQ(commands.count(), 0);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    ASSERT_TRUE(WaitFor([&] { return commands.count() == 1 && !menu.isVisible(); }, std::chrono::seconds(20)));
    const auto converted = commands.takeFirst().at(0).value<PlaybackMenuParam>();
    EXPECT_EQ(converted.actionType, PlaybackMenuParam::ActionConvertPlay);
    // The entry "HD720p" travels as 19, the same number that the free-bitrate entry further down
    // is given for its 1280*720. The bitrate and frame rate weren't chosen in this test, so the
    // values expected are the ones the form starts with.
    EXPECT_EQ(converted.resolution, 19);
    EXPECT_EQ(converted.bitrate, 1);
    EXPECT_EQ(converted.frameRate, 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(OnScreen(form->findChild<QComboBox*>("m_pComboVideoBitrate")).left(), OnScreen(resolution).left())
        << "the bitrate list is not aligned with the others";

    // A device that leaves the bitrate free: the operator types it into the form, inside the open menu.
    OxelPlayWindow::PlaybackAbilityParam ability;
    ability.supportPlayConvert = true;
    Cravel::VideoResolutionEntryOfPlayConvert free;
    free.strName = "1280*720";
    free.iResolution = 19;
    // This flag makes the difference between a bitrate list and a typed bitrate. The value typed
    // later, 4096, lies inside the range from 32 to 8192 and differs from the default of 2048, so
    // it can't be mistaken for an untouched field.
    free.bBitrateList = false;
    free.iBitrateMin = 32;
    free.iBitrateMax = 8192;
    free.iBitrateDefault = 2048;
    free.vecFrameRate = {0, 14};
    ability.convertAbility = {free};
    // The abilities change while the menu is closed. The pointers to the form and its button are
    // used again afterwards, so the test counts on the menu keeping the same form and refilling
    // it.
    menu.SetConvertPlaybackAbility(ability);
    menu.popup(host.mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(WaitFor([&] { return menu.isVisible(); }, std::chrono::seconds(20)));
    menu.setActiveAction(convert);
    ASSERT_TRUE(WaitFor([&] { return form->isVisible(); }, std::chrono::seconds(20)));
    auto* edit = form->findChild<QLineEdit*>("m_pEditBitrate");
    ASSERT_NE(edit, nullptr);
    // findChild also returns hidden children, so finding the edit field doesn't prove that the
    // form offers it.
    ASSERT_TRUE(edit->isVisible());
    EXPECT_TRUE(OnScreen(form).contains(OnScreen(edit)));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    ASSERT_TRUE(WaitFor([&] { return edit->hasFocus(); }, std::chrono::seconds(20)));
    // Selecting everything lets the first key replace the text that is there. Otherwise the digits
    // would be added to it.
    edit->selectAll();
    QTest::keyClicks(edit, "4096");
    EXPECT_EQ(edit->text(), "4096");
    EXPECT_TRUE(menu.isVisible()) << "typing closed the menu";
    // The field has painted what was typed once it paints after the last key.
    CPaintCounter painted(edit);
    // update() asks for a fresh paint in case the one caused by the last key was already done
    // before the counter was made. Without it the wait could run out on a field that is up to
    // date.
    edit->update();
    ASSERT_TRUE(WaitFor([&] { return painted.m_count > 0; }, std::chrono::seconds(20)));
    const QRect freeForm = OnScreen(form);
    // The shot must also differ from the earlier picture of the form over the same area, so one
    // that still shows the old form isn't accepted.
    const QImage typed = Grab(
        [&](const QImage& shot)
        { return Drawn(shot, OnScreen(edit), background) > 40 && shot.copy(freeForm) != converting.copy(freeForm); });
    ASSERT_FALSE(typed.isNull());
    EXPECT_TRUE(typed.save(QDir::current().filePath("PlaybackMenuConvertFreeBitrate.png")));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    ASSERT_TRUE(WaitFor([&] { return commands.count() == 1 && !menu.isVisible(); }, std::chrono::seconds(20)));
    const auto typedCommand = commands.takeFirst().at(0).value<PlaybackMenuParam>();
    EXPECT_EQ(typedCommand.resolution, 19);
    // 4096 and not the default of 2048 shows that the typed text, and not the preset value, was
    // sent.
    EXPECT_EQ(typedCommand.bitrate, 4096);
    EXPECT_EQ(typedCommand.frameRate, 0);
}
} // namespace
