// What the demo plug-in's devices do for the channel picture list and the login change: a channel's picture
// written on the plug-in's thread and reported, an offline channel refusing, and a changed login stored
// encrypted and used for the next login.
#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractChannelObserver.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Gantrel/DeviceSyncTime.h>
#include <Gantrel/Sim.h>
#include <Vistrel/NorvDeviceEvent.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <gmock/gmock.h>

#include <atomic>

namespace tessel::test
{
namespace
{
class CPictureWatch : public IAbstractChannelObserver
{
public:
    void UpdateChannelState(const Param& param) override
    {
        if (param.iState == 4)
        {
            ++m_iPictures;
        }
    }
    std::atomic<int> m_iPictures{0};
};

class DemoDeviceChanges : public CSimSiteTest
{
protected:
    static std::string LobbyGUID()
    {
        std::vector<AbstractNorvDeviceStruct> devices;
        EXPECT_TRUE(Manager()->GetDeviceStructs(devices));
        for (const AbstractNorvDeviceStruct& device : devices)
        {
            if (device.strDeviceName == "Lobby NVR")
            {
                return device.strDeviceGUID;
            }
        }
        return std::string();
    }

    static int LoginOf(const std::string& guid)
    {
        AbstractNorvDeviceStruct record;
        return Manager()->GetDeviceStructByGUID(record, guid) ? record.iUserID : -2;
    }
};

TEST_F(DemoDeviceChanges, AnOnlineChannelWritesItsPictureAndReportsItAndAnOfflineOneRefuses)
{
    Start();
    const std::string lobby = LobbyGUID();
    std::vector<IAbstractChannel*> channels;
    ASSERT_TRUE(Manager()->CreateChannelCopys(channels, lobby));
    const CScopeGuard giveBack(
        [&channels]
        {
            for (IAbstractChannel* channel : channels)
            {
                Manager()->DestroyChannelCopy(channel);
            }
        });
    ASSERT_FALSE(channels.empty());
    IAbstractChannel* entrance = channels.front();
    EXPECT_EQ(entrance->GetCapturePath(), "");
    CPictureWatch watch;
    entrance->RegisterObserver(&watch);
    const CScopeGuard unwatch([&] { entrance->UnregisterObserver(&watch); });

    ASSERT_TRUE(entrance->AsynCapture());
    ASSERT_TRUE(WaitFor([&] { return watch.m_iPictures.load() == 1; }));
    const QString path = QString::fromLocal8Bit(entrance->GetCapturePath().c_str());
    EXPECT_TRUE(path.startsWith(QString::fromStdString(PathOf("ChannelCapture/Captures/")))) << path.toStdString();
    EXPECT_EQ(QImage(path).size(), QSize(352, 288));

    IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(lobby);
    ASSERT_NE(device, nullptr);
    const CScopeGuard giveDevice([device] { Manager()->DestroyDeviceCopy(device); });
    ASSERT_TRUE(device->Logout());
    EXPECT_FALSE(entrance->AsynCapture());
    // The device's refresh logs it in again, on the plug-in's thread.
    device->RefreshDevice();
    EXPECT_TRUE(WaitFor([&] { return LoginOf(lobby) >= 0; }));
}

TEST_F(DemoDeviceChanges, AChangedLoginIsStoredEncryptedAndUsedForTheNextLogin)
{
    Start();
    const std::string lobby = LobbyGUID();
    ASSERT_GE(LoginOf(lobby), 0);
    auto* plugin = dynamic_cast<QObject*>(Plugin());
    ASSERT_NE(plugin, nullptr);
    const auto change = [&](const std::string& password)
    {
        IAbstractNorvDeviceObserver::Param param;
        param.strDeviceGUID = lobby;
        param.iState = 8;
        param.stLoginParam.iLoginMode = 0;
        param.stLoginParam.usPort = 8000;
        param.stLoginParam.strUserName = "admin";
        param.stLoginParam.strPassword = password;
        param.stLoginParam.iLoginAgain = 1;
        param.iChangedLoginParts = 3;
        Vistrel::CNorvDeviceEvent event(param);
        QCoreApplication::sendEvent(plugin, &event);
    };

    change("Wrong.Pass-77");
    EXPECT_TRUE(WaitFor([&] { return LoginOf(lobby) < 0; })) << "the device refuses the wrong password";
    EXPECT_EQ(ReadFile("EncodeDevice").find("Wrong.Pass-77"), std::string::npos);
    change("Demo.Lobby-2031");
    EXPECT_TRUE(WaitFor([&] { return LoginOf(lobby) >= 0; })) << "the right password logs it in again";
}

TEST_F(DemoDeviceChanges, TheYardClockRunsBehindUntilATimeSynchronisationAndTheOutputsKeepTheirStates)
{
    Start();
    std::string yard;
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    for (const AbstractNorvDeviceStruct& device : devices)
    {
        if (device.strDeviceName == "Yard DVR")
        {
            yard = device.strDeviceGUID;
        }
    }
    ASSERT_FALSE(yard.empty());
    const int login = LoginOf(yard);
    ASSERT_EQ(DaxoSim::DeviceOfLogin(login)->clockOffsetSeconds, -600);
    gnt::SyncTimeResult result{-1, -1};
    gnt::DeviceSyncTime::RequestSyncTime(result, yard);
    EXPECT_EQ(result.iErrorModule, 0);
    EXPECT_EQ(result.iErrorCode, 0);
    EXPECT_EQ(DaxoSim::DeviceOfLogin(login)->clockOffsetSeconds, 0);
    // An offline device answers the device library's error; a scripted answer wins.
    const std::string lobby = LobbyGUID();
    const DaxoSim::Device lobbyDevice = *DaxoSim::DeviceOfLogin(LoginOf(lobby));
    ASSERT_TRUE(DaxoSim::SetOnline(lobbyDevice.address, lobbyDevice.port, false));
    gnt::DeviceSyncTime::RequestSyncTime(result, lobby);
    EXPECT_EQ(result.iErrorModule, 1);
    EXPECT_EQ(result.iErrorCode, static_cast<int>(DaxoSim::kErrorConnect));
    ASSERT_TRUE(DaxoSim::SetOnline(lobbyDevice.address, lobbyDevice.port, true));
    GantrelSim::SetSyncTimeAnswer(yard, 1, 23);
    gnt::DeviceSyncTime::RequestSyncTime(result, yard);
    EXPECT_EQ(result.iErrorCode, 23);

    // The Lobby NVR lists its Siren and its IP device's two outputs; a switch is kept.
    std::vector<unsigned char> block(1284, 0);
    unsigned int returned = 0;
    const int lobbyLogin = LoginOf(lobby);
    ASSERT_TRUE(DAXO_GetDVRConfig(lobbyLogin, 1052, 0, block.data(), 1284, &returned));
    EXPECT_EQ(block[4], 1);
    EXPECT_EQ(block[5], 1);
    EXPECT_EQ(block[24], 1);
    EXPECT_EQ(block[25], 2);
    EXPECT_EQ(block[44], 0);
    EXPECT_TRUE(DAXO_SetAlarmOut(lobbyLogin, 32, 1));
    EXPECT_FALSE(DAXO_SetAlarmOut(lobbyLogin, 34, 1));
    unsigned char states[DAXO_ALARMOUT_STATE_SIZE] = {};
    ASSERT_TRUE(DAXO_GetAlarmOut_V30(lobbyLogin, states));
    EXPECT_EQ(states[32], 1);
    EXPECT_EQ(states[0], 0);
}
} // namespace
} // namespace tessel::test
