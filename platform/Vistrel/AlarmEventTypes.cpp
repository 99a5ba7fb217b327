#include <Vistrel/AlarmEventTypes.h>

namespace Vistrel
{
namespace
{
// The event types of the camera event pages.
// The alarm input page keeps an input's linkage under event type 0.
constexpr int kAlarmInput = 0;
constexpr int kTamper = 10;
constexpr int kMotion = 11;
constexpr int kPir = 12;
constexpr int kVideoLoss = 13;
constexpr int kVcaException = 15;
constexpr int kTraversePlane = 100;
constexpr int kIntrusion = 101;
constexpr int kAudioException = 102;
constexpr int kDefocus = 103;
constexpr int kFaceDetection = 104;
constexpr int kSceneChange = 105;
constexpr int kRegionEntrance = 106;
constexpr int kRegionExiting = 107;
constexpr int kLoitering = 108;
constexpr int kPeopleGathering = 109;
constexpr int kFastMoving = 110;
constexpr int kParking = 111;
constexpr int kUnattendedBaggage = 112;
constexpr int kObjectRemoval = 113;
constexpr int kFullLinkage = -1;

// Access-control door alarms: the door's sub types 0 to 28 are the alarm types from 201000 and the door event
// types from 1501 ("Door Wait Remote Open", 1524, is sub type 23).
std::map<int, int> WithDoorEvents(std::map<int, int> types)
{
    constexpr int kFirstDoorAlarm = 201000;
    constexpr int kFirstDoorEvent = 1501;
    constexpr int kDoorEvents = 29;
    for (int sub = 0; sub < kDoorEvents; ++sub)
    {
        types.emplace(kFirstDoorAlarm + sub, kFirstDoorEvent + sub);
    }
    return types;
}
} // namespace

const std::map<int, int>& AlarmEventTypes()
{
    static const std::map<int, int> table = WithDoorEvents({
        // Classic channel alarms.
        {2, kVideoLoss},
        {3, kMotion},
        {6, kTamper},
        {15, kVcaException},
        {801, kPir},
        // Smart events of cameras, and the behaviour analysis types of the same rules.
        {901, kTraversePlane},
        {904, kIntrusion},
        {1001, kFaceDetection},
        {1101, kDefocus},
        {1102, kSceneChange},
        {1103, kRegionEntrance},
        {1104, kRegionExiting},
        {1105, kLoitering},
        {1106, kFastMoving},
        {1107, kParking},
        {1108, kPeopleGathering},
        {1109, kUnattendedBaggage},
        {1110, kObjectRemoval},
        {1201, kAudioException},
        {1202, kAudioException},
        {1203, kAudioException},
        {100001, kTraversePlane},
        {100002, kRegionEntrance},
        {100003, kRegionExiting},
        {100004, kIntrusion},
        {100005, kLoitering},
        {100007, kParking},
        {100008, kFastMoving},
        {100009, kPeopleGathering},
        {100013, kUnattendedBaggage},
        {100014, kObjectRemoval},
        {100102, kFaceDetection},
        // The face detection record's kinds: abnormal, normal and several faces, sunglasses, mobile phone.
        {100301, kFaceDetection},
        {100302, kFaceDetection},
        {100303, kFaceDetection},
        {100304, kFaceDetection},
        {100305, kFaceDetection},
        {0, kAlarmInput},
        // Device-level alarms: no camera page keeps their linkage.
        {1, kFullLinkage},
        {4, kFullLinkage},
        {5, kFullLinkage},
        {7, kFullLinkage},
        {8, kFullLinkage},
        {9, kFullLinkage},
        {10, kFullLinkage},
        {12, kFullLinkage},
        {13, kFullLinkage},
        {16, kFullLinkage},
        {24, kFullLinkage},
        {25, kFullLinkage},
        {26, kFullLinkage},
        {28, kFullLinkage},
        {110000, kFullLinkage},
    });
    return table;
}
} // namespace Vistrel
