// The event management dialog as a real window on an X server: the frame's tabs with their icons once the
// device types are reported, and a click on another tab moving the selected icon. Run under xvfb-run on xcb.

#include "ui/EventManagement/EventManagement.h"
#include "ui/EventManagement/EventManagementDialog.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QColor>
#include <QtTest/QTest>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <utility>

namespace tessel::test
{
namespace
{
// The tab pictures, normal and selected, by the tab's text.
QString TabPicture(const QTabBar& bar, int index, bool selected)
{
    static const std::map<QString, std::pair<const char*, const char*>> pictures = {
        {QStringLiteral("Camera Event"), {"Camera.png", "CameraHover.png"}},
        {QStringLiteral("Alarm Input Event"), {"AlarmImport.png", "AlarmInputHover.png"}},
        {QStringLiteral("Exception"), {"Device.png", "DeviceHover.png"}},
        {QStringLiteral("Arming Region Event"), {"Region.png", "RegionHover.png"}},
        {QStringLiteral("ACS Event"), {"Door.png", "DoorHover.png"}}};
    const auto found = pictures.find(bar.tabText(index));
    if (found == pictures.end())
    {
        return {};
    }
    return QStringLiteral(":/Tessel/EventManagement/Images/EventManagement/") +
           QLatin1String(selected ? found->second.second : found->second.first);
}

// The tab shows its own picture, the selected or the normal one.
bool HasIcon(const QImage& shot, const QTabBar& bar, int index, bool selected)
{
    const QString picture = TabPicture(bar, index, selected);
    const QRect tab(bar.mapToGlobal(bar.tabRect(index).topLeft()), bar.tabRect(index).size());
    return !picture.isEmpty() && PictureShare(shot, tab, picture, bar.iconSize()) > 0.9;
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

    QImage shot = GrabScreenWhen([&](const QImage& image) { return HasIcon(image, bar, 0, true); });
    ASSERT_FALSE(shot.isNull()) << "the camera tab's selected icon is not painted";
    EXPECT_TRUE(HasIcon(shot, bar, 1, false));
    EXPECT_TRUE(HasIcon(shot, bar, 3, false));
    if (const char* dir = std::getenv("TESSEL_SHOT_DIR"))
    {
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/event-frame.png"));
    }

    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.tabRect(2).center());
    shot = GrabScreenWhen([&](const QImage& image) { return HasIcon(image, bar, 2, true); });
    ASSERT_FALSE(shot.isNull()) << "the exception tab's selected icon is not painted";
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(HasIcon(shot, bar, 0, false));
    if (const char* dir = std::getenv("TESSEL_SHOT_DIR"))
    {
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/event-frame-exception.png"));
    }

    // The alarm input tab with its client actions.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.tabRect(1).center());
    shot = GrabScreenWhen([&](const QImage& image) { return HasIcon(image, bar, 1, true); });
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
