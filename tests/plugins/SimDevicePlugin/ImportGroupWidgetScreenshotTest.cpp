// The import page's group tree over the demo site as a real window on an X server: the title with its add button,
// the locate box and the demo groups with their cameras, each row with its delete and edit icons, before and after
// a drop of the last group before the first. Run under xvfb-run on the xcb platform.
#include "tests/plugins/SimDevicePlugin/SimSiteFacadeTest.h"

#include "logical/Entity/GroupManager.h"
#include "ui/resources/GroupTreeView.h"
#include "ui/resources/ImportGroupResModel.h"
#include "ui/resources/ImportGroupWidget.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/LogicNodeParam.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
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

bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

// The icons are coloured or dark; the row background is neither.
bool Drawn(QColor colour)
{
    return colour.saturation() > 80 || colour.lightness() < 110;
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

using ImportGroupWidgetScreenshotTest = CSimSiteFacadeTest;

TEST_F(ImportGroupWidgetScreenshotTest, TheCameraGroupsShowTheirRowIconsAndADropReordersThem)
{
    Vistrel::LogicNodeParam param;
    param.strGroupSuffix = QStringLiteral("-Camera");
    auto model =
        std::make_unique<Tessel::CImportGroupResModel>(Vistrel::OnlyKind(param, &Vistrel::LogicNodeParam::bCamera));
    auto widget = std::make_unique<CImportGroupWidget>(nullptr);
    const CScopeGuard close(
        [&]
        {
            widget.reset();
            model.reset();
        });
    widget->setWindowTitle(QStringLiteral("Import"));
    widget->SetModel(CImportGroupWidget::RESOURCE_ENCODE_CHANNEL, model.get());
    widget->resize(340, 600);
    widget->move(40, 40);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));

    auto* view = widget->findChild<CGroupTreeView*>("m_pGroupView");
    auto* title = widget->findChild<QLabel*>("m_pLabelTitle");
    auto* add = widget->findChild<QPushButton*>("m_pAddGroupBtn");
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* tree = view->model();
    // Every demo group holds ordinary channels: none is marked for other makers' devices.
    ASSERT_TRUE(WaitFor([&] { return static_cast<std::size_t>(tree->rowCount()) == kSiteGroups; }));
    EXPECT_EQ(title->text(), "Group");
    EXPECT_EQ(add->toolTip(), "Add Group");
    EXPECT_EQ(add->size(), QSize(24, 24));
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(widget->findChild<QPushButton*>("m_pModifyGroupBtn")->isVisible());
    EXPECT_FALSE(widget->findChild<QPushButton*>("m_pRemoveGroupBtn")->isVisible());
    const QModelIndex first = tree->index(0, 0);
    ASSERT_GT(tree->rowCount(first), 0);
    widget->SetExpanded(first, true);
    view->setCurrentIndex(tree->index(0, 0, first));
    widget->repaint();
    QApplication::processEvents();
    QImage shot = Screen();
    Save(shot, "-importgroups.png");
    EXPECT_GT(CountPixels(shot, OnScreen(title), Dark), 20) << "the title is written";
    EXPECT_GT(CountPixels(shot, OnScreen(add), Drawn), 10) << "the add icon is drawn";
    EXPECT_GT(CountPixels(shot, OnScreen(view), Dark), 300) << "the groups and cameras are written";
    // The action icons sit at the right end of every row.
    const QRect camera = view->visualRect(tree->index(0, 0, first));
    const QRect icons(view->viewport()->mapToGlobal(QPoint(camera.right() - 44, camera.top())),
                      QSize(44, camera.height()));
    EXPECT_GT(CountPixels(shot, icons, Drawn), 20) << "the delete and edit icons of a camera row";

    // The context menu of a camera row opens where the operator clicked.
    QCursor::setPos(view->viewport()->mapToGlobal(camera.center()));
    emit view->SignalItemRightClicked(tree->index(0, 0, first));
    QMenu* menu = view->GetMenu();
    ASSERT_TRUE(WaitFor([menu] { return menu->isVisible(); }));
    std::vector<std::string> entries;
    for (QAction* action : menu->actions())
    {
        entries.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    EXPECT_THAT(entries,
                ::testing::ElementsAre("All Expand", "All Shrink", "-", "Modify", "Delete", "Update Camera Name"));
    menu->repaint();
    QApplication::processEvents();
    shot = Screen();
    Save(shot, "-importgroups-menu.png");
    EXPECT_GT(CountPixels(shot, menu->geometry(), Dark), 100) << "the entries are written";
    menu->hide();
    QApplication::processEvents();

    // The last group dropped on the upper half of the first lands before it.
    std::vector<std::string> expected = GroupOrder();
    expected.insert(expected.begin(), expected.back());
    expected.pop_back();
    view->setCurrentIndex(tree->index(tree->rowCount() - 1, 0));
    emit view->SignalDrop(0, -1);
    EXPECT_EQ(GroupOrder(), expected);
    ASSERT_TRUE(WaitFor([&] { return tree->index(0, 0).data(667).toString().toStdString() == expected.front(); }));
    EXPECT_TRUE(WaitFor([&] { return view->currentIndex() == tree->index(0, 0); })) << "the dropped group stays chosen";
    widget->repaint();
    QApplication::processEvents();
    shot = Screen();
    Save(shot, "-importgroups-dropped.png");
    EXPECT_GT(CountPixels(shot, OnScreen(view), Dark), 300);
}
} // namespace
} // namespace tessel::test
