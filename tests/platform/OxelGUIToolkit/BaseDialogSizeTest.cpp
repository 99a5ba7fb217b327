// The toolkit dialog's size states: maximising lifts a fixed size, the normal size comes back, the title bar's
// double-click toggles only when enabled, every change is told, and widgets join the title bar before the close
// button.

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace
{
QWidget* TitleBar(OxelGUIToolkit::CBaseDialog& dialog)
{
    return dialog.findChild<QWidget*>(QStringLiteral("TitleBar"));
}

TEST(BaseDialogSizeTest, MaximiseLiftsAFixedSizeAndTheNormalSizeComesBackTold)
{
    OxelGUIToolkit::CBaseDialog dialog;
    dialog.setFixedSize(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy told(&dialog, &OxelGUIToolkit::CBaseDialog::SignalWndSizeStatusChanged);

    dialog.Maximize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.IsMaximized() && dialog.width() > 300; }, 20000));
    EXPECT_GE(told.count(), 1);

    told.clear();
    dialog.ShowNormal(&dialog, QSize(320, 240));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.IsMaximized() && dialog.size() == QSize(320, 240); }, 20000));
    EXPECT_GE(told.count(), 1);
}

TEST(BaseDialogSizeTest, TheTitleDoubleClickTogglesOnlyWhenEnabled)
{
    OxelGUIToolkit::CBaseDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseDClick(TitleBar(dialog), Qt::LeftButton);
    EXPECT_FALSE(dialog.IsMaximized());

    dialog.SetTitleDoubleClickEnable(true);
    QTest::mouseDClick(TitleBar(dialog), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.IsMaximized(); }, 20000));
    QTest::mouseDClick(TitleBar(dialog), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.IsMaximized(); }, 20000));
}

TEST(BaseDialogSizeTest, ATitleWidgetStandsBeforeTheCloseButton)
{
    OxelGUIToolkit::CBaseDialog dialog;
    auto* button = new QToolButton;
    dialog.AddTitleWidget(button);
    dialog.AddTitleWidget(nullptr);
    auto* layout = qobject_cast<QHBoxLayout*>(TitleBar(dialog)->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(button->parentWidget(), TitleBar(dialog));
    EXPECT_EQ(layout->indexOf(button) + 1, layout->indexOf(dialog.GetCloseBtn()));
}
} // namespace
