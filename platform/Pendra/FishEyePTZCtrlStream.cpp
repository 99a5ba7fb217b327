#include <Pendra/FishEyePTZCtrlStream.h>
#include <Pendra/Private.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <algorithm>
#include <array>
#include <map>

namespace
{
using PendraSim::kErrorParameter;

constexpr int kRoutes = 32;
constexpr int kPoints = 32;
constexpr int kPresets = 256;

struct FishEyeChannel
{
    std::vector<Pendra::FishEyePresetInfo> presets; // by number
    std::array<std::vector<Pendra::FishEyeCruisePtInfo>, kRoutes> routes;
};

struct FishEyeState
{
    std::map<std::pair<std::string, int>, FishEyeChannel> channels;
};
using Sim = Journal::CSimState<FishEyeState>;
} // namespace

namespace Pendra
{
struct CFishEyePTZCtrlStream::Impl
{
    bool bound = false;
    std::optional<PendraSim::Camera> camera;

    unsigned int CameraID() const { return camera ? camera->cameraID : 0xFFFFFFFF; }

    // What f returns on the channel's tables, or false with the last error when the camera cannot take it.
    template <typename F> bool With(F&& f)
    {
        if (!bound)
        {
            return PendraPrivate::Fail(kErrorParameter);
        }
        PendraPrivate::ChannelView view;
        if (!PendraPrivate::CheckStreamable(camera, &view))
        {
            return false;
        }
        if (view.kind != DaxoSim::DeviceKind::FisheyeCamera)
        {
            return PendraPrivate::Fail(PendraSim::kErrorNotSupported);
        }
        return Sim::With([&](FishEyeState& state) { return f(state.channels[{view.deviceKey, camera->channel}]); });
    }
};

namespace
{
bool ValidPoint(int route, int point)
{
    return route >= 0 && route < kRoutes && point >= 0 && point < kPoints;
}

// The stored point, or null (with the last error) when the route has no such point.
FishEyeCruisePtInfo* PointOf(FishEyeChannel& channel, int route, int point)
{
    if (!ValidPoint(route, point) || static_cast<std::size_t>(point) >= channel.routes[route].size())
    {
        PendraPrivate::Fail(kErrorParameter);
        return nullptr;
    }
    return &channel.routes[route][static_cast<std::size_t>(point)];
}
} // namespace

CFishEyePTZCtrlStream::CFishEyePTZCtrlStream() : m_impl(std::make_unique<Impl>()) {}

CFishEyePTZCtrlStream::~CFishEyePTZCtrlStream() = default;

bool CFishEyePTZCtrlStream::SetStream(tessel::ICamera* camera)
{
    m_impl->bound = camera != nullptr;
    m_impl->camera = PendraPrivate::ReadCamera(camera);
    return true;
}

bool CFishEyePTZCtrlStream::GetAllPresets(std::vector<FishEyePresetInfo>& presets)
{
    if (PendraPrivate::InjectedPTZFailure("GetAllPresets"))
    {
        return false;
    }
    return m_impl->With(
        [&](FishEyeChannel& channel)
        {
            presets = channel.presets;
            return true;
        });
}

bool CFishEyePTZCtrlStream::AddPreset(const FishEyePresetInfo& preset)
{
    Journal::Record("CFishEyePTZCtrlStream::AddPreset", m_impl->CameraID(), preset.iPresetNo);
    if (PendraPrivate::InjectedPTZFailure("AddPreset"))
    {
        return false;
    }
    if (preset.iPresetNo < 0 || preset.iPresetNo >= kPresets)
    {
        return PendraPrivate::Fail(kErrorParameter);
    }
    return m_impl->With(
        [&](FishEyeChannel& channel)
        {
            auto& presets = channel.presets;
            const auto at =
                std::lower_bound(presets.begin(), presets.end(), preset.iPresetNo,
                                 [](const FishEyePresetInfo& stored, int number) { return stored.iPresetNo < number; });
            if (at != presets.end() && at->iPresetNo == preset.iPresetNo)
            {
                *at = preset;
            }
            else
            {
                presets.insert(at, preset);
            }
            return true;
        });
}

bool CFishEyePTZCtrlStream::RemovePreset(const FishEyePresetInfo& preset)
{
    Journal::Record("CFishEyePTZCtrlStream::RemovePreset", m_impl->CameraID(), preset.iPresetNo);
    if (PendraPrivate::InjectedPTZFailure("RemovePreset"))
    {
        return false;
    }
    return m_impl->With(
        [&](FishEyeChannel& channel)
        {
            auto& presets = channel.presets;
            const auto found =
                std::find_if(presets.begin(), presets.end(),
                             [&](const FishEyePresetInfo& stored) { return stored.iPresetNo == preset.iPresetNo; });
            if (found == presets.end())
            {
                return PendraPrivate::Fail(kErrorParameter);
            }
            presets.erase(found);
            return true;
        });
}

bool CFishEyePTZCtrlStream::GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths)
{
    if (PendraPrivate::InjectedPTZFailure("GetAllCruisePaths"))
    {
        return false;
    }
    return m_impl->With(
        [&](FishEyeChannel& channel)
        {
            paths.clear();
            for (int route = 0; route < kRoutes; ++route)
            {
                paths.push_back(FishEyeCruisePathInfo{route, channel.routes[route]});
            }
            return true;
        });
}

bool CFishEyePTZCtrlStream::AddPresetToCruise(int route, int point, const FishEyePresetInfo& preset)
{
    Journal::Record("CFishEyePTZCtrlStream::AddPresetToCruise", m_impl->CameraID(), route, point, preset.iPresetNo);
    if (PendraPrivate::InjectedPTZFailure("AddPresetToCruise"))
    {
        return false;
    }
    return m_impl->With(
        [&](FishEyeChannel& channel)
        {
            if (!ValidPoint(route, point) || static_cast<std::size_t>(point) > channel.routes[route].size())
            {
                return PendraPrivate::Fail(kErrorParameter);
            }
            auto& points = channel.routes[route];
            if (static_cast<std::size_t>(point) == points.size())
            {
                points.push_back(FishEyeCruisePtInfo{preset, 0, 0});
            }
            else
            {
                points[static_cast<std::size_t>(point)].stPreset = preset;
            }
            return true;
        });
}

bool CFishEyePTZCtrlStream::SetCruisePtDwell(int route, int point, unsigned char dwell)
{
    Journal::Record("CFishEyePTZCtrlStream::SetCruisePtDwell", m_impl->CameraID(), route, point,
                    static_cast<int>(dwell));
    if (PendraPrivate::InjectedPTZFailure("SetCruisePtDwell"))
    {
        return false;
    }
    return m_impl->With(
        [&](FishEyeChannel& channel)
        {
            FishEyeCruisePtInfo* stored = PointOf(channel, route, point);
            return stored != nullptr && (stored->byDwell = dwell, true);
        });
}

bool CFishEyePTZCtrlStream::SetCruisePtSpeed(int route, int point, unsigned char speed)
{
    Journal::Record("CFishEyePTZCtrlStream::SetCruisePtSpeed", m_impl->CameraID(), route, point,
                    static_cast<int>(speed));
    if (PendraPrivate::InjectedPTZFailure("SetCruisePtSpeed"))
    {
        return false;
    }
    return m_impl->With(
        [&](FishEyeChannel& channel)
        {
            FishEyeCruisePtInfo* stored = PointOf(channel, route, point);
            return stored != nullptr && (stored->bySpeed = speed, true);
        });
}

bool CFishEyePTZCtrlStream::RemovePresetFromCurisePt(int route, int point)
{
    Journal::Record("CFishEyePTZCtrlStream::RemovePresetFromCurisePt", m_impl->CameraID(), route, point);
    if (PendraPrivate::InjectedPTZFailure("RemovePresetFromCurisePt"))
    {
        return false;
    }
    return m_impl->With(
        [&](FishEyeChannel& channel)
        {
            if (PointOf(channel, route, point) == nullptr)
            {
                return false;
            }
            auto& points = channel.routes[route];
            points.erase(points.begin() + point);
            return true;
        });
}
} // namespace Pendra

namespace PendraPrivate
{
void ResetFishEye()
{
    Sim::Reset();
}
} // namespace PendraPrivate
