/*
 * Builds a simulated recorder with four channels, logs in to it and hands out cameras that carry
 * the login's handle. SetUp clears the simulators first, adds the device before the login that
 * looks for it, and creates the facade last; TearDown lets the cameras and the facade go before it
 * clears the simulators again.
 */
#include "tests/playwindow/controller/Playback/SearchWorld.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Rekmo/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

namespace tessel::test
{
void CSearchWorldTest::SetUp()
{
    CAppFolderTest::SetUp();
    DaxoSim::Reset();
    RekmoSim::Reset();
    VistrelSim::Reset();
    OxelGUIToolkitSim::Reset();
    RekmoSim::SetFolders(PathOf("capture"), PathOf("video"));
    RekmoTest::InstallCameraReader();

    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::Recorder;
    device.name = "Depot";
    device.address = kAddress;
    device.port = kPort;
    device.userName = "operator";
    device.password = "demo-secret";
    for (int number = 1; number <= 4; ++number)
    {
        DaxoSim::Channel channel;
        channel.number = number;
        channel.name = "Channel " + std::to_string(number);
        // Segment bounds are seconds of the day: channel 2 records from 8 * 3600 = 28800 to 10 *
        // 3600 = 36000. Channels 3 and 4 get no schedule.
        if (number == 1)
        {
            channel.schedule.push_back(DaxoSim::RecordSegment{0x7F, 0, 24 * 3600, 0});
        }
        else if (number == 2)
        {
            channel.schedule.push_back(DaxoSim::RecordSegment{0x7F, 8 * 3600, 10 * 3600, 1});
        }
        device.channels.push_back(channel);
    }
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    m_iLogin = DAXO_Login_V30(kAddress, kPort, "operator", "demo-secret", &info);
    // A failed login leaves SetUp here, before the facade exists; TearDown then deletes a null
    // pointer, which does nothing.
    ASSERT_GE(m_iLogin, 0);

    m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    // The modal error messages end at once, as if confirmed.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
}

void CSearchWorldTest::TearDown()
{
    m_cameras.clear();
    delete m_pFacade;
    m_pFacade = nullptr;
    RekmoSim::Reset();
    DaxoSim::Reset();
    VistrelSim::Reset();
    OxelGUIToolkitSim::Reset();
    CAppFolderTest::TearDown();
}

// The vector holds pointers, so the returned reference stays valid while further cameras are
// added. The ID follows from the channel: channel 2 gives 102, and asking twice for a channel
// gives two cameras with the same ID.
RekmoTest::CFakeCamera& CSearchWorldTest::Camera(int channel, const std::string& name)
{
    tessel::CameraStruct record;
    record.uiCameraID = static_cast<unsigned int>(100 + channel);
    record.iUserID = m_iLogin;
    record.iChannelNo = channel;
    record.strCameraName = name;
    m_cameras.push_back(std::make_unique<RekmoTest::CFakeCamera>(record));
    return *m_cameras.back();
}

long CSearchWorldTest::At(int day, int hour, int minute)
{
    // A QDateTime without a time zone is local time: At(14, 11) is 11:00 on 14 December 2026 where
    // the test runs.
    return static_cast<long>(QDateTime(QDate(2026, 12, day), QTime(hour, minute)).toSecsSinceEpoch());
}
} // namespace tessel::test
