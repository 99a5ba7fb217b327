/*
 * Follows the users, key maps, toolbar and templates through the system manager's life cycle.
 * Before InitManager the objects exist with built-in values or empty lists; InitManager fills them
 * from the tables, and UninitManager drops the loaded users, the login and the templates while the
 * rows stay stored. The data is saved beforehand through independent config objects and one SQL
 * statement, so the manager can know it only by loading it.
 */
#include "logical/System/SystemManager.h"

#include "logical/System/JoystickConfig.h"
#include "logical/System/KeyboardConfig.h"
#include "logical/System/TemplateConfig.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/USBKeyboardConfig.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

#include "tests/logical/System/SystemTableTest.h"

#include <gmock/gmock.h>

namespace tessel
{
namespace
{
CSystemManager* Manager()
{
    return Tamber::CSingleton<CSystemManager>::Instance();
}

class SystemManagerUsersTest : public test::CSystemTableTest
{
};

TEST_F(SystemManagerUsersTest, TheObjectsExistAtTheirDefaultsBeforeInit)
{
    std::vector<CUser*> users;
    // No users is a successful, empty answer, whereas GetTemplates below returns false for a type
    // that is not loaded.
    ASSERT_TRUE(Manager()->GetUserConfig()->GetAllUsers(users));
    EXPECT_TRUE(users.empty());
    EXPECT_EQ(Manager()->GetKeyboardConfig()->GetOperationType(KeyboardStruct::KEY_CTRL_PRINT_SCREEN),
              KeyOperation::OPERATION_SNAPSHOT);
    EXPECT_EQ(Manager()->GetJoystickConfig()->GetOperationType(JoystickStruct::KEY_BUTTON_15), 114);
    EXPECT_EQ(Manager()->GetUSBKeyboardConfig()->GetOperationType(USBKeyboardStruct::KEY_F3), 101);
    EXPECT_EQ(Manager()->GetToolbarConfig()->GetToolbarStruct(), ToolbarStruct::Default());
    std::vector<PlanTemplate> templates;
    EXPECT_FALSE(Manager()->GetTemplateConfig()->GetTemplates(templates, 1));
}

TEST_F(SystemManagerUsersTest, InitLoadsAndUninitReleasesEveryObject)
{
    {
        // These objects write straight to the tables and are gone at the end of the block, before
        // the manager loads anything.
        CUserConfig users;
        ASSERT_NE(users.CreateUser("root", "digest", UserRole::SUPER_USER), nullptr);
        CKeyboardConfig keyboard;
        ASSERT_TRUE(keyboard.SetOperationType(KeyboardStruct::KEY_CTRL_END, KeyOperation::OPERATION_PATTERN));
        ASSERT_TRUE(keyboard.Save());
        CJoystickConfig joystick;
        ASSERT_TRUE(joystick.SetOperationType(JoystickStruct::KEY_BUTTON_1, KeyOperation::OPERATION_RECORD));
        ASSERT_TRUE(joystick.Save());
        CUSBKeyboardConfig usbKeyboard;
        // Unbinding a key is a change like any other: it must be stored and must win over the
        // built-in binding after the load.
        ASSERT_TRUE(usbKeyboard.SetOperationType(USBKeyboardStruct::KEY_F1, KeyOperation::OPERATION_NONE));
        ASSERT_TRUE(usbKeyboard.Save());
        CToolbarConfig toolbar;
        ToolbarStruct layout = ToolbarStruct::Default();
        layout.bVisible[0] = true;
        toolbar.SetToolbarStruct(layout);
        ASSERT_TRUE(toolbar.Save());
        // The values are row ID, number, name and plan type. The template has no day rows, and it
        // must still be loaded.
        Execute("INSERT INTO PlanTemplate VALUES (1, 1, 'Day', 1)");
    }
    Manager()->InitManager();
    EXPECT_NE(Manager()->GetUserConfig()->FindUserByName("root"), nullptr);
    EXPECT_EQ(Manager()->GetKeyboardConfig()->GetOperationType(KeyboardStruct::KEY_CTRL_END),
              KeyOperation::OPERATION_PATTERN);
    EXPECT_EQ(Manager()->GetJoystickConfig()->GetOperationType(JoystickStruct::KEY_BUTTON_1),
              KeyOperation::OPERATION_RECORD);
    EXPECT_EQ(Manager()->GetUSBKeyboardConfig()->GetOperationType(USBKeyboardStruct::KEY_F1),
              KeyOperation::OPERATION_NONE);
    EXPECT_TRUE(Manager()->GetToolbarConfig()->GetToolbarStruct().bVisible[0]);
    std::vector<PlanTemplate> templates;
    ASSERT_TRUE(Manager()->GetTemplateConfig()->GetTemplates(templates, 1));
    EXPECT_EQ(templates.at(0).strName, "Day");
    // With the tables present, the complete load must not log a single fatal line.
    EXPECT_TRUE(Fatal().empty());

    // Someone has to be logged in before the release; otherwise the null login user below would
    // prove nothing.
    ASSERT_TRUE(Manager()->GetUserConfig()->UserLogin("root", "digest"));
    Manager()->UninitManager();
    EXPECT_EQ(Manager()->GetUserConfig()->GetLoginUser(), nullptr);
    EXPECT_EQ(Manager()->GetUserConfig()->FindUserByName("root"), nullptr);
    // The same call succeeded for type 1 before the release, so false shows that the loaded
    // templates are gone.
    EXPECT_FALSE(Manager()->GetTemplateConfig()->GetTemplates(templates, 1));

    // The release touched memory only, so a second load finds the stored user again.
    Manager()->InitManager();
    EXPECT_NE(Manager()->GetUserConfig()->FindUserByName("root"), nullptr);
}
} // namespace
} // namespace tessel
