// The login change of an encoding device as the manager plug-ins receive it.
#include "ui/resources/EncodeDeviceOperateManager.h"

#include "tests/support/LogCapture.h"
#include "tests/ui/resources/ResourceModelTest.h"

#include <Journal/Journal.h>
#include <Vistrel/NorvDeviceEvent.h>

#include <gmock/gmock.h>

namespace
{
struct Received
{
    std::string plugin;
    tessel::IAbstractNorvDeviceObserver::Param param;
    bool spontaneous = true;
};
// Read only where the plug-in gets it, as the password must be.
std::vector<Received> g_received;
} // namespace

extern "C" __attribute__((visibility("default"))) void FakePluginEvent(const char* pluginId, QEvent* event)
{
    if (event->type() == Vistrel::CNorvDeviceEvent::kType)
    {
        g_received.push_back(
            {pluginId, static_cast<Vistrel::CNorvDeviceEvent*>(event)->GetParam(), event->spontaneous()});
    }
}

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class EncodeDeviceOperateTest : public CResourceModelTest
{
protected:
    void TearDown() override
    {
        g_received.clear();
        CResourceModelTest::TearDown();
    }
};

TEST_F(EncodeDeviceOperateTest, EveryMakerPluginGetsTheChangeInListOrderAndOthersNone)
{
    StartPlugins({"FakeManagerNorv2.so", "FakeManagerTransport.so", "FakeManagerNorv.so"});
    CLogCapture log;
    Journal::Clear();
    Tessel::CEncodeDeviceOperateManager::Instance()->ModifyDevice("dev-guid", "admin", "S3cret!pw", 70000);

    std::vector<std::string> plugins;
    for (const Received& received : g_received)
    {
        plugins.push_back(received.plugin);
    }
    ASSERT_THAT(plugins, ElementsAre(kNorvPlugin2, kNorvPlugin));
    for (const Received& received : g_received)
    {
        const IAbstractNorvDeviceObserver::Param& param = received.param;
        EXPECT_FALSE(received.spontaneous);
        EXPECT_EQ(param.strDeviceGUID, "dev-guid");
        EXPECT_EQ(param.iState, 8);
        EXPECT_EQ(param.strText, "");
        EXPECT_EQ(param.stLoginParam.iLoginMode, 0);
        EXPECT_EQ(param.stLoginParam.strAddress, "");
        EXPECT_EQ(param.stLoginParam.usPort, 4464); // 70000 keeps its low 16 bits
        EXPECT_EQ(param.stLoginParam.strUserName, "admin");
        EXPECT_EQ(param.stLoginParam.strPassword, "S3cret!pw");
        EXPECT_EQ(param.stLoginParam.strDeviceIdentify, "");
        EXPECT_EQ(param.stLoginParam.iLoginAgain, 1);
        EXPECT_EQ(param.iChangedLoginParts, 3);
    }
    for (const LogLine& line : log.Lines())
    {
        EXPECT_THAT(line.message, Not(HasSubstr("S3cret!pw")));
    }
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_THAT(entry.name + entry.args, Not(HasSubstr("S3cret!pw")));
    }
}

TEST_F(EncodeDeviceOperateTest, WithoutAMakerPluginNothingIsSent)
{
    StartPlugins({"FakeManagerTransport.so", "FakeManagerNorv.so"});
    m_norv.SetManagerType(1);
    Tessel::CEncodeDeviceOperateManager::Instance()->ModifyDevice("dev-guid", "admin", "pw", 8000);
    EXPECT_TRUE(g_received.empty());
}
} // namespace
} // namespace tessel::test
