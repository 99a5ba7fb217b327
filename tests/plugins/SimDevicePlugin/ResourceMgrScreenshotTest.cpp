// The device management module over the demo site as a real window on an X server: the Device tab with the demo
// plug-in's device page and the family description under the tree, then the Group tab with a demo group's
// resources under their title, and the Group tab's group tree with its buttons, locate box and the demo groups,
// before and after a drop of the last group before the first. Run under xvfb-run on the xcb platform.
#include "tests/plugins/SimDevicePlugin/SimSiteFacadeTest.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "logical/Entity/GroupManager.h"
#include "ui/resources/DeviceResourceMgr.h"
#include "ui/resources/GroupResourceMgr.h"
#include "ui/resources/GroupTreeView.h"
#include "ui/resources/ResourceMgr.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

void Save(const QImage& shot, const char* suffix)
{
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT") + suffix);
    }
}

using ResourceMgrScreenshotTest = CSimSiteFacadeTest;

TEST_F(ResourceMgrScreenshotTest, TheDeviceTabShowsTheDemoPageAndTheGroupTabADemoGroupsResources)
{
    auto page = std::make_unique<Tessel::CResourceMgr>(nullptr);
    const CScopeGuard closePage([&page] { page.reset(); });
    page->setWindowTitle(page->GetTabName());
    page->resize(1180, 640);
    page->move(20, 20);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));

    // Device tab: the own devices chosen in the tree show the demo plug-in's page and the family's description.
    auto* tree = page->findChild<CDeviceResourceMgr*>("m_pFrameDeviceResource");
    tree->SelectRootNode();
    QApplication::processEvents();
    auto* stack = page->findChild<QStackedWidget*>("m_pStackedWidget");
    IPluginManagerWidget* demo = Plugin()->GetManagerWidget();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(stack->currentWidget(), demo->GetPageWidget());
    auto* description = tree->findChild<QLabel*>("m_pLableInfo");
    EXPECT_EQ(description->text(), "Norvane Device: Encoding Device/Storage Server");
    page->repaint();
    QApplication::processEvents();
    QImage shot = Screen();
    Save(shot, "-device.png");
    EXPECT_GT(CountPixels(shot, OnScreen(description), Dark), 30) << "the description is written";
    EXPECT_GT(CountPixels(shot, OnScreen(demo->GetPageWidget()), Dark), 200) << "the demo page lists its devices";

    // Group tab, opened as an operator does, then the first demo group chosen in the panel.
    auto* tabs = page->findChild<QTabWidget*>("m_pTabWidget");
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(stack->currentIndex(), 1);
    auto* panel = page->findChild<CGroupResourceMgr*>("m_pGroupResMgr");
    QAbstractItemModel* groups = panel->m_pGroupTreeView->model();
    ASSERT_EQ(static_cast<std::size_t>(groups->rowCount()), kSiteGroups);
    const QString name = groups->index(0, 0).data().toString();
    panel->m_pGroupTreeView->setCurrentIndex(groups->index(0, 0));
    auto* title = page->findChild<QLabel*>("m_pLabelTitle");
    auto* table = page->findChild<QAbstractItemView*>("m_pCameraTableView");
    ASSERT_TRUE(WaitFor([&] { return !title->text().isEmpty(); }));
    const int rows = table->model()->rowCount();
    EXPECT_GT(rows, 0);
    EXPECT_EQ(title->text(), QString("Resources of Group %1(%2)").arg(name).arg(rows));
    page->repaint();
    QApplication::processEvents();
    shot = Screen();
    Save(shot, "-group.png");
    EXPECT_GT(CountPixels(shot, OnScreen(title), Dark), 40) << "the title is drawn";
    EXPECT_GT(CountPixels(shot, OnScreen(table), Dark), 200) << "the resources are drawn";
}

std::vector<std::string> GroupOrder()
{
    std::vector<CGroupManager::GroupRef> groups;
    Tamber::CSingleton<CGroupManager>::Instance()->GetAllGroups(groups);
    std::vector<std::string> names;
    for (const auto& group : groups)
    {
        names.push_back(group->GetName());
    }
    return names;
}

TEST_F(ResourceMgrScreenshotTest, TheGroupTabShowsTheGroupTreeWithItsButtonsAndADropReordersTheDemoGroups)
{
    auto page = std::make_unique<Tessel::CResourceMgr>(nullptr);
    const CScopeGuard closePage([&page] { page.reset(); });
    page->setWindowTitle(page->GetTabName());
    page->resize(1180, 640);
    page->move(20, 20);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    auto* tabs = page->findChild<QTabWidget*>("m_pTabWidget");
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(tabs->currentIndex(), 1);

    auto* panel = page->findChild<CGroupResourceMgr*>("m_pGroupResMgr");
    CGroupTreeView* view = panel->m_pGroupTreeView;
    QAbstractItemModel* groups = view->model();
    ASSERT_TRUE(WaitFor([&] { return static_cast<std::size_t>(groups->rowCount()) == kSiteGroups; }));
    ASSERT_GE(groups->rowCount(), 2);
    auto* caption = panel->findChild<QLabel*>("label");
    auto* add = panel->findChild<QToolButton*>("m_pAddGroupBtn");
    auto* remove = panel->findChild<QToolButton*>("m_pDeleteGroupBtn");
    auto* locate = panel->findChild<QWidget*>("m_pLocationViewWidget");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(remove, nullptr);
    ASSERT_NE(locate, nullptr);
    EXPECT_EQ(caption->text(), "Resource");
    EXPECT_EQ(add->size(), QSize(24, 24));
    EXPECT_EQ(remove->size(), QSize(24, 24));
    EXPECT_EQ(add->toolTip(), "Add Group");
    EXPECT_EQ(remove->toolTip(), "Delete Group");
    EXPECT_TRUE(add->text().isEmpty());
    EXPECT_TRUE(add->isEnabled()) << "the administrator manages groups";
    EXPECT_TRUE(locate->isVisible());
    view->expand(groups->index(0, 0));
    view->setCurrentIndex(groups->index(0, 0));
    page->repaint();
    QApplication::processEvents();
    QImage shot = Screen();
    Save(shot, "-grouptree.png");
    EXPECT_GT(CountPixels(shot, OnScreen(caption), Dark), 20) << "the caption is written";
    const auto drawn = [](QColor colour) { return colour.saturation() > 80 || colour.lightness() < 110; };
    EXPECT_GT(CountPixels(shot, OnScreen(add), drawn), 10) << "the add icon is drawn";
    EXPECT_GT(CountPixels(shot, OnScreen(remove), drawn), 10) << "the delete icon is drawn";
    EXPECT_GT(CountPixels(shot, OnScreen(view), Dark), 200) << "the groups and their resource rows are drawn";

    // The last demo group dropped on the upper half of the first lands before it.
    std::vector<std::string> expected = GroupOrder();
    expected.insert(expected.begin(), expected.back());
    expected.pop_back();
    const QModelIndex last = groups->index(groups->rowCount() - 1, 0);
    view->setCurrentIndex(last);
    emit view->SignalDrop(0, -1);
    EXPECT_EQ(GroupOrder(), expected);
    ASSERT_TRUE(WaitFor([&] { return groups->index(0, 0).data().toString().toStdString() == expected.front(); }));
    EXPECT_EQ(view->currentIndex(), groups->index(0, 0)) << "the dropped group stays chosen";
    auto* title = page->findChild<QLabel*>("m_pLabelTitle");
    EXPECT_TRUE(WaitFor([&] { return title->text().contains(QString::fromStdString(expected.front())); }))
        << "the table shows the chosen group: " << title->text().toStdString();
    page->repaint();
    QApplication::processEvents();
    Save(Screen(), "-grouptree-dropped.png");
}
} // namespace
} // namespace tessel::test
