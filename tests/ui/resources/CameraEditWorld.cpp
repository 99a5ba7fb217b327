/*
 * Builds the world a camera edit test runs in and takes it down again. SetUp starts the fake
 * plug-ins, puts a recorder with six channels into the device simulator, logs in to it and points
 * the facade at the fixture's own users and groups. AddCamera then ties a plug-in channel to that
 * login and makes a camera from it in the "Yard" group. A test must therefore call AddCamera only
 * after SetUp has succeeded.
 */
#include "tests/ui/resources/CameraEditWorld.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Pelor/Sim.h>
#include <Tamber/Error.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace tessel::test
{
const QColor CCameraEditWorld::kExampleColour(20, 40, 200);

void CCameraEditWorld::SetUp()
{
    CResourceModelTest::SetUp();
    StartPlugins({"FakeManagerNorv.so", "FakeManagerQuelt.so"});
    m_yard = NewGroup("Yard");
    ASSERT_TRUE(m_yard) << "error " << Tamber::Error::GetLastError().code;
    DaxoSim::Reset();
    CravelSim::Reset();
    VistrelSim::Reset();
    OxelGUIToolkitSim::Reset();
    PelorSim::Reset();
    Journal::Clear();
    ASSERT_TRUE(DAXO_Init());
    DaxoSim::Device recorder;
    recorder.kind = DaxoSim::DeviceKind::NetworkRecorder;
    recorder.name = "Yard NVR";
    recorder.address = "192.0.2.50";
    recorder.port = 8000;
    recorder.userName = "operator";
    recorder.password = "demo-secret";
    // Channels run from 1 to 6, named "Yard 1" to "Yard 6"; a camera meant to match a recorder
    // channel needs a number in that range.
    for (int number = 1; number <= 6; ++number)
    {
        DaxoSim::Channel channel;
        channel.number = number;
        channel.name = "Yard " + std::to_string(number);
        recorder.channels.push_back(channel);
    }
    DaxoSim::AddDevice(recorder);
    tagDAXO_DEVICEINFO_V30 info{};
    // Address, port, user and password must equal those of the recorder above. A negative handle
    // means the login failed; AddCamera copies the handle into each channel.
    m_iLogin = DAXO_Login_V30("192.0.2.50", 8000, "operator", "demo-secret", &info);
    ASSERT_GE(m_iLogin, 0);
    m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    m_pFacade->InitController(&m_system, nullptr, nullptr, &m_groups);
    WritePicture(PathOf("ChannelCapture/example_pic.png"), kExampleColour);
}

void CCameraEditWorld::TearDown()
{
    m_yard = GroupRef();
    // GoogleTest runs TearDown even after a failed assertion in SetUp, so the facade may not exist
    // yet.
    if (m_pFacade != nullptr)
    {
        m_pFacade->UninitController();
        delete m_pFacade;
        m_pFacade = nullptr;
    }
    DaxoSim::Reset();
    CravelSim::Reset();
    OxelGUIToolkitSim::Reset();
    CResourceModelTest::TearDown();
}

CGroupTreeTest::CameraRef CCameraEditWorld::AddCamera(int number, const std::function<void(FakeChannelData&)>& tweak)
{
    const std::string guid = "yard" + std::to_string(number);
    std::shared_ptr<FakeChannelData> channel = AddChannel(guid, number);
    channel->stRecord.iUserID = m_iLogin;
    channel->stRecord.eDeviceCategory = Device::ENCODE_DEVICE;
    channel->stRecord.iDeviceType = kLiveModeDeviceType;
    channel->stRecord.bOnline = true;
    channel->stRecord.bEnable = true;
    channel->bySupport2 = 0x40;
    channel->strStreamKey = "abc123";
    // Runs after the defaults, so it can override them, and before Create. An empty function is
    // skipped, since calling one throws.
    if (tweak)
    {
        tweak(*channel);
    }
    m_channels[number] = channel;
    CameraRef camera = Create(m_yard, guid);
    EXPECT_TRUE(camera) << guid;
    DrainNotifications();
    return camera;
}

void CCameraEditWorld::WritePicture(const std::string& path, const QColor& colour, int width, int height)
{
    // QImage::save does not create missing folders.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG")) << path;
}
} // namespace tessel::test
