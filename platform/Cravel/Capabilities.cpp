#include <Cravel/AlarmAbility.h>
#include <Cravel/AlarmForHelpIntercomStatus.h>
#include <Cravel/AlarmHostAbility.h>
#include <Cravel/BasicCapability.h>
#include <Cravel/CaptureSearchDescription.h>
#include <Cravel/ChannelInfoAbility.h>
#include <Cravel/ChannelInputAbility.h>
#include <Cravel/ConfigCapXML.h>
#include <Cravel/DynChannelAbility.h>
#include <Cravel/EventAbility.h>
#include <Cravel/EventTriggerCap.h>
#include <Cravel/FCRecognitionSearchDescriptionXML.h>
#include <Cravel/FaceContrastSearchResultCfg.h>
#include <Cravel/FaceDataLibraryCfg.h>
#include <Cravel/FaceDataSearchCond.h>
#include <Cravel/FaceSearchCapabilities.h>
#include <Cravel/FishEyeAbility.h>
#include <Cravel/HumanRecognitionSearchDescriptionXML.h>
#include <Cravel/HumanRecognitionTargetsListXML.h>
#include <Cravel/JpegCaptureAbility.h>
#include <Cravel/JsonCapApp.h>
#include <Cravel/JsonConfigApp.h>
#include <Cravel/PersonnalInfoExtendListConfig.h>
#include <Cravel/NetAppAbility.h>
#include <Cravel/PTZAbility.h>
#include <Cravel/RecordAbility.h>
#include <Cravel/RegionBaggageCap.h>
#include <Cravel/RegionEntranceCap.h>
#include <Cravel/RegionExitingCap.h>
#include <Cravel/RegionGroupCap.h>
#include <Cravel/RegionLoiteringCap.h>
#include <Cravel/RegionParkingCap.h>
#include <Cravel/RegionRapidCap.h>
#include <Cravel/RegionUnBaggageCap.h>
#include <Cravel/ScheduleCap.h>
#include <Cravel/Sim.h>
#include "CheckInLibraries.h"
#include <Cravel/SmartCap.h>
#include <Cravel/ThermalFireSacanStart.h>
#include <Cravel/VcaAbility.h>
#include <Cravel/VehicleRecognitionSearchDescriptionXML.h>
#include <Cravel/VideoPicAbility.h>

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>

namespace Cravel::details
{
extern const char* const kCapabilityTable;
void ResetFaceCheckIn();
void ResetPersonQueue();
} // namespace Cravel::details

namespace
{
using DeviceKey = std::pair<std::string, unsigned short>;
using TrackKey = std::tuple<std::string, std::string, int>;

struct State
{
    std::map<DeviceKey, QJsonObject> entries;
    std::map<DeviceKey, std::string> streamKeys;
    std::map<DeviceKey, CravelSim::FaceLibraries> faceLibraries;
    std::map<TrackKey, Cravel::Track> tracks;
    // The PTZ panel's records and the 3D PTZ answers, by the same key (channel -1 for device-wide answers).
    std::map<TrackKey, Cravel::Preset> presets;
    std::map<TrackKey, Cravel::Patrol> patrols;
    std::map<TrackKey, Cravel::Pattern> patterns;
    std::map<TrackKey, Cravel::OptElement<std::string>> wiperStatus;
    std::map<TrackKey, bool> device3DPTZ;
    std::map<TrackKey, bool> channel3DPTZ;
    // Face comparison: faces per picture (-1: by the picture's shape), refusals and the similarity of
    // different model data.
    int faceCount = -1;
    unsigned int recognitionRefusal = 0;
    unsigned int packageRefusal = 0;
    bool emptyPackage = false;
    unsigned int comparisonRefusal = 0;
    float similarity = CravelSim::kDefaultSimilarity;
};
using Sim = Journal::CSimState<State>;

const QJsonObject& Table()
{
    static const QJsonObject table = QJsonDocument::fromJson(QByteArray(Cravel::details::kCapabilityTable)).object();
    return table;
}

bool Fail(unsigned int code, unsigned int& status)
{
    status = 0;
    DaxoSim::SetLastError(code);
    return false;
}

// The login's device and its capability entry.
struct Found
{
    DaxoSim::Device device;
    QJsonObject entry;
};

bool FindDevice(int loginID, Found& found)
{
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(loginID);
    if (!device)
    {
        DaxoSim::SetLastError(DaxoSim::kErrorNotLoggedIn);
        return false;
    }
    found.device = *device;
    const DeviceKey key(device->address, device->port);
    const bool own = Sim::With(
        [&](State& state)
        {
            const auto entry = state.entries.find(key);
            if (entry == state.entries.end())
            {
                return false;
            }
            found.entry = entry->second;
            return true;
        });
    if (!own)
    {
        found.entry = Table().value(QString::fromLatin1(DaxoSim::KindName(device->kind))).toObject();
    }
    return true;
}

std::optional<CravelSim::FaceLibraries> FaceLibrariesOf(const Found& found)
{
    const DeviceKey key(found.device.address, found.device.port);
    return Sim::With(
        [&](State& state) -> std::optional<CravelSim::FaceLibraries>
        {
            const auto libraries = state.faceLibraries.find(key);
            if (libraries == state.faceLibraries.end())
            {
                return std::nullopt;
            }
            return libraries->second;
        });
}

// As FindDevice, and the channel must be one of the device's.
bool FindChannel(int loginID, long long channel, Found& found, unsigned int& status)
{
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    const auto& channels = found.device.channels;
    if (std::none_of(channels.begin(), channels.end(),
                     [&](const DaxoSim::Channel& item) { return item.number == channel; }))
    {
        return Fail(DaxoSim::kErrorParameter, status);
    }
    status = 1;
    return true;
}

Cravel::ValueRange Range(const QJsonValue& value)
{
    Cravel::ValueRange range;
    const QJsonArray bounds = value.toArray();
    if (bounds.size() == 2)
    {
        range.bSupport = true;
        range.iMin = bounds[0].toInt();
        range.iMax = bounds[1].toInt();
    }
    return range;
}

// The targets (faces or human bodies) "found" in a picture, as fractions of it: two side by side in a picture
// wider than tall, one in the middle of any other.
std::vector<QRectF> FoundTargets(const QImage& image)
{
    if (image.width() > image.height())
    {
        return {QRectF(0.1, 0.2, 0.3, 0.6), QRectF(0.6, 0.2, 0.3, 0.6)};
    }
    return {QRectF(0.25, 0.25, 0.5, 0.5)};
}

// Whether the device's entry offers face comparison.
bool FaceComparison(const Found& found)
{
    return !found.entry.value(QStringLiteral("faceComparison")).toString().isEmpty();
}

// The faces a test asked for: count of them side by side, each half as tall as the picture.
std::vector<QRectF> FacesInARow(int count)
{
    std::vector<QRectF> faces;
    for (int index = 0; index < count; ++index)
    {
        faces.emplace_back((index + 0.25) / count, 0.25, 0.5 / count, 0.5);
    }
    return faces;
}

// A target's model: the picture's hash, the first target's alone and the others' with their index.
std::string TargetModel(const QByteArray& picture, std::size_t index)
{
    QByteArray bytes = picture;
    if (index > 0)
    {
        bytes.append(QByteArray::number(static_cast<qulonglong>(index)));
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toBase64().toStdString();
}

// The targets found in a picture the login's device is shown: false (status 0, the error code as the last
// error) for an unknown login or bytes that are no picture.
bool FindTargets(int loginID, const char* picture, unsigned int length, unsigned int& status, QByteArray& bytes,
                 std::vector<QRectF>& targets)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    bytes = picture == nullptr ? QByteArray() : QByteArray(picture, static_cast<int>(length));
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
    {
        return Fail(DaxoSim::kErrorParameter, status);
    }
    status = 1;
    targets = FoundTargets(image);
    return true;
}

std::vector<std::string> Words(const QJsonValue& value)
{
    std::vector<std::string> words;
    for (const QJsonValue& word : value.toArray())
    {
        words.push_back(word.toString().toStdString());
    }
    return words;
}

Cravel::NumberRange Numbers(const QJsonValue& value)
{
    const Cravel::ValueRange range = Range(value);
    return Cravel::NumberRange{range.bSupport, range.iMin, range.iMax};
}

template <typename T> Cravel::OptElement<T> Given(const QJsonValue& value)
{
    Cravel::OptElement<T> element;
    if (!value.isUndefined() && !value.isNull())
    {
        element.bExist = true;
        element.tValue = static_cast<T>(value.toInt());
    }
    return element;
}

Cravel::OptElement<std::string> Options(const QJsonValue& value)
{
    Cravel::OptElement<std::string> element;
    if (value.isArray())
    {
        element.bExist = true;
        element.vecOptions = Words(value);
    }
    return element;
}

// A cache read: false when nothing is saved under the key.
template <typename T> bool Cached(std::map<TrackKey, T> State::*table, const TrackKey& key, T& value)
{
    return Sim::With(
        [&](State& state)
        {
            const auto found = (state.*table).find(key);
            if (found == (state.*table).end())
            {
                return false;
            }
            value = found->second;
            return true;
        });
}

template <typename T> void Cache(std::map<TrackKey, T> State::*table, const TrackKey& key, const T& value)
{
    Sim::With([&](State& state) { (state.*table)[key] = value; });
}

Cravel::EventCap Event(const QJsonObject& entry, const char* name)
{
    Cravel::EventCap cap;
    const QJsonValue found = entry.value(QStringLiteral("events")).toObject().value(QLatin1String(name));
    if (!found.isObject())
    {
        return cap;
    }
    const QJsonObject event = found.toObject();
    cap.bSupport = true;
    cap.stSensitivity = Range(event.value(QStringLiteral("sensitivity")));
    cap.iSegmentsPerDay = event.value(QStringLiteral("segments")).toInt();
    cap.bRecordLinkage = event.value(QStringLiteral("linkage")).toBool();
    cap.bDualVCA = event.value(QStringLiteral("dualVCA")).toBool();
    cap.bPerRegion = event.value(QStringLiteral("perRegion")).toBool();
    cap.iRegionCount = event.value(QStringLiteral("regions")).toInt();
    cap.iAreaReadCount = event.value(QStringLiteral("areaReads")).toInt();
    cap.stDuration = Range(event.value(QStringLiteral("duration")));
    cap.stRate = Range(event.value(QStringLiteral("rate")));
    cap.strDrawMode = event.value(QStringLiteral("drawMode")).toString().toStdString();
    cap.stThreshold = Range(event.value(QStringLiteral("threshold")));
    cap.bSteepRise = event.value(QStringLiteral("steepRise")).toBool();
    cap.bSteepDrop = event.value(QStringLiteral("steepDrop")).toBool();
    cap.stDropSensitivity = Range(event.value(QStringLiteral("dropSensitivity")));
    return cap;
}

Cravel::MotionSwitchCap MotionSwitch(const QJsonValue& value)
{
    Cravel::MotionSwitchCap cap;
    if (!value.isObject())
    {
        return cap;
    }
    const QJsonObject mode = value.toObject();
    cap.bSupport = true;
    cap.bDayNightExist = mode.contains(QStringLiteral("dayNight"));
    cap.vecDayNight = Words(mode.value(QStringLiteral("dayNight")));
    cap.stDayProportion = Range(mode.value(QStringLiteral("dayProportion")));
    cap.stDaySensitivity = Range(mode.value(QStringLiteral("daySensitivity")));
    cap.stNightProportion = Range(mode.value(QStringLiteral("nightProportion")));
    cap.stNightSensitivity = Range(mode.value(QStringLiteral("nightSensitivity")));
    return cap;
}

// "events"/"motion": "regionTypes", "highlight", "levels" and the "expert" object ("areas", "switchModes",
// "off" {"proportion", "sensitivity"}, "autoSwitch" and "scheduleSwitch" {"dayNight", "dayProportion", ...}).
Cravel::MotionCap MotionItems(const QJsonObject& entry)
{
    Cravel::MotionCap cap;
    const QJsonObject motion =
        entry.value(QStringLiteral("events")).toObject().value(QStringLiteral("motion")).toObject();
    cap.bRegionTypeExist = motion.contains(QStringLiteral("regionTypes"));
    cap.vecRegionTypes = Words(motion.value(QStringLiteral("regionTypes")));
    cap.bHighlightDisplay = motion.value(QStringLiteral("highlight")).toBool();
    cap.stLevel = Range(motion.value(QStringLiteral("levels")));
    const QJsonObject expert = motion.value(QStringLiteral("expert")).toObject();
    cap.bAreaListExist = expert.contains(QStringLiteral("areas"));
    cap.iMaxAreas = expert.value(QStringLiteral("areas")).toInt();
    cap.bSwitchModesExist = expert.contains(QStringLiteral("switchModes"));
    cap.vecSwitchModes = Words(expert.value(QStringLiteral("switchModes")));
    const QJsonObject off = expert.value(QStringLiteral("off")).toObject();
    cap.stOffProportion = Range(off.value(QStringLiteral("proportion")));
    cap.stOffSensitivity = Range(off.value(QStringLiteral("sensitivity")));
    cap.stAutoSwitch = MotionSwitch(expert.value(QStringLiteral("autoSwitch")));
    cap.stScheduleSwitch = MotionSwitch(expert.value(QStringLiteral("scheduleSwitch")));
    return cap;
}

QJsonObject Rule(const QJsonObject& entry, const char* word)
{
    return entry.value(QStringLiteral("rules")).toObject().value(QLatin1String(word)).toObject();
}

bool HasRule(const QJsonObject& entry, const char* word)
{
    return entry.value(QStringLiteral("rules")).toObject().contains(QLatin1String(word));
}

template <class Cap> bool QueryRule(Cap& cap, const char* word, int loginID, unsigned int channel)
{
    Found found;
    unsigned int status = 0;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    cap = Cap();
    if (HasRule(found.entry, word))
    {
        const QJsonObject rule = Rule(found.entry, word);
        cap.bSupport = true;
        cap.stValue = Range(rule.value(QStringLiteral("value")));
        cap.stTimeThreshold = Range(rule.value(QStringLiteral("timeThreshold")));
        cap.iRegionCount = std::min(8, rule.value(QStringLiteral("regions")).toInt());
        cap.bPTZ = rule.value(QStringLiteral("ptz")).toBool();
    }
    return true;
}

const char* RuleWord(int code)
{
    switch (code)
    {
    case Cravel::kRuleRegionEntrance:
        return "regionEntrance";
    case Cravel::kRuleRegionExiting:
        return "regionExiting";
    case Cravel::kRulePeopleGathering:
        return "peopleGathering";
    case Cravel::kRuleObjectRemoval:
        return "objectRemoval";
    case Cravel::kRuleLoitering:
        return "loitering";
    case Cravel::kRuleFastMoving:
        return "fastMoving";
    case Cravel::kRuleParking:
        return "parking";
    case Cravel::kRuleUnattendedBaggage:
        return "unattendedBaggage";
    default:
        return nullptr;
    }
}

std::string Sha256Hex(const std::string& text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256).toHex().toStdString();
}
} // namespace

namespace Cravel
{
SmartCap::SmartCap(const std::string&) {}
EventAbility::EventAbility(const std::string&) {}
VideoPicAbility::VideoPicAbility(const std::string&) {}
BasicCapability::BasicCapability(const std::string&) {}
AlarmAbility::AlarmAbility(const std::string&) {}
ScheduleCap::ScheduleCap(const std::string&) {}
EventTriggerCap::EventTriggerCap(const std::string&) {}
PTZAbility::PTZAbility(const std::string&) {}
AlarmHostAbility::AlarmHostAbility(const std::string&) {}
AlarmForHelpIntercomStatus::AlarmForHelpIntercomStatus(const std::string&) {}
ChannelInfoAbility::ChannelInfoAbility(const std::string&) {}
IntelliCap::IntelliCap(const std::string&) {}
NetworkCap::NetworkCap(const std::string&) {}
CheckInfoCfg::CheckInfoCfg(const std::string&) {}
ResponseStatus::ResponseStatus(const std::string&) {}
FCRecognitionTargetsListXML::FCRecognitionTargetsListXML(const std::string&) {}
VehicleChannel::VehicleChannel(const std::string&) {}
VehicleRecognitionSearchDescriptionXML::VehicleRecognitionSearchDescriptionXML(const std::string&) {}
ImagesCmpDescription::ImagesCmpDescription(const std::string&) {}
ImagesCmpResult::ImagesCmpResult(const std::string&) {}
ImagesComparisionCapbility::ImagesComparisionCapbility(const std::string&) {}
RegionEntranceCap::RegionEntranceCap(const std::string&) {}
RegionExitingCap::RegionExitingCap(const std::string&) {}
RegionGroupCap::RegionGroupCap(const std::string&) {}
RegionBaggageCap::RegionBaggageCap(const std::string&) {}
RegionLoiteringCap::RegionLoiteringCap(const std::string&) {}
RegionParkingCap::RegionParkingCap(const std::string&) {}
RegionRapidCap::RegionRapidCap(const std::string&) {}
RegionUnBaggageCap::RegionUnBaggageCap(const std::string&) {}

bool SmartCap::GetSmartCapAbility(SmartCap& cap, unsigned int& number, int loginID, unsigned int channel)
{
    Found found;
    if (!FindChannel(loginID, channel, found, number))
    {
        return false;
    }
    cap = SmartCap();
    const QJsonObject& entry = found.entry;
    cap.bRegionEntrance = HasRule(entry, "regionEntrance");
    cap.bRegionExiting = HasRule(entry, "regionExiting");
    cap.bLoitering = HasRule(entry, "loitering");
    cap.bPeopleGathering = HasRule(entry, "peopleGathering");
    cap.bFastMoving = HasRule(entry, "fastMoving");
    cap.bParking = HasRule(entry, "parking");
    cap.bUnattendedBaggage = HasRule(entry, "unattendedBaggage");
    cap.bObjectRemoval = HasRule(entry, "objectRemoval");
    // "smart" overrides the overall flag, for a device that lists rules but reports the analysis switched off.
    const QJsonValue overall = entry.value(QStringLiteral("smart"));
    cap.bSupport = overall.isBool() ? overall.toBool() : !entry.value(QStringLiteral("rules")).toObject().isEmpty();
    return true;
}

bool EventAbility::GetEventAbility(EventAbility& ability, unsigned int& status, int loginID, unsigned int channel)
{
    Found found;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    ability = EventAbility();
    const QJsonObject& entry = found.entry;
    // A device without the event capability document answers "not supported", leaving the ability empty; a
    // number is the code the read fails with.
    const QJsonValue refusal = entry.value(QStringLiteral("eventAbility"));
    if (refusal.isBool() && !refusal.toBool())
    {
        return Fail(CravelSim::kErrorNotSupport, status);
    }
    if (refusal.isDouble())
    {
        return Fail(static_cast<unsigned int>(refusal.toInt()), status);
    }
    ability.bValid = true;
    ability.stMotion = Event(entry, "motion");
    ability.stTamper = Event(entry, "tamper");
    ability.stVideoLoss = Event(entry, "videoLoss");
    ability.stLineCrossing = Event(entry, "lineCrossing");
    ability.stIntrusion = Event(entry, "intrusion");
    ability.stRegionEntrance = Event(entry, "regionEntrance");
    ability.stRegionExiting = Event(entry, "regionExiting");
    ability.stAudioException = Event(entry, "audioException");
    ability.stDefocus = Event(entry, "defocus");
    ability.stSceneChange = Event(entry, "sceneChange");
    ability.stFaceDetection = Event(entry, "faceDetection");
    ability.stPIR = Event(entry, "pir");
    ability.stVCAException = Event(entry, "vcaException");
    const QJsonObject exceptions = entry.value(QStringLiteral("deviceException")).toObject();
    ability.bDeviceException = !exceptions.isEmpty();
    ability.iDeviceSegmentsPerDay = exceptions.value(QStringLiteral("segments")).toInt();
    ability.bExceptionTypes = exceptions.contains(QStringLiteral("types"));
    for (const QJsonValue& type : exceptions.value(QStringLiteral("types")).toArray())
    {
        ability.vecExceptionTypes.push_back(static_cast<ExceptionType::Type>(type.toInt()));
    }
    ability.stTrack.bSupport = entry.value(QStringLiteral("track")).toBool();
    return true;
}

bool EventAbility::GetTrackAbility(Track& track, const std::string& serial, const std::string& softwareVersion,
                                   int channel)
{
    return Sim::With(
        [&](State& state)
        {
            const auto found = state.tracks.find(TrackKey(serial, softwareVersion, channel));
            if (found == state.tracks.end())
            {
                return false;
            }
            track = found->second;
            return true;
        });
}

void EventAbility::SaveTrackAbility(const Track& track, const std::string& serial, const std::string& softwareVersion,
                                    int channel)
{
    Sim::With([&](State& state) { state.tracks[TrackKey(serial, softwareVersion, channel)] = track; });
}

bool VideoPicAbility::GetVideoPicAbility(VideoPicAbility& ability, unsigned int& status, int loginID, int channel,
                                         const std::string&)
{
    Found found;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    ability = VideoPicAbility();
    const auto fill = [&](VideoPicEventCap& cap, const char* name)
    {
        const EventCap event = Event(found.entry, name);
        cap.bSupport = event.bSupport;
        cap.iSegmentsPerDay = event.iSegmentsPerDay;
    };
    fill(ability.stMotion, "motion");
    fill(ability.stTamper, "tamper");
    fill(ability.stVideoLoss, "videoLoss");
    if (ability.stMotion.bSupport)
    {
        ability.stMotionSensitivity = Event(found.entry, "motion").stSensitivity;
        ability.iMotionGridRows = 18;
        ability.iMotionGridColumns = 22;
        ability.bMotionExpertMode = found.device.kind != DaxoSim::DeviceKind::Recorder;
        ability.stMotionItems = MotionItems(found.entry);
        ability.stMotionItems.iSegmentsPerDay = ability.stMotion.iSegmentsPerDay;
    }
    return true;
}

bool BasicCapability::GetBasicCapability(BasicCapability& capability, unsigned int& status, int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    status = 1;
    capability = BasicCapability();
    capability.bHeatMap = found.entry.value(QStringLiteral("heatMap")).toBool();
    capability.bPeopleCounting = found.entry.value(QStringLiteral("peopleCounting")).toBool();
    capability.bVehicleInfo = found.entry.value(QStringLiteral("vehicleInfo")).toBool();
    const QJsonObject outputs = found.entry.value(QStringLiteral("outputs")).toObject();
    const auto& ports = found.device.alarmOutputs;
    if (!ports.empty())
    {
        const auto [low, high] = std::minmax_element(
            ports.begin(), ports.end(), [](const auto& left, const auto& right) { return left.number < right.number; });
        capability.stAlarmOutRange = NumberRange{true, low->number, high->number};
        if (outputs.value(QStringLiteral("relay")).toBool())
        {
            capability.bRelayOutputs = true;
            capability.stRelayRange = capability.stAlarmOutRange;
        }
    }
    // An alarm device names its output ranges itself: "ranges" [[first, last], [first, last]].
    const QJsonArray ranges = outputs.value(QStringLiteral("ranges")).toArray();
    if (!ranges.isEmpty())
    {
        capability.stAlarmOutRange = Numbers(ranges.at(0));
        capability.stAlarmOutRange2 = ranges.size() > 1 ? Numbers(ranges.at(1)) : Cravel::NumberRange();
    }
    // An alarm host names its relay ranges: "relayRanges" [[first, last], [first, last]].
    const QJsonArray relays = outputs.value(QStringLiteral("relayRanges")).toArray();
    if (!relays.isEmpty())
    {
        capability.bRelayOutputs = true;
        capability.stRelayRange = Numbers(relays.at(0));
        capability.stRelayRange2 = relays.size() > 1 ? Numbers(relays.at(1)) : Cravel::NumberRange();
    }
    capability.iRebootIndicator = outputs.value(QStringLiteral("reboot")).toInt();
    // "siren": true is one siren; [first, last] a range of them.
    const QJsonValue siren = outputs.value(QStringLiteral("siren"));
    if (siren.isArray())
    {
        capability.stSirenOutputs = Numbers(siren);
    }
    else if (siren.toBool())
    {
        capability.stSirenOutputs = NumberRange{true, 1, 1};
    }
    capability.bDynamicAnalysis = found.entry.value(QStringLiteral("dynamicAnalysis")).toBool();
    capability.bSupport3DPTZ = found.entry.value(QStringLiteral("3dPTZ")).toBool();
    const QJsonValue redundant =
        found.entry.value(QStringLiteral("record")).toObject().value(QStringLiteral("redundant"));
    capability.bRecordExist = redundant.isBool();
    capability.bSupportRedundantRecord = redundant.toBool();
    return true;
}

bool AlarmAbility::GetAlarmAbility(AlarmAbility& ability, unsigned int& status, int loginID, unsigned int channel)
{
    Found found;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    ability = AlarmAbility();
    const QJsonValue alarm = found.entry.value(QStringLiteral("alarm"));
    ability.bPIR = Event(found.entry, "pir").bSupport;
    if (alarm.isObject())
    {
        ability.bValid = true;
        ability.iSegmentsPerDay = alarm.toObject().value(QStringLiteral("segments")).toInt();
        ability.bSchedule = ability.iSegmentsPerDay > 0;
    }
    return true;
}

bool ScheduleCap::GetScheduleCapAbility(ScheduleCap& cap, int ruleCode, unsigned int, int loginID, unsigned int channel)
{
    Found found;
    unsigned int status = 0;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    cap = ScheduleCap();
    const char* word = RuleWord(ruleCode);
    cap.bValid = word != nullptr && (HasRule(found.entry, word) || Event(found.entry, word).bSupport);
    const QJsonValue count = found.entry.value(QStringLiteral("schedule")).toObject().value(QStringLiteral("count"));
    if (cap.bValid && count.isDouble())
    {
        cap.bSegmentCount = true;
        cap.iSegmentCount = count.toInt();
    }
    return true;
}

bool EventTriggerCap::GetEventTriggerCapAbility(EventTriggerCap& cap, unsigned int, int loginID, unsigned int channel)
{
    Found found;
    unsigned int status = 0;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    cap = EventTriggerCap();
    cap.bValid = true;
    return true;
}

bool PTZAbility::GetPTZAbility(PTZAbility& ability, unsigned int& number, int loginID, int channel)
{
    Found found;
    if (!FindChannel(loginID, channel, found, number))
    {
        return false;
    }
    ability = PTZAbility();
    // A device whose PTZ document cannot be read: false answers "not supported", a number is the code.
    const QJsonValue refusal = found.entry.value(QStringLiteral("ptzAbility"));
    if (refusal.isBool() && !refusal.toBool())
    {
        return Fail(CravelSim::kErrorNotSupport, number);
    }
    if (refusal.isDouble())
    {
        return Fail(static_cast<unsigned int>(refusal.toInt()), number);
    }
    const QJsonValue ptz = found.entry.value(QStringLiteral("ptz"));
    if (ptz.isObject())
    {
        const QJsonObject head = ptz.toObject();
        ability.bValid = true;
        ability.stPTZLock.bSupport = head.value(QStringLiteral("lock")).toBool();
        if (ability.stPTZLock.bSupport)
        {
            ability.stPTZLock.vecRuleWords = Words(head.value(QStringLiteral("ruleWords")));
        }
        const QJsonValue presets = head.value(QStringLiteral("presets"));
        if (presets.isObject())
        {
            const QJsonObject preset = presets.toObject();
            ability.stPreset.bSupport = true;
            ability.stPreset.stMaxNum = Given<unsigned int>(preset.value(QStringLiteral("count")));
            ability.stPreset.bSupportName = preset.value(QStringLiteral("names")).toBool();
            ability.stPreset.uiNameCheckType =
                static_cast<unsigned int>(preset.value(QStringLiteral("nameCheck")).toInt());
            const QJsonValue excluded = preset.value(QStringLiteral("excluded"));
            if (excluded.isArray())
            {
                ability.stPreset.stExcluded.bExist = true;
                for (const QJsonValue& item : excluded.toArray())
                {
                    ability.stPreset.stExcluded.vecOptions.push_back(item.toInt());
                }
            }
        }
        const QJsonObject patrol = head.value(QStringLiteral("patrol")).toObject();
        ability.stPatrol.stRouteRange = Numbers(patrol.value(QStringLiteral("routes")));
        ability.stPatrol.stMaxPoints = Given<int>(patrol.value(QStringLiteral("points")));
        ability.stPatrol.stDwellRange = Range(patrol.value(QStringLiteral("dwell")));
        ability.stPatrol.stDwellDefault = Given<int>(patrol.value(QStringLiteral("dwellDefault")));
        ability.stPatrol.stSpeedRange = Range(patrol.value(QStringLiteral("speed")));
        ability.stPatrol.stSpeedDefault = Given<int>(patrol.value(QStringLiteral("speedDefault")));
        const QJsonObject pattern = head.value(QStringLiteral("pattern")).toObject();
        ability.stPattern.stOperations = Options(pattern.value(QStringLiteral("operations")));
        ability.stPattern.stNumberRange = Numbers(pattern.value(QStringLiteral("numbers")));
        ability.stRemoveWiperStatus = Options(head.value(QStringLiteral("wiperStatus")));
    }
    return true;
}

bool PTZAbility::GetPresetAbility(Preset& preset, const std::string& serial, const std::string& softwareVersion,
                                  int channel)
{
    return Cached(&State::presets, TrackKey(serial, softwareVersion, channel), preset);
}

void PTZAbility::SavePresetAbility(const Preset& preset, const std::string& serial, const std::string& softwareVersion,
                                   int channel)
{
    Cache(&State::presets, TrackKey(serial, softwareVersion, channel), preset);
}

bool PTZAbility::GetPatrolAbility(Patrol& patrol, const std::string& serial, const std::string& softwareVersion,
                                  int channel)
{
    return Cached(&State::patrols, TrackKey(serial, softwareVersion, channel), patrol);
}

void PTZAbility::SavePatrolAbility(const Patrol& patrol, const std::string& serial, const std::string& softwareVersion,
                                   int channel)
{
    Cache(&State::patrols, TrackKey(serial, softwareVersion, channel), patrol);
}

bool PTZAbility::GetPatternAbility(Pattern& pattern, const std::string& serial, const std::string& softwareVersion,
                                   int channel)
{
    return Cached(&State::patterns, TrackKey(serial, softwareVersion, channel), pattern);
}

void PTZAbility::SavePatternAbility(const Pattern& pattern, const std::string& serial,
                                    const std::string& softwareVersion, int channel)
{
    Cache(&State::patterns, TrackKey(serial, softwareVersion, channel), pattern);
}

bool PTZAbility::GetRemoveWiperStatusAbility(OptElement<std::string>& status, const std::string& serial,
                                             const std::string& softwareVersion, int channel)
{
    return Cached(&State::wiperStatus, TrackKey(serial, softwareVersion, channel), status);
}

void PTZAbility::SaveRemoveWiperStatusAbility(const OptElement<std::string>& status, const std::string& serial,
                                              const std::string& softwareVersion, int channel)
{
    Cache(&State::wiperStatus, TrackKey(serial, softwareVersion, channel), status);
}

bool BasicCapability::GetIsSupper3DPTZAbility(bool& support, const std::string& serial,
                                              const std::string& softwareVersion)
{
    return Cached(&State::device3DPTZ, TrackKey(serial, softwareVersion, -1), support);
}

void BasicCapability::SaveIsSupper3DPTZAbility(bool support, const std::string& serial,
                                               const std::string& softwareVersion)
{
    Cache(&State::device3DPTZ, TrackKey(serial, softwareVersion, -1), support);
}

DynChannelAbility::DynChannelAbility(const std::string&) {}

bool DynChannelAbility::GetDynChannelAbility(DynChannelAbility& ability, unsigned int& status, int loginID, int channel)
{
    Found found;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    ability = DynChannelAbility();
    // A channel's own answer, else its device's.
    const QJsonValue own = found.entry.value(QStringLiteral("channel3DPTZ"));
    ability.bSupport3DPTZ = own.isBool() ? own.toBool() : found.entry.value(QStringLiteral("3dPTZ")).toBool();
    return true;
}

bool DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(bool& support, const std::string& serial,
                                                           const std::string& softwareVersion, int channel)
{
    return Cached(&State::channel3DPTZ, TrackKey(serial, softwareVersion, channel), support);
}

void DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(bool support, const std::string& serial,
                                                            const std::string& softwareVersion, int channel)
{
    Cache(&State::channel3DPTZ, TrackKey(serial, softwareVersion, channel), support);
}

bool RegionEntranceCap::GetRegionEntranceAbility(RegionEntranceCap& cap, unsigned int, int loginID,
                                                 unsigned int channel)
{
    return QueryRule(cap, "regionEntrance", loginID, channel);
}

bool RegionExitingCap::GetRegionExitingAbility(RegionExitingCap& cap, unsigned int, int loginID, unsigned int channel)
{
    return QueryRule(cap, "regionExiting", loginID, channel);
}

bool RegionGroupCap::GetRegionGroupAbility(RegionGroupCap& cap, unsigned int, int loginID, unsigned int channel)
{
    return QueryRule(cap, "peopleGathering", loginID, channel);
}

bool RegionBaggageCap::GetRegionBaggageAbility(RegionBaggageCap& cap, unsigned int, int loginID, unsigned int channel)
{
    return QueryRule(cap, "objectRemoval", loginID, channel);
}

bool RegionLoiteringCap::GetRegionLoiteringAbility(RegionLoiteringCap& cap, unsigned int, int loginID,
                                                   unsigned int channel)
{
    return QueryRule(cap, "loitering", loginID, channel);
}

bool RegionParkingCap::GetRegionParkingAbility(RegionParkingCap& cap, unsigned int, int loginID, unsigned int channel)
{
    return QueryRule(cap, "parking", loginID, channel);
}

bool RegionRapidCap::GetRegionRapidAbility(RegionRapidCap& cap, unsigned int, int loginID, unsigned int channel)
{
    return QueryRule(cap, "fastMoving", loginID, channel);
}

bool RegionUnBaggageCap::GetRegionUnBaggageAbility(RegionUnBaggageCap& cap, unsigned int, int loginID,
                                                   unsigned int channel)
{
    return QueryRule(cap, "unattendedBaggage", loginID, channel);
}

bool AlarmHostAbility::GetAlarmHostAbility(AlarmHostAbility& ability, unsigned int& status, int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    status = 1;
    ability = AlarmHostAbility();
    const QJsonValue host = found.entry.value(QStringLiteral("alarmHost"));
    if (host.isObject())
    {
        const QJsonObject object = host.toObject();
        ability.bValid = true;
        ability.stZoneType.vecZoneTypes = Words(object.value(QStringLiteral("zoneTypes")));
        ability.stZoneType.bSupport = !ability.stZoneType.vecZoneTypes.empty();
        for (const QJsonValue& zone : object.value(QStringLiteral("helpCallZones")).toArray())
        {
            ability.vecHelpCallZones.push_back(zone.toInt());
        }
        for (const QJsonValue& zone : object.value(QStringLiteral("consultZones")).toArray())
        {
            ability.vecConsultZones.push_back(zone.toInt());
        }
    }
    return true;
}

bool AlarmForHelpIntercomStatus::GetAlarmForHelpIntercomStatus(AlarmForHelpIntercomStatus& status, unsigned int,
                                                               int loginID, unsigned int)
{
    Found found;
    unsigned int unused = 0;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, unused);
    }
    const QJsonValue states = found.entry.value(QStringLiteral("intercomStatus"));
    if (states.isArray())
    {
        status = AlarmForHelpIntercomStatus();
        for (const QJsonValue& state : states.toArray())
        {
            status.vecStatus.push_back(state.toInt());
        }
        return true;
    }
    if (found.device.intercomStatus.empty())
    {
        return Fail(CravelSim::kErrorNotSupport, unused);
    }
    status = AlarmForHelpIntercomStatus();
    status.vecStatus = found.device.intercomStatus;
    return true;
}

bool ThermalFireSacanStart::FireSacanStart(unsigned int& result, int loginHandle, int channelNo)
{
    Journal::Record("FireSacanStart", loginHandle, channelNo);
    Found found;
    if (!FindChannel(loginHandle, channelNo, found, result))
    {
        return false;
    }
    // The entry's "fireScanStart": false refuses as unsupported, a number refuses with that code.
    const QJsonValue answer = found.entry.value(QStringLiteral("fireScanStart"));
    if (answer.isBool() && !answer.toBool())
    {
        return Fail(CravelSim::kErrorNotSupport, result);
    }
    if (answer.isDouble())
    {
        return Fail(static_cast<unsigned int>(answer.toInt()), result);
    }
    result = 1;
    return true;
}

bool ChannelInfoAbility::GetChannelInfoAbility(ChannelInfoAbility& ability, unsigned int& status, int loginID,
                                               int channel, const std::string& /*request*/)
{
    Found found;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    ability = ChannelInfoAbility();
    ability.bKestrova = found.entry.value(QStringLiteral("kestrova")).toBool();
    return true;
}

bool ConfigCapXML::GetIntelliCap(IntelliCap& cap, unsigned int& status, int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    status = 1;
    cap = IntelliCap();
    const QJsonObject intelli = found.entry.value(QStringLiteral("intelli")).toObject();
    cap.bMultiChannelVehicleSearch = intelli.value(QStringLiteral("multiChannelVehicleSearch")).toBool();
    cap.vecEventTypes = Words(intelli.value(QStringLiteral("eventTypes")));
    cap.bEventType = !cap.vecEventTypes.empty();
    const QJsonValue attributes = intelli.value(QStringLiteral("humanAttributes"));
    cap.bHumanAttributes = attributes.isArray();
    cap.vecHumanAttributes = Words(attributes);
    const QJsonValue humanEvents = intelli.value(QStringLiteral("humanEventTypes"));
    cap.bHumanEventTypes = humanEvents.isArray();
    cap.vecHumanEventTypes = Words(humanEvents);
    cap.supportHumanMultiChannel = intelli.value(QStringLiteral("humanMultiChannel")).toBool();
    const QJsonValue eventList = intelli.value(QStringLiteral("humanEventTypeList"));
    cap.bHumanEventTypeList = eventList.isArray();
    cap.vecHumanEventTypeList = Words(eventList);
    return true;
}

bool ConfigCapXML::GetFCRecognitionTargetsList(FCRecognitionTargetsListXML& list, const char* picture,
                                               unsigned int length, unsigned int& status, int loginID, int)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    if (!FaceComparison(found))
    {
        return Fail(CravelSim::kErrorNotSupport, status);
    }
    const auto [faceCount, refusal] =
        Sim::With([](State& state) { return std::make_pair(state.faceCount, state.recognitionRefusal); });
    if (refusal != 0)
    {
        return Fail(refusal, status);
    }
    QByteArray bytes;
    std::vector<QRectF> faces;
    if (!FindTargets(loginID, picture, length, status, bytes, faces))
    {
        return false;
    }
    if (faceCount >= 0)
    {
        faces = FacesInARow(faceCount);
    }
    list.vecTargets.clear();
    for (std::size_t index = 0; index < faces.size(); ++index)
    {
        FCRecognitionTarget face;
        face.fLeft = static_cast<float>(faces[index].left());
        face.fTop = static_cast<float>(faces[index].top());
        face.fWidth = static_cast<float>(faces[index].width());
        face.fHeight = static_cast<float>(faces[index].height());
        face.strModelData = TargetModel(bytes, index);
        list.vecTargets.push_back(face);
    }
    return true;
}

namespace
{
bool AnswerPackage(int loginID, int position, int count, const std::vector<std::string>& channels,
                   tagDAXO_XML_CONFIG_OUTPUT& output, unsigned int& status, const char* call)
{
    Journal::Record(call, loginID, position, count);
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    const auto [refusal, empty] =
        Sim::With([](State& state) { return std::make_pair(state.packageRefusal, state.emptyPackage); });
    if (refusal != 0)
    {
        return Fail(refusal, status);
    }
    status = 1;
    if (empty)
    {
        return true;
    }
    const std::string text = CravelSim::PackageText(position, count, found.device.name, channels,
                                                       found.device.address, found.device.port);
    auto* bytes = new char[text.size()];
    std::memcpy(bytes, text.data(), text.size());
    output.lpOutBuffer = bytes;
    output.dwReturnedXMLSize = static_cast<unsigned int>(text.size());
    return true;
}
} // namespace

bool FaceContrastSearchResultCfg::GetPicByUrl(std::string url, int httpHandle, unsigned int& status,
                                              StruPicBuff& buffer)
{
    Journal::Record("FaceContrastSearchResultCfg::GetPicByUrl", url, httpHandle);
    buffer = StruPicBuff();
    NET_HTTPCLIENT_EXCHANGE exchange;
    std::memset(&exchange, 0, sizeof(exchange));
    exchange.pUrl = url.c_str();
    exchange.dwUrlLen = static_cast<unsigned int>(url.size());
    if (!NET_HTTPCLIENT_ShortLinkExchange(httpHandle, &exchange))
    {
        status = 0;
        return false;
    }
    status = 1;
    if (exchange.dwAnswerLen > 0 && exchange.pAnswer != nullptr)
    {
        buffer.pBuffer.reset(new unsigned char[exchange.dwAnswerLen], std::default_delete<unsigned char[]>());
        std::memcpy(buffer.pBuffer.get(), exchange.pAnswer, exchange.dwAnswerLen);
        buffer.dwBufferLen = exchange.dwAnswerLen;
    }
    return true;
}

bool ConfigCapXML::GetFCDataPackage(FCRecognitionSearchDescriptionXML description, tagDAXO_XML_CONFIG_OUTPUT& output,
                                    unsigned int& status, int loginID)
{
    return AnswerPackage(loginID, description.iSearchResultPosition, description.iMaxResults, {}, output, status,
                         "ConfigCapXML::GetFCDataPackage");
}

bool JsonConfigApp::GetFCDataPackageByJson(CaptureSearchDescription description, tagDAXO_XML_CONFIG_OUTPUT& output,
                                           unsigned int& status, int loginID)
{
    return AnswerPackage(loginID, description.iSearchResultPosition, description.iMaxResults, description.vecChannels,
                         output, status, "JsonConfigApp::GetFCDataPackageByJson");
}

bool ConfigCapXML::GetCheckInfoCfg(NetworkCap& cap, unsigned int& status, int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    status = 1;
    const DeviceKey key(found.device.address, found.device.port);
    cap = NetworkCap();
    cap.bCheckInfo = Sim::With([&](State& state) { return !state.streamKeys[key].empty(); });
    return true;
}

bool ConfigCapXML::SetCheckInfoCfg(const CheckInfoCfg& config, ResponseStatus& response, unsigned int& status,
                                   int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    const DeviceKey key(found.device.address, found.device.port);
    const std::string streamKey = Sim::With([&](State& state) { return state.streamKeys[key]; });
    if (streamKey.empty())
    {
        return Fail(CravelSim::kErrorNotSupport, status);
    }
    // The token is sent whole; its first 32 characters were digested with the key.
    const bool matches =
        !config.strDigest.empty() && (config.strDigest == Sha256Hex(config.strToken + streamKey) ||
                                      config.strDigest == Sha256Hex(config.strToken.substr(0, 32) + streamKey));
    response = ResponseStatus();
    if (!matches)
    {
        response.iStatusCode = 4;
        response.strStatusString = "Invalid Operation";
        return Fail(CravelSim::kErrorStreamKey, status);
    }
    status = 1;
    response.iStatusCode = 1;
    response.strStatusString = "OK";
    return true;
}

bool JsonConfigApp::GetImagesComparision(ImagesCmpDescription request, ImagesCmpResult& result, unsigned int& status,
                                         int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    if (!FaceComparison(found))
    {
        return Fail(CravelSim::kErrorNotSupport, status);
    }
    const auto [refusal, similarity] =
        Sim::With([](State& state) { return std::make_pair(state.comparisonRefusal, state.similarity); });
    if (refusal != 0)
    {
        return Fail(refusal, status);
    }
    const std::string& first = request.strFirstModelData;
    const std::string& second = request.strSecondModelData;
    if (request.strType != "modelData" || first.empty() || second.empty())
    {
        return Fail(DaxoSim::kErrorParameter, status);
    }
    Journal::Record("GetImagesComparision", loginID, request.strType, first, second);
    status = 1;
    result = ImagesCmpResult();
    result.fSimilarity = first == second ? 1.0f : similarity;
    return true;
}

bool JsonCapApp::GetImagesComparisionCapability(ImagesComparisionCapbility& capability, unsigned int& status,
                                                int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    status = 1;
    capability = ImagesComparisionCapbility();
    capability.strModes = found.entry.value(QStringLiteral("faceComparison")).toString().toStdString();
    capability.bSupport = !capability.strModes.empty();
    return true;
}

bool FaceDataLibraryCfg::GetFaceDataLibraryCfg(FaceDataLibraryCfg& config, unsigned int& status, int loginID)
{
    Journal::Record("GetFaceDataLibraryCfg", loginID);
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    const std::optional<CravelSim::FaceLibraries> libraries = FaceLibrariesOf(found);
    if (libraries && libraries->librariesError != 0)
    {
        return Fail(libraries->librariesError, status);
    }
    std::vector<FaceDataLibrary> checkIn;
    unsigned int refusal = 0;
    CheckInLibrariesOf(found.device.address, found.device.port, checkIn, refusal);
    if (refusal != 0)
    {
        return Fail(refusal, status);
    }
    status = 1;
    config = FaceDataLibraryCfg();
    config.byValid = 1;
    if (libraries)
    {
        for (const auto& [id, name] : libraries->libraries)
        {
            FaceDataLibrary entry;
            entry.byType = 1;
            entry.strFDID = id;
            entry.strName = name;
            entry.iThreshold = 70;
            config.vecLibraries.push_back(entry);
        }
    }
    // A library both controls give is listed once, where the face-library control put it.
    for (FaceDataLibrary& entry : checkIn)
    {
        const bool listed = std::any_of(config.vecLibraries.begin(), config.vecLibraries.end(),
                                        [&](const FaceDataLibrary& each) { return each.strFDID == entry.strFDID; });
        if (!listed)
        {
            config.vecLibraries.push_back(std::move(entry));
        }
    }
    return true;
}

namespace
{
// The device's items for all libraries (no library ID) or for one; the list is left as it was on a refusal.
bool ReadExtendItems(const std::optional<CravelSim::FaceLibraries>& libraries, const std::string* libraryID,
                     std::vector<PersonnalInfoExtend>& items, unsigned int& error)
{
    if (!libraries)
    {
        return Fail(CravelSim::kErrorNotSupport, error);
    }
    const unsigned int refusal = libraryID == nullptr ? libraries->itemsError : libraries->libraryItemsError;
    if (refusal != 0)
    {
        return Fail(refusal, error);
    }
    const std::vector<CravelSim::ExtendItem>* source = nullptr;
    if (libraryID == nullptr)
    {
        source = libraries->items.empty() ? nullptr : &libraries->items;
    }
    else
    {
        const auto found = libraries->libraryItems.find(*libraryID);
        source = found != libraries->libraryItems.end() ? &found->second : nullptr;
    }
    if (source == nullptr)
    {
        return Fail(CravelSim::kErrorNotSupport, error);
    }
    items.clear();
    for (const CravelSim::ExtendItem& item : *source)
    {
        PersonnalInfoExtend entry;
        entry.byEnable = item.enable ? 1 : 0;
        entry.strName = item.name;
        items.push_back(entry);
    }
    error = 1;
    return true;
}
} // namespace

bool PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(PersonnalInfoExtendListConfig& list,
                                                                  unsigned int& error, int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, error);
    }
    return ReadExtendItems(FaceLibrariesOf(found), nullptr, list.m_vecList, error);
}

bool PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg(const std::string& libraryID,
                                                                PersonnalInfoExtendListConfig& list,
                                                                unsigned int& error, int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, error);
    }
    return ReadExtendItems(FaceLibrariesOf(found), &libraryID, list.m_vecList, error);
}
} // namespace Cravel

namespace CravelSim
{
void Reset()
{
    Sim::Reset();
    Cravel::details::ResetFaceCheckIn();
    Cravel::details::ResetPersonQueue();
}

std::string DefaultTable()
{
    return Cravel::details::kCapabilityTable;
}

bool SetDeviceEntry(const std::string& address, unsigned short port, const std::string& entry)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(entry), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
    {
        return false;
    }
    Sim::With([&](State& state) { state.entries[DeviceKey(address, port)] = document.object(); });
    return true;
}

void ClearDeviceEntry(const std::string& address, unsigned short port)
{
    Sim::With([&](State& state) { state.entries.erase(DeviceKey(address, port)); });
}

void SetStreamKey(const std::string& address, unsigned short port, const std::string& key)
{
    Sim::With([&](State& state) { state.streamKeys[DeviceKey(address, port)] = key; });
}

void SetFaceCount(int count)
{
    Sim::With([&](State& state) { state.faceCount = count < 0 ? -1 : count; });
}

void SetRecognitionRefusal(unsigned int code)
{
    Sim::With([&](State& state) { state.recognitionRefusal = code; });
}

void SetPackageRefusal(unsigned int code)
{
    Sim::With([&](State& state) { state.packageRefusal = code; });
}

void SetEmptyPackage(bool empty)
{
    Sim::With([&](State& state) { state.emptyPackage = empty; });
}

std::string PackageText(int position, int count, const std::string& device, const std::vector<std::string>& channels,
                        const std::string& address, unsigned short port)
{
    std::string list;
    for (std::size_t index = 0; index < channels.size(); ++index)
    {
        list += (index == 0 ? "" : ",") + channels[index];
    }
    return "ExportAlarmResult\ndevice=" + device + "\nposition=" + std::to_string(position) +
           "\ncount=" + std::to_string(count) + "\nchannels=" + list +
           "\nurl=" + DaxoUtilsSim::DevicePackageUrl(address, port, position, count, list) + "\n";
}

void SetComparisonRefusal(unsigned int code)
{
    Sim::With([&](State& state) { state.comparisonRefusal = code; });
}

void SetSimilarity(float similarity)
{
    Sim::With([&](State& state) { state.similarity = similarity; });
}

void SetFaceLibraries(const std::string& address, unsigned short port, const FaceLibraries& libraries)
{
    Sim::With([&](State& state) { state.faceLibraries[DeviceKey(address, port)] = libraries; });
}

void ClearFaceLibraries(const std::string& address, unsigned short port)
{
    Sim::With([&](State& state) { state.faceLibraries.erase(DeviceKey(address, port)); });
}
} // namespace CravelSim

// ---- Playback abilities: the entry's "fishEye", "record" and "channelInput".

namespace Cravel
{
namespace
{
SmartSearchDescription SmartSearch(const QJsonValue& value)
{
    SmartSearchDescription search;
    const QJsonObject object = value.toObject();
    search.bSupport = object.value(QStringLiteral("support")).toBool();
    search.stHuman.vecFeatures = Words(object.value(QStringLiteral("human")));
    search.stHuman.bSupport = !search.stHuman.vecFeatures.empty();
    search.stObject.vecFeatures = Words(object.value(QStringLiteral("object")));
    search.stObject.bSupport = !search.stObject.vecFeatures.empty();
    return search;
}
} // namespace

HumanFeature::HumanFeature(const std::string&) {}
ObjectFeature::ObjectFeature(const std::string&) {}
FishEyeAbility::FishEyeAbility(const std::string&) {}
RecordAbility::RecordAbility(const std::string&) {}
ChannelInputAbility::ChannelInputAbility(const std::string&) {}
FCRecognitionSearchDescriptionXML::FCRecognitionSearchDescriptionXML(const std::string&) {}
HumanRecognitionSearchDescriptionXML::HumanRecognitionSearchDescriptionXML(const std::string&) {}
FaceDataSearchCond::FaceDataSearchCond(const std::string&) {}
CaptureSearchDescription::CaptureSearchDescription(const std::string&) {}
FaceDataSearchResultCfg::FaceDataSearchResultCfg(const std::string&) {}
HumanRecognitionTargetsListXML::HumanRecognitionTargetsListXML(const std::string&) {}
FaceDataLibraryCap::FaceDataLibraryCap(const std::string&) {}
FDLibCapAbility::FDLibCapAbility(const std::string&) {}
CaptureSearchCapbility::CaptureSearchCapbility(const std::string&) {}

bool FishEyeAbility::GetFishEyeAbility(FishEyeAbility& ability, unsigned int& status, int loginID, int channel,
                                       const std::string& /*request*/)
{
    Found found;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    ability = FishEyeAbility();
    ability.bFishEye = found.entry.value(QStringLiteral("fishEye")).toBool();
    return true;
}

namespace
{
// The device's code of a picture size it converts to; 0 (DCIF) for a size without one.
int PlayConvertResolutionCode(int width, int height)
{
    static const struct
    {
        int width;
        int height;
        int code;
    } kCodes[] = {{352, 288, 1}, {176, 144, 2}, {704, 576, 3}, {640, 480, 16}, {1280, 720, 19}, {1920, 1080, 27}};
    for (const auto& known : kCodes)
    {
        if (known.width == width && known.height == height)
        {
            return known.code;
        }
    }
    return 0;
}
} // namespace

bool RecordAbility::GetRecordAbility(RecordAbility& ability, unsigned int& status, int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    status = 1;
    ability = RecordAbility();
    const QJsonObject record = found.entry.value(QStringLiteral("record")).toObject();
    ability.bSupportLabel = record.value(QStringLiteral("label")).toBool();
    ability.bSupportPlayConvert = record.value(QStringLiteral("playConvert")).toBool();
    ability.bSupportATMCond = record.value(QStringLiteral("atmCondition")).toBool();
    int index = 0;
    for (const QJsonValue& value : record.value(QStringLiteral("convertResolutions")).toArray())
    {
        const QJsonArray size = value.toArray();
        VideoResolutionEntryOfPlayConvert entry;
        entry.iIndex = index++;
        entry.iWidth = size.at(0).toInt();
        entry.iHeight = size.at(1).toInt();
        entry.strName = std::to_string(entry.iWidth) + "*" + std::to_string(entry.iHeight);
        entry.iResolution = PlayConvertResolutionCode(entry.iWidth, entry.iHeight);
        // Every frame rate, and the bitrates of 16 to 2048 Kbps, as the device's codes.
        for (int code = 0; code <= 16; ++code)
        {
            entry.vecFrameRate.push_back(code);
        }
        for (int code = 1; code <= 23; ++code)
        {
            entry.vecBitrate.push_back(code);
        }
        ability.vecPlayConvert.push_back(entry);
    }
    ability.stTraversePlane = SmartSearch(record.value(QStringLiteral("traversePlane")));
    ability.stIntrusion = SmartSearch(record.value(QStringLiteral("intrusion")));
    ability.bExist = found.entry.value(QStringLiteral("record")).isObject();
    ability.stRecordLockTime = Range(record.value(QStringLiteral("lockDuration")));
    ability.iTimeSegmentNum = record.value(QStringLiteral("timeSegments")).toInt();
    return true;
}

bool ChannelInputAbility::GetChannelInputAbility(ChannelInputAbility& ability, unsigned int& status, int loginID,
                                                 int channel, const std::string& /*request*/)
{
    Found found;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    ability = ChannelInputAbility();
    const QJsonValue inputs = found.entry.value(QStringLiteral("channelInputs"));
    ability.bInputTypePresent = inputs.isArray();
    ability.vecInputTypes = Words(inputs);
    ability.bValid = true;
    const QJsonValue recordValue = found.entry.value(QStringLiteral("channelRecord"));
    if (recordValue.isObject())
    {
        const QJsonObject record = recordValue.toObject();
        ability.bRecordSettingExist = true;
        ability.stPreRecordTime = Options(record.value(QStringLiteral("preRecord")));
        ability.stPostRecordTime = Options(record.value(QStringLiteral("postRecord")));
        ability.bSupportRedundant = record.value(QStringLiteral("redundant")).toBool();
        ability.bSupportAudioRecord = record.value(QStringLiteral("audio")).toBool();
        ability.stStreamType = Options(record.value(QStringLiteral("streamTypes")));
        ability.bStreamTypeChoosable = record.value(QStringLiteral("streamChoosable")).toBool();
        ability.iDurationMax = record.value(QStringLiteral("durationMax")).toInt();
    }
    return true;
}

JpegCaptureAbility::JpegCaptureAbility(const std::string&) {}

namespace
{
// "resolutions" [[name, code], ...], "unit", "interval" [min, max], "intervals" [codes].
void ReadCapturePart(const QJsonObject& object, JpegCapturePart& part)
{
    part.bSupport = object.value(QStringLiteral("support")).toBool(true);
    for (const QJsonValue& value : object.value(QStringLiteral("resolutions")).toArray())
    {
        const QJsonArray pair = value.toArray();
        part.vecResolution.push_back({pair.at(0).toString().toStdString(), pair.at(1).toInt()});
    }
    part.strIntervalUnit = object.value(QStringLiteral("unit")).toString().toStdString();
    const ValueRange interval = Range(object.value(QStringLiteral("interval")));
    part.iIntervalMin = interval.iMin;
    part.iIntervalMax = interval.iMax;
    const QJsonValue list = object.value(QStringLiteral("intervals"));
    part.bIntervalListPresent = list.isArray();
    for (const QJsonValue& code : list.toArray())
    {
        part.vecIntervalList.push_back(code.toInt());
    }
}
} // namespace

bool JpegCaptureAbility::GetJpegCaptureAbility(JpegCaptureAbility& ability, unsigned int& status, int loginID,
                                               int channel, const std::string& /*request*/)
{
    Found found;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    const QJsonValue capture = found.entry.value(QStringLiteral("capture"));
    if (!capture.isObject())
    {
        return Fail(CravelSim::kErrorNotSupport, status);
    }
    const QJsonObject object = capture.toObject();
    ability = JpegCaptureAbility();
    ability.bSupport = true;
    ability.bSupportSchedCapture = object.value(QStringLiteral("schedule")).toBool();
    ability.bSupportCaptureCfg = object.value(QStringLiteral("settings")).toBool();
    ability.vecEventTypes = Words(object.value(QStringLiteral("eventTypes")));
    const QJsonValue segments = object.value(QStringLiteral("timeSegments"));
    ability.bTimeSegmentNumPresent = segments.isDouble();
    ability.iTimeSegmentNum = segments.toInt();
    ability.bSupportHolidayCapture = object.value(QStringLiteral("holiday")).toBool();
    ability.bSupportHolidaySchedule = object.value(QStringLiteral("holidaySchedule")).toBool();
    ability.bPictureSearch = object.value(QStringLiteral("pictureSearch")).toBool();
    ability.bImportSearchPicture = object.value(QStringLiteral("importSearchPicture")).toBool();
    ability.bValid = true;
    const QJsonValue continuous = object.value(QStringLiteral("continuous"));
    if (continuous.isObject())
    {
        ReadCapturePart(continuous.toObject(), ability.stContinuous);
    }
    const QJsonValue event = object.value(QStringLiteral("event"));
    if (event.isObject())
    {
        const QJsonObject eventObject = event.toObject();
        ReadCapturePart(eventObject, ability.stEvent);
        const ValueRange count = Range(eventObject.value(QStringLiteral("count")));
        ability.stEvent.bCountSupport = count.bSupport;
        ability.stEvent.iCountMin = count.iMin;
        ability.stEvent.iCountMax = count.iMax;
    }
    return true;
}

VcaAbility::VcaAbility(const std::string&) {}

bool VcaAbility::GetVcaAbility(VcaAbility& ability, unsigned int& status, int loginID, int channel)
{
    Found found;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    const QJsonValue vca = found.entry.value(QStringLiteral("vca"));
    if (!vca.isObject())
    {
        return Fail(CravelSim::kErrorNotSupport, status);
    }
    ability = VcaAbility();
    ability.bSupport = vca.toObject().value(QStringLiteral("support")).toBool();
    ability.bHeatMap = vca.toObject().value(QStringLiteral("heatMap")).toBool();
    ability.bPeopleCounting = vca.toObject().value(QStringLiteral("peopleCounting")).toBool();
    ability.bFaceCaptureStatistics = vca.toObject().value(QStringLiteral("faceCaptureStatistics")).toBool();
    for (const QJsonValue mode : vca.toObject().value(QStringLiteral("peopleCountingModes")).toArray())
    {
        ability.vecPeopleCountingModes.push_back(mode.toString().toStdString());
    }
    return true;
}

NetAppAbility::NetAppAbility(const std::string&) {}

// The entry's "netApp" object: present, the device describes its applications; "bitrate" its channels' rates.
bool NetAppAbility::GetNetAppAbility(NetAppAbility& ability, unsigned int& status, int loginID,
                                     const std::string& /*request*/)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    const QJsonValue netApp = found.entry.value(QStringLiteral("netApp"));
    if (!netApp.isObject())
    {
        return Fail(CravelSim::kErrorNotSupport, status);
    }
    status = 1;
    ability = NetAppAbility();
    ability.bValid = true;
    ability.bSupportBitrate = netApp.toObject().value(QStringLiteral("bitrate")).toBool();
    return true;
}
} // namespace Cravel

// ---- Picture searches: the face library and capture search capabilities ("faceLibrary", "captureSearch") and
// the human bodies found in a picture.

namespace Cravel
{
namespace
{
bool ReadFaceLibrary(const QJsonObject& entry, FaceDataLibraryCap& cap, FDLibCapAbility* ability)
{
    const QJsonValue value = entry.value(QStringLiteral("faceLibrary"));
    if (!value.isObject())
    {
        return false;
    }
    const QJsonObject library = value.toObject();
    const auto flag = [&](const char* name) { return library.value(QLatin1String(name)).toBool(); };
    cap = FaceDataLibraryCap();
    cap.supportFCSearchByORVIX = flag("fcSearchByORVIX");
    cap.supportMultiChannelSearch = flag("multiChannelSearch");
    cap.bResultCountToShow = flag("resultCount");
    cap.supportDataPackage = flag("dataPackage");
    cap.bComparisonDialog = flag("comparisonDialog");
    cap.searchPositionFromZero = flag("positionFromZero");
    cap.supportPictureExport = flag("pictureExport");
    cap.supportCaptureSearchByORVIX = flag("captureSearchByORVIX");
    if (ability != nullptr)
    {
        *ability = FDLibCapAbility();
        ability->bImportPictureByORVIX = flag("importByORVIX");
    }
    return true;
}
} // namespace

bool FaceDataLibraryCap::GetFaceDataLibraryCapability(FaceDataLibraryCap& cap, unsigned int& status, int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    const std::optional<CravelSim::FaceLibraries> libraries = FaceLibrariesOf(found);
    if (libraries && libraries->capabilityError != 0)
    {
        return Fail(libraries->capabilityError, status);
    }
    if (!ReadFaceLibrary(found.entry, cap, nullptr))
    {
        if (!libraries)
        {
            return Fail(CravelSim::kErrorNotSupport, status);
        }
        cap = FaceDataLibraryCap();
    }
    if (libraries)
    {
        cap.bSupportFaceLib = libraries->support;
        cap.bName = libraries->name;
        cap.bPhoneNumber = libraries->phone;
        cap.bSex = libraries->sex;
        cap.bBornTime = libraries->birthDate;
        cap.bProvince = libraries->province;
        cap.bCity = libraries->city;
        cap.bCertificateType = libraries->certificateType;
        cap.bCertificateNumber = libraries->certificateNumber;
        cap.bPersonInfoExtend = libraries->extendItems;
        cap.iNameMaxLen = libraries->nameMaxLength;
        cap.uiCertificateNumberMin = libraries->certificateNumberMin;
        cap.uiCertificateNumberMax = libraries->certificateNumberMax;
        cap.vecCertificateTypes = libraries->certificateTypes;
    }
    status = 1;
    return true;
}

bool FDLibCapAbility::GetFDLibCapAbility(FDLibCapAbility& ability, FaceDataLibraryCap& cap, unsigned int& status,
                                         int loginID, int channel, const std::string& /*request*/)
{
    Found found;
    if (!FindChannel(loginID, channel, found, status))
    {
        return false;
    }
    if (!ReadFaceLibrary(found.entry, cap, &ability))
    {
        return Fail(CravelSim::kErrorNotSupport, status);
    }
    status = 1;
    return true;
}

bool JsonCapApp::GetCaptureSearchCapability(CaptureSearchCapbility& cap, unsigned int& status, int loginID)
{
    Found found;
    if (!FindDevice(loginID, found))
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    const QJsonValue value = found.entry.value(QStringLiteral("captureSearch"));
    if (!value.isObject())
    {
        return Fail(CravelSim::kErrorNotSupport, status);
    }
    const QJsonObject search = value.toObject();
    status = 1;
    cap = CaptureSearchCapbility();
    cap.vecAgeGroups = Words(search.value(QStringLiteral("ageGroups")));
    cap.vecGenders = Words(search.value(QStringLiteral("genders")));
    cap.vecGlasses = Words(search.value(QStringLiteral("glasses")));
    cap.vecSmiles = Words(search.value(QStringLiteral("smiles")));
    return true;
}

bool HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(HumanRecognitionTargetsListXML& list,
                                                                    const char* picture, unsigned int length,
                                                                    unsigned int& status, int loginID)
{
    QByteArray bytes;
    std::vector<QRectF> bodies;
    if (!FindTargets(loginID, picture, length, status, bytes, bodies))
    {
        return false;
    }
    list.vecTargets.clear();
    for (std::size_t index = 0; index < bodies.size(); ++index)
    {
        HumanRecognitionTarget body;
        body.fX = static_cast<float>(bodies[index].left());
        body.fY = static_cast<float>(bodies[index].top());
        body.fWidth = static_cast<float>(bodies[index].width());
        body.fHeight = static_cast<float>(bodies[index].height());
        body.strAgeGroup = "young";
        body.strGender = index % 2 == 0 ? "male" : "female";
        body.strModelData = TargetModel(bytes, index);
        list.vecTargets.push_back(body);
    }
    return true;
}
} // namespace Cravel
