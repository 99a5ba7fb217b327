// The face comparison camera tree: double-click rules, model changes and the stream look-ups through a proxy.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FCtrastTreeView.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

namespace
{
constexpr int kRoleNodeType = 657;

// Two groups of two cameras each.
void Fill(QStandardItemModel& model)
{
    for (const char* group : {"Office", "Lobby"})
    {
        auto* row = new QStandardItem(QString::fromLatin1(group));
        row->setData(1U, kRoleNodeType);
        for (int i = 1; i <= 2; ++i)
        {
            auto* camera = new QStandardItem(QStringLiteral("%1 %2").arg(QString::fromLatin1(group)).arg(i));
            camera->setData(6U, kRoleNodeType);
            row->appendRow(camera);
        }
        model.appendRow(row);
    }
}

QAbstractItemView* View(const CFCtrastTreeView& tree)
{
    return qobject_cast<QAbstractItemView*>(tree.GroupView());
}

TEST(FCtrastTreeViewTest, ADoubleClickReachesTheOwnerOnlyForOneSelectedCamera)
{
    QStandardItemModel model;
    Fill(model);
    CFCtrastTreeView tree;
    tree.SetModel(&model);
    QSignalSpy spy(&tree, &CFCtrastTreeView::SignalItemDoubleClicked);
    QAbstractItemView* view = View(tree);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QModelIndex office = model.index(0, 0);
    const QModelIndex camera = model.index(1, 0, office);

    struct Case
    {
        const char* name;
        QModelIndexList selected;
        QModelIndex clicked;
        bool emitted;
    };
    const Case cases[] = {
        {"OneCamera", {camera}, camera, true},
        {"AGroup", {office}, office, false},
        {"TwoRows", {camera, model.index(0, 0, office)}, camera, false},
        {"NothingSelected", {}, camera, false},
    };
    for (const Case& c : cases)
    {
        view->selectionModel()->clearSelection();
        for (const QModelIndex& index : c.selected)
        {
            view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        spy.clear();
        QMetaObject::invokeMethod(view, "SignalDoubleClicked", Q_ARG(QModelIndex, c.clicked));
        EXPECT_EQ(spy.count(), c.emitted ? 1 : 0) << c.name;
        if (c.emitted && spy.count() == 1)
        {
            EXPECT_EQ(spy.front().front().value<QModelIndex>(), camera);
        }
    }
}

TEST(FCtrastTreeViewTest, SettingModelsMakesTheFirstRowCurrentAndNullKeepsTheShownModel)
{
    CFCtrastTreeView tree;
    QStandardItemModel empty;
    tree.SetModel(&empty);
    EXPECT_FALSE(tree.CurrentGroupViewIndex().isValid());

    QStandardItemModel model;
    Fill(model);
    QSignalSpy changed(&tree, &CFCtrastTreeView::SignalCurrentIndexChanged);
    tree.SetModel(&model);
    EXPECT_EQ(tree.GetModel(), &model);
    EXPECT_EQ(tree.CurrentGroupViewIndex(), model.index(0, 0));

    const QModelIndex camera = model.index(0, 0, model.index(1, 0));
    tree.SetCurrentIndex(QModelIndex());
    EXPECT_EQ(tree.CurrentGroupViewIndex(), model.index(0, 0));
    tree.SetCurrentIndex(camera);
    EXPECT_EQ(tree.CurrentGroupViewIndex(), camera);
    tree.SetCurrentGroupViewIndex(QModelIndex());
    EXPECT_FALSE(tree.CurrentGroupViewIndex().isValid());

    tree.SetModel(nullptr);
    EXPECT_EQ(tree.GetModel(), nullptr);
    EXPECT_EQ(View(tree)->model(), &model);
    bool expanded = false;
    bool shrunk = false;
    tree.GetGroupExpandState(expanded, shrunk);
    EXPECT_TRUE(expanded && shrunk);
}

TEST(FCtrastTreeViewTest, WithoutALogicModelNoCameraIsFoundAndTheStreamRequestsAreRelayed)
{
    QStandardItemModel model;
    Fill(model);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    CFCtrastTreeView tree;
    tree.SetModel(&proxy);
    const QModelIndex camera = proxy.index(0, 0, proxy.index(0, 0));
    EXPECT_EQ(tree.GetCameraStreamType(camera), tessel::Stream::MAIN_STREAM);
    EXPECT_FALSE(tree.SetCameraStreamType(camera, tessel::Stream::SUB_STREAM));

    QSignalSpy groupSet(&tree, &CFCtrastTreeView::SignalGroupSet);
    QSignalSpy chosen(&tree, &CFCtrastTreeView::SignelModelIndexList);
    QMetaObject::invokeMethod(View(tree), "SignalStreamShow", Q_ARG(QModelIndexList, QModelIndexList{camera}));
    QMetaObject::invokeMethod(View(tree), "SignelModelIndexList", Q_ARG(QModelIndexList, QModelIndexList{camera}),
                              Q_ARG(tessel::Stream::StreamType, tessel::Stream::SUB_STREAM));
    ASSERT_EQ(groupSet.count(), 1);
    EXPECT_EQ(groupSet.front().front().value<QModelIndexList>(), QModelIndexList{camera});
    ASSERT_EQ(chosen.count(), 1);
}

TEST(FCtrastTreeViewTest, TheFirstMenuSetBuiltStays)
{
    const auto texts = [](const CFCtrastTreeView& tree)
    {
        QStringList all;
        for (const QMenu* menu : tree.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        {
            for (const QAction* action : menu->actions())
            {
                if (!action->isSeparator())
                {
                    all << action->text();
                }
            }
        }
        return all;
    };
    CFCtrastTreeView first;
    first.CreateMenu();
    first.CreateMenuNew();
    EXPECT_EQ(texts(first), (QStringList{"Modify", "Delete", "Update Camera Name", "All Expand", "All Shrink", "Modify",
                                         "Delete", "Update Camera Name"}));
    CFCtrastTreeView second;
    second.CreateMenuNew();
    second.CreateMenu();
    EXPECT_EQ(texts(second), (QStringList{"Main Stream", "Sub Stream", "All Expand", "All Shrink", "All Main Stream",
                                          "All Sub Stream"}));
}
} // namespace
