// The tabbed drag frames over small fake module entries: where a new tab goes, the work question on closing a
// tab, the main frame's last tab, and auxiliary frames emptied by a drag or a close.
#include "tests/ui/MainWindow/AppPluginStub.h"
#include "ui/MainWindow/BaseDragFrame/AuxiliaryDragFrame.h"
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/PluginAppParam.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Public/PublicWidget/CustomEvent.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TabScene.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QColor>
#include <QtGui/QDrag>
#include <QtGui/QImage>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using OxelGUIToolkit::CTabScene;
using OxelGUIToolkit::CTabView;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A module entry with a page of its own; counts what the frames ask of it.
class CFakeEntry : public tessel::IAbstractWidget
{
public:
    explicit CFakeEntry(QString frameID, bool withPage = true) : m_frameID(std::move(frameID))
    {
        if (withPage)
        {
            m_page = new QFrame;
            m_page->setObjectName(m_frameID);
            QObject::connect(m_page, &QObject::destroyed, [this] { ++pageDeleted; });
        }
    }
    ~CFakeEntry() override { delete m_page.data(); }

    QString GetFrameID() const override { return m_frameID; }
    QString GetPanelName() const override { return m_frameID; }
    QString GetPanelDescription() const override { return QString(); }
    QPixmap GetPanelIcon() const override { return QPixmap(); }
    QString GetTabName() const override { return m_frameID + " tab"; }
    QPixmap GetTabIcon() const override { return QPixmap(); }
    QString GetMenuName() const override { return m_frameID; }
    QPixmap GetMenuIcon() const override { return QPixmap(); }
    QWidget* GetOperatorView() override { return m_page.data(); }
    void InitUi() override {}
    bool ShowView() override
    {
        ++showView;
        return showViewResult;
    }
    void HideView() override { ++hideView; }
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return working; }
    void StopWorking() override
    {
        ++stopWorking;
        working = false;
    }
    QString GetWorkInfomation() const override { return workText; }
    void Close() override {}

    QWidget* Page() const { return m_page.data(); }

    bool showViewResult = true;
    bool working = false;
    QString workText;
    int showView = 0;
    int hideView = 0;
    int stopWorking = 0;
    int pageDeleted = 0;

private:
    QString m_frameID;
    QPointer<QFrame> m_page;
};

// An application plug-in whose main entry places a module in the tab sort list.
class CFakeAppPlugin : public tessel::test::CAppPluginStub, public tessel::IAbstractAppUI
{
public:
    CFakeAppPlugin(std::string name, tessel::IAbstractWidget* entry) : m_name(std::move(name)), m_entry(entry) {}

    std::string GetPluginID() const override { return m_name; }
    tessel::IAbstractAppUI* GetModuleProvider() override { return this; }

    tessel::IAbstractWidget* GetWidget() override { return m_entry; }
    tessel::IAbstractWidget* CreateWidget(const std::string&) override { return nullptr; }
    QString GetAuxiliaryName() override { return QString(); }
    QPixmap GetAuxiliaryIcon() override { return QPixmap(); }
    void RestoreWorkState() override {}
    void SaveWorkState() override {}

private:
    std::string m_name;
    tessel::IAbstractWidget* m_entry;
};

// A plug-in module of the sort list: its frame ID, and whether it is fixed.
struct Sorted
{
    const char* frameID;
    bool fixed;
};

Tessel::CClientRestoreManager* Restore()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance();
}

void SendOpen(QWidget* frame, const QString& frameID, const QString& pluginID)
{
    Tessel::CCustomEvent open(Tessel::CCustomEvent::SHOW_FRAME);
    open.InsertPairData(static_cast<int>(Tessel::CCustomEvent::KEY_FRAME_ID), frameID);
    open.InsertPairData(static_cast<int>(Tessel::CCustomEvent::KEY_PLUGIN_ID), pluginID);
    QApplication::sendEvent(frame, &open);
}

CTabScene* SceneOf(QWidget* frame)
{
    return frame->findChild<CTabScene*>();
}

CTabView* ViewOf(QWidget* frame)
{
    return frame->findChild<CTabView*>();
}

std::vector<QString> Tabs(QWidget* frame)
{
    std::vector<QString> tabs;
    CTabScene* scene = SceneOf(frame);
    for (int n = 0; n < scene->GetCount(); ++n)
    {
        tabs.push_back(scene->TabData(n).toStringList().value(0));
    }
    return tabs;
}

QString CurrentTab(QWidget* frame)
{
    CTabScene* scene = SceneOf(frame);
    return scene->TabData(scene->GetCurrentIndex()).toStringList().value(0);
}

// Presses a tab and moves the held mouse far below its bar, which starts the tab's drag.
void DragTabOff(QWidget* frame, int index)
{
    CTabView* view = ViewOf(frame);
    const QPoint press = view->mapFromScene(SceneOf(frame)->TabRect(index).center());
    QMouseEvent down(QEvent::MouseButtonPress, press, view->viewport()->mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &down);
    const QPoint away(press.x(), press.y() + 400);
    QMouseEvent move(QEvent::MouseMove, away, view->viewport()->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

// Delivers a drag's drop to a frame's tab bar right of its last tab, as the window system does.
void DropOnBar(QDrag& drag, QWidget* frame)
{
    CTabView* view = ViewOf(frame);
    CTabScene* scene = SceneOf(frame);
    const QPoint at = view->mapFromScene(scene->TabRect(scene->GetCount() - 1).center() + QPointF(100, 0));
    QDragEnterEvent enter(at, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(at, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
}

void RunDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window a main frame fills; it refuses to close and counts the attempts, as a cancelled quit does.
class CHoldingWindow : public QWidget
{
public:
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        event->ignore();
    }
};

class DragFrameTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkitSim::Reset();
        // Built-in modules (empty plug-in ID) and plug-in modules, all findable by the registry.
        for (const char* frameID :
             {"ControlPanel", "ResourceManagement", "EventManagement", "LocalLog", "MixedTargetDetectionAlarm"})
        {
            AddEntry(frameID, QString());
        }
        for (const char* frameID : {"Attendance", "DealAlarm", "StatusMonitor"})
        {
            AddEntry(frameID, QString(frameID) + "Plugin");
        }
        AddEntry("NoPage", QString(), false);
        AddEntry("Refusing", QString())->showViewResult = false;
    }

    void TearDown() override
    {
        OxelGUIToolkitSim::SetTabDragRunner({});
        OxelGUIToolkitSim::Reset();
        CAppFolderTest::TearDown();
    }

    CFakeEntry* AddEntry(const QString& frameID, const QString& pluginID, bool withPage = true)
    {
        m_entries.push_back(std::make_unique<CFakeEntry>(frameID, withPage));
        m_pluginIDs[frameID] = pluginID;
        OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->AddOperationAbstractWidget(
            m_entries.back().get(), pluginID);
        return m_entries.back().get();
    }

    CFakeEntry* Entry(const QString& frameID) const
    {
        for (const auto& entry : m_entries)
        {
            if (entry->GetFrameID() == frameID)
            {
                return entry.get();
            }
        }
        return nullptr;
    }

    // The tab sort list: "ControlPanel" (fixed) first, then these plug-in modules in order.
    void SortTabs(const std::vector<Sorted>& sorted)
    {
        std::vector<tessel::IClientAppPluginAPI*> plugins;
        std::vector<tessel::PluginAppParam> params;
        for (const Sorted& module : sorted)
        {
            m_plugins.push_back(
                std::make_unique<CFakeAppPlugin>(m_pluginIDs[module.frameID].toStdString(), Entry(module.frameID)));
            plugins.push_back(m_plugins.back().get());
            tessel::PluginAppParam param;
            param.drag = !module.fixed;
            params.push_back(param);
        }
        QVector<Tessel::AbstractWidgetParam> widgets;
        OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->GetAllAbstractWidgetParams(widgets);
        OxelGUIToolkit::CUiSingleton<Tessel::CViewElementManager>::Instance()->Init(widgets, plugins, params);
    }

    void Open(QWidget* frame, const QString& frameID) { SendOpen(frame, frameID, m_pluginIDs.value(frameID)); }

    QString PluginOf(const QString& frameID) const { return m_pluginIDs.value(frameID); }

    std::vector<std::unique_ptr<CFakeEntry>> m_entries;
    std::vector<std::unique_ptr<CFakeAppPlugin>> m_plugins;
    QMap<QString, QString> m_pluginIDs;
};

struct PlacementCase
{
    const char* name;
    std::vector<Sorted> sorted;
    // Opened in order through the open event; "" sends the event without keys.
    std::vector<const char*> opened;
    std::vector<QString> tabs;
    QString current;
};

TEST_F(DragFrameTest, NewTabsGoToTheirSortedPlaceAndAnOpenTabIsOnlyMadeCurrent)
{
    const std::vector<PlacementCase> cases = {
        {"no tabs", {}, {"LocalLog"}, {"LocalLog"}, "LocalLog"},
        {"a fixed tab sorted after every open tab is appended",
         {{"Attendance", true}, {"DealAlarm", false}, {"StatusMonitor", true}},
         {"ControlPanel", "DealAlarm", "Attendance", "StatusMonitor"},
         {"ControlPanel", "Attendance", "DealAlarm", "StatusMonitor"},
         "StatusMonitor"},
        {"an unsorted module goes directly right of ControlPanel",
         {},
         {"ControlPanel", "ResourceManagement", "EventManagement", "LocalLog"},
         {"ControlPanel", "LocalLog", "EventManagement", "ResourceManagement"},
         "LocalLog"},
        {"a fixed tab goes before the first tab sorted after it, fixed or not",
         {{"Attendance", false}, {"DealAlarm", true}},
         {"ResourceManagement", "Attendance", "DealAlarm", "ControlPanel"},
         {"ControlPanel", "Attendance", "DealAlarm", "ResourceManagement"},
         "ControlPanel"},
        {"a movable tab passes over fixed tabs, sorted after it or not",
         {{"Attendance", false}, {"DealAlarm", true}},
         {"DealAlarm", "ResourceManagement", "Attendance"},
         {"DealAlarm", "Attendance", "ResourceManagement"},
         "Attendance"},
        {"an open tab is only made current",
         {},
         {"ControlPanel", "ResourceManagement", "EventManagement", "ResourceManagement"},
         {"ControlPanel", "EventManagement", "ResourceManagement"},
         "ResourceManagement"},
        {"the open event without keys changes nothing",
         {},
         {"ControlPanel", "LocalLog", ""},
         {"ControlPanel", "LocalLog"},
         "LocalLog"},
        {"MixedTargetDetectionAlarm is shown but never a tab",
         {},
         {"ControlPanel", "MixedTargetDetectionAlarm"},
         {"ControlPanel"},
         "ControlPanel"},
        {"a module without a page or refusing to show opens nothing",
         {},
         {"LocalLog", "NoPage", "Refusing", "Unknown"},
         {"LocalLog"},
         "LocalLog"},
    };
    for (const PlacementCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        SortTabs(test.sorted);
        for (const auto& entry : m_entries)
        {
            entry->showView = 0;
        }
        Tessel::CMainDragFrame frame;
        std::map<QString, int> opens;
        for (const char* frameID : test.opened)
        {
            if (*frameID == '\0')
            {
                QApplication::sendEvent(&frame, std::make_unique<Tessel::CCustomEvent>(1102).get());
                continue;
            }
            Open(&frame, frameID);
            ++opens[frameID];
        }
        EXPECT_EQ(Tabs(&frame), test.tabs);
        EXPECT_EQ(CurrentTab(&frame), test.current);
        // An open tab is never shown twice; every tab's page stands in the frame only while it is current.
        for (const auto& [frameID, count] : opens)
        {
            if (CFakeEntry* entry = Entry(frameID))
            {
                EXPECT_EQ(entry->showView, frameID == "NoPage" ? 0 : 1) << frameID.toStdString();
                if (entry->Page() != nullptr)
                {
                    EXPECT_EQ(frame.isAncestorOf(entry->Page()), frameID == test.current) << frameID.toStdString();
                }
            }
        }
        // The restore record follows the tab bar.
        for (size_t n = 0; n < test.tabs.size(); ++n)
        {
            EXPECT_EQ(Restore()->GetWndByValue(test.tabs[n], PluginOf(test.tabs[n])), &frame);
        }
        const auto current = std::find(test.tabs.begin(), test.tabs.end(), test.current);
        EXPECT_EQ(Restore()->GetCurrentValue(&frame), static_cast<int>(current - test.tabs.begin()));
    }
}

TEST_F(DragFrameTest, ClosingAWorkingModulesTabAsksWhetherToStopItsWork)
{
    SortTabs({});
    Tessel::CMainDragFrame frame;
    for (const char* frameID : {"ControlPanel", "ResourceManagement", "LocalLog"})
    {
        Open(&frame, frameID);
    }
    CFakeEntry* logs = Entry("LocalLog");
    logs->working = true;
    logs->workText = "Logs are being exported.";
    const int index = frame.GetTabIndex("LocalLog", QString());

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    emit SceneOf(&frame)->SignalTabAboutToClose(index);
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, "Information");
    EXPECT_EQ(questions[0].text, "Logs are being exported.Stop it now?");
    EXPECT_EQ(Tabs(&frame), (std::vector<QString>{"ControlPanel", "LocalLog", "ResourceManagement"}));
    EXPECT_TRUE(logs->working);
    EXPECT_EQ(logs->stopWorking, 0);
    EXPECT_EQ(logs->hideView, 0);

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    emit SceneOf(&frame)->SignalTabAboutToClose(index);
    EXPECT_EQ(logs->stopWorking, 1);
    EXPECT_EQ(logs->hideView, 1);
    EXPECT_EQ(Tabs(&frame), (std::vector<QString>{"ControlPanel", "ResourceManagement"}));
    EXPECT_EQ(Restore()->GetWndByValue("LocalLog", QString()), nullptr);
    // The page is the module's: out of the frame, alive.
    EXPECT_EQ(logs->pageDeleted, 0);
    EXPECT_FALSE(frame.isAncestorOf(logs->Page()));

    // A module not working closes without a question (the two so far were the refused and the confirmed one).
    emit SceneOf(&frame)->SignalTabAboutToClose(frame.GetTabIndex("ResourceManagement", QString()));
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 2u);
    EXPECT_EQ(Tabs(&frame), (std::vector<QString>{"ControlPanel"}));
}

TEST_F(DragFrameTest, TheMainFramesLastTabIsNeitherDraggedNorClosedButClosesTheWindow)
{
    SortTabs({});
    CHoldingWindow window;
    auto* frame = new Tessel::CMainDragFrame(&window);
    Open(frame, "ResourceManagement");
    CTabScene* scene = SceneOf(frame);
    EXPECT_FALSE(scene->IsDragEnabled());
    EXPECT_FALSE(scene->BeginDragOut(0));

    Open(frame, "LocalLog");
    EXPECT_TRUE(scene->IsDragEnabled());
    emit scene->SignalTabAboutToClose(frame->GetTabIndex("LocalLog", QString()));
    EXPECT_EQ(window.closeRequests, 0);
    EXPECT_FALSE(scene->IsDragEnabled());

    // Closing the only tab asks the window to close (the quit question); refused, the tab stays.
    emit scene->SignalTabAboutToClose(0);
    EXPECT_EQ(window.closeRequests, 1);
    EXPECT_EQ(Tabs(frame), (std::vector<QString>{"ResourceManagement"}));
    EXPECT_EQ(Entry("ResourceManagement")->hideView, 0);
}

// The ways an auxiliary frame loses its only tab.
enum class Emptied
{
    DraggedIntoTheMainFrame,
    DroppedOutsideEveryBar,
    Closed,
};

class AuxiliaryFrameTest : public DragFrameTest, public ::testing::WithParamInterface<Emptied>
{
};

TEST_P(AuxiliaryFrameTest, AFrameLeftWithoutTabsIsDeletedOnceAfterwardsAndItsPageLives)
{
    SortTabs({});
    CHoldingWindow window;
    window.resize(1024, 768);
    auto* mainFrame = new Tessel::CMainDragFrame(&window);
    Open(mainFrame, "ControlPanel");
    Open(mainFrame, "ResourceManagement");
    window.show();

    int deleted = 0;
    QPointer<Tessel::CAuxiliaryDragFrame> auxiliary = new Tessel::CAuxiliaryDragFrame;
    CScopeGuard cleanUp([auxiliary] { delete auxiliary.data(); });
    QObject::connect(auxiliary.data(), &QObject::destroyed, [&deleted] { ++deleted; });
    Open(auxiliary, "LocalLog");
    auxiliary->show();
    CFakeEntry* logs = Entry("LocalLog");
    ASSERT_TRUE(auxiliary->isAncestorOf(logs->Page()));
    EXPECT_EQ(Restore()->GetWndByValue("LocalLog", QString()), auxiliary.data());

    QPointer<QWidget> opened;
    CScopeGuard closeOpened([&opened] { delete opened.data(); });
    if (GetParam() == Emptied::DroppedOutsideEveryBar)
    {
        bool aliveDuringDrag = false;
        OxelGUIToolkitSim::SetTabDragRunner(
            [&](QDrag&)
            {
                RunDeferredDeletes();
                aliveDuringDrag = !auxiliary.isNull() && deleted == 0;
                return Qt::IgnoreAction;
            });
        DragTabOff(auxiliary, 0);
        EXPECT_TRUE(aliveDuringDrag);
        // A new auxiliary window of 1024 x 768, or the screen's free area when that is smaller, holds the module.
        opened = Restore()->GetWndByValue("LocalLog", QString());
        ASSERT_NE(opened, nullptr);
        ASSERT_NE(opened, auxiliary.data());
        EXPECT_TRUE(opened->isWindow());
        EXPECT_TRUE(opened->isVisible());
        const QSize free = opened->screen() != nullptr ? opened->screen()->availableGeometry().size() : QSize(1024, 768);
        EXPECT_EQ(opened->size(), QSize(1024, 768).boundedTo(free));
        EXPECT_EQ(Tabs(opened), (std::vector<QString>{"LocalLog"}));
        EXPECT_TRUE(opened->isAncestorOf(logs->Page()));
        EXPECT_TRUE(logs->Page()->isVisible());
        EXPECT_EQ(Tabs(mainFrame), (std::vector<QString>{"ControlPanel", "ResourceManagement"}));
    }
    else if (GetParam() == Emptied::DraggedIntoTheMainFrame)
    {
        bool aliveDuringDrag = false;
        OxelGUIToolkitSim::SetTabDragRunner(
            [&](QDrag& drag)
            {
                // The frame's tab scene runs this drag: the frame must outlive it.
                RunDeferredDeletes();
                aliveDuringDrag = !auxiliary.isNull() && deleted == 0;
                DropOnBar(drag, mainFrame);
                return Qt::MoveAction;
            });
        DragTabOff(auxiliary, 0);
        EXPECT_TRUE(aliveDuringDrag);
        EXPECT_EQ(Tabs(mainFrame), (std::vector<QString>{"ControlPanel", "ResourceManagement", "LocalLog"}));
        EXPECT_EQ(CurrentTab(mainFrame), "LocalLog");
        EXPECT_EQ(Restore()->GetWndByValue("LocalLog", QString()), mainFrame);
        EXPECT_TRUE(mainFrame->isAncestorOf(logs->Page()));
        EXPECT_TRUE(logs->Page()->isVisible());
        EXPECT_EQ(logs->hideView, 0);
    }
    else
    {
        emit SceneOf(auxiliary)->SignalTabAboutToClose(0);
        EXPECT_EQ(logs->hideView, 1);
        EXPECT_EQ(logs->Page()->parent(), nullptr);
    }

    RunDeferredDeletes();
    EXPECT_TRUE(auxiliary.isNull());
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(logs->pageDeleted, 0);
    // Its writer record went with it.
    EXPECT_EQ(Restore()->GetWndByIndex(0), mainFrame);
    EXPECT_EQ(Restore()->GetWndByIndex(1), opened.data());
    EXPECT_EQ(Restore()->GetWndByIndex(2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, AuxiliaryFrameTest,
                         ::testing::Values(Emptied::DraggedIntoTheMainFrame, Emptied::DroppedOutsideEveryBar,
                                           Emptied::Closed),
                         [](const ::testing::TestParamInfo<Emptied>& info)
                         {
                             switch (info.param)
                             {
                             case Emptied::DraggedIntoTheMainFrame:
                                 return "DraggedIntoTheMainFrame";
                             case Emptied::DroppedOutsideEveryBar:
                                 return "DroppedOutsideEveryBar";
                             case Emptied::Closed:
                                 break;
                             }
                             return "Closed";
                         });

TEST_F(DragFrameTest, AFrameThatStillHasTabsStaysAfterADragAndDeletingAFrameLeavesItsPagesAlive)
{
    SortTabs({});
    CHoldingWindow window;
    window.resize(1024, 768);
    auto* mainFrame = new Tessel::CMainDragFrame(&window);
    Open(mainFrame, "ControlPanel");
    window.show();

    QPointer<Tessel::CAuxiliaryDragFrame> auxiliary = new Tessel::CAuxiliaryDragFrame;
    CScopeGuard cleanUp([auxiliary] { delete auxiliary.data(); });
    Open(auxiliary, "LocalLog");
    Open(auxiliary, "EventManagement");
    auxiliary->show();

    OxelGUIToolkitSim::SetTabDragRunner(
        [&](QDrag& drag)
        {
            DropOnBar(drag, mainFrame);
            return Qt::MoveAction;
        });
    DragTabOff(auxiliary, auxiliary->GetTabIndex("LocalLog", QString()));
    RunDeferredDeletes();
    ASSERT_FALSE(auxiliary.isNull());
    EXPECT_EQ(Tabs(auxiliary), (std::vector<QString>{"EventManagement"}));
    EXPECT_EQ(Tabs(mainFrame), (std::vector<QString>{"ControlPanel", "LocalLog"}));
    // The page's picture under the cursor, fitted into 600 x 400.
    const QPixmap picture = SceneOf(auxiliary)->GetDragPixmap();
    EXPECT_FALSE(picture.isNull());
    EXPECT_LE(picture.width(), 600);
    EXPECT_LE(picture.height(), 400);

    // Deleting a frame never deletes the page it shows.
    CFakeEntry* events = Entry("EventManagement");
    ASSERT_TRUE(auxiliary->isAncestorOf(events->Page()));
    delete auxiliary.data();
    EXPECT_EQ(events->pageDeleted, 0);
    EXPECT_EQ(events->Page()->parent(), nullptr);
    EXPECT_EQ(Restore()->GetWndByIndex(1), nullptr);
}

// The open event's plug-in key may be absent, which names a built-in module, and the additional-frame flag
// changes nothing of how a frame opens the module.
TEST_F(DragFrameTest, AnOpenEventWithoutItsPluginKeyOpensTheBuiltInModuleAndTheFrameFlagChangesNothing)
{
    SortTabs({});
    Tessel::CMainDragFrame frame;
    const auto send = [&frame](const QString& frameID, bool withFlag)
    {
        Tessel::CCustomEvent open(Tessel::CCustomEvent::SHOW_FRAME);
        open.InsertPairData(static_cast<int>(Tessel::CCustomEvent::KEY_FRAME_ID), frameID);
        if (withFlag)
        {
            open.InsertPairData(2358, true);
        }
        QApplication::sendEvent(&frame, &open);
    };
    send("LocalLog", false);
    EXPECT_EQ(Tabs(&frame), std::vector<QString>({"LocalLog"}));
    // A plug-in's module is not found under the empty plug-in ID.
    send("Attendance", false);
    EXPECT_EQ(Tabs(&frame), std::vector<QString>({"LocalLog"}));
    EXPECT_EQ(Entry("Attendance")->showView, 0);
    send("ResourceManagement", true);
    EXPECT_EQ(Tabs(&frame), std::vector<QString>({"ResourceManagement", "LocalLog"}));
    EXPECT_EQ(CurrentTab(&frame), "ResourceManagement");
    EXPECT_EQ(Restore()->GetWndByValue("ResourceManagement", QString()), &frame);
    EXPECT_TRUE(frame.isAncestorOf(Entry("ResourceManagement")->Page()));
}

TEST_F(DragFrameTest, TheSelectEventPicksATabAndAModuleCanBeTakenOutWithoutAQuestion)
{
    SortTabs({});
    Tessel::CMainDragFrame frame;
    for (const char* frameID : {"ControlPanel", "ResourceManagement", "LocalLog"})
    {
        Open(&frame, frameID);
    }
    Tessel::CCustomEvent select(Tessel::CCustomEvent::SET_CURRENT_TAB);
    select.InsertPairData(static_cast<int>(Tessel::CCustomEvent::KEY_TAB_INDEX), 2u);
    QApplication::sendEvent(&frame, &select);
    EXPECT_EQ(CurrentTab(&frame), "ResourceManagement");
    EXPECT_EQ(Restore()->GetCurrentValue(&frame), 2);
    EXPECT_TRUE(frame.isAncestorOf(Entry("ResourceManagement")->Page()));
    EXPECT_FALSE(frame.isAncestorOf(Entry("LocalLog")->Page()));

    // Taken out by the opener: no question even while working, and the frame stays open when emptied.
    Entry("ResourceManagement")->working = true;
    frame.CloseTabByFrameID("ResourceManagement", QString());
    frame.CloseTabByFrameID("ControlPanel", QString());
    frame.CloseTabByFrameID("LocalLog", QString());
    frame.CloseTabByFrameID("Unknown", QString());
    EXPECT_TRUE(Tabs(&frame).empty());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    EXPECT_EQ(Entry("ResourceManagement")->stopWorking, 0);
    EXPECT_EQ(Entry("ResourceManagement")->hideView, 1);
    EXPECT_FALSE(frame.isAncestorOf(Entry("ResourceManagement")->Page()));
    RunDeferredDeletes();
    EXPECT_EQ(Restore()->GetWndByIndex(0), &frame);
}

TEST_F(DragFrameTest, AnAuxiliaryFrameClosesOnlyWhenEveryTabMayClose)
{
    SortTabs({});
    int deleted = 0;
    QPointer<Tessel::CAuxiliaryDragFrame> auxiliary = new Tessel::CAuxiliaryDragFrame;
    CScopeGuard cleanUp([auxiliary] { delete auxiliary.data(); });
    QObject::connect(auxiliary.data(), &QObject::destroyed, [&deleted] { ++deleted; });
    Open(auxiliary, "EventManagement");
    Open(auxiliary, "LocalLog");
    ASSERT_EQ(Tabs(auxiliary), (std::vector<QString>{"LocalLog", "EventManagement"}));
    Entry("LocalLog")->working = true;

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(auxiliary->close());
    RunDeferredDeletes();
    ASSERT_FALSE(auxiliary.isNull());
    EXPECT_EQ(Tabs(auxiliary), (std::vector<QString>{"LocalLog", "EventManagement"}));

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_TRUE(auxiliary->close());
    RunDeferredDeletes();
    EXPECT_TRUE(auxiliary.isNull());
    EXPECT_EQ(deleted, 1);
    for (const char* frameID : {"LocalLog", "EventManagement"})
    {
        EXPECT_EQ(Entry(frameID)->hideView, 1) << frameID;
        EXPECT_EQ(Entry(frameID)->pageDeleted, 0) << frameID;
        EXPECT_EQ(Entry(frameID)->Page()->parent(), nullptr) << frameID;
    }
    EXPECT_EQ(Entry("LocalLog")->stopWorking, 1);
}

TEST_F(DragFrameTest, ATabDroppedBackOnItsOwnBarKeepsItsFrameOpen)
{
    SortTabs({});
    CHoldingWindow window;
    window.resize(1024, 768);
    new Tessel::CMainDragFrame(&window);
    window.show();
    QPointer<Tessel::CAuxiliaryDragFrame> auxiliary = new Tessel::CAuxiliaryDragFrame;
    CScopeGuard cleanUp([auxiliary] { delete auxiliary.data(); });
    Open(auxiliary, "LocalLog");
    auxiliary->show();

    OxelGUIToolkitSim::SetTabDragRunner(
        [&](QDrag& drag)
        {
            QDragEnterEvent enter(QPoint(20, 20), Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(ViewOf(auxiliary)->viewport(), &enter);
            QDropEvent drop(QPoint(20, 20), Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(ViewOf(auxiliary)->viewport(), &drop);
            return Qt::MoveAction;
        });
    DragTabOff(auxiliary, 0);
    RunDeferredDeletes();
    ASSERT_FALSE(auxiliary.isNull());
    EXPECT_TRUE(auxiliary->isVisible());
    EXPECT_EQ(Tabs(auxiliary), (std::vector<QString>{"LocalLog"}));
    EXPECT_TRUE(auxiliary->isAncestorOf(Entry("LocalLog")->Page()));
    EXPECT_EQ(Restore()->GetWndByValue("LocalLog", QString()), auxiliary.data());
}

TEST_F(DragFrameTest, AStillPictureStandsInForTheCurrentPageUntilItIsTakenAway)
{
    SortTabs({});
    CHoldingWindow window;
    window.resize(1024, 768);
    auto* frame = new Tessel::CMainDragFrame(&window);
    Open(frame, "ControlPanel");
    Open(frame, "LocalLog");
    window.show();
    auto* stack = frame->findChild<QStackedWidget*>();
    ASSERT_NE(stack, nullptr);
    QWidget* page = Entry("LocalLog")->Page();

    CLogCapture log;
    frame->CaptureFillPage("ControlPanel", QString()); // not the current tab: nothing but the log lines
    EXPECT_EQ(stack->currentWidget(), page);
    frame->CaptureFillPage("LocalLog", QString());
    auto* picture = qobject_cast<QLabel*>(stack->currentWidget());
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(page->isVisible());
    std::vector<std::string> lines;
    for (const LogLine& line : log.LinesAt("INFO"))
    {
        if (line.category == "[Guide]")
        {
            lines.push_back(line.message);
        }
    }
    EXPECT_THAT(lines, ElementsAre("[Begin Capture.]", "[End Capture.]", "[Begin Capture.]", "[End Capture.]"));

    frame->RemoveCaptureFillPage();
    EXPECT_EQ(stack->currentWidget(), page);
    EXPECT_EQ(stack->count(), 1);
    EXPECT_TRUE(page->isVisible());
}
TEST_F(DragFrameTest, TheStillPictureIsThePageAloneAtItsPlace)
{
    SortTabs({});
    CHoldingWindow window;
    window.resize(1024, 768);
    auto* frame = new Tessel::CMainDragFrame(&window);
    Open(frame, "LocalLog");
    window.show();
    auto* stack = frame->findChild<QStackedWidget*>();
    ASSERT_NE(stack, nullptr);
    QWidget* page = Entry("LocalLog")->Page();
    ASSERT_EQ(stack->currentWidget(), page);
    // A mark in the page's top left corner, which the window's title row would cover in a grab of the window.
    auto* mark = new QWidget(page);
    mark->setGeometry(0, 0, 24, 24);
    mark->setAutoFillBackground(true);
    QPalette palette = mark->palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 255));
    mark->setPalette(palette);
    mark->show();
    mark->raise();

    frame->CaptureFillPage("LocalLog", QString());
    auto* still = qobject_cast<QLabel*>(stack->currentWidget());
    ASSERT_NE(still, nullptr);
    const QPixmap pixmap = still->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(pixmap.size() / pixmap.devicePixelRatio(), page->size());
    const QImage image = pixmap.toImage();
    const double ratio = pixmap.devicePixelRatio();
    EXPECT_EQ(image.pixelColor(QPoint(2, 2) * ratio), QColor(255, 0, 255));
    EXPECT_EQ(image.pixelColor(QPoint(20, 20) * ratio), QColor(255, 0, 255));
    EXPECT_EQ(still->geometry(), page->geometry()) << "the still stands where the page stood";
    frame->RemoveCaptureFillPage();
    delete mark;
}
} // namespace
} // namespace tessel::test
