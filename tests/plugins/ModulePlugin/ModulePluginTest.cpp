// The project's module plug-in through the landed host: loaded from a plug-in list that names it, its edit-function
// entry found in the registry and shown as a tile, opened from the tile as a dialog, and unloaded with its entries.

#include "tests/ui/ControlPanel/ControlPanelTest.h"

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"
#include "ui/ControlPanel/OperationPanelFrameLayout.h"
#include "ui/ControlPanel/PanelFrame.h"
#include "ui/ControlPanel/PanelItemLabel.h"
#include "ui/LocalLog/KelvaLogWidget.h"
#include "ui/LocalLog/LoadKelvaLogFile.h"
#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScopeGuard.h"

#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtTest/QTest>

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

namespace tessel::test
{
namespace
{
CPluginManager* Plugins()
{
    return Tamber::CSingleton<CPluginManager>::Instance();
}

// Runs each test against a freshly loaded module plug-in, with an administrator as the user and an
// empty widget as the main window. The host objects are singletons that outlive the fixture, so
// whatever SetUp registers with them has to be taken back in TearDown.
class ModulePluginTest : public CControlPanelTest
{
protected:
    void SetUp() override
    {
        // QFile::copy does not overwrite, so a library left at the target path fails the
        // assertion. A fatal failure here skips the test body, but TearDown still runs.
        CControlPanelTest::SetUp();
        // The plug-in is built beside the client.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/../bin/ModulePlugin.so",
                                QString::fromStdString(PathOf("ModulePlugin.so"))));
        // The id written here is the one the tests later expect from GetPluginID and in the
        // registry's strPluginID. The file name must match the copy made above. Both files have to
        // be in place before the plug-in manager starts.
        WriteFile("Plugin.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PluginList>\n"
                                "    <Plugin id=\"ModulePlugin\" type=\"application\">ModulePlugin.so</Plugin>\n"
                                "</PluginList>\n");
        Plugins()->Init();
        Facade()->InitController(&m_system, nullptr, nullptr, nullptr);
        Windows()->SetMainWindow(&m_window);
    }

    // Takes the set-up down from the outside in. The element set and the registry are emptied
    // before the plug-in manager shuts down, because the registry hands out pointers to objects
    // that belong to the plug-in. The main window pointer goes first, since m_window dies with the
    // fixture while the manager stays.
    void TearDown() override
    {
        Windows()->SetMainWindow(nullptr);
        CViewElementSet::Elements()->Init({}, {}, {});
        CViewElementSet::Registry()->UnInit();
        Plugins()->Uninit();
        Facade()->UninitController();
        CControlPanelTest::TearDown();
    }

    static Tessel::CMainWindowManager* Windows()
    {
        return OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance();
    }

    // m_system keeps to the address of m_users, so m_users must be declared before it: members are
    // built in this order and destroyed in reverse.
    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    // Parent of the windows that the recorder entries open, which is how the tests find them with
    // findChild.
    QWidget m_window;
};

TEST_F(ModulePluginTest, ItsEditFunctionEntryBecomesATileThatOpensTheDialog)
{
    std::vector<IClientAppPluginAPI*> plugins;
    std::vector<PluginAppParam> params;
    Plugins()->GetAppPlugins(plugins, params);
    // A fatal check, because front() on an empty vector is undefined.
    ASSERT_EQ(plugins.size(), 1u);
    EXPECT_EQ(plugins.front()->GetPluginID(), "ModulePlugin");
    IAbstractAppUI* view = plugins.front()->GetModuleProvider();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetAuxiliaryName().isEmpty());
    // The companion-client entries are not handed out.
    EXPECT_EQ(view->CreateWidget("ACS Client"), nullptr);
    EXPECT_EQ(view->CreateWidget("VideoWall Client"), nullptr);
    // Asking by frame ID returns the existing object, not a new one: the main entry has one
    // instance whichever way it is reached.
    EXPECT_EQ(view->CreateWidget("EditFunction"), view->GetWidget());

    // After this the entry can be looked up by frame ID and plug-in ID, and the lookup must give
    // the very pointer the plug-in hands out.
    CViewElementSet::Registry()->Init();
    IAbstractWidget* entry = CViewElementSet::Registry()->GetAbstractWidget("EditFunction", "ModulePlugin");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry, view->GetWidget());
    // The cast succeeding across the library boundary is what lets the entry be opened as a dialog
    // from its tile.
    EXPECT_NE(dynamic_cast<Tessel::CAbstractDialog*>(entry), nullptr);
    EXPECT_EQ(entry->GetPanelDescription(), "ADD/Delete common functions.");

    CViewElementSet::Elements()->Init();
    Support({Device::ENCODE_DEVICE});
    Tessel::CPanelFrame frame;
    frame.SetControlPanelManager(OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Instance());
    // The tiles of every page of the operation list, six a page.
    std::vector<Tessel::CPanelItemLabel*> tiles;
    Tessel::COperationPanelFrameLayout& layout = *frame.GetOperationLayout();
    // 23 tiles at six a page need four pages: three full ones and a last one with five.
    ASSERT_EQ(layout.GetPageCount(), 4u);
    for (unsigned int page = 0; page < layout.GetPageCount(); ++page)
    {
        // The layout holds the tiles of the current page, so each page has to be opened before its
        // items can be collected.
        layout.OnPageButtonClicked(page);
        for (int index = 0; index < layout.count(); ++index)
        {
            // An item that is a spacer has no widget, and qobject_cast passes null through, so
            // such items and widgets of other classes are skipped.
            if (auto* tile = qobject_cast<Tessel::CPanelItemLabel*>(layout.itemAt(index)->widget()))
            {
                // The pointers are used after further pages have been opened, so this relies on a
                // page change keeping the tiles alive.
                tiles.push_back(tile);
            }
        }
    }
    std::vector<QString> frameIDs;
    Tessel::CPanelItemLabel* editTile = nullptr;
    for (Tessel::CPanelItemLabel* tile : tiles)
    {
        frameIDs.push_back(tile->GetPairData(Tessel::CPanelItemLabel::kFrameIDKey).toString());
        if (frameIDs.back() == "EditFunction")
        {
            editTile = tile;
            EXPECT_EQ(tile->GetPairData(Tessel::CPanelItemLabel::kPluginIDKey).toString(), "ModulePlugin");
        }
    }
    // Six tiles a page: the alarm event tile moves on to the second.
    const std::vector<QString> expected = {"EditFunction",
                                           "KelvaLog",
                                           "KelvaLogFile",
                                           "AlarmFaceContrast",
                                           "AlarmHumanSnap",
                                           "HeatMap",
                                           "Import Camera",
                                           "DiskManagement",
                                           "MixedTargetDetectionAlarm",
                                           "AlarmEvent",
                                           "SmartPictureFace",
                                           "SmartPictureBehavior",
                                           "SmartPictureVehicle",
                                           "SmartPictureHuman",
                                           "SmartPictureVehicleORVIX",
                                           "FaceCheckIn",
                                           "Counting",
                                           "PeopleCounting",
                                           "FaceImageCompare",
                                           "FaceHighFrequencyAlarm",
                                           "RoadTraffic",
                                           "FaceCapture",
                                           "WaitInLineDetection"};
    // The order is left open but the contents are not: a missing, an extra or a doubled tile
    // fails. The 23 names are the plug-in's 21 operation entries, its main entry EditFunction and
    // AlarmEvent.
    EXPECT_THAT(frameIDs, ::testing::UnorderedElementsAreArray(expected));
    ASSERT_NE(editTile, nullptr);

    // The answer is queued before the click, because the dialog opens inside the click and has to
    // be answered there for the test to go on.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    QTest::mouseClick(editTile, Qt::LeftButton);
    const auto shown = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().title, "Edit Function");
    // Detaches the frame from the control panel manager, a singleton that outlives this local
    // frame.
    frame.SetControlPanelManager(nullptr);
}
// An operator tells the modules apart by their pictures: no two modules of the plug-in share their tile's, their
// tab's or their menu entry's picture.
TEST_F(ModulePluginTest, NoTwoOfItsModulesShareATileTabOrMenuPicture)
{
    CViewElementSet::Registry()->Init();
    QVector<Tessel::AbstractWidgetParam> all;
    CViewElementSet::Registry()->GetAllAbstractWidgetParams(all);
    QVector<Tessel::AbstractWidgetParam> modules;
    std::copy_if(all.begin(), all.end(), std::back_inserter(modules),
                 [](const Tessel::AbstractWidgetParam& param) { return param.strPluginID == "ModulePlugin"; });
    // Guards against an empty pass: with no modules found, the loops below would compare nothing
    // and succeed.
    ASSERT_GT(modules.size(), 20);
    // Pointers to the interface's virtual getters, so one loop covers the three kinds of picture
    // and each call still reaches the module's own override.
    const std::pair<const char*, QPixmap (IAbstractWidget::*)() const> kinds[] = {
        {"tile", &IAbstractWidget::GetPanelIcon},
        {"tab", &IAbstractWidget::GetTabIcon},
        {"menu", &IAbstractWidget::GetMenuIcon}};
    for (const auto& [kind, picture] : kinds)
    {
        SCOPED_TRACE(kind);
        // Starts empty for each kind, so one module may use the same picture for its tile and its
        // tab; just pictures of the same kind are compared.
        std::vector<std::pair<QString, QImage>> seen;
        for (const Tessel::AbstractWidgetParam& param : modules)
        {
            // Pixmaps cannot be compared by content, whereas QImage's comparison looks at the
            // pixels.
            const QImage image = (param.pWidget->*picture)().toImage();
            const QString frameID = param.pWidget->GetFrameID();
            EXPECT_FALSE(image.isNull()) << frameID.toStdString();
            // Each picture is held against those before it, so every pair is compared once: with
            // three modules the pairs are 2-1, 3-1 and 3-2.
            for (const auto& [other, otherImage] : seen)
            {
                // Two null images compare equal. Without the null test, missing pictures would be
                // reported a second time as shared ones, on top of the check above.
                EXPECT_FALSE(!image.isNull() && image == otherImage)
                    << frameID.toStdString() << " and " << other.toStdString();
            }
            // Added after the comparison, otherwise each picture would match itself.
            seen.emplace_back(frameID, image);
        }
    }
}

// The alarm windows (64 play windows each) and the smart picture searches are most of the start: the start's page
// building leaves them for their first opening, while their tiles are there from the start.
TEST_F(ModulePluginTest, ItsAlarmWindowsAndSmartPictureSearchesAreBuiltWhenFirstOpened)
{
    std::vector<IClientAppPluginAPI*> plugins;
    std::vector<PluginAppParam> params;
    Plugins()->GetAppPlugins(plugins, params);
    ASSERT_EQ(plugins.size(), 1u);
    IAbstractAppUI* view = plugins.front()->GetModuleProvider();
    CViewElementSet::Registry()->InitGui();
    // The counter-check for the loop below: this page exists after InitGui, so a null view on the
    // other entries means they were put off, not that no pages were built at all.
    IAbstractWidget* road = view->CreateWidget("RoadTraffic");
    ASSERT_NE(road, nullptr);
    EXPECT_NE(road->GetOperatorView(), nullptr) << "built at the start as before";
    for (const char* frameID : {"AlarmFaceContrast", "AlarmHumanSnap", "SmartPictureFace", "SmartPictureBehavior",
                                "SmartPictureVehicle", "SmartPictureHuman", "SmartPictureVehicleORVIX"})
    {
        // CreateWidget hands out the entry without building its page, which is why the next check
        // can still see a null view.
        IAbstractWidget* entry = view->CreateWidget(frameID);
        ASSERT_NE(entry, nullptr) << frameID;
        EXPECT_EQ(entry->GetOperatorView(), nullptr) << frameID;
        // The registry lookup is the step that builds the page: the view is null before it and set
        // after it. Moving the null check below this line would make it fail.
        EXPECT_EQ(CViewElementSet::Registry()->GetAbstractWidget(frameID, "ModulePlugin"), entry) << frameID;
        QWidget* page = entry->GetOperatorView();
        EXPECT_NE(page, nullptr) << frameID;
        // A second lookup must neither replace the entry nor rebuild the page, so the view is
        // compared with the pointer taken after the first.
        EXPECT_EQ(CViewElementSet::Registry()->GetAbstractWidget(frameID, "ModulePlugin"), entry) << frameID;
        EXPECT_EQ(entry->GetOperatorView(), page) << frameID;
    }
}

TEST_F(ModulePluginTest, TheRecorderEntriesJoinTheOperationListAtLoadAndOpenTheirWindowsOnce)
{
    std::vector<IClientAppPluginAPI*> plugins;
    std::vector<PluginAppParam> params;
    Plugins()->GetAppPlugins(plugins, params);
    ASSERT_EQ(plugins.size(), 1u);
    IAbstractAppUI* view = plugins.front()->GetModuleProvider();
    // In the operation list before the registry takes the main entry.
    QVector<Tessel::AbstractWidgetParam> operations;
    // This must be read before Init below, since Init adds the plug-in's main entry, EditFunction,
    // which is missing from the expected list.
    CViewElementSet::Registry()->GetAllOperationAbstractWidgetParams(operations);
    std::vector<QString> listed;
    for (const Tessel::AbstractWidgetParam& param : operations)
    {
        listed.push_back(param.pWidget->GetFrameID());
        EXPECT_EQ(param.strPluginID, "ModulePlugin");
    }
    const std::vector<QString> expected = {
        "KelvaLog",      "KelvaLogFile",   "AlarmFaceContrast",         "AlarmHumanSnap",           "HeatMap",
        "Import Camera", "DiskManagement", "MixedTargetDetectionAlarm", "SmartPictureFace", "SmartPictureBehavior",
        "SmartPictureVehicle", "SmartPictureHuman", "SmartPictureVehicleORVIX", "FaceCheckIn",
        "Counting", "PeopleCounting", "FaceImageCompare", "FaceHighFrequencyAlarm", "RoadTraffic", "FaceCapture",
        "WaitInLineDetection"};
    // Unlike the tile test, this compares the order too: the 21 entries must be listed in exactly
    // this sequence.
    EXPECT_THAT(listed, ::testing::ElementsAreArray(expected));
    CViewElementSet::Registry()->Init();
    // The start-up leaves the heat map page unbuilt; its first opening builds it.
    IAbstractWidget* heat = view->CreateWidget("HeatMap");
    ASSERT_NE(heat, nullptr);
    EXPECT_EQ(heat->GetOperatorView(), nullptr);
    // Looking the entry up counts as its first opening, so the checks before and after this line
    // differ although no window is shown.
    EXPECT_EQ(CViewElementSet::Registry()->GetAbstractWidget("HeatMap", "ModulePlugin"), heat);
    EXPECT_NE(heat->GetOperatorView(), nullptr);
    EXPECT_EQ(heat->GetPanelDescription(), "The statistical data to see the heat.");
    // So are both people counting pages and the face capture page.
    for (const char* frameID : {"Counting", "PeopleCounting", "FaceCapture"})
    {
        IAbstractWidget* counting = view->CreateWidget(frameID);
        ASSERT_NE(counting, nullptr);
        EXPECT_EQ(counting->GetOperatorView(), nullptr);
        EXPECT_EQ(CViewElementSet::Registry()->GetAbstractWidget(frameID, "ModulePlugin"), counting);
        EXPECT_NE(counting->GetOperatorView(), nullptr);
    }
    IAbstractWidget* log = CViewElementSet::Registry()->GetAbstractWidget("KelvaLog", "ModulePlugin");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log, view->CreateWidget("KelvaLog"));
    EXPECT_EQ(log->GetPanelName(), "Recorder Log");
    EXPECT_FALSE(log->GetPanelIcon().isNull());
    IAbstractWidget* file = CViewElementSet::Registry()->GetAbstractWidget("KelvaLogFile", "ModulePlugin");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetPanelDescription(), "Open a backed-up recorder log file");

    // No recorder logged in: a notice, no page.
    CFakeNorvDeviceManager devices{"norv"};
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&devices);
    // Declared after devices and therefore run before devices is destroyed, also when an assertion
    // leaves the test early. The interface set never keeps a pointer to a dead manager.
    const CScopeGuard restore(
        [] { Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr); });
    // The two devices fall short in different ways: the camera gets 3 but has a single channel,
    // the other has eight channels but gets -1. Neither may be taken for a logged-in recorder.
    devices.AddDevice("camera", 3)->stRecord.iChannelCount = 1;
    devices.AddDevice("offline-nvr", -1)->stRecord.iChannelCount = 8;
    // Clears earlier notices, so the count of one below belongs to this opening alone.
    VistrelSim::Reset();
    dynamic_cast<Tessel::CAbstractDialog*>(log)->ShowDialog(&m_window);
    EXPECT_EQ(m_window.findChild<CKelvaLogWidget*>(), nullptr);
    ASSERT_EQ(VistrelSim::Notices().size(), 1u);
    EXPECT_EQ(VistrelSim::Notices().front().text, "No recorder is logged in.");
    // The first logged-in recorder, on every opening the same page.
    auto nvr = devices.AddDevice("nvr", 5);
    // This device has both a login and several channels, so it is picked although it was added
    // last, and the page must carry its ID 5.
    nvr->stRecord.iUserID = 5;
    nvr->stRecord.iChannelCount = 4;
    dynamic_cast<Tessel::CAbstractDialog*>(log)->ShowDialog(&m_window);
    auto* page = m_window.findChild<CKelvaLogWidget*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetLoginID(), 5);
    EXPECT_TRUE(page->isVisible());
    // Hiding the page first shows that the next opening brings the same page back: there is still
    // one child of this class, and it is visible again.
    page->hide();
    dynamic_cast<Tessel::CAbstractDialog*>(log)->ShowDialog(&m_window);
    EXPECT_EQ(m_window.findChildren<CKelvaLogWidget*>().size(), 1);
    EXPECT_TRUE(page->isVisible());
    dynamic_cast<Tessel::CAbstractDialog*>(file)->ShowDialog(&m_window);
    // Opened twice on purpose: a single child afterwards means the second call reused the first
    // window.
    dynamic_cast<Tessel::CAbstractDialog*>(file)->ShowDialog(&m_window);
    EXPECT_EQ(m_window.findChildren<LoadKelvaLogFile*>().size(), 1);
    // These windows are children of m_window, which is destroyed after TearDown has shut down the
    // plug-in host and the controller. They are deleted here while both are still running.
    delete page;
    qDeleteAll(m_window.findChildren<LoadKelvaLogFile*>());
}
} // namespace
} // namespace tessel::test
