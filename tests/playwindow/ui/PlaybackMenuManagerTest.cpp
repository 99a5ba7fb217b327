// The playback menu: its fixed order and groups whatever the list, the states at creation, the look-ups by
// type through the sub-menus, the full-screen and external actions, and the commands it reports.

#include "playwindow/ui/PlaybackMenuManager.h"
#include "playwindow/controller/Playback/PlaybackAbilityParam.h"
#include "playwindow/ui/ConvertPlaybackMenuWidget.h"
#include "playwindow/ui/PrecisePositionMenuWidget.h"

#include <OxelGUIToolkit/Action.h>
#include <OxelGUIToolkit/CalendarTimeWidget.h>

#include <QtCore/QFile>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
using OxelPlayWindow::CPlaybackMenuManager;
using OxelPlayWindow::PlaybackMenuParam;
using Type = PlaybackMenuParam::PlaybackActionType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

QList<Type> Types(std::initializer_list<int> values)
{
    QList<Type> types;
    for (const int value : values)
    {
        types.append(static_cast<Type>(value));
    }
    return types;
}

QList<Type> AllTypes()
{
    QList<Type> types;
    for (int type = 1; type <= 28; ++type)
    {
        types.append(static_cast<Type>(type));
    }
    return types;
}

int TypeOf(const QAction* action)
{
    const auto* typed = qobject_cast<const OxelGUIToolkit::CAction*>(action);
    if (typed == nullptr)
    {
        return -1;
    }
    const QVariant type = typed->GetPairData(QVariant(256));
    return type.isValid() ? type.toInt() : -1;
}

// One line per entry: "-" for a separator, else "<type> <text>", with "[...]" for a sub-menu of actions
// and "{form}" for a widget sub-menu.
std::vector<std::string> Describe(const QMenu* menu)
{
    std::vector<std::string> lines;
    for (const QAction* action : menu->actions())
    {
        if (action->isSeparator())
        {
            lines.push_back("-");
            continue;
        }
        std::string line = std::to_string(TypeOf(action)) + " " + action->text().toStdString();
        if (action->menu() != nullptr)
        {
            if (qobject_cast<OxelGUIToolkit::CWidgetMenu*>(action->menu()) != nullptr)
            {
                line += " {form}";
            }
            else
            {
                line += " [";
                for (const std::string& inner : Describe(action->menu()))
                {
                    line += inner + ";";
                }
                line += "]";
            }
        }
        lines.push_back(line);
    }
    return lines;
}

const std::vector<std::string> kFullMenu = {
    "1 Reverse Play",
    "2 Sequence Play",
    "3 Pause",
    "4 Stop",
    "5 Fast",
    "6 Slow",
    "8 Play Single Frame",
    "7 Reverse Single Frame",
    "9 Open Digital Zoom",
    "-",
    "10 Tag Control [11 Quick Add Tag;12 Custom Add Tag;13 Edit Tag;]",
    "-",
    "14 Convert Play {form}",
    "-",
    "16 Precise Position {form}",
    "17 Snapshot",
    "18 Other Snapshot [20 Email Snapshot;21 Custom Snapshot;]",
    "22 Start Recording",
    "23 Download",
    "24 Open Sound",
    "25 Switch Channel",
    "-",
    "26 FishEye Expansion",
    "-",
    "27 Panoramic View",
    "-",
    "28 Preview",
};

class PlaybackMenuManagerTest : public ::testing::Test
{
protected:
    CPlaybackMenuManager& Menu(const QList<Type>& types)
    {
        m_pMenu = std::make_unique<CPlaybackMenuManager>(&m_owner);
        m_pMenu->CreateMenu(types);
        return *m_pMenu;
    }

    QWidget m_owner;
    std::unique_ptr<CPlaybackMenuManager> m_pMenu;
};

TEST_F(PlaybackMenuManagerTest, AnyOrderAndRepeatsGiveTheSameFixedMenu)
{
    QList<Type> shuffled = AllTypes();
    std::reverse(shuffled.begin(), shuffled.end());
    shuffled += Types({28, 1, 9, 9, 14, 16});
    std::rotate(shuffled.begin(), shuffled.begin() + 11, shuffled.end());
    for (const QList<Type>& types : {AllTypes(), shuffled})
    {
        EXPECT_THAT(Describe(&Menu(types)), ElementsAreArray(kFullMenu));
    }
}

TEST_F(PlaybackMenuManagerTest, MissingGroupsLeaveNoDoubleSeparators)
{
    const struct
    {
        std::initializer_list<int> types;
        std::vector<std::string> menu;
    } cases[] = {
        {{}, {}},
        {{28}, {"28 Preview"}},
        {{1, 28}, {"1 Reverse Play", "-", "28 Preview"}},
        {{10, 26},
         {"10 Tag Control [11 Quick Add Tag;12 Custom Add Tag;13 Edit Tag;]", "-", "26 FishEye Expansion", "-"}},
        {{4, 27}, {"4 Stop", "-", "27 Panoramic View", "-"}},
        // The sub-menu entries come with their roots only; 15 and 19 make nothing.
        {{11, 12, 13, 20, 21, 15, 19}, {}},
        {{18, 25}, {"18 Other Snapshot [20 Email Snapshot;21 Custom Snapshot;]", "25 Switch Channel", "-"}},
    };
    for (const auto& c : cases)
    {
        EXPECT_THAT(Describe(&Menu(Types(c.types))), ElementsAreArray(c.menu));
    }
}

TEST_F(PlaybackMenuManagerTest, OnlyPreviewStartsEnabledAndPauseHidden)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    for (int type = 1; type <= 28; ++type)
    {
        const Type t = static_cast<Type>(type);
        if (type == 15 || type == 19)
        {
            EXPECT_EQ(menu.GetAction(t), nullptr) << type;
            EXPECT_FALSE(menu.GetActionEnable(t));
            EXPECT_FALSE(menu.GetActionVisiable(t));
            continue;
        }
        ASSERT_NE(menu.GetAction(t), nullptr) << type;
        EXPECT_EQ(menu.GetActionEnable(t), type == 28) << type;
        EXPECT_EQ(menu.GetActionVisiable(t), type != 3) << type;
        EXPECT_FALSE(menu.GetAction(t)->isCheckable()) << type;
    }
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionDigitalZoom)->toolTip(), "Open Digital Zoom");
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionRecord)->toolTip(), "Start Recording");
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionSound)->toolTip(), "Open Sound");
    EXPECT_FALSE(menu.GetAction(PlaybackMenuParam::ActionDigitalZoom)->icon().isNull());
    EXPECT_TRUE(menu.GetAction(PlaybackMenuParam::ActionEmailSnapshot)->icon().isNull());
    EXPECT_TRUE(QFile::exists(":/Tessel/Toolbar/Images/Public/Control/Toolbar/PlaySmall.png"));
    EXPECT_TRUE(QFile::exists(":/OxelGUIToolkit/Volume/Images/Volume/OpenSound.png"));
}

TEST_F(PlaybackMenuManagerTest, TheStateSettersChangeTextsTipsAndIcons)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    const auto iconKey = [&](Type type) { return menu.GetAction(type)->icon().cacheKey(); };

    const qint64 recordIcon = iconKey(PlaybackMenuParam::ActionRecord);
    menu.SetRecordState(true);
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionRecord)->text(), "Stop Recording");
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionRecord)->toolTip(), "Stop Recording");
    EXPECT_NE(iconKey(PlaybackMenuParam::ActionRecord), recordIcon);

    menu.SetSoundState(true);
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionSound)->text(), "Close Sound");
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionSound)->toolTip(), "Close Sound");

    const qint64 zoomIcon = iconKey(PlaybackMenuParam::ActionDigitalZoom);
    menu.SetDigitalZoomState(true);
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionDigitalZoom)->text(), "Close Digital Zoom");
    EXPECT_EQ(iconKey(PlaybackMenuParam::ActionDigitalZoom), zoomIcon) << "the zoom icon stays";

    QAction* kestrova = menu.GetAction(PlaybackMenuParam::ActionKestrovaExpand);
    kestrova->setToolTip("kept");
    menu.SetKestrovaExpandState(true);
    EXPECT_EQ(kestrova->text(), "Original View");
    EXPECT_EQ(kestrova->toolTip(), "kept");
    menu.SetKestrovaExpandState(false);
    EXPECT_EQ(kestrova->text(), "Panoramic View");

    // No temperature action is created: the setter finds nothing to change.
    menu.SetTemperatureState(true);
    EXPECT_FALSE(menu.GetActionEnable(PlaybackMenuParam::ActionTemperatureDisplay));
    EXPECT_THAT(Describe(&menu), ::testing::Contains("22 Stop Recording"));
}

// The picture an action shows, as the picture of its resource file.
QImage Picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

TEST_F(PlaybackMenuManagerTest, TheRecordAndSoundEntriesShowThePictureOfTheirState)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    const struct
    {
        const char* name;
        std::function<void(bool)> set;
        Type type;
        const char* offIcon;
        const char* onIcon;
    } cases[] = {
        {"record", [&](bool on) { menu.SetRecordState(on); }, PlaybackMenuParam::ActionRecord,
         ":/Tessel/Toolbar/Images/Public/Control/Toolbar/Record.png",
         ":/Tessel/Toolbar/Images/Public/Control/Toolbar/Recording.png"},
        {"sound", [&](bool on) { menu.SetSoundState(on); }, PlaybackMenuParam::ActionSound,
         ":/OxelGUIToolkit/Volume/Images/Volume/CloseSound.png",
         ":/OxelGUIToolkit/Volume/Images/Volume/OpenSound.png"},
        {"panoramic view", [&](bool on) { menu.SetKestrovaExpandState(on); }, PlaybackMenuParam::ActionKestrovaExpand,
         ":/Tessel/Icon/Images/Public/Icon/KestrovaExpand.png", ":/Tessel/Icon/Images/Public/Icon/Kestrova.png"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Picture(QIcon(c.offIcon)), Picture(QIcon(c.onIcon))) << "two pictures to tell apart";
        EXPECT_EQ(Picture(menu.GetAction(c.type)->icon()), Picture(QIcon(c.offIcon))) << "at creation";
        c.set(true);
        EXPECT_EQ(Picture(menu.GetAction(c.type)->icon()), Picture(QIcon(c.onIcon)));
        c.set(false);
        EXPECT_EQ(Picture(menu.GetAction(c.type)->icon()), Picture(QIcon(c.offIcon)));
    }
}

// Commands that play differently never look alike beside each other in the menu and the tool bar.
TEST_F(PlaybackMenuManagerTest, ThePlayCommandsShowPicturesOfTheirOwn)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    const Type play[] = {PlaybackMenuParam::ActionReversePlay, PlaybackMenuParam::ActionSequencePlay,
                         PlaybackMenuParam::ActionReverseFrame, PlaybackMenuParam::ActionForwardFrame,
                         PlaybackMenuParam::ActionConvertPlay};
    for (const Type one : play)
    {
        for (const Type other : play)
        {
            if (one < other)
            {
                EXPECT_NE(Picture(menu.GetAction(one)->icon()), Picture(menu.GetAction(other)->icon()))
                    << one << " and " << other;
            }
        }
    }
}

TEST_F(PlaybackMenuManagerTest, LookUpsSearchDepthFirstAndSkipActionsWithoutAType)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionQuickAddTag)->text(), "Quick Add Tag");
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionEmailSnapshot)->text(), "Email Snapshot");

    // An owner's typed action after the tag sub-menu is found only after the one inside it.
    OxelGUIToolkit::CAction extra("Extra quick tag");
    extra.InsertPairData(QVariant(256), QVariant(11));
    menu.AddExternalAction(&extra);
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionQuickAddTag)->text(), "Quick Add Tag");
    // Typed look-ups never see an action without a type, nor a plain QAction.
    OxelGUIToolkit::CAction untyped("Untyped");
    QAction plain("Plain");
    menu.AddExternalAction(&untyped);
    menu.AddExternalAction(&plain);
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionNone), nullptr);

    // The owner may add an action for a type the menu does not make, and then sets it by type.
    OxelGUIToolkit::CAction temperature("Temperature");
    temperature.InsertPairData(QVariant(256), QVariant(15));
    menu.AddExternalAction(&temperature);
    menu.SetTemperatureState(true);
    EXPECT_EQ(temperature.text(), "Disable Temperature Display");
    menu.SetActionEnable(PlaybackMenuParam::ActionTemperatureDisplay, true);
    EXPECT_TRUE(menu.GetActionEnable(PlaybackMenuParam::ActionTemperatureDisplay));
}

TEST_F(PlaybackMenuManagerTest, AllVisibleTouchesTopLevelTypedActionsOnly)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    QAction fullScreen("Full Screen");
    QAction external("External");
    menu.SetFullScreenAction(&fullScreen);
    menu.AddExternalAction(&external);

    menu.SetAllActionVisiable(false);
    for (const QAction* action : menu.actions())
    {
        if (TypeOf(action) > 0)
        {
            EXPECT_FALSE(action->isVisible()) << action->text().toStdString();
        }
    }
    for (const int inner : {11, 12, 13, 20, 21})
    {
        EXPECT_TRUE(menu.GetActionVisiable(static_cast<Type>(inner))) << inner;
    }
    EXPECT_TRUE(fullScreen.isVisible());
    EXPECT_TRUE(external.isVisible());

    menu.SetAllActionVisiable(true);
    EXPECT_TRUE(menu.GetActionVisiable(PlaybackMenuParam::ActionPause)) << "Pause shows with the rest";
}

TEST_F(PlaybackMenuManagerTest, TheFullScreenActionIsReplacedWithoutASecondSeparator)
{
    CPlaybackMenuManager& empty = Menu({});
    QAction first("First");
    empty.SetFullScreenAction(&first);
    EXPECT_THAT(Describe(&empty), ElementsAre("-1 First"));

    CPlaybackMenuManager& menu = Menu(Types({2, 4}));
    QAction second("Second");
    menu.SetFullScreenAction(&first);
    menu.SetFullScreenAction(&second);
    EXPECT_THAT(Describe(&menu), ElementsAre("2 Sequence Play", "4 Stop", "-", "-1 Second"));

    // A caller's action that is gone is simply forgotten.
    auto gone = std::make_unique<QAction>("Gone");
    menu.SetFullScreenAction(gone.get());
    gone.reset();
    menu.SetFullScreenAction(nullptr);
    EXPECT_THAT(Describe(&menu), ElementsAre("2 Sequence Play", "4 Stop", "-"));
}

TEST_F(PlaybackMenuManagerTest, EveryTypedActionReportsItsCommandOnce)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    QSignalSpy spy(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
    for (int type = 1; type <= 28; ++type)
    {
        QAction* action = menu.GetAction(static_cast<Type>(type));
        if (action == nullptr)
        {
            continue;
        }
        spy.clear();
        action->setEnabled(true);
        action->trigger();
        ASSERT_EQ(spy.count(), 1) << type;
        const auto param = spy.at(0).at(0).value<PlaybackMenuParam>();
        EXPECT_EQ(static_cast<int>(param.actionType), type);
        EXPECT_TRUE(param.dateTime.isNull());
        EXPECT_EQ(param.resolution, 0);
        EXPECT_EQ(param.bitrate, 0);
        EXPECT_EQ(param.frameRate, 0);
    }

    spy.clear();
    QAction fullScreen("Full Screen");
    OxelGUIToolkit::CAction external("External");
    menu.SetFullScreenAction(&fullScreen);
    menu.AddExternalAction(&external);
    fullScreen.trigger();
    external.trigger();
    emit menu.triggered(nullptr);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(PlaybackMenuManagerTest, TheCommandCrossesAQueuedConnection)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    EXPECT_EQ(QMetaType::type("OxelPlayWindow::PlaybackMenuParam"), qMetaTypeId<PlaybackMenuParam>());
    QObject receiver;
    PlaybackMenuParam received;
    QObject::connect(
        &menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, &receiver,
        [&](const PlaybackMenuParam& param) { received = param; }, Qt::QueuedConnection);
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    menu.OnPrecisePosition(when);
    QCoreApplication::processEvents();
    EXPECT_EQ(received.actionType, PlaybackMenuParam::ActionPrecisePosition);
    EXPECT_EQ(received.dateTime, when);
}

TEST_F(PlaybackMenuManagerTest, ThePickersDateBecomesAJumpAndTheMenuStaysOpen)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    auto* widget = qobject_cast<OxelPlayWindow::CPrecisePositionMenuWidget*>(
        menu.GetAction(PlaybackMenuParam::ActionPrecisePosition)->menu());
    ASSERT_NE(widget, nullptr);
    auto* picker = widget->findChild<OxelGUIToolkit::CCalendarTimeWidget*>("m_pCalendarTimeWidget");
    ASSERT_NE(picker, nullptr);
    QSignalSpy spy(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
    QSignalSpy repeated(widget, &OxelPlayWindow::CPrecisePositionMenuWidget::SignalDateChanged);

    const QDateTime when(QDate(2026, 12, 1), QTime(8, 30, 15));
    emit picker->SignalDateChanged(when);
    ASSERT_EQ(repeated.count(), 1);
    EXPECT_EQ(repeated.at(0).at(0).toDateTime(), when);
    ASSERT_EQ(spy.count(), 1);
    const auto param = spy.at(0).at(0).value<PlaybackMenuParam>();
    EXPECT_EQ(param.actionType, PlaybackMenuParam::ActionPrecisePosition);
    EXPECT_EQ(param.dateTime, when);
    EXPECT_EQ(param.resolution + param.bitrate + param.frameRate, 0);
}

TEST_F(PlaybackMenuManagerTest, ConfirmingTheConvertFormClosesThePopupAndSendsItsCodes)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    auto* form = qobject_cast<OxelPlayWindow::CConvertPlaybackMenuWidget*>(
        menu.GetAction(PlaybackMenuParam::ActionConvertPlay)->menu());
    ASSERT_NE(form, nullptr);
    QSignalSpy spy(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
    form->findChild<QComboBox*>("m_pComboResolution")->setCurrentIndex(3);
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(menu.isVisible());

    form->findChild<QPushButton*>("m_pBtnConvertPlay")->click();
    EXPECT_FALSE(menu.isVisible());
    ASSERT_EQ(spy.count(), 1);
    const auto param = spy.at(0).at(0).value<PlaybackMenuParam>();
    EXPECT_EQ(param.actionType, PlaybackMenuParam::ActionConvertPlay);
    EXPECT_TRUE(param.dateTime.isNull());
    EXPECT_EQ(param.resolution, 3);
    EXPECT_EQ(param.bitrate, 1);
    EXPECT_EQ(param.frameRate, 0);
}

TEST_F(PlaybackMenuManagerTest, TheDevicesConvertAbilityReachesTheFormOnlyWhenSupported)
{
    CPlaybackMenuManager& menu = Menu(AllTypes());
    auto* resolutions =
        menu.GetAction(PlaybackMenuParam::ActionConvertPlay)->menu()->findChild<QComboBox*>("m_pComboResolution");
    OxelPlayWindow::PlaybackAbilityParam ability;
    Cravel::VideoResolutionEntryOfPlayConvert entry;
    entry.strName = "704*576";
    entry.iResolution = 3;
    ability.convertAbility = {entry};

    menu.SetConvertPlaybackAbility(ability);
    EXPECT_EQ(resolutions->count(), 16) << "without the support flag the defaults stay";
    ability.supportPlayConvert = true;
    menu.SetConvertPlaybackAbility(ability);
    ASSERT_EQ(resolutions->count(), 1);
    EXPECT_EQ(resolutions->itemText(0), "704*576");

    // A menu without the convert entry has no form to hand it to.
    CPlaybackMenuManager& plain = Menu(Types({2, 4}));
    plain.SetConvertPlaybackAbility(ability);
    EXPECT_THAT(Describe(&plain), ElementsAre("2 Sequence Play", "4 Stop", "-"));
}
} // namespace
