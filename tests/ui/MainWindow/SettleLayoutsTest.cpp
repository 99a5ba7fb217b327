#include "tests/support/Layouts.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace
{
// A label in frames nested four deep, beside a stretch that takes the room it does not ask for, as the main
// window's title holds its clock.
struct Nested
{
    QWidget window;
    QLabel* label = nullptr;

    Nested()
    {
        QWidget* outer = &window;
        for (int depth = 0; depth < 4; ++depth)
        {
            auto* layout = new QHBoxLayout(outer);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* inner = new QWidget(outer);
            layout->addWidget(inner);
            layout->addStretch(1);
            outer = inner;
        }
        auto* layout = new QHBoxLayout(outer);
        layout->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(outer);
        layout->addWidget(label);
        window.resize(600, 40);
        window.show();
        tessel::test::SettleLayouts();
    }
};

TEST(SettleLayoutsTest, ALabelDeepInLayoutsGetsItsRoomForANewText)
{
    Nested nested;
    nested.label->setText(QStringLiteral("A long text that needs its room"));
    const int wanted = nested.label->sizeHint().width();
    // One delivery moves the request only one layout up: the label still has its old room.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_LT(nested.label->width(), wanted);
    tessel::test::SettleLayouts();
    EXPECT_GE(nested.label->width(), wanted);
}

TEST(SettleLayoutsTest, NothingPendingLeavesTheLayoutsAsTheyAre)
{
    Nested nested;
    nested.label->setText(QStringLiteral("Text"));
    tessel::test::SettleLayouts();
    const QRect before = nested.label->geometry();
    tessel::test::SettleLayouts();
    EXPECT_EQ(nested.label->geometry(), before);
}
} // namespace
