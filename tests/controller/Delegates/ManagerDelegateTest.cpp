#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/LocalDataManagerDelegate.h"
#include "controller/Plugin/SystemManagerDelegate.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/Local/LocalLog.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/JoystickConfig.h"
#include "logical/System/KeyboardConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/USBKeyboardConfig.h"
#include "logical/System/UserConfig.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/IdleAlarmListener.h"
#include "tests/support/ScopeGuard.h"

#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace tessel;

TEST(SystemManagerDelegateTest, EveryConfigurationIsTheManagersOwnAndTheRecorderAccountsAreWithheld)
{
    const CSystemManager* manager = Tamber::CSingleton<CSystemManager>::Instance();
    const std::unique_ptr<ISystemManager> delegate(new CSystemManagerDelegate);

    ASSERT_NE(manager->GetUserConfig(), nullptr);
    EXPECT_EQ(delegate->GetSystemConfig(), static_cast<ISystemConfig*>(manager->GetSystemConfig()));
    EXPECT_EQ(delegate->GetEmailConfig(), static_cast<IEmailConfig*>(manager->GetEmailConfig()));
    EXPECT_EQ(delegate->GetJoystickConfig(), static_cast<IJoystickConfig*>(manager->GetJoystickConfig()));
    EXPECT_EQ(delegate->GetKeyboardConfig(), static_cast<IKeyboardConfig*>(manager->GetKeyboardConfig()));
    EXPECT_EQ(delegate->GetUSBKeyboardConfig(), static_cast<IUSBKeyboardConfig*>(manager->GetUSBKeyboardConfig()));
    EXPECT_EQ(delegate->GetUserConfig(), static_cast<IUserConfig*>(manager->GetUserConfig()));
    EXPECT_EQ(delegate->GetToolbarConfig(), static_cast<IToolbarConfig*>(manager->GetToolbarConfig()));
    EXPECT_EQ(delegate->GetUserConfigKelva(), nullptr);
}

class LocalDataManagerDelegateTest : public tessel::test::CAppFolderTest
{
};

TEST_F(LocalDataManagerDelegateTest, TheLogAndFileIndexAreTheManagersOwn)
{
    CLocalDataManager* manager = Tamber::CSingleton<CLocalDataManager>::Instance();
    const std::unique_ptr<ILocalDataManager> delegate(new CLocalDataManagerDelegate);
    manager->InitManager();

    ASSERT_NE(manager->GetLocalLog(), nullptr);
    EXPECT_EQ(delegate->GetLocalLog(), static_cast<ILogcalLog*>(manager->GetLocalLog()));
    EXPECT_EQ(delegate->GetLocalFile(), static_cast<ILocalFile*>(manager->GetLocalFile()));
    manager->UninitManager();
}

TEST(AlarmCenterDelegateTest, TwoDelegatesShareTheOneCentresListenerList)
{
    CAlarmCenterDelegate first;
    CAlarmCenterDelegate second;
    tessel::test::CIdleAlarmListener listener;

    EXPECT_FALSE(first.RegisterListener(nullptr));
    ASSERT_TRUE(first.RegisterListener(&listener));
    tessel::test::CScopeGuard unregisterListener([&] { first.UnregisterListener(&listener); });
    EXPECT_TRUE(second.UnregisterListener(&listener));
    // Gone from the centre whichever delegate asks.
    EXPECT_FALSE(first.UnregisterListener(&listener));
    EXPECT_FALSE(Tamber::CSingleton<CAlarmCenter>::Instance()->UnregisterListener(&listener));
}
} // namespace
