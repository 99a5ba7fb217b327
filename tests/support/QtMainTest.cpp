// The Qt test main gives every widget test a QApplication on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

TEST(QtTestMainTest, ProvidesAnOffscreenApplication)
{
    ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    QWidget widget;
    widget.resize(200, 100);
    widget.show();
    EXPECT_TRUE(widget.isVisible());
}
