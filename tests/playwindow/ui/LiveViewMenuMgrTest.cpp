// The live-view menu on its own: what CreateMenu builds from a list, what its entries report, and what the
// state operations write into them.

#include "playwindow/ui/LiveViewMenuMgr.h"

#include <OxelGUIToolkit/Action.h>

#include <QtCore/QMetaType>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Menu = CLiveViewMenuMgr;
using Type = CLiveViewMenuMgr::LiveViewActionType;

QList<Type> Types(std::initializer_list<int> values)
{
    QList<Type> types;
    for (const int value : values)
    {
        types << static_cast<Type>(value);
    }
    return types;
}

QList<Type> AllTypes()
{
    QList<Type> types;
    for (int value = 1; value <= 40; ++value)
    {
        types << static_cast<Type>(value);
    }
    return types;
}

// One line per entry: "-" for a separator, "Text(sub, entries)" for an entry with a sub-menu.
std::vector<std::string> Describe(const QMenu& menu)
{
    std::vector<std::string> entries;
    for (const QAction* action : menu.actions())
    {
        if (action->isSeparator())
        {
            entries.push_back("-");
            continue;
        }
        std::string entry = action->text().toStdString();
        if (action->menu() != nullptr)
        {
            std::string inner;
            for (const std::string& sub : Describe(*action->menu()))
            {
                inner += (inner.empty() ? "" : ", ") + sub;
            }
            entry += "(" + inner + ")";
        }
        entries.push_back(entry);
    }
    return entries;
}

// Opens the menu as a right click would and reads the popup that shows; empty when none showed.
struct Shown
{
    bool popup = false;
    std::vector<std::string> entries;
    int menuShowSignals = 0;
};

Shown Show(CLiveViewMenuMgr& menu)
{
    Shown shown;
    QMetaObject::Connection counter =
        QObject::connect(&menu, &CLiveViewMenuMgr::SignalMenuShow, [&shown] { ++shown.menuShowSignals; });
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout,
                     [&shown]
                     {
                         if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                         {
                             shown.popup = true;
                             shown.entries = Describe(*popup);
                             popup->close();
                         }
                     });
    closer.start(0);
    menu.ShowMenu(QPoint(20, 20), false);
    QObject::disconnect(counter);
    return shown;
}

QImage Pixels(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Through an icon as well, so that both sides take the same conversions.
QImage Pixels(const QString& resource)
{
    return QImage(resource).isNull() ? QImage() : Pixels(QIcon(resource));
}

const std::vector<std::string> kFullMenu = {
    "-", // after the siren, which is not in the menu yet
    "Stop Preview",
    "-",
    "Snapshot",
    "Other Snapshot(Email Snapshot, Custom Snapshot)",
    "Start Recording",
    "Open Window PTZ Control",
    "Open Zoom",
    "Enable Track",
    "Playback(30s, 1min, 3min, 5min, 8min, 10min)",
    "-",
    "Open Sound",
    "-",
    "Camera State",
    "Config",
    "VCA Configuration",
    "Synchronize Time",
    "FishEye Expansion",
    "Start Ball Linkage",
    "-",
};

struct LayoutCase
{
    const char* name;
    QList<Type> types;
    bool popup; // true with no entries: an empty menu may or may not pop up
    std::vector<std::string> entries;
};

TEST(LiveViewMenuMgrTest, CreateMenuBuildsTheListedEntriesInTheirFixedOrder)
{
    const LayoutCase cases[] = {
        {"nothing listed", {}, false, {}},
        {"the siren only", Types({2}), true, {"-"}},
        {"other snapshot alone", Types({5}), true, {"Other Snapshot(Email Snapshot, Custom Snapshot)", "-"}},
        {"every type", AllTypes(), true, kFullMenu},
        {"the full list backwards",
         []
         {
             QList<Type> reversed = AllTypes();
             std::reverse(reversed.begin(), reversed.end());
             return reversed;
         }(),
         true, kFullMenu},
        {"the last two of group two add no separator",
         Types({21, 22}),
         true,
         {"FishEye Expansion", "Start Ball Linkage"}},
        {"a separator after each group",
         Types({4, 16, 20}),
         true,
         {"Snapshot", "-", "Open Sound", "-", "Synchronize Time", "-"}},
        {"the relay ends group one", Types({13}), true, {"Playback(30s, 1min, 3min, 5min, 8min, 10min)", "-"}},
        {"types of no entry", Types({1, 7, 14, 15, 24, 30, 31, 32, 33, 35, 39, 40}), true, {}},
    };
    for (const LayoutCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        QWidget window;
        CLiveViewMenuMgr menu(&window);
        menu.CreateMenu(test.types);
        const Shown shown = Show(menu);
        if (!test.entries.empty() || !test.popup)
        {
            EXPECT_EQ(shown.popup, test.popup);
        }
        EXPECT_THAT(shown.entries, ElementsAreArray(test.entries));
    }
}

TEST(LiveViewMenuMgrTest, AnEmptyListMakesNoEntryAndShowsNothing)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.CreateMenu({});
    for (int type = 0; type <= 40; ++type)
    {
        EXPECT_EQ(menu.GetAction(static_cast<Type>(type)), nullptr) << type;
    }
    EXPECT_EQ(menu.GetPlaybackRelayTimeMenu(), nullptr);
    // A later list builds the menu, but the empty one keeps it from showing.
    menu.CreateMenu(Types({3, 12}));
    const Shown shown = Show(menu);
    EXPECT_FALSE(shown.popup);
    EXPECT_EQ(shown.menuShowSignals, 0);
}

struct MadeCase
{
    Type type;
    const char* text;
    const char* icon; // empty: none
    bool enabled;
};

TEST(LiveViewMenuMgrTest, EachEntryIsMadeWithItsTextIconTypeAndEnabledState)
{
    const std::string toolbar = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/";
    const MadeCase cases[] = {
        {Menu::LiveActionSiren, "Open Siren", ":/Tessel/Images/AlarmForHelp/btn-alarmlight-on.png", true},
        {Menu::LiveActionStopPreview, "Stop Preview", "StopSmall.png", false},
        {Menu::LiveActionSnapshot, "Snapshot", "SnapshotSmall.png", false},
        {Menu::LiveActionCustomSnapshot, "Custom Snapshot", "", true},
        {Menu::LiveActionEmailSnapshot, "Email Snapshot", "", true},
        {Menu::LiveActionRecord, "Start Recording", "Record.png", false},
        {Menu::LiveActionWindowPtz, "Open Window PTZ Control", "PTZ.png", false},
        {Menu::LiveActionEZoom, "Open Zoom", "EZoom.png", false},
        {Menu::LiveActionTrack, "Enable Track", ":/Tessel/Icon/Images/Public/Icon/Search.png", false},
        {Menu::LiveActionPlaybackRelay, "Playback", "Switch.png", true},
        {Menu::LiveActionSound, "Open Sound", ":/OxelGUIToolkit/Volume/Images/Volume/CloseSound.png", false},
        {Menu::LiveActionCameraState, "Camera State", "StreamState.png", false},
        {Menu::LiveActionConfig, "Config", "RemoteConfigure.png", false},
        {Menu::LiveActionVcaConfig, "VCA Configuration", "VCAConfigure.png", false},
        {Menu::LiveActionSyncTime, "Synchronize Time", ":/Tessel/Menu/Images/System/Menu/Synchronization.png", false},
        {Menu::LiveActionFishEyeExpansion, "FishEye Expansion", ":/Tessel/Icon/Images/Public/Icon/FishEyeExpansion.png",
         true},
        {Menu::LiveActionBallLinkage, "Start Ball Linkage", "StartBallLinkage.png", true},
    };
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.CreateMenu(AllTypes());
    for (const MadeCase& test : cases)
    {
        SCOPED_TRACE(test.text);
        OxelGUIToolkit::CAction* action = menu.GetAction(test.type);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->parent(), &window);
        EXPECT_EQ(action->text().toStdString(), test.text);
        EXPECT_EQ(action->isEnabled(), test.enabled);
        EXPECT_EQ(action->GetPairData(256).toInt(), static_cast<int>(test.type));
        const std::string icon = test.icon;
        if (icon.empty())
        {
            EXPECT_TRUE(action->icon().isNull());
        }
        else
        {
            const QString path = QString::fromStdString(icon[0] == ':' ? icon : toolbar + icon);
            ASSERT_FALSE(Pixels(path).isNull()) << path.toStdString();
            EXPECT_EQ(Pixels(action->icon()), Pixels(path));
        }
    }
    EXPECT_TRUE(menu.GetAction(Menu::LiveActionSiren)->isCheckable());
    for (const int none : {0, 1, 5, 7, 14, 15, 24, 25, 26, 27, 29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40})
    {
        EXPECT_EQ(menu.GetAction(static_cast<Type>(none)), nullptr) << none;
    }
    for (QMenu* none : {menu.GetManualThermoemtryMenu(), menu.GetVoiceTalkChannelMenu()})
    {
        EXPECT_EQ(none, nullptr);
    }
    EXPECT_EQ(menu.GetDoorAction(), nullptr);
    ASSERT_NE(menu.GetPlaybackRelayTimeMenu(), nullptr);
    EXPECT_EQ(menu.GetAction(Menu::LiveActionPlaybackRelay)->menu(), menu.GetPlaybackRelayTimeMenu());

    // Without the relay in the list neither the entry nor its sub-menu is offered.
    CLiveViewMenuMgr plain(&window);
    plain.CreateMenu(Types({3, 4}));
    EXPECT_EQ(plain.GetAction(Menu::LiveActionPlaybackRelay), nullptr);
    EXPECT_EQ(plain.GetPlaybackRelayTimeMenu(), nullptr);
}

TEST(LiveViewMenuMgrTest, EntriesReportTheirTypeAndTheRelayItsSeconds)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.CreateMenu(AllTypes());
    std::vector<std::tuple<int, int, unsigned int>> triggered;
    std::vector<std::pair<int, bool>> toggled;
    QObject::connect(&menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered,
                     [&](Type type, int seconds, unsigned int channel)
                     { triggered.emplace_back(type, seconds, channel); });
    QObject::connect(&menu, &CLiveViewMenuMgr::SignalLiveViewActionToggled,
                     [&](Type type, bool checked) { toggled.emplace_back(type, checked); });

    QMenu* relay = menu.GetPlaybackRelayTimeMenu();
    ASSERT_NE(relay, nullptr);
    ASSERT_EQ(relay->actions().size(), 6);
    relay->actions().at(2)->trigger(); // "3min"
    EXPECT_THAT(triggered, ElementsAre(std::make_tuple(13, 180, 1u)));
    triggered.clear();
    for (QAction* time : relay->actions())
    {
        EXPECT_TRUE(time->isEnabled());
        time->trigger();
    }
    EXPECT_THAT(triggered,
                ElementsAre(std::make_tuple(13, 30, 1u), std::make_tuple(13, 60, 1u), std::make_tuple(13, 180, 1u),
                            std::make_tuple(13, 300, 1u), std::make_tuple(13, 480, 1u), std::make_tuple(13, 600, 1u)));

    triggered.clear();
    for (const Type type : {Menu::LiveActionStopPreview, Menu::LiveActionCustomSnapshot, Menu::LiveActionEmailSnapshot,
                            Menu::LiveActionConfig, Menu::LiveActionBallLinkage})
    {
        menu.GetAction(type)->setEnabled(true);
        menu.GetAction(type)->trigger();
    }
    EXPECT_THAT(triggered,
                ElementsAre(std::make_tuple(3, -1, 1u), std::make_tuple(6, -1, 1u), std::make_tuple(8, -1, 1u),
                            std::make_tuple(18, -1, 1u), std::make_tuple(22, -1, 1u)));

    triggered.clear();
    menu.GetAction(Menu::LiveActionSiren)->trigger();
    menu.SetSirenActionCheckState(false);
    EXPECT_THAT(toggled, ElementsAre(std::make_pair(2, true), std::make_pair(2, false)));
    EXPECT_TRUE(triggered.empty()) << "the siren toggles";

    // The play window's full-screen entry is its own business, and a sender other than a toolkit action is
    // ignored.
    OxelGUIToolkit::CAction fullScreen(QStringLiteral("Full Screen"), &window);
    QAction plain(QStringLiteral("Plain"), &window);
    for (QAction* sender : {static_cast<QAction*>(&fullScreen), &plain})
    {
        ASSERT_TRUE(QObject::connect(sender, SIGNAL(triggered(bool)), &menu, SLOT(OnActionTriggered(bool))));
    }
    menu.SetFullScreenAction(&fullScreen);
    fullScreen.trigger();
    plain.trigger();
    EXPECT_TRUE(triggered.empty());
}

TEST(LiveViewMenuMgrTest, ConfigSwitchesBetweenAnEntryAndASubMenuWithAdvanced)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.SetProxyWebConfigEnabled(true); // no config entry yet: nothing
    EXPECT_EQ(menu.GetAction(Menu::LiveActionMoreConfig), nullptr);
    menu.CreateMenu(Types({17, 18}));
    std::vector<int> triggered;
    QObject::connect(&menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered,
                     [&](Type type, int, unsigned int) { triggered.push_back(type); });
    OxelGUIToolkit::CAction* config = menu.GetAction(Menu::LiveActionConfig);
    config->setEnabled(true);

    menu.SetProxyWebConfigEnabled(true);
    menu.SetProxyWebConfigEnabled(true);
    ASSERT_NE(config->menu(), nullptr);
    EXPECT_THAT(Describe(*config->menu()), ElementsAre("Advanced"));
    config->trigger();
    EXPECT_TRUE(triggered.empty()) << "the entry opens its sub-menu";
    OxelGUIToolkit::CAction* advanced = menu.GetAction(Menu::LiveActionMoreConfig);
    ASSERT_NE(advanced, nullptr);
    EXPECT_TRUE(advanced->isEnabled());
    advanced->trigger();
    EXPECT_THAT(triggered, ElementsAre(Menu::LiveActionMoreConfig));
    EXPECT_THAT(Show(menu).entries, ElementsAre("Camera State", "Config(Advanced)", "-"));

    triggered.clear();
    menu.SetProxyWebConfigEnabled(false);
    menu.SetProxyWebConfigEnabled(false);
    EXPECT_EQ(config->menu(), nullptr);
    config->trigger();
    EXPECT_THAT(triggered, ElementsAre(Menu::LiveActionConfig)) << "reported once after two disables";
    EXPECT_EQ(menu.GetAction(Menu::LiveActionMoreConfig), advanced) << "kept for a later enable";

    menu.SetProxyWebConfigEnabled(true);
    ASSERT_NE(config->menu(), nullptr);
    EXPECT_THAT(Describe(*config->menu()), ElementsAre("Advanced"));
}

TEST(LiveViewMenuMgrTest, TheFullScreenEntryIsReplacedAtTheEnd)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    OxelGUIToolkit::CAction first(QStringLiteral("Full Screen"), &window);
    OxelGUIToolkit::CAction second(QStringLiteral("Exit Full Screen"), &window);
    menu.SetFullScreenAction(&first); // kept until the menu exists
    menu.CreateMenu(Types({3, 4}));
    EXPECT_THAT(Show(menu).entries, ElementsAre("Stop Preview", "-", "Snapshot", "-", "Full Screen"));
    menu.SetFullScreenAction(&second);
    EXPECT_THAT(Show(menu).entries, ElementsAre("Stop Preview", "-", "Snapshot", "-", "Exit Full Screen"));
    menu.SetFullScreenAction(nullptr);
    EXPECT_THAT(Show(menu).entries, ElementsAre("Stop Preview", "-", "Snapshot", "-"));
}

TEST(LiveViewMenuMgrTest, TheSirenComesAndGoesBeforeTheFirstToolkitEntry)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.AddSirenAction(); // no menu yet
    menu.CreateMenu(Types({2, 3, 4}));
    menu.AddSirenAction();
    menu.AddSirenAction();
    EXPECT_THAT(Show(menu).entries, ElementsAre("-", "Open Siren", "Stop Preview", "-", "Snapshot", "-"));
    menu.RemoveSirenAction();
    menu.RemoveSirenAction();
    EXPECT_THAT(Show(menu).entries, ElementsAre("-", "Stop Preview", "-", "Snapshot", "-"));

    // Only a sub-menu entry and separators: no toolkit entry to go before.
    CLiveViewMenuMgr sirenAndSubMenu(&window);
    sirenAndSubMenu.CreateMenu(Types({2, 5}));
    sirenAndSubMenu.AddSirenAction();
    EXPECT_THAT(Show(sirenAndSubMenu).entries,
                ElementsAre("-", "Other Snapshot(Email Snapshot, Custom Snapshot)", "-"));
}

TEST(LiveViewMenuMgrTest, TheMenuShowSignalComesOnlyWithAVisibleTrackEntry)
{
    QWidget window;
    CLiveViewMenuMgr withTrack(&window);
    withTrack.CreateMenu(Types({3, 12}));
    // The receiver changes entries before the menu opens.
    QObject::connect(&withTrack, &CLiveViewMenuMgr::SignalMenuShow, [&] { withTrack.SetTrackState(true); });
    Shown shown = Show(withTrack);
    EXPECT_EQ(shown.menuShowSignals, 1);
    EXPECT_THAT(shown.entries, ElementsAre("Stop Preview", "-", "Disable Track", "-"));
    withTrack.SetActionVisiable(Menu::LiveActionTrack, false);
    EXPECT_EQ(Show(withTrack).menuShowSignals, 0);

    CLiveViewMenuMgr withoutTrack(&window);
    withoutTrack.CreateMenu(Types({3}));
    shown = Show(withoutTrack);
    EXPECT_TRUE(shown.popup);
    EXPECT_EQ(shown.menuShowSignals, 0);
}

// The receiver of the menu-show signal ends the play window, and the menu manager with it: no menu opens, and
// nothing touches the manager afterwards.
TEST(LiveViewMenuMgrTest, TheMenuShowReceiverMayEndTheManager)
{
    auto* window = new QWidget;
    QPointer<CLiveViewMenuMgr> menu = new CLiveViewMenuMgr(window);
    menu->CreateMenu(Types({3, 12}));
    QObject::connect(menu.data(), &CLiveViewMenuMgr::SignalMenuShow, [window] { delete window; });
    bool popup = false;
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout,
                     [&popup]
                     {
                         if (QWidget* shown = QApplication::activePopupWidget())
                         {
                             popup = true;
                             shown->close();
                         }
                     });
    closer.start(0);
    menu->ShowMenu(QPoint(20, 20), false);
    EXPECT_TRUE(menu.isNull());
    EXPECT_FALSE(popup);
}

// What each state operation writes into its entry, on and off (icons by resource).
struct StateCase
{
    Type type;
    std::function<void(CLiveViewMenuMgr&, bool)> set;
    const char* on;
    const char* onIcon; // empty: unchanged
    const char* off;
    const char* offIcon;
};

TEST(LiveViewMenuMgrTest, StateOperationsSetTheirEntriesTextsAndIcons)
{
    const QString toolbar = QStringLiteral(":/Tessel/Toolbar/Images/Public/Control/Toolbar/");
    const StateCase cases[] = {
        {Menu::LiveActionStopPreview, [](Menu& m, bool on) { m.SetLiveViewState(on); }, "Stop Preview", "StopSmall.png",
         "Start Preview", "PlaySmall.png"},
        {Menu::LiveActionRecord, [](Menu& m, bool on) { m.SetRecordState(on); }, "Stop Recording", "Recording.png",
         "Start Recording", "Record.png"},
        {Menu::LiveActionWindowPtz, [](Menu& m, bool on) { m.SetWindowPTZState(on); }, "Close Window PTZ Control", "",
         "Open Window PTZ Control", ""},
        {Menu::LiveActionEZoom, [](Menu& m, bool on) { m.SetEZoomState(on); }, "Close Zoom", "", "Open Zoom", ""},
        {Menu::LiveActionTrack, [](Menu& m, bool on) { m.SetTrackState(on); }, "Disable Track", "", "Enable Track", ""},
        {Menu::LiveActionSound, [](Menu& m, bool on) { m.SetSoundState(on); }, "Close Sound",
         ":/OxelGUIToolkit/Volume/Images/Volume/OpenSound.png", "Open Sound",
         ":/OxelGUIToolkit/Volume/Images/Volume/CloseSound.png"},
        {Menu::LiveActionBallLinkage, [](Menu& m, bool on) { m.SetManulTraceState(on); }, "Stop Ball Linkage",
         "StopBallLinkage.png", "Start Ball Linkage", "StartBallLinkage.png"},
        {Menu::LiveActionSiren, [](Menu& m, bool on) { m.SetSirenState(on); }, "Close Siren",
         ":/Tessel/Images/AlarmForHelp/btn-alarmlight-close.png", "Open Siren",
         ":/Tessel/Images/AlarmForHelp/btn-alarmlight-on.png"},
    };
    const auto resource = [&toolbar](const char* icon)
    { return icon[0] == ':' ? QString::fromLatin1(icon) : toolbar + QString::fromLatin1(icon); };
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    // Before CreateMenu every operation finds nothing to change.
    for (const StateCase& test : cases)
    {
        test.set(menu, true);
    }
    menu.CreateMenu(AllTypes());
    for (const StateCase& test : cases)
    {
        SCOPED_TRACE(test.off);
        OxelGUIToolkit::CAction* action = menu.GetAction(test.type);
        ASSERT_NE(action, nullptr);
        const QImage made = Pixels(action->icon());
        for (const bool on : {true, false, true})
        {
            test.set(menu, on);
            EXPECT_EQ(action->text().toStdString(), on ? test.on : test.off);
            const char* icon = on ? test.onIcon : test.offIcon;
            EXPECT_EQ(Pixels(action->icon()), icon[0] != '\0' ? Pixels(resource(icon)) : made);
        }
    }
    menu.SetStreamStateActionName(QStringLiteral("Transcoder State"));
    EXPECT_EQ(menu.GetAction(Menu::LiveActionCameraState)->text(), QStringLiteral("Transcoder State"));
    menu.SetGotoPlaybackActionName(QStringLiteral("Instant Playback"));
    EXPECT_EQ(menu.GetAction(Menu::LiveActionPlaybackRelay)->text(), QStringLiteral("Instant Playback"));
}

TEST(LiveViewMenuMgrTest, OnlyWindowPtzAndZoomAnswerTheirStateAndAbsentEntriesChangeNothing)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.CreateMenu(AllTypes());
    menu.SetWindowPTZState(true);
    menu.SetEZoomState(true);
    menu.SetSoundState(true);
    menu.SetRecordState(true);
    for (int type = 0; type <= 40; ++type)
    {
        EXPECT_EQ(menu.GetActionState(static_cast<Type>(type)), type == 10 || type == 11) << type;
    }
    menu.SetEZoomState(false);
    EXPECT_FALSE(menu.GetActionState(Menu::LiveActionEZoom));

    // The entries the menu never makes: their setters, enabling and showing leave every entry as it was.
    const auto entries = [&menu]
    {
        std::vector<std::string> all;
        for (int type = 0; type <= 40; ++type)
        {
            if (const QAction* action = menu.GetAction(static_cast<Type>(type)))
            {
                all.push_back(std::to_string(type) + " " + action->text().toStdString() + " " +
                              std::to_string(action->isEnabled()) + std::to_string(action->isVisible()) +
                              std::to_string(action->icon().cacheKey()));
            }
        }
        return all;
    };
    const std::vector<std::string> before = entries();
    for (const bool on : {false, true})
    {
        menu.SetVoiceTalkState(on);
        menu.SetIPVoiceTalkState(on);
        menu.SetElecState(on);
        menu.SetElecActionCheckState(on);
        menu.SetKestrovaExpandState(on);
        menu.SetTemperatureState(on);
        menu.SetManualThermoemtryShowState(on);
        menu.SetManualThermometryState(on ? 2 : 0);
        menu.ChangeVoiceTalkMenu(on);
        menu.InitFireInfoEnable(on);
        menu.SetVoiceTalkMenu(on ? 4 : 0);
        menu.AddElecLockerAction();
        menu.RemoveElecLockerAction();
        menu.SetFullScreenState(on);
        menu.SetClientLanguageType(on ? 1 : 0);
        for (const int none : {5, 7, 14, 15, 24, 29, 30, 31, 32, 39})
        {
            menu.SetActionEnable(static_cast<Type>(none), on);
            menu.SetActionVisiable(static_cast<Type>(none), on);
        }
        EXPECT_TRUE(menu.IsShowManualThermometry());
        EXPECT_TRUE(menu.GetShowManualThermomtryData());
    }
    EXPECT_EQ(entries(), before);
}

TEST(LiveViewMenuMgrTest, TheThreeEnumerationsTravelInQueuedSignals)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    for (const char* name : {"CLiveViewMenuMgr::LiveViewActionType", "CLiveViewMenuMgr::CheckActionType",
                             "CLiveViewMenuMgr::ManualThermomrtryActionType"})
    {
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    }
    menu.CreateMenu(Types({3}));
    menu.GetAction(Menu::LiveActionStopPreview)->setEnabled(true);
    QObject receiver;
    std::vector<int> received;
    QObject::connect(
        &menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered, &receiver,
        [&](Type type, int, unsigned int) { received.push_back(type); }, Qt::QueuedConnection);
    menu.GetAction(Menu::LiveActionStopPreview)->trigger();
    EXPECT_TRUE(received.empty());
    QCoreApplication::processEvents();
    EXPECT_THAT(received, ElementsAre(Menu::LiveActionStopPreview));
}
} // namespace
} // namespace tessel::test
