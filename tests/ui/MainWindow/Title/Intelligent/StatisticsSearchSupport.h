#pragma once
// What the statistics search tests share: the signals of one controller as text, the error boxes shown, journal
// counts, and the simulated devices with a storage server that records the camera.

#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"

#include "tests/support/Wait.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test
{
// The signals of one controller, in order, as "<name>:<camera ID>", and the error and counting flag of a failure.
// Declared before the controller it watches: the controller, whose destructor ends its worker, then goes first. A
// recorder that went first was disconnected while the worker could still be posting it the search's last event.
class CSearchRecorder
{
public:
    CSearchRecorder() = default;
    explicit CSearchRecorder(Tessel::CAbstractSearchIntelligentController& controller) { Watch(controller); }

    void Watch(Tessel::CAbstractSearchIntelligentController& controller)
    {
        using Controller = Tessel::CAbstractSearchIntelligentController;
        QObject::connect(&controller, &Controller::SignalSearchStart, &m_context,
                         [this](unsigned int id) { Add("Start", id); });
        QObject::connect(&controller, &Controller::SignalSearchSucc, &m_context,
                         [this](unsigned int id) { Add("Succ", id); });
        QObject::connect(&controller, &Controller::SignalSearchFailed, &m_context,
                         [this](unsigned int id) { Add("Failed", id); });
        QObject::connect(&controller, &Controller::SignalSearchInterrupt, &m_context,
                         [this](unsigned int id) { Add("Interrupt", id); });
        QObject::connect(&controller, &Controller::SignalSearchComplete, &m_context,
                         [this](unsigned int id) { Add("Complete", id); });
        QObject::connect(&controller, &Controller::SignalSearchDataEvent, &m_context,
                         [this](const Tessel::CSearchIntelligentEvent& event)
                         {
                             if (event.GetStateType() == 3)
                             {
                                 error = {event.GetErrorModule(), event.GetErrorCode()};
                                 counting = event.IsCounting();
                                 failureEvent = true;
                             }
                         });
    }

    std::vector<std::string> signals_;
    std::pair<unsigned int, unsigned int> error{0, 0};
    bool counting = false;
    // The failure's own event reached this recorder: the controller gets its copy first and may tell "Complete"
    // before this copy is even posted.
    bool failureEvent = false;

private:
    void Add(const char* name, unsigned int id) { signals_.push_back(std::string(name) + ":" + std::to_string(id)); }

    QObject m_context;
};

// Waits for the search's "Complete"; after a failure also for the failure's event, which carries the error pair
// (a start the controller refused has none: that wait gives up after a few seconds).
inline bool FinishedSearch(const Tessel::CAbstractSearchIntelligentController& controller, CSearchRecorder& recorder)
{
    const bool complete = WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return !controller.IsSearching() && !recorder.signals_.empty() &&
                   recorder.signals_.back().rfind("Complete", 0) == 0;
        });
    const bool failed = std::find_if(recorder.signals_.begin(), recorder.signals_.end(), [](const std::string& s)
                                     { return s.rfind("Failed", 0) == 0; }) != recorder.signals_.end();
    if (complete && failed)
    {
        (void)WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                return recorder.failureEvent;
            },
            std::chrono::seconds(3));
    }
    return complete;
}

inline std::vector<VistrelSim::Notice> ErrorBoxes()
{
    std::vector<VistrelSim::Notice> boxes;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        if (notice.kind == VistrelSim::NoticeKind::LastError)
        {
            boxes.push_back(notice);
        }
    }
    return boxes;
}

inline int CountCalls(const std::string& name, const std::string& argsPrefix = std::string())
{
    int count = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        count += entry.name == name && entry.args.rfind(argsPrefix, 0) == 0 ? 1 : 0;
    }
    return count;
}

// A simulated fixed camera of the channels 1 to channels, logged in with the password; its login ID.
inline int LoginCameraDevice(const char* address, unsigned short port, int channels,
                             const char* password = "demo-secret")
{
    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::FixedCamera;
    device.address = address;
    device.port = port;
    device.userName = "operator";
    device.password = password;
    for (int number = 1; number <= channels; ++number)
    {
        DaxoSim::Channel channel;
        channel.number = number;
        device.channels.push_back(channel);
    }
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    return DAXO_Login_V30(address, port, "operator", password, &info);
}

// A simulated device of one channel, logged in; its login ID.
inline int AddStatisticsDevice(DaxoSim::DeviceKind kind, const char* address, unsigned short port, int channel)
{
    DaxoSim::Device device;
    device.kind = kind;
    device.name = address;
    device.address = address;
    device.port = port;
    device.userName = "operator";
    device.password = "demo-secret";
    DaxoSim::Channel first;
    first.number = channel;
    device.channels.push_back(first);
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    return DAXO_Login_V30(address, port, "operator", "demo-secret", &info);
}

// The storage server records the camera on its first digital channel 33, with the statistics switch given.
inline bool RecordCameraOnServer(const char* server, const char* camera, unsigned short port, unsigned char addInfo)
{
    std::vector<unsigned char> channels(sizeof(tagDAXO_IPPARACFG_V40), 0);
    channels[4] = 1;   // one group
    channels[16] = 33; // first digital channel
    unsigned char* stream = channels.data() + 19028;
    stream[0] = 1; // a stream of a device by address
    std::memcpy(stream + 228, camera, std::strlen(camera));
    stream[372] = port & 0xFF;
    stream[373] = port >> 8;
    stream[374] = 1;
    std::vector<unsigned char> switches(sizeof(tagDAXO_STORAGE_SERVER_SWITCH_CFG), 0);
    switches[68] = addInfo;
    return DaxoSim::SetChannelConfig(server, port, 1062, 0, channels) &&
           DaxoSim::SetChannelConfig(server, port, 1290, 33, switches);
}
} // namespace tessel::test
