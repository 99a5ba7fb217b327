// The web-service switch a configuration upgrade carries over from the user's earlier file reaches the client
// settings and the database.

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/OxelApplication/ConfigUpgradeManager.h"
#include "ui/OxelApplication/OxelApplication.h"

#include "tests/logical/System/SystemTableTest.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tessel::test
{
namespace
{
CSystemConfig* Config()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
}

class ConfigCarryOverTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        CSystemTableTest::SetUp();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
    }
    void TearDown() override
    {
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        CSystemTableTest::TearDown();
    }
    // Upgrades an earlier file holding the given web-service text (none: no such element) onto a newer one, then
    // takes what it carried over into the settings.
    void UpgradeAndTake(const std::optional<std::string>& webService)
    {
        std::string old = "<ClientConfig Version=\"2.6.2.0\"><SkinName><Value>GreyRedSkin</Value></SkinName>";
        if (webService)
        {
            old += "<WebService><Value>" + *webService + "</Value></WebService>";
        }
        WriteFile("old.xml", old + "</ClientConfig>");
        WriteFile("new.xml", "<ClientConfig Version=\"2.7.0.2\"><SkinName><Value>BlackRedSkin</Value></SkinName>"
                             "<WebService><Value>false</Value></WebService></ClientConfig>");
        ASSERT_TRUE(OxelGUIToolkit::CUiSingleton<Tessel::CConfigUpgradeManager>::Instance()->CheckAndUpgradeConfig(
            QString::fromStdString(PathOf("old.xml")), QString::fromStdString(PathOf("new.xml"))));
        Tessel::COxelApplication::UpdateConfigFile2DataBase();
    }
    // The stored switch, as the next start reads it.
    static bool StoredWebService()
    {
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        return Config()->IsEnableWebService();
    }
};

TEST_F(ConfigCarryOverTest, TheCarriedSwitchIsOnExactlyForTrueInAnyCase)
{
    struct Case
    {
        std::string carried;
        bool before;
        bool after;
    };
    const Case cases[] = {
        {"true", false, true}, {"TRUE", false, true}, {"True", false, true},
        {"false", true, false}, {"yes", true, false}, {"1", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.carried + (c.before ? " over on" : " over off"));
        Config()->SetEnableWebService(c.before);
        Config()->Save();
        UpgradeAndTake(c.carried);
        EXPECT_EQ(Config()->IsEnableWebService(), c.after);
        EXPECT_EQ(StoredWebService(), c.after);
    }
}

TEST_F(ConfigCarryOverTest, WithoutACarriedSwitchTheSettingStaysAsItWas)
{
    for (const bool before : {true, false})
    {
        SCOPED_TRACE(before ? "on" : "off");
        Config()->SetEnableWebService(before);
        Config()->Save();
        UpgradeAndTake(std::nullopt);
        EXPECT_EQ(Config()->IsEnableWebService(), before);
        EXPECT_EQ(StoredWebService(), before);
    }
}
} // namespace
} // namespace tessel::test
