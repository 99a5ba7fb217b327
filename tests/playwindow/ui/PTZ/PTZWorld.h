#pragma once
// The PTZ command layer over the simulated world: the recorder of the live-view world and a PTZ dome logged
// in, cameras whose channels share one PTZ state object per channel, as a device plug-in gives them.

#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"

#include "logical/AbstractPTZ.h"
#include "plugins/SimDevicePlugin/SimChannelPTZ.h"

#include <Vistrel/Sim.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
// The flags and names a device plug-in keeps for one channel: the demo site's own.
using CFakeChannelPTZ = SimDevice::CSimChannelPTZ;

class CPTZCamera : public CLiveViewCamera
{
public:
    CPTZCamera(const CameraStruct& record, IAbstractPTZ* pState) : CLiveViewCamera(record), m_pState(pState) {}
    IAbstractPTZ* GetAbstractPTZ() override { return m_pState; }

private:
    IAbstractPTZ* m_pState;
};

class CPTZWorldTest : public CLiveViewWorldTest
{
protected:
    static constexpr const char* kDomeAddress = "192.0.2.31";
    static constexpr unsigned int kDomeCameraID = 40;

    void SetUp() override;
    void TearDown() override;

    // A camera of the recorder's channel (IDs as the live-view world's) or of the dome, with the channel's
    // shared PTZ state (none when withState is false).
    CPTZCamera& PTZCamera(unsigned int cameraID, int channel, bool onDome, bool withState = true);

    // The shared state of the dome's channel 1 (made with its first camera).
    IAbstractPTZ& DomeState() { return *m_states.at(std::make_pair(true, 1)); }
    // The operation logs of PTZ control written since the journal was cleared.
    static int PTZLogs();
    // The notices shown since the last reset.
    static std::vector<VistrelSim::Notice> LastErrors();

    int m_iDomeLogin = -1;
    std::map<std::pair<bool, int>, std::unique_ptr<CFakeChannelPTZ>> m_states;
    std::vector<std::unique_ptr<CPTZCamera>> m_ptzCameras;
};
} // namespace tessel::test
