// The event management dialog as a real window on an X server: the frame's tabs with their icons once the
// device types are reported, and a click on another tab moving the selected icon. Run under xvfb-run on xcb.

#include "ui/EventManagement/EventManagement.h"
#include "ui/EventManagement/EventManagementDialog.h"

#include "tests/support/ScreenGrab.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QColor>
#include <QtTest/QTest>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessel::test
{
namespace
{
// The tab pictures: the selected tab's in the client's red, the others in Breeze's dark grey.
bool Selected(QColor colour)
{
    return colour.red() > 150 && colour.green() < 90 && colour.blue() < 100;
}
bool Normal(QColor colour)
{
    return std::abs(colour.red() - colour.blue()) < 40 && colour.red() < 110;
}

QPoint IconCentre(const QTabBar& bar, int index)
{
    const QRect tab = bar.tabRect(index);
    // The icon sits at the left of the tab, vertically centred.
    return bar.mapToGlobal(QPoint(tab.left() + 6 + bar.iconSize().width() / 2, tab.center().y()));
}

bool HasIcon(const QImage& shot, QPoint centre, bool (*kind)(QColor))
{
    for (int dx = -6; dx <= 10; ++dx)
    {
        if (kind(shot.pixelColor(centre + QPoint(dx, 0))))
        {
            return true;
        }
    }
    return false;
}

TEST(EventFrameScreenshotTest, TheTabsShowTheirIconsAndTheSelectedOneFollowsAClick)
{
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    Tessel::CEventManagementDialog dialog;
    dialog.move(0, 0);
    dialog.show();
    emit facade->SignalSupportDeviceTypeUpdated();
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    QTabBar& bar = *tabs->tabBar();

    QImage shot = GrabScreenWhen([&](const QImage& image) { return HasIcon(image, IconCentre(bar, 0), Selected); });
    ASSERT_FALSE(shot.isNull()) << "the camera tab's selected icon is not painted";
    EXPECT_TRUE(HasIcon(shot, IconCentre(bar, 1), Normal));
    EXPECT_TRUE(HasIcon(shot, IconCentre(bar, 3), Normal));
    if (const char* dir = std::getenv("TESSEL_SHOT_DIR"))
    {
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/event-frame.png"));
    }

    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.tabRect(2).center());
    shot = GrabScreenWhen([&](const QImage& image) { return HasIcon(image, IconCentre(bar, 2), Selected); });
    ASSERT_FALSE(shot.isNull()) << "the exception tab's selected icon is not painted";
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(HasIcon(shot, IconCentre(bar, 0), Normal));
    if (const char* dir = std::getenv("TESSEL_SHOT_DIR"))
    {
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/event-frame-exception.png"));
    }

    // The alarm input tab with its client actions.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.tabRect(1).center());
    shot = GrabScreenWhen([&](const QImage& image) { return HasIcon(image, IconCentre(bar, 1), Selected); });
    ASSERT_FALSE(shot.isNull()) << "the alarm input tab's selected icon is not painted";
    if (const char* dir = std::getenv("TESSEL_SHOT_DIR"))
    {
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/event-frame-alarmin.png"));
    }
    dialog.close();
    delete facade;
}
} // namespace
} // namespace tessel::test
