#pragma once
// Control of the simulated playback library, for tests and the device-manager plug-in only. Cameras are
// found through their record (login handle and channel number) in the device world of DaxoSDK/Sim.h.

#include <Rekmo/CameraRecord.h>
#include <Rekmo/PlaybackParam.h>

#include <Cravel/VehicleRecognitionSearchDescriptionXML.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Medrion
{
struct TemperatureData;
}

namespace tessel
{
class ICamera;
class IAbstractDevice;
class ISystemManager;
} // namespace tessel

namespace RekmoSim
{
// Back to defaults: no tags, no folders of its own, searches run through, not initialised.
void Reset();
bool IsInitialised();

// The library does not look into the system's cameras and settings: whoever hands it cameras installs these
// readers (the device-manager plug-in at load, a test in its set-up). Without a camera reader every camera
// is unknown; a folder reader's empty answer falls back to the folders below.
struct Folders
{
    std::string capture; // local 8-bit encoding
    std::string video;
};
using CameraReader = std::function<std::optional<Rekmo::CameraRecord>(const tessel::ICamera*)>;
using FolderReader = std::function<Folders(tessel::ISystemManager*)>;
void SetCameraReader(CameraReader reader);
void SetFolderReader(FolderReader reader);

// Where snapshots and clips go when no system configuration names a folder.
void SetFolders(const std::string& captureFolder, const std::string& videoFolder);

// While held, a record or tag search reports started and then waits until it is released or interrupted.
void HoldSearches(bool hold);
// Record and tag searches are refused at once with this device-library error (0: accepted again).
void RefuseSearches(unsigned int code);
// Record and tag searches start and then fail with this error module and code (code 0: they succeed again).
void FailSearches(int module, int code);
// Record searches answer files of this kind: 4 (network storage) or 8 (cloud service); anything else, the
// device's own kind (1 for recorders, 5 for the others).
void SetRecordFileKind(int kind);
// Every later record search call, accepted or refused, leaves its search object holding this cloud session
// until the object frees it (empty: no session, the default).
void SetQueltSession(const std::string& session);

// Playbacks refuse the named call (the member function's name, "StartSequencePlayback", "Pause",
// "DisplayOnAnotherWindow", ...) at once with this device-library error as the last error; 0 accepts it again.
// A refused call changes nothing and reports nothing.
void RefusePlaybackCall(const std::string& call, unsigned int code);
// Every playback that has a camera reports this library state from its own thread, as the library does for
// what the device tells it (27 an encrypted stream, 26 a new picture size, 9 a synchronous pause, ...).
void NotifyPlaybacks(int state);

// Answers the playbacks' temperature at a point (display width and height, then the point as fractions of
// them); without a reader a recording holds no temperatures and every playback refuses.
using TemperatureReader = std::function<bool(Medrion::TemperatureData&, int, int, float, float)>;
void SetTemperatureReader(TemperatureReader reader);

// The request of the last forward or reverse start of any playback, refused ones included.
Rekmo::PlaybackParam LastStartRequest();
// The cloud session the playback held at the last start the library took up (empty: none).
std::string LastStartSession();

// Bytes a second of recording in the found files' sizes (main stream; the sub-stream a quarter).
constexpr unsigned long long kBytesPerSecond = 256 * 1024;

struct Tag
{
    std::time_t time = 0;
    std::string name;
};
// The tags of a device's channel, in time order.
std::vector<Tag> Tags(const std::string& address, unsigned short port, int channel);

// Picture searches and frequent-person tasks. The picture searches follow HoldSearches, RefuseSearches and
// FailSearches as the record searches do; by default each answers this many pictures per camera, spread over
// its span.
constexpr int kPicturesPerCamera = 6;

// The roads of the picture searches: the library's own protocol (face, vehicle, behaviour), the device HTTP
// interface (face, human body, vehicle), the face library and the JSON face capture search.
enum class PictureRoad
{
    Face,
    Vehicle,
    Behavior,
    FaceORVIX,
    Human,
    VehicleORVIX,
    FaceLib,
    FaceJson,
};
// What a device answers on a road: pictures per camera, a refused start (device-library error, 0: none), a
// failure after the start (module, code; code 0: none) and the time the device takes.
struct PictureAnswer
{
    unsigned int perCamera = kPicturesPerCamera;
    unsigned int refuseCode = 0;
    int failModule = 1;
    int failCode = 0;
    unsigned int delayMs = 0;
};
// On the face library road the persons of library "Staff" are named in turn "Alex Chen", "Maria Lopez", "Sam
// Taylor", "Priya Nair", "Tom Becker", "Sam Taylor", "Lena Novak", "Omar Haddad", "Grace Kim", "Sam Taylor", "Ivan
// Petrov", "Julia Rossi" (then again); a search by name keeps the persons whose name contains it.
// The analyses of a local picture find two faces side by side, at (0.1, 0.2) and (0.6, 0.2), 0.3 by 0.6, in a
// picture wider than tall, else one at (0.25, 0.2), 0.5 by 0.6.
void SetPictureAnswer(const std::string& address, unsigned short port, PictureRoad road, const PictureAnswer& answer);
PictureAnswer GetPictureAnswer(const std::string& address, unsigned short port, PictureRoad road);
// Face pictures (library protocol, HTTP interface, JSON capture search and face library) show a person whose face
// fills the record's face rectangle: 0.12 by 0.22 of a scene, so that the cut-out around it stays a face; a
// library's picture is the person's portrait.
// Vehicle pictures show a car in the vehicle's rectangle carrying its plate: "A10000", "A10001", ... on the library
// road (whose search keeps the plates that hold its text), "B20000", "B20001", ... over the HTTP interface, where a
// search keeps the vehicles one of its filters takes (plate holding the filter's text, brand, colour, model).
// The request of the last vehicle search over the HTTP interface that reached a device, until Reset.
std::optional<Cravel::VehicleRecognitionSearchDescriptionXML> LastVehicleRequest();
// Frequent-person tasks. By default a task has this many results, each person as many captures as its
// frequency; recorders run both task kinds, cameras none.
constexpr int kHFPDResults = 20;
// The device's answer for a task it does not run.
constexpr unsigned int kErrorNoSuchTask = 2152;
struct HFPDAnswer
{
    int results = -1;               // results of every task of the device (-1: kHFPDResults)
    int stallAt = -1;               // the progress of its tasks stops here (-1: they run to 100); a retrieval
                                    // runs there when its results are asked for
    unsigned int progressError = 0; // progress readings fail with this device-library error (0: none)
    int searchTasks = -1;           // the capability's flags (-1: by the device's kind)
    int collisionTasks = -1;
};
void SetHFPDAnswer(const std::string& address, unsigned short port, const HFPDAnswer& answer);
// Captions of the results: "Person <n>"; face pictures are JPEG faces drawn with the person's number n (from 1).
// Devices handed to the frequent-person operations are found through their login ID, which whoever hands them
// reads (-1: unknown device).
using DeviceReader = std::function<int(const tessel::IAbstractDevice*)>;
void SetDeviceReader(DeviceReader reader);
// The tasks a device runs now, by identifier.
std::vector<std::string> HFPDTasks(const std::string& address, unsigned short port);
// Person n (from 1) of any task or alarm: how often it appeared (5 to 24, the number of its captures), and its
// face as the device's JPEG. Any record data index that ends in "-<n>" names person n (a device's frequent-person
// alarms name them so).
int HFPDFrequency(int person);
std::string HFPDFacePicture(int person);
} // namespace RekmoSim
