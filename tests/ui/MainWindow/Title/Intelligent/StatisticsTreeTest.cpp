// The statistics camera picker: checks spread from groups to cameras up to the model's limit, the clicks that
// count, and the context menu.

#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

namespace tessel::test
{
namespace
{
using Tessel::CCheckBoxHeatMapGroupView;
namespace Tree = Tessel::StatisticsTree;

// Groups of cameras with every node unchecked, the limit in the header.
std::unique_ptr<QStandardItemModel> MakeTree(const std::vector<int>& cameras, int limit)
{
    auto model = std::make_unique<QStandardItemModel>();
    unsigned int id = 1;
    for (std::size_t group = 0; group < cameras.size(); ++group)
    {
        auto* row = new QStandardItem(QStringLiteral("Group %1").arg(group));
        row->setData(Tree::kGroupNode, Tree::kNodeTypeRole);
        row->setData(Qt::Unchecked, Qt::CheckStateRole);
        for (int camera = 0; camera < cameras[group]; ++camera)
        {
            auto* leaf = new QStandardItem(QStringLiteral("Camera %1").arg(id));
            leaf->setData(Tree::kCameraNode, Tree::kNodeTypeRole);
            leaf->setData(id++, Tree::kCameraIDRole);
            leaf->setData(Qt::Unchecked, Qt::CheckStateRole);
            row->appendRow(leaf);
        }
        model->appendRow(row);
    }
    model->setHeaderData(0, Qt::Horizontal, limit, Tree::kCheckLimitRole);
    return model;
}

int Checked(const QStandardItemModel& model)
{
    int count = 0;
    for (int group = 0; group < model.rowCount(); ++group)
    {
        const QModelIndex row = model.index(group, 0);
        for (int camera = 0; camera < model.rowCount(row); ++camera)
        {
            count += model.index(camera, 0, row).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
        }
    }
    return count;
}

Qt::CheckState State(const QModelIndex& index)
{
    return static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
}

class CStatisticsTreeTest : public ::testing::Test
{
protected:
    void Show(QStandardItemModel& model)
    {
        m_view.setModel(&model);
        m_view.resize(300, 500);
        m_view.show();
        m_view.expandAll();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    }

    void Click(const QModelIndex& index, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint at = QPoint())
    {
        m_view.scrollTo(index);
        const QRect rect = m_view.visualRect(index);
        QTest::mouseClick(m_view.viewport(), Qt::LeftButton, modifiers, at.isNull() ? rect.center() : at);
    }

    QPoint CheckIndicator(const QModelIndex& index)
    {
        QStyleOptionViewItem option;
        option.initFrom(&m_view);
        option.index = index;
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.rect = m_view.visualRect(index);
        return m_view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &m_view).center();
    }

    CCheckBoxHeatMapGroupView m_view;
};
} // namespace

TEST_F(CStatisticsTreeTest, CheckingAGroupOfAHundredChecksItsFirstSixtyFour)
{
    const auto model = MakeTree({100}, 64);
    const QModelIndex group = model->index(0, 0);
    EXPECT_FALSE(m_view.UpdateChecked(model.get(), group, Qt::Checked));
    EXPECT_EQ(Checked(*model), 64);
    EXPECT_EQ(State(model->index(63, 0, group)), Qt::Checked);
    EXPECT_EQ(State(model->index(64, 0, group)), Qt::Unchecked);
    EXPECT_TRUE(m_view.UpdateChecked(model.get(), group, Qt::Unchecked));
    EXPECT_EQ(Checked(*model), 0);
}

TEST_F(CStatisticsTreeTest, AtTheLimitAClickChecksNothingAndUnchecksACheckedCamera)
{
    const auto model = MakeTree({70}, 64);
    Show(*model);
    const QModelIndex group = model->index(0, 0);
    m_view.UpdateChecked(model.get(), group, Qt::Checked);
    int sent = 0;
    QObject::connect(&m_view, &CCheckBoxHeatMapGroupView::SignalSendModelIndex, [&sent](const QModelIndex&) { ++sent; });
    Click(model->index(64, 0, group));
    EXPECT_EQ(State(model->index(64, 0, group)), Qt::Unchecked);
    Click(model->index(3, 0, group));
    EXPECT_EQ(State(model->index(3, 0, group)), Qt::Unchecked);
    EXPECT_EQ(Checked(*model), 63);
    Click(model->index(64, 0, group));
    EXPECT_EQ(State(model->index(64, 0, group)), Qt::Checked);
    EXPECT_EQ(sent, 3);
}

TEST_F(CStatisticsTreeTest, OnlyPlainOrControlClicksCountAndAGroupOnlyOnItsCheckBox)
{
    const auto model = MakeTree({2}, 64);
    Show(*model);
    const QModelIndex group = model->index(0, 0);
    const QModelIndex camera = model->index(0, 0, group);
    Click(camera, Qt::AltModifier);
    EXPECT_EQ(State(camera), Qt::Unchecked);
    Click(camera, Qt::ControlModifier);
    EXPECT_EQ(State(camera), Qt::Checked);
    Click(camera);
    EXPECT_EQ(State(camera), Qt::Unchecked);

    const QRect row = m_view.visualRect(group);
    Click(group, Qt::NoModifier, QPoint(row.right() - 4, row.center().y()));
    EXPECT_EQ(Checked(*model), 0);
    Click(group, Qt::NoModifier, CheckIndicator(group));
    EXPECT_EQ(Checked(*model), 2);
}

TEST_F(CStatisticsTreeTest, AShiftReleaseChecksAMixedSelectionAndUnchecksAFullOne)
{
    const auto model = MakeTree({3}, 64);
    Show(*model);
    const QModelIndex group = model->index(0, 0);
    const QModelIndex first = model->index(0, 0, group);
    const QModelIndex second = model->index(1, 0, group);
    model->setData(first, Qt::Checked, Qt::CheckStateRole);
    m_view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view.selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
    m_view.selectionModel()->select(second, QItemSelectionModel::Select);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(m_view.viewport(), &release);
    EXPECT_EQ(State(first), Qt::Checked);
    EXPECT_EQ(State(second), Qt::Checked);
    m_view.selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
    m_view.selectionModel()->select(second, QItemSelectionModel::Select);
    QApplication::sendEvent(m_view.viewport(), &release);
    EXPECT_EQ(State(first), Qt::Unchecked);
    EXPECT_EQ(State(second), Qt::Unchecked);
}

TEST_F(CStatisticsTreeTest, TheMenuShowsOnGroupsAndEmptySpaceWithTheEntryOfTheTreesState)
{
    const auto model = MakeTree({2, 2}, 64);
    Show(*model);
    // What each request shows: the entries and their checked flags, or nothing.
    const auto menuAt = [this](const QPoint& pos)
    {
        QStringList seen;
        QTimer::singleShot(0,
                           [&seen]
                           {
                               if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                               {
                                   for (QAction* action : menu->actions())
                                   {
                                       seen << action->text() + (action->isChecked() ? "*" : "");
                                   }
                                   menu->close();
                               }
                           });
        m_view.OnShowMenu(pos);
        QCoreApplication::processEvents();
        return seen;
    };
    const QModelIndex group = model->index(0, 0);
    EXPECT_EQ(menuAt(m_view.visualRect(group).center()), (QStringList{"All Expand*", "All Shrink"}));
    EXPECT_TRUE(menuAt(m_view.visualRect(model->index(0, 0, group)).center()).isEmpty());
    m_view.collapseAll();
    EXPECT_EQ(menuAt(QPoint(10, 480)), (QStringList{"All Expand", "All Shrink*"}));
    m_view.expand(group);
    EXPECT_EQ(menuAt(QPoint(10, 480)), (QStringList{"All Expand", "All Shrink"}));
}
} // namespace tessel::test
