// The System menu's restore of the default parameters over the demo site: the first own device is restored and
// rebooted, and only when both succeed is the request for the next start stored.

#include "ui/MainWindow/Title/SystemMenu.h"

#include "tests/plugins/SimDevicePlugin/SimSiteFacadeTest.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QSettings>
#include <QtWidgets/QMainWindow>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SystemMenuSiteTest : public CSimSiteFacadeTest
{
protected:
    void SetUp() override
    {
        CSimSiteFacadeTest::SetUp();
        // The platform settings store of this test lies in its own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(PathOf("settings")));
        OxelGUIToolkitSim::Reset();
    }

    void TearDown() override
    {
        DaxoSim::Succeed(DaxoSim::Call::RestoreConfig);
        DaxoSim::Succeed(DaxoSim::Call::RebootDVR);
        OxelGUIToolkitSim::Reset();
        CSimSiteFacadeTest::TearDown();
    }

    static bool Requested() { return QSettings("TesselKelva", "").value("RestoreDefaultPara").toBool(); }

    // The device calls and the notices of one restore, answered with `confirm`.
    void Restore(bool confirm)
    {
        Journal::Clear();
        VistrelSim::Reset();
        OxelGUIToolkitSim::PushAnswer(confirm ? OxelGUIToolkitSim::Answer::Confirm : OxelGUIToolkitSim::Answer::Cancel);
        m_menu.OnRestoreDefaultPara();
        m_calls.clear();
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "DAXO_RestoreConfig" || entry.name == "DAXO_RebootDVR")
            {
                m_calls.push_back(entry.name + "(" + entry.args + ")");
            }
        }
        m_notices.clear();
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            m_notices.push_back(std::to_string(static_cast<int>(notice.kind)) + ":" + notice.text.toStdString());
        }
    }

    QMainWindow m_window;
    Tessel::CSystemMenu m_menu{nullptr, &m_window};
    std::vector<std::string> m_calls;
    std::vector<std::string> m_notices;
};

TEST_F(SystemMenuSiteTest, OnlyARestoredAndRebootedDeviceLeavesTheRequestForTheNextStart)
{
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    ASSERT_FALSE(devices.empty());
    const std::string login = std::to_string(devices.front().iUserID);
    ASSERT_GE(devices.front().iUserID, 0);

    Restore(false);
    EXPECT_THAT(m_calls, IsEmpty());
    EXPECT_THAT(m_notices, IsEmpty());
    EXPECT_FALSE(Requested());

    // A refused restore reboots nothing; a refused reboot follows a restore. Either is told and kept as an event.
    for (const DaxoSim::Call failing : {DaxoSim::Call::RestoreConfig, DaxoSim::Call::RebootDVR})
    {
        DaxoSim::Fail(failing);
        Restore(true);
        DaxoSim::Succeed(failing);
        EXPECT_EQ(m_calls.front(), "DAXO_RestoreConfig(" + login + ")");
        EXPECT_EQ(m_calls.size(), failing == DaxoSim::Call::RestoreConfig ? 1U : 2U);
        EXPECT_THAT(m_notices, ElementsAre("1:Failed to restore the default parameters!"));
        EXPECT_FALSE(Requested());
    }

    Restore(true);
    EXPECT_THAT(m_calls, ElementsAre("DAXO_RestoreConfig(" + login + ")", "DAXO_RebootDVR(" + login + ")"));
    EXPECT_THAT(m_notices, ElementsAre("0:Succeeded to restore the default parameters."));
    EXPECT_TRUE(Requested());
}
} // namespace
} // namespace tessel::test
