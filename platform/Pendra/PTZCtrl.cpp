#include <Pendra/PTZCtrl.h>
#include <Pendra/PTZSim.h>
#include <Pendra/Private.h>

#include <DaxoSDK/DaxoPTZ.h>
#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

namespace
{
using Clock = std::chrono::steady_clock;
using PendraSim::kErrorNotSupported;
using PendraSim::kErrorParameter;

constexpr int kMaxPreset = 300;
constexpr int kMaxRoute = 32;
constexpr int kMaxPoint = 256;
constexpr int kMaxPattern = 4;
constexpr auto kMotorTick = std::chrono::milliseconds(40);
constexpr int kLighthouseSpeed = 2;

using Route = std::array<DAXO_CRUISEPOINT_PARAM, kMaxPoint>;

// What the device keeps per channel besides the head position (which is the device world's).
struct ChannelExtras
{
    std::map<int, std::string> presetNames;
    std::map<int, Route> routes;
    bool deicing = false;
    bool faceSnap = false;
    bool linkage = false;
    std::set<int> patterns; // recorded
    int patternRecording = 0;
    int patternRunning = 0;
};

struct ExtrasState
{
    std::map<std::pair<std::string, int>, ChannelExtras> channels;
    int deicingAnswer = 0;
    std::map<std::string, unsigned int> failures;       // call name to device library code
    std::map<unsigned int, std::set<int>> cloudPresets; // by camera ID
};
using Extras = Journal::CSimState<ExtrasState>;

// True, with the last error set, when a test made the call fail.
bool Injected(const char* call)
{
    const unsigned int code = Extras::With(
        [call](ExtrasState& state)
        {
            const auto found = state.failures.find(call);
            return found != state.failures.end() ? found->second : 0U;
        });
    if (code == 0)
    {
        return false;
    }
    PendraPrivate::Fail(code);
    return true;
}

// A continuous movement of one channel: slot 0 pan and tilt, slot 1 zoom.
struct Movement
{
    const void* owner = nullptr;
    double panRate = 0.0;  // degrees per second
    double tiltRate = 0.0; // degrees per second
    double zoomRate = 0.0; // doublings per second
};
using MovementKey = std::tuple<int, int, int>; // login, channel, slot

struct Patrol
{
    std::string deviceKey;
    int route = 1;
    int point = -1; // index of the point reached last
    Clock::time_point next;
};
using ChannelKey = std::pair<int, int>; // login, channel

// The library's thread that moves the heads: it runs while something moves and ends by itself after.
class CMotor
{
public:
    ~CMotor() { StopAll(nullptr); }

    void Move(const MovementKey& key, const Movement& movement)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_movements[key] = movement;
        Wake();
    }

    void Halt(const MovementKey& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_movements.erase(key);
    }

    void Run(const ChannelKey& key, const Patrol& patrol)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_patrols[key] = patrol;
        Wake();
    }

    void EndPatrol(const ChannelKey& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_patrols.erase(key);
    }

    void StopAll(const void* owner)
    {
        std::thread ending;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (auto it = m_movements.begin(); it != m_movements.end();)
            {
                it = (owner == nullptr || it->second.owner == owner) ? m_movements.erase(it) : std::next(it);
            }
            if (owner == nullptr)
            {
                m_patrols.clear();
            }
            if (m_movements.empty() && m_patrols.empty())
            {
                m_stop = true;
                ending = std::move(m_thread);
            }
        }
        m_changed.notify_all();
        if (ending.joinable())
        {
            ending.join();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = false;
        if (!m_movements.empty() || !m_patrols.empty())
        {
            Wake(); // added while the thread was ending
        }
    }

private:
    // Under m_mutex.
    void Wake()
    {
        if (m_running)
        {
            return;
        }
        if (m_thread.joinable())
        {
            m_thread.join(); // it has left its loop and takes the lock no more
        }
        m_running = true;
        m_thread = std::thread([this] { Loop(); });
    }

    void Loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        Clock::time_point last = Clock::now();
        while (!m_stop && (!m_movements.empty() || !m_patrols.empty()))
        {
            m_changed.wait_for(lock, kMotorTick, [this] { return m_stop; });
            const Clock::time_point now = Clock::now();
            const double seconds = std::chrono::duration<double>(now - last).count();
            last = now;
            // Applied under the lock: once Halt or StopAll has returned, the head moves no more.
            for (const auto& entry : m_movements)
            {
                Apply(std::get<0>(entry.first), std::get<1>(entry.first), entry.second, seconds);
            }
            auto& patrols = m_patrols;
            std::vector<std::pair<ChannelKey, Patrol*>> due;
            for (auto& entry : patrols)
            {
                if (now >= entry.second.next)
                {
                    due.emplace_back(entry.first, &entry.second);
                }
            }
            std::vector<std::pair<ChannelKey, Patrol>> steps;
            for (auto& entry : due)
            {
                steps.emplace_back(entry.first, *entry.second);
            }
            lock.unlock();
            for (auto& step : steps)
            {
                StepPatrol(step.first, step.second);
            }
            lock.lock();
            for (const auto& step : steps)
            {
                const auto found = m_patrols.find(step.first);
                if (found != m_patrols.end())
                {
                    found->second.point = step.second.point;
                    found->second.next = step.second.next;
                }
            }
        }
        m_running = false;
    }

    static void Apply(int loginID, int channel, const Movement& movement, double seconds)
    {
        std::optional<DaxoSim::PTZPosition> position = DaxoSim::GetPTZPosition(loginID, channel);
        if (!position)
        {
            return;
        }
        position->pan += movement.panRate * seconds;
        position->tilt += movement.tiltRate * seconds;
        position->zoom *= std::pow(2.0, movement.zoomRate * seconds);
        DaxoSim::SetPTZPosition(loginID, channel, *position);
    }

    // Goes to the next point of the route that holds a preset and stays there for its dwell time.
    static void StepPatrol(const ChannelKey& key, Patrol& patrol)
    {
        const Route route = Extras::With(
            [&](ExtrasState& state)
            {
                const auto found = state.channels[{patrol.deviceKey, key.second}].routes.find(patrol.route);
                return found != state.channels[{patrol.deviceKey, key.second}].routes.end() ? found->second : Route{};
            });
        for (int tried = 1; tried <= kMaxPoint; ++tried)
        {
            const int index = (patrol.point + tried) % kMaxPoint;
            const DAXO_CRUISEPOINT_PARAM& point = route[static_cast<std::size_t>(index)];
            const std::optional<DaxoSim::PTZPosition> preset =
                point.wPresetNo != 0 ? DaxoSim::GetPreset(key.first, key.second, point.wPresetNo) : std::nullopt;
            if (preset)
            {
                DaxoSim::SetPTZPosition(key.first, key.second, *preset);
                patrol.point = index;
                patrol.next = Clock::now() + std::chrono::seconds(std::max<int>(1, point.wDwell));
                return;
            }
        }
        patrol.next = Clock::now() + std::chrono::seconds(1);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    bool m_running = false;
    bool m_stop = false;
    std::map<MovementKey, Movement> m_movements;
    std::map<ChannelKey, Patrol> m_patrols;
};

CMotor& Motor()
{
    static CMotor motor;
    return motor;
}

bool IsDirection(unsigned int command)
{
    return (command >= 21 && command <= 29);
}

Movement DirectionOf(unsigned int command, int speed, const void* owner)
{
    const double rate = speed * PendraSim::kDegreesPerSecondPerSpeed;
    Movement movement;
    movement.owner = owner;
    switch (command)
    {
    case 21:
        movement.tiltRate = rate;
        break;
    case 22:
        movement.tiltRate = -rate;
        break;
    case 23:
        movement.panRate = -rate;
        break;
    case 24:
    case 29:
        movement.panRate = rate;
        break;
    case 25:
        movement.tiltRate = rate;
        movement.panRate = -rate;
        break;
    case 26:
        movement.tiltRate = rate;
        movement.panRate = rate;
        break;
    case 27:
        movement.tiltRate = -rate;
        movement.panRate = -rate;
        break;
    default:
        movement.tiltRate = -rate;
        movement.panRate = rate;
        break;
    }
    return movement;
}

template <typename F> auto WithExtras(const std::string& deviceKey, int channel, F&& f)
{
    return Extras::With([&](ExtrasState& state) { return f(state.channels[{deviceKey, channel}]); });
}

// Brings the point (fractions of the picture) to the centre; `scale` multiplies the zoom.
bool Recentre(int loginID, int channel, double x, double y, double scale)
{
    std::optional<DaxoSim::PTZPosition> position = DaxoSim::GetPTZPosition(loginID, channel);
    if (!position)
    {
        return PendraPrivate::Fail(PendraSim::kErrorChannel);
    }
    // The picture spans a quarter turn of pan at zoom 1, half as much at every doubling.
    const double view = 90.0 / position->zoom;
    position->pan += (x - 0.5) * view;
    position->tilt -= (y - 0.5) * view;
    position->zoom *= scale;
    return DaxoSim::SetPTZPosition(loginID, channel, *position);
}
} // namespace

namespace Pendra
{
struct CPTZCtrl::Impl
{
    std::optional<PendraSim::Camera> camera;
    bool bound = false;

    // False with the last error set when no command can reach the channel; `ptz`: the head must move.
    bool Check(PendraPrivate::ChannelView& view, bool ptz = true) const
    {
        if (!bound)
        {
            return PendraPrivate::Fail(kErrorParameter);
        }
        if (!PendraPrivate::CheckStreamable(camera, &view))
        {
            return false;
        }
        if (ptz && view.kind == DaxoSim::DeviceKind::FixedCamera)
        {
            return PendraPrivate::Fail(kErrorNotSupported);
        }
        return true;
    }

    unsigned int CameraID() const { return camera ? camera->cameraID : 0xFFFFFFFF; }
    int Login() const { return camera->loginID; }
    int Channel() const { return camera->channel; }
};

CPTZCtrl::CPTZCtrl() : m_impl(std::make_unique<Impl>()) {}

CPTZCtrl::~CPTZCtrl()
{
    PendraPrivate::StopMovements(this);
}

void CPTZCtrl::Bind(tessel::ICamera* camera)
{
    PendraPrivate::StopMovements(this);
    m_impl->bound = camera != nullptr;
    m_impl->camera = PendraPrivate::ReadCamera(camera);
}

bool CPTZCtrl::Control(unsigned int command, bool stop, int speed)
{
    Journal::Record("CPTZCtrl::Control", m_impl->CameraID(), command, stop ? 1 : 0, speed);
    if (Injected("Control"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view))
    {
        return false;
    }
    const bool menu = command == 56;
    if (!stop && !(speed >= 1 && speed <= 7) && !(menu && speed == -1))
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    const int login = m_impl->Login();
    const int channel = m_impl->Channel();
    if (IsDirection(command))
    {
        if (stop)
        {
            Motor().Halt({login, channel, 0});
            return true;
        }
        Motor().EndPatrol({login, channel});
        Motor().Move({login, channel, 0}, DirectionOf(command, speed, this));
        return true;
    }
    if (command == 11 || command == 12)
    {
        if (stop)
        {
            Motor().Halt({login, channel, 1});
            return true;
        }
        Movement zoom;
        zoom.owner = this;
        zoom.zoomRate = (command == 11 ? 1.0 : -1.0) * speed / 4.0;
        Motor().Move({login, channel, 1}, zoom);
        return true;
    }
    // Light, wiper, focus, iris and the menu change nothing the picture shows.
    const bool accepted = command == 2 || command == 3 || (command >= 13 && command <= 16) || menu;
    return accepted ? true : PendraPrivate::Fail(kErrorNotSupported);
}

bool CPTZCtrl::Control(const std::string& session, unsigned int command, bool stop, int speed)
{
    Journal::Record("CPTZCtrl::Control", m_impl->CameraID(), "session", command, stop ? 1 : 0, speed);
    if (Injected("Control"))
    {
        return false;
    }
    if (!m_impl->bound || session.empty())
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    // Only cloud cameras (no device login) take the session form; their heads are the cloud's, not simulated.
    if (!m_impl->camera || m_impl->camera->loginID != -1)
    {
        return PendraPrivate::Fail(kErrorNotSupported);
    }
    const bool accepted = command == 2 || command == 3 || (command >= 11 && command <= 16) || IsDirection(command);
    if (!accepted)
    {
        return PendraPrivate::Fail(kErrorNotSupported);
    }
    if (!stop && !(speed >= 1 && speed <= 7))
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    return true;
}

bool CPTZCtrl::Control(tagKB3DPTZCONTROL* record, bool stop)
{
    Journal::Record("CPTZCtrl::Control", m_impl->CameraID(), "3D", stop ? 1 : 0);
    if (Injected("Control"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view))
    {
        return false;
    }
    const auto inRange = [](std::int32_t speed) { return speed >= -7 && speed <= 7; };
    if (record == nullptr || record->dwSize != sizeof(tagKB3DPTZCONTROL) || !inRange(record->iPanSpeed) ||
        !inRange(record->iTiltSpeed) || !inRange(record->iZoomSpeed))
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    const int login = m_impl->Login();
    const int channel = m_impl->Channel();
    if (stop || (record->iPanSpeed == 0 && record->iTiltSpeed == 0 && record->iZoomSpeed == 0))
    {
        Motor().Halt({login, channel, 0});
        Motor().Halt({login, channel, 1});
        return true;
    }
    Motor().EndPatrol({login, channel});
    Movement head;
    head.owner = this;
    head.panRate = record->iPanSpeed * PendraSim::kDegreesPerSecondPerSpeed;
    head.tiltRate = record->iTiltSpeed * PendraSim::kDegreesPerSecondPerSpeed;
    Motor().Move({login, channel, 0}, head);
    Movement zoom;
    zoom.owner = this;
    zoom.zoomRate = record->iZoomSpeed / 4.0;
    Motor().Move({login, channel, 1}, zoom);
    return true;
}

bool CPTZCtrl::Preset(unsigned int command, unsigned int preset)
{
    Journal::Record("CPTZCtrl::Preset", m_impl->CameraID(), command, preset);
    if (Injected("Preset"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view))
    {
        return false;
    }
    if (preset < 1 || preset > kMaxPreset)
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    const int login = m_impl->Login();
    const int channel = m_impl->Channel();
    const int number = static_cast<int>(preset);
    switch (command)
    {
    case 8:
        return DaxoSim::SetPreset(login, channel, number, view.ptz) ? true
                                                                    : PendraPrivate::Fail(PendraSim::kErrorChannel);
    case 9:
        // A cleared preset loses its name with its position.
        DaxoSim::ClearPreset(login, channel, number);
        WithExtras(view.deviceKey, channel,
                   [number](ChannelExtras& extras) { return extras.presetNames.erase(number); });
        return true;
    case 39:
    {
        const std::optional<DaxoSim::PTZPosition> stored = DaxoSim::GetPreset(login, channel, number);
        if (!stored)
        {
            return PendraPrivate::Fail(kErrorParameter);
        }
        Motor().Halt({login, channel, 0});
        Motor().Halt({login, channel, 1});
        Motor().EndPatrol({login, channel});
        return DaxoSim::SetPTZPosition(login, channel, *stored);
    }
    default:
        return PendraPrivate::Fail(kErrorParameter);
    }
}

bool CPTZCtrl::PresetQuelt(unsigned int command, int& preset)
{
    Journal::Record("CPTZCtrl::PresetQuelt", m_impl->CameraID(), command, preset);
    if (Injected("PresetQuelt"))
    {
        return false;
    }
    // Cloud cameras have no device login; their presets are kept by the cloud, here by camera ID.
    if (!m_impl->bound)
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    if (!m_impl->camera || m_impl->camera->loginID != -1)
    {
        return PendraPrivate::Fail(kErrorNotSupported);
    }
    // Setting preset 0 asks the cloud for a number of its own choosing, given back in `preset`.
    const bool assign = command == 8 && preset == 0;
    if (!assign && (preset < 1 || preset > kMaxPreset))
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    const unsigned int cameraID = m_impl->CameraID();
    return Extras::With(
        [&](ExtrasState& state)
        {
            std::set<int>& presets = state.cloudPresets[cameraID];
            switch (command)
            {
            case 8:
                if (assign)
                {
                    int free = 1;
                    while (free <= kMaxPreset && presets.count(free) != 0)
                    {
                        ++free;
                    }
                    if (free > kMaxPreset)
                    {
                        return PendraPrivate::Fail(kErrorParameter);
                    }
                    preset = free;
                }
                presets.insert(preset);
                return true;
            case 9:
            case 39:
                if (presets.count(preset) == 0)
                {
                    return PendraPrivate::Fail(kErrorParameter);
                }
                if (command == 9)
                {
                    presets.erase(preset);
                }
                return true;
            default:
                return PendraPrivate::Fail(kErrorParameter);
            }
        });
}

bool CPTZCtrl::GetPresetName(tagDAXO_PRESET_NAME* names, unsigned int count)
{
    Journal::Record("CPTZCtrl::GetPresetName", m_impl->CameraID(), count);
    if (Injected("GetPresetName"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (names == nullptr || count == 0)
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    if (!m_impl->Check(view))
    {
        return false;
    }
    const std::map<int, std::string> stored =
        WithExtras(view.deviceKey, m_impl->Channel(), [](ChannelExtras& extras) { return extras.presetNames; });
    for (unsigned int index = 0; index < count; ++index)
    {
        tagDAXO_PRESET_NAME& record = names[index];
        record = tagDAXO_PRESET_NAME{};
        record.wPresetNum = static_cast<std::uint16_t>(index + 1);
        const auto found = stored.find(static_cast<int>(index + 1));
        if (found != stored.end())
        {
            std::memcpy(record.byName, found->second.data(), std::min(found->second.size(), sizeof(record.byName)));
        }
    }
    return true;
}

bool CPTZCtrl::SetPresetName(const tagDAXO_PRESET_NAME* names, unsigned int count)
{
    Journal::Record("CPTZCtrl::SetPresetName", m_impl->CameraID(), count);
    if (Injected("SetPresetName"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (names == nullptr || count == 0)
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    if (!m_impl->Check(view))
    {
        return false;
    }
    WithExtras(view.deviceKey, m_impl->Channel(),
               [&](ChannelExtras& extras)
               {
                   for (unsigned int index = 0; index < count; ++index)
                   {
                       const tagDAXO_PRESET_NAME& record = names[index];
                       if (record.wPresetNum >= 1 && record.wPresetNum <= kMaxPreset)
                       {
                           const char* end = std::find(record.byName, record.byName + sizeof(record.byName), '\0');
                           extras.presetNames[record.wPresetNum] = std::string(record.byName, end);
                       }
                   }
                   return true;
               });
    return true;
}

bool CPTZCtrl::Cruise(unsigned int command, unsigned char route, unsigned char point, unsigned short value)
{
    Journal::Record("CPTZCtrl::Cruise", m_impl->CameraID(), command, static_cast<int>(route), static_cast<int>(point),
                    value);
    if (Injected("Cruise"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view))
    {
        return false;
    }
    const bool pointCommand = (command >= 30 && command <= 33) || command == 41 || command == 42;
    if (route < 1 || route > kMaxRoute || (pointCommand && point < 1))
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    const int login = m_impl->Login();
    const int channel = m_impl->Channel();
    if (command == 37)
    {
        const bool anyPoint = WithExtras(view.deviceKey, channel,
                                         [route](ChannelExtras& extras)
                                         {
                                             for (const DAXO_CRUISEPOINT_PARAM& stored : extras.routes[route])
                                             {
                                                 if (stored.wPresetNo != 0)
                                                 {
                                                     return true;
                                                 }
                                             }
                                             return false;
                                         });
        if (!anyPoint)
        {
            return PendraPrivate::Fail(kErrorParameter);
        }
        Motor().Halt({login, channel, 0});
        Motor().Run({login, channel}, Patrol{view.deviceKey, route, -1, Clock::now()});
        return true;
    }
    if (command == 38)
    {
        Motor().EndPatrol({login, channel});
        return true;
    }
    if (!pointCommand)
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    return WithExtras(view.deviceKey, channel,
                      [&](ChannelExtras& extras)
                      {
                          DAXO_CRUISEPOINT_PARAM& stored = extras.routes[route][static_cast<std::size_t>(point - 1)];
                          switch (command)
                          {
                          case 30:
                              if (value < 1 || value > kMaxPreset)
                              {
                                  return PendraPrivate::Fail(kErrorParameter);
                              }
                              stored.wPresetNo = value;
                              break;
                          case 31:
                              stored.wDwell = value;
                              break;
                          case 32:
                              stored.bySpeed = static_cast<std::uint8_t>(value);
                              break;
                          case 33:
                              stored = DAXO_CRUISEPOINT_PARAM{};
                              break;
                          default:
                              break; // 41 and 42 bracket the writing of a point
                          }
                          return true;
                      });
}

bool CPTZCtrl::GetCruise(DAXO_CRUISEPOINT_V50& record, unsigned int route, int)
{
    Journal::Record("CPTZCtrl::GetCruise", m_impl->CameraID(), route);
    if (Injected("GetCruise"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view))
    {
        return false;
    }
    if (route < 1 || route > kMaxRoute)
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    const Route stored = WithExtras(view.deviceKey, m_impl->Channel(),
                                    [route](ChannelExtras& extras) { return extras.routes[static_cast<int>(route)]; });
    record = DAXO_CRUISEPOINT_V50{};
    std::copy(stored.begin(), stored.end(), record.struCruisePoint);
    return true;
}

bool CPTZCtrl::Track(unsigned int command)
{
    Journal::Record("CPTZCtrl::Track", m_impl->CameraID(), command);
    if (Injected("Track"))
    {
        return false;
    }
    return PatternCommand(command, 1);
}

bool CPTZCtrl::TrackEx(unsigned int command, unsigned int pattern)
{
    Journal::Record("CPTZCtrl::TrackEx", m_impl->CameraID(), command, pattern);
    if (Injected("TrackEx"))
    {
        return false;
    }
    return PatternCommand(command, pattern);
}

// The simulated heads keep which patterns were recorded and which one records or runs; they do not replay
// the movements.
bool CPTZCtrl::PatternCommand(unsigned int command, unsigned int pattern)
{
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view))
    {
        return false;
    }
    if (pattern < 1 || pattern > static_cast<unsigned int>(kMaxPattern))
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    const int number = static_cast<int>(pattern);
    return WithExtras(view.deviceKey, m_impl->Channel(),
                      [&](ChannelExtras& extras)
                      {
                          switch (command)
                          {
                          case 34:
                              extras.patternRecording = number;
                              extras.patternRunning = 0;
                              return true;
                          case 35:
                              if (extras.patternRecording != 0)
                              {
                                  extras.patterns.insert(extras.patternRecording);
                                  extras.patternRecording = 0;
                              }
                              return true;
                          case 36:
                              if (extras.patterns.count(number) == 0 || extras.patternRecording != 0)
                              {
                                  return PendraPrivate::Fail(kErrorParameter);
                              }
                              extras.patternRunning = number;
                              return true;
                          case 44:
                              extras.patternRunning = 0;
                              return true;
                          case 45:
                              extras.patterns.erase(number);
                              if (extras.patternRunning == number)
                              {
                                  extras.patternRunning = 0;
                              }
                              return true;
                          case 46:
                              extras.patterns.clear();
                              extras.patternRunning = 0;
                              return true;
                          default:
                              return PendraPrivate::Fail(kErrorParameter);
                          }
                      });
}

bool CPTZCtrl::SelZoomIn(const DAXO_POINT_FRAME& frame)
{
    Journal::Record("CPTZCtrl::SelZoomIn", m_impl->CameraID(), frame.xTop, frame.yTop, frame.xBottom, frame.yBottom);
    if (Injected("SelZoomIn"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view))
    {
        return false;
    }
    const auto inScale = [](std::int32_t value) { return value >= 0 && value <= 255; };
    if (!inScale(frame.xTop) || !inScale(frame.yTop) || !inScale(frame.xBottom) || !inScale(frame.yBottom) ||
        frame.xTop == frame.xBottom || frame.yTop == frame.yBottom)
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    const double width = std::abs(frame.xBottom - frame.xTop) / 255.0;
    const double height = std::abs(frame.yBottom - frame.yTop) / 255.0;
    const double size = std::max(width, height);
    const double scale = frame.xBottom > frame.xTop ? 1.0 / size : size;
    Motor().Halt({m_impl->Login(), m_impl->Channel(), 0});
    return Recentre(m_impl->Login(), m_impl->Channel(), (frame.xTop + frame.xBottom) / 510.0,
                    (frame.yTop + frame.yBottom) / 510.0, scale);
}

bool CPTZCtrl::ManualTrack(float x, float y, float width, float height, int mode)
{
    Journal::Record("CPTZCtrl::ManualTrack", m_impl->CameraID(), x, y, width, height, mode);
    if (Injected("ManualTrack"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view))
    {
        return false;
    }
    if (!(x >= 0.0f && y >= 0.0f && width >= 0.0f && height >= 0.0f && x + width <= 1.0f && y + height <= 1.0f))
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    return Recentre(m_impl->Login(), m_impl->Channel(), x + width / 2.0, y + height / 2.0, 1.0);
}

bool CPTZCtrl::OneTouchCurise(bool on)
{
    Journal::Record("CPTZCtrl::OneTouchCurise", m_impl->CameraID(), on ? 1 : 0);
    if (Injected("OneTouchCurise"))
    {
        return false;
    }
    return on ? Cruise(37, 1, 0, 0) : Cruise(38, 1, 0, 0);
}

bool CPTZCtrl::OneTouchLightHouse(bool on)
{
    Journal::Record("CPTZCtrl::OneTouchLightHouse", m_impl->CameraID(), on ? 1 : 0);
    if (Injected("OneTouchLightHouse"))
    {
        return false;
    }
    // The lighthouse scan is a slow pan round.
    return Control(29, !on, kLighthouseSpeed);
}

bool CPTZCtrl::FocusOnePush()
{
    Journal::Record("CPTZCtrl::FocusOnePush", m_impl->CameraID());
    if (Injected("FocusOnePush"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    return m_impl->Check(view);
}

bool CPTZCtrl::ResetLens()
{
    Journal::Record("CPTZCtrl::ResetLens", m_impl->CameraID());
    if (Injected("ResetLens"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view))
    {
        return false;
    }
    Motor().Halt({m_impl->Login(), m_impl->Channel(), 1});
    DaxoSim::PTZPosition position = view.ptz;
    position.zoom = 1.0;
    return DaxoSim::SetPTZPosition(m_impl->Login(), m_impl->Channel(), position);
}

int CPTZCtrl::GetManualDeicingStatus()
{
    if (Injected("GetManualDeicingStatus"))
    {
        return -1;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view, false))
    {
        return -1;
    }
    return WithExtras(view.deviceKey, m_impl->Channel(), [](ChannelExtras& extras) { return extras.deicing; }) ? 1 : 0;
}

int CPTZCtrl::SetManualDeicingStatus(bool on)
{
    Journal::Record("CPTZCtrl::SetManualDeicingStatus", m_impl->CameraID(), on ? 1 : 0);
    const int forced = Extras::Get(&ExtrasState::deicingAnswer);
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view, false))
    {
        return PendraSim::kDeicingFailed;
    }
    if (forced != 0)
    {
        PendraPrivate::Fail(kErrorNotSupported);
        return forced;
    }
    if (view.kind != DaxoSim::DeviceKind::PTZCamera && view.kind != DaxoSim::DeviceKind::FisheyeCamera)
    {
        PendraPrivate::Fail(kErrorNotSupported);
        return PendraSim::kDeicingPowerMode;
    }
    WithExtras(view.deviceKey, m_impl->Channel(),
               [on](ChannelExtras& extras)
               {
                   extras.deicing = on;
                   return true;
               });
    return PendraSim::kDeicingDone;
}

bool CPTZCtrl::GetManualFaceSnap(bool& on)
{
    if (Injected("GetManualFaceSnap"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view, false))
    {
        return false;
    }
    on = WithExtras(view.deviceKey, m_impl->Channel(), [](ChannelExtras& extras) { return extras.faceSnap; });
    return true;
}

bool CPTZCtrl::SetManualFaceSnap(bool on)
{
    Journal::Record("CPTZCtrl::SetManualFaceSnap", m_impl->CameraID(), on ? 1 : 0);
    if (Injected("SetManualFaceSnap"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view, false))
    {
        return false;
    }
    return WithExtras(view.deviceKey, m_impl->Channel(),
                      [on](ChannelExtras& extras)
                      {
                          extras.faceSnap = on;
                          return true;
                      });
}

int CPTZCtrl::GetLinkageStatus()
{
    if (Injected("GetLinkageStatus"))
    {
        return -1;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view, false))
    {
        return -1;
    }
    return WithExtras(view.deviceKey, m_impl->Channel(), [](ChannelExtras& extras) { return extras.linkage; }) ? 1 : 0;
}

bool CPTZCtrl::SetLinkageStatus(bool on)
{
    Journal::Record("CPTZCtrl::SetLinkageStatus", m_impl->CameraID(), on ? 1 : 0);
    if (Injected("SetLinkageStatus"))
    {
        return false;
    }
    PendraPrivate::ChannelView view;
    if (!m_impl->Check(view))
    {
        return false;
    }
    return WithExtras(view.deviceKey, m_impl->Channel(),
                      [on](ChannelExtras& extras)
                      {
                          extras.linkage = on;
                          return true;
                      });
}
} // namespace Pendra

namespace PendraSim
{
void SetDeicingAnswer(int code)
{
    Extras::Set(&ExtrasState::deicingAnswer, code);
}

void SetPTZFailure(const std::string& call, unsigned int code)
{
    Extras::With(
        [&](ExtrasState& state)
        {
            if (code == 0)
            {
                state.failures.erase(call);
            }
            else
            {
                state.failures[call] = code;
            }
            return true;
        });
}

void SetManualFaceSnapState(unsigned int loginID, int channel, bool on)
{
    const PendraPrivate::ChannelView view = PendraPrivate::ReadChannel(static_cast<int>(loginID), channel);
    WithExtras(view.deviceKey, channel,
               [on](ChannelExtras& extras)
               {
                   extras.faceSnap = on;
                   return true;
               });
}

std::set<int> RecordedPatterns(int loginID, int channel)
{
    const PendraPrivate::ChannelView view = PendraPrivate::ReadChannel(loginID, channel);
    return WithExtras(view.deviceKey, channel, [](ChannelExtras& extras) { return extras.patterns; });
}

int RunningPattern(int loginID, int channel)
{
    const PendraPrivate::ChannelView view = PendraPrivate::ReadChannel(loginID, channel);
    return WithExtras(view.deviceKey, channel, [](ChannelExtras& extras) { return extras.patternRunning; });
}

void SetRoutePoint(int loginID, int channel, int route, int point, unsigned short presetNo, unsigned short dwell,
                   unsigned char speed, bool marked)
{
    if (route < 1 || route > kMaxRoute || point < 1 || point > kMaxPoint)
    {
        return;
    }
    const PendraPrivate::ChannelView view = PendraPrivate::ReadChannel(loginID, channel);
    WithExtras(view.deviceKey, channel,
               [&](ChannelExtras& extras)
               {
                   DAXO_CRUISEPOINT_PARAM& stored = extras.routes[route][static_cast<std::size_t>(point - 1)];
                   stored = DAXO_CRUISEPOINT_PARAM{};
                   stored.wPresetNo = presetNo;
                   stored.wDwell = dwell;
                   stored.bySpeed = speed;
                   stored.bySupport256PresetNo = marked ? 1 : 0;
                   return true;
               });
}
} // namespace PendraSim

namespace PendraPrivate
{
bool InjectedPTZFailure(const char* call)
{
    return Injected(call);
}

void StopMovements(const void* owner)
{
    Motor().StopAll(owner);
}

void ResetPTZ()
{
    Motor().StopAll(nullptr);
    Extras::Reset();
    ResetFishEye();
}
} // namespace PendraPrivate
