/*
 * Checks how the client picks its skin, style and layout plug-ins, and what the default layout
 * objects do when no plug-in replaces them. A case copies built plug-ins into its application
 * folder, names the wanted one in the configuration, and then calls the application's loaders or
 * the layout manager. Skin and style outcomes are read from Qt's log messages, which a handler
 * collects between SetUp and TearDown, and from the application object. Layout outcomes are read
 * from the API objects served, and from real widgets laid out by the defaults.
 */
#include "ui/ControlPanel/ControlPanelManager.h"
#include "ui/ControlPanel/PanelFrame.h"
#include "ui/OxelApplication/Layout/DefaultClientControlPanelAPI.h"
#include "ui/OxelApplication/Layout/DefaultClientMainWindowAPI.h"
#include "ui/OxelApplication/Layout/DefaultClientTabSceneAPI.h"
#include "ui/OxelApplication/Layout/DefaultClientTitleAPI.h"
#include "ui/OxelApplication/Layout/IClientControlPanelAPI.h"
#include "ui/OxelApplication/Layout/IClientMainWindowAPI.h"
#include "ui/OxelApplication/Layout/IClientTabSceneAPI.h"
#include "ui/OxelApplication/Layout/ILayoutPlugin.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"
#include "ui/OxelApplication/OxelApplication.h"

#include "tests/support/AppFolderTest.h"

#include <Journal/Journal.h>
#include <Journal/Reset.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/MenuBar.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPluginLoader>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>

#include <gtest/gtest.h>

#include <filesystem>

namespace tessel::test
{
namespace
{
Vistrel::CClientConfigManager* Config()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
}

// One manager serves the whole case, so its initialised state carries over from call to call until
// UnInit.
Tessel::CLayoutManager* Layouts()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CLayoutManager>::Instance();
}

// Global because Qt's message handler is a plain function pointer and cannot carry a fixture
// along.
std::vector<std::string> g_messages;

// A released default control panel is gone for the rest of the process; each case gets it back, as a process
// starts with it.
const bool g_panelRenewed = (Journal::AtResetState(&Tessel::CDefaultClientControlPanelAPI::RenewFrameForTests), true);

// Keeps only the text; type and context are dropped, and nothing is passed on to the previous
// handler, so messages raised during a case do not reach the console.
void Collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.push_back(message.toStdString());
}

// The aliases below give this one class three suite names, so a test filter can select skin, style
// and layout cases separately.
class ShellPluginTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        Config()->LoadConfigXml(OxelGUIToolkit::GetTargetPathFile("Setup.xml"));
        g_messages.clear();
        // Installed last, so messages from loading the configuration are not collected and the
        // counts in the cases cover the case's own calls.
        m_previous = qInstallMessageHandler(Collect);
    }
    void TearDown() override
    {
        // Undone before the base cleans up, so the collector is no longer in place for messages
        // from that point on.
        qInstallMessageHandler(m_previous);
        CAppFolderTest::TearDown();
    }
    // Copies a built plug-in into a folder of the application folder.
    void Place(const std::string& built, const std::string& folder)
    {
        const std::filesystem::path source(built);
        // A failed assertion in a helper leaves only the helper: the case runs on with the failure
        // recorded and the plug-in absent.
        ASSERT_TRUE(std::filesystem::exists(source)) << built;
        std::filesystem::create_directories(PathOf(folder));
        // The folder and the file name are joined as text, so the folder must end in a slash.
        // copy_file throws when the target exists, so a plug-in can be placed only once in each
        // folder.
        std::filesystem::copy_file(source, PathOf(folder + source.filename().string()));
    }
    static std::string BuildDir() { return QCoreApplication::applicationDirPath().toStdString() + "/"; }
    void PlaceOwnSkin() { Place(BuildDir() + "../bin/plugins/skins/libGreyRedSkin.so", "plugins/skins/"); }
    bool Logged(const std::string& line) const
    {
        // Compares whole lines. Cases that know just part of a message search the list themselves.
        return std::find(g_messages.begin(), g_messages.end(), line) != g_messages.end();
    }

    // Null makes Qt go back to its default handler, which is what TearDown installs if SetUp stops
    // before the collector is in place.
    QtMessageHandler m_previous = nullptr;
};

// Each search loads the copies in the case's own folder, which no earlier case loaded.
using ShellSkinTest = ShellPluginTest;
// A skin plug-in, once loaded, stays in the process with its style sheets: a style without a skin needs a process
// that loaded none, so these cases run one per process.
using ShellStyleTest = ShellPluginTest;
// Layout plug-ins and the default layout leave nothing behind that the next case would see.
using ShellLayoutTest = ShellPluginTest;

TEST_F(ShellSkinTest, FirstSkinSearchFailsAndTheSecondFindsTheOwnSkin)
{
    PlaceOwnSkin();
    // A stray file must add no log line of its own; the count of exactly two below would notice
    // it.
    WriteFile("plugins/skins/readme.txt", "not a plug-in");
    Tessel::COxelApplication::LoadSkin();
    // rfind with position 0 tests for a prefix. Two lines mean one per search, the first for the
    // prefixed name and the second for the bare one, however many files the folder holds.
    EXPECT_EQ(std::count_if(g_messages.begin(), g_messages.end(),
                            [](const std::string& m) { return m.rfind("LoadSkin = ", 0) == 0; }),
              2);
    EXPECT_TRUE(Logged("LoadSkin = OxelGUIToolKitGreyRedSkin failed"));
    EXPECT_TRUE(Logged("LoadSkin = GreyRedSkin Success"));
}

TEST_F(ShellSkinTest, ConfiguredSkinIsFoundAmongSeveralAndCaseCounts)
{
    PlaceOwnSkin();
    Place(BuildDir() + "plugins/libTestSkinPlugin.so", "plugins/skins/");
    // The search tries the configured name with the OxelGUIToolKit prefix first and then alone, so
    // BlackRedSkin yields one failure and one success.
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::SkinName, "BlackRedSkin", false));
    Tessel::COxelApplication::LoadSkin();
    EXPECT_TRUE(Logged("LoadSkin = OxelGUIToolKitBlackRedSkin failed"));
    EXPECT_TRUE(Logged("LoadSkin = BlackRedSkin Success"));
    // Drops the earlier lines, so the lower-case name is judged by its own search alone.
    g_messages.clear();
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::SkinName, "blackredskin", false));
    Tessel::COxelApplication::LoadSkin();
    EXPECT_TRUE(Logged("LoadSkin = blackredskin failed"));
}

TEST_F(ShellStyleTest, StyleSheetComesFromTheLoadedSkin)
{
    // With no skin loaded the sheet stays empty, and the missing style is only logged; the call
    // still returns normally.
    Tessel::COxelApplication::LoadStyle();
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_TRUE(std::any_of(g_messages.begin(), g_messages.end(),
                            [](const std::string& m) {
                                return m.find("[COxelApplication::LoadStyle]The COxelStyle does not exist.") !=
                                       std::string::npos;
                            }));
    PlaceOwnSkin();
    // The skin has to come before the second LoadStyle, because the sheets live in resources that
    // the skin library brings with it.
    Tessel::COxelApplication::LoadSkin();
    Tessel::COxelApplication::LoadStyle();
    EXPECT_NE(qApp->styleSheet().indexOf("QLineEdit:focus"), -1);
    // Every file of the folder, in the order the folder lists them.
    const QString folder = QStringLiteral(":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/");
    // Unsorted leaves the entries in the order the folder gives them, the order in which their
    // texts are expected in the sheet.
    const QStringList listed = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    ASSERT_FALSE(listed.isEmpty());
    int from = 0;
    for (const QString& name : listed)
    {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const int at = qApp->styleSheet().indexOf(QString::fromUtf8(file.readAll()), from);
        // indexOf gives -1 for a missing text, so this one comparison catches both a file left out
        // and a file out of order.
        ASSERT_GE(at, from) << name.toStdString();
        // Moving one past the start of the match is enough to prove the order: a file found at 0
        // makes the next search begin at 1.
        from = at + 1;
    }
}

TEST_F(ShellStyleTest, TheOwnStyleIsInstalledWhenOneIsPresent)
{
    Place(BuildDir() + "plugins/libTestStylePlugin.so", "styles/");
    const QString folder = QString::fromStdString(AppFolder());
    // Qt looks for style plug-ins in the "styles" subfolder of each library path, which is why the
    // plug-in was placed there and its parent is added here.
    QCoreApplication::addLibraryPath(folder);
    Tessel::COxelApplication::LoadStyle();
    QCoreApplication::removeLibraryPath(folder);
    // The class is defined inside the plug-in, so it is recognised by its meta-object name instead
    // of by a cast.
    EXPECT_STREQ(qApp->style()->metaObject()->className(), "CTestOxelStyle");
    EXPECT_TRUE(std::none_of(g_messages.begin(), g_messages.end(),
                             [](const std::string& m) { return m.find("does not exist") != std::string::npos; }));
}

TEST_F(ShellLayoutTest, WithoutKey8TheDefaultsServe)
{
    Place(BuildDir() + "plugins/libTestLayoutPlugin.so", "plugins/layouts/");
    // The plug-in lies ready in the folder, but no LayoutName has been saved, so Init has nothing
    // to search for.
    Layouts()->Init();
    // The folder is not even listed.
    EXPECT_FALSE(QPluginLoader(QString::fromStdString(PathOf("plugins/layouts/libTestLayoutPlugin.so"))).isLoaded());
    EXPECT_EQ(Layouts()->GetClientTitleAPI(), Tessel::CDefaultClientTitleAPI::Instance());
    EXPECT_EQ(Layouts()->GetMenuBar(), Tessel::CDefaultClientTitleAPI::Instance()->GetMenuBar());
    EXPECT_EQ(Layouts()->GetClientTabSceneAPI(), Tessel::CDefaultClientTabSceneAPI::Instance());
    EXPECT_EQ(Layouts()->GetClientTabSceneAPI()->GetTabStyle(), 2);
    EXPECT_EQ(Layouts()->GetClientTabSceneAPI()->GetTabOrientation(), 0);
    EXPECT_EQ(Layouts()->GetClientMainWindowAPI(), Tessel::CDefaultClientMainWindowAPI::Instance());
    EXPECT_EQ(Layouts()->GetClientControlPanelAPI(), Tessel::CDefaultClientControlPanelAPI::Instance());
}

TEST_F(ShellLayoutTest, InitSearchesOncePerInitialisedPeriod)
{
    Place(BuildDir() + "plugins/libTestLayoutPlugin.so", "plugins/layouts/");
    Layouts()->Init();
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::LayoutName, "TestLayout", false));
    // The name is set by now, yet this call changes nothing, because the first Init already
    // counted as the search. Only UnInit followed by Init looks again.
    Layouts()->Init();
    EXPECT_EQ(Layouts()->GetClientTitleAPI(), Tessel::CDefaultClientTitleAPI::Instance());
    Layouts()->UnInit();
    Layouts()->Init();
    // Remembered to show later that the very same object is still served after a search without a
    // match.
    Tessel::IClientTitleAPI* const plugin = Layouts()->GetClientTitleAPI();
    EXPECT_NE(plugin, Tessel::CDefaultClientTitleAPI::Instance());
    // A later search that finds nothing keeps what the plug-in gave.
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::LayoutName, "Other", false));
    Layouts()->UnInit();
    Layouts()->Init();
    EXPECT_EQ(Layouts()->GetClientTitleAPI(), plugin);
}

TEST_F(ShellLayoutTest, ConfiguredLayoutPluginIsChosenOnTheFirstSearch)
{
    // A file that cannot be loaded must be passed over without ending the search for the real
    // plug-in.
    WriteFile("plugins/layouts/broken.so", "not a library");
    Place(BuildDir() + "plugins/libTestLayoutPlugin.so", "plugins/layouts/");
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::LayoutName, "TestLayout", false));
    Layouts()->Init();
    EXPECT_EQ(dynamic_cast<Tessel::CDefaultClientTitleAPI*>(Layouts()->GetClientTitleAPI()), nullptr);
    // The default title has a menu bar and the plug-in's has none, so null here confirms that the
    // plug-in's title answers.
    EXPECT_EQ(Layouts()->GetMenuBar(), nullptr);
    // What the plug-in leaves null stays with the defaults.
    EXPECT_EQ(Layouts()->GetClientTabSceneAPI()->GetTabStyle(), 2);
}

TEST_F(ShellLayoutTest, OfTwoLibrariesOfferingTheLayoutTheFirstInDirectoryOrderServes)
{
    const std::string built = BuildDir() + "plugins/libTestLayoutPlugin.so";
    std::filesystem::create_directories(PathOf("plugins/layouts"));
    for (const char* name : {"libFirstLayout.so", "libSecondLayout.so"})
    {
        // Two file names make the loader treat the copies as separate libraries, each with its own
        // title object, so the pointers can tell which copy was chosen.
        std::filesystem::copy_file(built, PathOf(std::string("plugins/layouts/") + name));
    }
    const QString folder = QString::fromStdString(PathOf("plugins/layouts/"));
    // The file system decides this order and it need not be alphabetical. The case therefore reads
    // it instead of assuming that libFirstLayout.so comes first.
    const QStringList listed = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    ASSERT_EQ(listed.size(), 2);
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::LayoutName, "TestLayout", false));
    Layouts()->Init();
    std::vector<Tessel::IClientTitleAPI*> titles;
    for (const QString& entry : listed)
    {
        // For a library that is already loaded, QPluginLoader hands out the existing root object,
        // so the titles collected are the ones the manager could have received. Destroying the
        // loader does not unload the library.
        QPluginLoader loader(folder + entry);
        auto* plugin = qobject_cast<Tessel::ILayoutPlugin*>(loader.instance());
        ASSERT_NE(plugin, nullptr) << entry.toStdString();
        titles.push_back(plugin->GetClientTitleAPI());
    }
    // Were the two titles one object, the comparison below would pass whichever library had been
    // chosen.
    ASSERT_NE(titles[0], titles[1]);
    EXPECT_EQ(Layouts()->GetClientTitleAPI(), titles[0]);
}

TEST_F(ShellLayoutTest, LayoutNameOfferedByNoPluginKeepsTheDefaults)
{
    Place(BuildDir() + "plugins/libTestLayoutPlugin.so", "plugins/layouts/");
    // Differs from the plug-in's TestLayout only in case, which is enough for no match. The menu
    // bar that is then present is the default one.
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::LayoutName, "testlayout", false));
    Layouts()->Init();
    EXPECT_NE(Layouts()->GetMenuBar(), nullptr);
}

TEST_F(ShellLayoutTest, DefaultTitleOrdersAndShowsMenus)
{
    auto* title = Tessel::CDefaultClientTitleAPI::Instance();
    auto* bar = static_cast<OxelGUIToolkit::CMenuBar*>(title->GetMenuBar());
    EXPECT_EQ(bar->minimumWidth(), 250);
    // Indexed by key, so element 0 stays unused.
    QMenu menus[7];
    QMap<int, QMenu*> given;
    // Inserted out of order on purpose of the check: QMap sorts by key, so the expected
    // "6,1,2,4,5" can come neither from insertion order nor from plain key order, and key 6 must
    // be put first by SetMenus.
    for (int key : {5, 4, 3, 2, 1, 6})
    {
        menus[key].setTitle(QString::number(key));
        given.insert(key, &menus[key]);
    }
    // A key given without a menu is passed over.
    given.insert(3, nullptr);
    title->SetMenus(given);
    const auto titles = [bar]
    {
        QStringList texts;
        for (QAction* action : bar->actions())
        {
            texts << action->text();
        }
        return texts.join(',');
    };
    EXPECT_EQ(titles(), "6,1,2,4,5");
    // Shows the keys in the order asked for and skips those without a menu: 9 was never given and
    // 3 is null, which leaves "6,2".
    title->ShowMenus({6, 9, 3, 2});
    EXPECT_EQ(titles(), "6,2");
    // An empty list means show nothing, not show everything.
    title->ShowMenus({});
    EXPECT_TRUE(bar->actions().isEmpty());
}

// The items of a box layout in order: a widget by its object name, a gap by its width and horizontal policy
// ("gap5F" fixed, "gap5E" expanding), each followed by "*stretch" when it stretches, "^" when centred.
std::string Items(const QBoxLayout* layout)
{
    std::string text;
    for (int i = 0; i < layout->count(); ++i)
    {
        QLayoutItem* item = layout->itemAt(i);
        std::string entry;
        if (QWidget* widget = item->widget())
        {
            // A nameless widget is written as "?", so the tests must name each part before calling
            // this.
            entry = widget->objectName().isEmpty() ? "?" : widget->objectName().toStdString();
        }
        else if (QSpacerItem* gap = item->spacerItem())
        {
            // Height is written too, so a fixed gap 5 wide and 1 high reads "gap5x1F". Settings
            // outside the expected ones leave a mark, "?" for the horizontal policy and "!" for
            // the vertical one, and so break the comparison.
            const QSizePolicy policy = gap->sizePolicy();
            entry = "gap" + std::to_string(gap->sizeHint().width()) + "x" + std::to_string(gap->sizeHint().height()) +
                    (policy.horizontalPolicy() == QSizePolicy::Fixed       ? "F"
                     : policy.horizontalPolicy() == QSizePolicy::Expanding ? "E"
                                                                           : "?") +
                    (policy.verticalPolicy() == QSizePolicy::Minimum ? "" : "!");
        }
        // The factor follows the star: a centred widget 2 with stretch 1 becomes "2*1^". Any
        // alignment that is neither unset nor centred both ways is shown as "@".
        if (layout->stretch(i) != 0)
        {
            entry += "*" + std::to_string(layout->stretch(i));
        }
        if (item->alignment() == (Qt::AlignHCenter | Qt::AlignVCenter))
        {
            entry += "^";
        }
        else if (item->alignment() != Qt::Alignment())
        {
            entry += "@";
        }
        text += (text.empty() ? "" : ",") + entry;
    }
    return text;
}

struct TitleLayoutCase
{
    bool main; // the main title, else an auxiliary one
    // Keys of the parts handed to the layout; each key also becomes the object name of its widget,
    // which is how it appears in the expected text.
    std::vector<int> parts;
    const char* items;
};

// googletest finds this by argument-dependent look-up, so it must stay in the namespace of the
// struct. The first case prints as main_2_3_4_5_6.
void PrintTo(const TitleLayoutCase& c, std::ostream* out)
{
    *out << (c.main ? "main" : "auxiliary");
    for (int part : c.parts)
    {
        *out << "_" << part;
    }
}

class DefaultTitleLayoutTest : public ShellPluginTest, public ::testing::WithParamInterface<TitleLayoutCase>
{
};

TEST_P(DefaultTitleLayoutTest, PlacesThePartsInOrderWithTheirGaps)
{
    auto* api = Tessel::CDefaultClientTitleAPI::Instance();
    QWidget title;
    // Declared after the title so that it is destroyed first. Each widget then leaves its parent
    // by itself; in the other order the title would try to delete array elements.
    QWidget widgets[7];
    QMap<int, QWidget*> parts;
    for (int key : GetParam().parts)
    {
        widgets[key].setParent(&title);
        widgets[key].setObjectName(QString::number(key));
        parts.insert(key, &widgets[key]);
    }
    // The menu bar is not among the parts: the main title adds it by itself, and the name makes it
    // visible in the item text.
    api->GetMenuBar()->setObjectName("menus");
    if (GetParam().main)
    {
        api->LayoutMainTitle(&title, parts);
    }
    else
    {
        api->LayoutAuxiliaryTitle(&title, parts);
    }
    auto* layout = qobject_cast<QBoxLayout*>(title.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->direction(), QBoxLayout::LeftToRight);
    EXPECT_EQ(layout->contentsMargins(), QMargins(1, 0, 4, 0));
    EXPECT_EQ(layout->spacing(), 0);
    EXPECT_EQ(Items(layout), GetParam().items);
}

// In the main rows a fixed gap follows part 3 and part 4 wherever they occur, and a missing part
// takes its gap with it. The auxiliary rows have no menu bar, and the expanding gap appears only
// when part 6 is there to be pushed to the right.
INSTANTIATE_TEST_SUITE_P(
    Parts, DefaultTitleLayoutTest,
    ::testing::Values(TitleLayoutCase{true, {2, 3, 4, 5, 6}, "menus,2*1^,3,gap5x1F,4,gap5x1F,5,6"},
                      TitleLayoutCase{true, {2, 3, 5, 6}, "menus,2*1^,3,gap5x1F,5,6"},
                      TitleLayoutCase{true, {4, 6}, "menus,4,gap5x1F,6"},
                      TitleLayoutCase{false, {2, 6}, "2*1^,gap5x1E,6"},
                      TitleLayoutCase{false, {2}, "2*1^"}));

TEST_F(ShellLayoutTest, DefaultTitleLayoutsLeaveANullTitleAlone)
{
    auto* api = Tessel::CDefaultClientTitleAPI::Instance();
    QWidget part;
    api->LayoutMainTitle(nullptr, {{2, &part}});
    api->LayoutAuxiliaryTitle(nullptr, {{2, &part}});
    // The part having no parent shows that nothing was laid out for the null title.
    EXPECT_EQ(part.parent(), nullptr);
}

TEST_F(ShellLayoutTest, DefaultAuxiliaryFrameStacksThePartsPresent)
{
    for (const std::vector<int>& keys : {std::vector<int>{1, 2, 3}, std::vector<int>{1, 3}})
    {
        // Has to precede the widgets, which become its children and must be destroyed before it.
        QWidget frame;
        QWidget widgets[4];
        QMap<int, QWidget*> parts;
        for (int key : keys)
        {
            widgets[key].setObjectName(QString::number(key));
            parts.insert(key, &widgets[key]);
        }
        Layouts()->GetClientMainWindowAPI()->LayoutAuxiliaryFrame(&frame, parts);
        auto* layout = qobject_cast<QBoxLayout*>(frame.layout());
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->direction(), QBoxLayout::TopToBottom);
        EXPECT_EQ(layout->contentsMargins(), QMargins(1, 0, 1, 1));
        EXPECT_EQ(layout->spacing(), 0);
        // Leaving out part 2 closes the stack up: no placeholder item remains between 1 and 3.
        EXPECT_EQ(Items(layout), keys.size() == 3 ? "1,2,3" : "1,3");
    }
}

TEST_F(ShellLayoutTest, DefaultMainFrameGridAndFreePlacement)
{
    QWidget frame;
    frame.resize(400, 300);
    QWidget title, tabs, pages;
    const QMap<int, QWidget*> parts{{1, &title}, {2, &tabs}, {3, &pages}};
    auto* api = Layouts()->GetClientMainWindowAPI();
    api->LayoutMainFrame(&frame, parts, Tessel::IClientMainWindowAPI::ClientSystem);
    auto* grid = qobject_cast<QGridLayout*>(frame.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->contentsMargins(), QMargins(1, 0, 1, 1));
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(&title), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(std::vector<int>({row, column, rowSpan, columnSpan}), std::vector<int>({0, 1, 1, 1}));
    grid->getItemPosition(grid->indexOf(&tabs), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(std::vector<int>({row, column, rowSpan, columnSpan}), std::vector<int>({1, 1, 1, 1}));
    grid->getItemPosition(grid->indexOf(&pages), &row, &column, &rowSpan, &columnSpan);
    // The pages span both columns, while column 0 beside the title and the tabs holds none of the
    // three parts.
    EXPECT_EQ(std::vector<int>({row, column, rowSpan, columnSpan}), std::vector<int>({2, 0, 1, 2}));

    // A new widget counts as hidden until it is shown. Showing the frame shows its children, so
    // the hidden tabs and pages below are the work of the next layout call.
    frame.show();
    api->LayoutMainFrame(&frame, parts, Tessel::IClientMainWindowAPI::ACSClientSystem);
    // The grid is switched off rather than removed; otherwise it would move the title back from
    // its free position.
    EXPECT_FALSE(grid->isEnabled());
    // The frame is 400 wide; one pixel is left free on each side, which gives x 1 and width 398,
    // with a fixed height of 30.
    EXPECT_EQ(title.geometry(), QRect(1, 0, 398, 30));
    EXPECT_TRUE(tabs.isHidden());
    EXPECT_TRUE(pages.isHidden());
    api->LayoutMainFrame(&frame, parts, Tessel::IClientMainWindowAPI::ClientSystem);
    EXPECT_TRUE(grid->isEnabled());
    // Going back reuses the first grid instead of building another one.
    EXPECT_EQ(frame.layout(), grid);
}

TEST_F(ShellLayoutTest, DefaultMainFrameMovesTheAccessControlWindowUnderTheTitle)
{
    OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    QWidget frame;
    frame.resize(400, 300);
    QWidget title, tabs, pages;
    const QMap<int, QWidget*> parts{{1, &title}, {2, &tabs}, {3, &pages}};
    auto* api = Layouts()->GetClientMainWindowAPI();
    // Picks the window moves out of the journal of recorded calls, keeping their arguments as
    // text.
    const auto moves = []
    {
        std::vector<std::string> found;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "MoveACSClientSystemWindow")
            {
                found.push_back(entry.args);
            }
        }
        return found;
    };
    Journal::Clear();
    api->LayoutMainFrame(&frame, parts, Tessel::IClientMainWindowAPI::ClientSystem);
    // The ordinary client layout must not touch the access control window.
    EXPECT_TRUE(moves().empty());
    api->LayoutMainFrame(&frame, parts, Tessel::IClientMainWindowAPI::ACSClientSystem);
    // From (1, 30) to (frame width - 2, frame height + 35).
    const QRect expected(QPoint(1, 30), QPoint(398, 335));
    // A QRect made from two corner points includes both, so the width is 398 - 1 + 1 = 398 and the
    // height 335 - 30 + 1 = 306. The recorded call must read "1, 30, 398, 306".
    EXPECT_EQ(moves(), std::vector<std::string>({std::to_string(expected.x()) + ", " + std::to_string(expected.y()) +
                                                  ", " + std::to_string(expected.width()) + ", " +
                                                  std::to_string(expected.height())}));
}

TEST_F(ShellLayoutTest, DefaultControlPanelKeepsItsManagerUntilReleased)
{
    auto* api = Layouts()->GetClientControlPanelAPI();
    auto* frame = qobject_cast<Tessel::CPanelFrame*>(api->GetControlPanelWidget());
    ASSERT_NE(frame, nullptr);
    // A local that the frame keeps a pointer to; the panel is released before it goes out of
    // scope.
    Tessel::CControlPanelManager manager;
    api->SetControlPanelManager(&manager);
    EXPECT_EQ(frame->GetControlPanelManager(), &manager);
    EXPECT_FALSE(frame->windowTitle().isEmpty());
    api->ReleaseControlPanel();
    EXPECT_EQ(api->GetControlPanelWidget(), nullptr);
    // With the panel gone these two calls have no widget to act on. There is nothing to compare,
    // so reaching the end of the case is the check.
    api->SetControlPanelManager(&manager);
    api->InitControlPanel();
}
} // namespace
} // namespace tessel::test
