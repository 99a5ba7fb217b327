// The strip of chosen widgets lays its widgets out in order, skips those their owner hides, and scrolls them
// with its arrows when they do not fit; the table widget tells a click on a button cell with its role.
#include <OxelGUIToolkit/TableWidget.h>
#include <OxelGUIToolkit/WidgetChoosen.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Each button is 32 pixels square, so in a strip 34 high it sits at y = (34 - 32) / 2 = 1. With a
// gap of 2 between neighbours, the next one starts 34 further right.
std::vector<QPushButton*> AddButtons(OxelGUIToolkit::CWidgetChoosen& strip, int count)
{
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < count; ++i)
    {
        auto* button = new QPushButton;
        button->setFixedSize(32, 32);
        strip.AddWidget(button);
        buttons.push_back(button);
    }
    return buttons;
}

TEST(WidgetChoosenTest, WidgetsFollowInTheirOrderAndHiddenOnesGiveUpTheirPlace)
{
    OxelGUIToolkit::CWidgetChoosen strip;
    strip.resize(200, 34);
    strip.show();
    const std::vector<QPushButton*> buttons = AddButtons(strip, 3);
    // A widget that is already in the strip and a null pointer are both ignored, so the count
    // stays at 3.
    strip.AddWidget(buttons[0]);
    strip.AddWidget(nullptr);
    EXPECT_EQ(strip.Count(), 3);
    EXPECT_EQ(buttons[0]->x(), 0);
    EXPECT_EQ(buttons[1]->x(), 34);
    EXPECT_EQ(buttons[2]->x(), 68);
    EXPECT_EQ(buttons[1]->y(), 1);

    buttons[1]->hide();
    // Hiding a child only posts a layout request to its parent. It is delivered here, since no
    // event loop runs, and the third button then moves from 68 to 34.
    QCoreApplication::sendPostedEvents(&strip, QEvent::LayoutRequest);
    EXPECT_EQ(buttons[2]->x(), 34);
    EXPECT_TRUE(buttons[1]->isHidden()) << "the owner's hiding stays";
    EXPECT_TRUE(strip.findChild<QToolButton*>("m_pBtnChoosenNext")->isHidden()) << "all fit: no arrows";
}

TEST(WidgetChoosenTest, WhatDoesNotFitIsReachedThroughTheArrows)
{
    OxelGUIToolkit::CWidgetChoosen strip;
    strip.resize(120, 34);
    strip.show();
    // Five buttons need 5 * 32 + 4 * 2 = 168 pixels, more than the 120 there are, so the arrows
    // appear.
    const std::vector<QPushButton*> buttons = AddButtons(strip, 5);
    auto* prev = strip.findChild<QToolButton*>("m_pBtnChoosenPrev");
    auto* next = strip.findChild<QToolButton*>("m_pBtnChoosenNext");
    ASSERT_TRUE(prev != nullptr && next != nullptr);
    EXPECT_FALSE(next->isHidden());
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    // 120 less two arrows of 14 and their gaps leaves room for two buttons.
    EXPECT_TRUE(strip.IsInView(buttons[0]));
    EXPECT_TRUE(strip.IsInView(buttons[1]));
    // Three buttons would take 3 * 32 + 2 * 2 = 100, but the arrows alone leave at most 120 - 28 =
    // 92.
    EXPECT_FALSE(strip.IsInView(buttons[2]));

    // Each click scrolls by one widget: the first one in view goes from 0 to 3, and buttons 3 and
    // 4 fill the room.
    next->click();
    next->click();
    next->click();
    EXPECT_FALSE(strip.IsInView(buttons[2]));
    EXPECT_TRUE(strip.IsInView(buttons[3]));
    EXPECT_TRUE(strip.IsInView(buttons[4]));
    EXPECT_FALSE(next->isEnabled()) << "the last one is in view";
    EXPECT_TRUE(prev->isEnabled());
    // One step back makes button 2 the first in view.
    prev->click();
    EXPECT_TRUE(strip.IsInView(buttons[2]));

    // All 168 pixels fit now, so the strip has to scroll back to its start by itself, as there are
    // no arrows left to do it.
    strip.resize(400, 34);
    EXPECT_TRUE(strip.IsInView(buttons[0]));
    EXPECT_TRUE(prev->isHidden());
}

TEST(TableWidgetTest, AClickOnAButtonCellIsToldWithItsCell)
{
    OxelGUIToolkit::CTableWidget table;
    table.setRowCount(2);
    table.setColumnCount(2);
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    // The cell has an icon and no text, which is what makes it a button cell here.
    table.setItem(1, 0, new QTableWidgetItem(QIcon(picture), QString()));
    std::vector<std::pair<int, int>> heard;
    QObject::connect(&table, &OxelGUIToolkit::CTableWidget::SignalClicked, &table,
                     [&heard](const QModelIndex& index, OxelGUIToolkit::CItemDataRole role)
                     {
                         EXPECT_EQ(role, OxelGUIToolkit::DisplayRole);
                         heard.emplace_back(index.row(), index.column());
                     });
    // The view's own signal is emitted directly, so the table needs neither to be shown nor to get
    // a real mouse click.
    emit table.clicked(table.model()->index(1, 0));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(1, 0));
}
} // namespace
