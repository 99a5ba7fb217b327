#include "tests/playwindow/ui/PTZ/PTZWorld.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <cstdlib>

namespace tessel::test
{
void CPTZWorldTest::SetUp()
{
    CLiveViewWorldTest::SetUp();
    if (HasFatalFailure())
    {
        return;
    }
    DaxoSim::Device dome;
    dome.kind = DaxoSim::DeviceKind::PTZCamera;
    dome.name = "Gate dome";
    dome.address = kDomeAddress;
    dome.port = kPort;
    dome.userName = "operator";
    dome.password = "demo-secret";
    DaxoSim::Channel channel;
    channel.number = 1;
    channel.name = "Gate";
    dome.channels.push_back(channel);
    DaxoSim::AddDevice(dome);
    tagDAXO_DEVICEINFO_V30 info{};
    m_iDomeLogin = DAXO_Login_V30(kDomeAddress, kPort, "operator", "demo-secret", &info);
    ASSERT_GE(m_iDomeLogin, 0);
    Journal::Clear();
}

void CPTZWorldTest::TearDown()
{
    CLiveViewWorldTest::TearDown();
    m_ptzCameras.clear();
    m_states.clear();
}

CPTZCamera& CPTZWorldTest::PTZCamera(unsigned int cameraID, int channel, bool onDome, bool withState)
{
    CameraStruct record;
    record.uiCameraID = cameraID;
    record.strCameraName = onDome ? "Gate dome" : "Yard " + std::to_string(channel);
    record.iUserID = onDome ? m_iDomeLogin : LoginID();
    record.iChannelNo = channel;
    record.iChannelType = 1;
    record.uiDeviceID = onDome ? 8 : 7;
    record.strDeviceGUID = onDome ? "dome-guid" : "yard-guid";
    record.eDeviceCategory = Device::ENCODE_DEVICE;
    record.iDeviceType = 3;
    record.strSN = onDome ? "DOME0001" : "YARD0001";
    IAbstractPTZ* pState = nullptr;
    if (withState)
    {
        std::unique_ptr<CFakeChannelPTZ>& state = m_states[{onDome, channel}];
        if (!state)
        {
            state = std::make_unique<CFakeChannelPTZ>();
        }
        pState = state.get();
    }
    m_ptzCameras.push_back(std::make_unique<CPTZCamera>(record, pState));
    m_plugin.Add(m_ptzCameras.back().get());
    return *m_ptzCameras.back();
}

int CPTZWorldTest::PTZLogs()
{
    int count = 0;
    for (const int type : LogTypes())
    {
        count += type == 300 ? 1 : 0;
    }
    return count;
}

std::vector<VistrelSim::Notice> CPTZWorldTest::LastErrors()
{
    std::vector<VistrelSim::Notice> errors;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == VistrelSim::NoticeKind::LastError)
        {
            errors.push_back(notice);
        }
    }
    return errors;
}
} // namespace tessel::test
