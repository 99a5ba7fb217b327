#pragma once
// Control of the simulated capability library, for tests and the device-manager plug-in only. The
// capability table (CapabilityTable.json) holds one entry per device kind, named as DaxoSim::KindName gives;
// a device's own entry, in the same form, replaces its kind's. An entry with "eventAbility": false makes
// EventAbility::GetEventAbility fail with kErrorNotSupport, and "eventAbility": <code> with that code;
// "ptzAbility": false makes PTZAbility::GetPTZAbility fail the same way, and "ptzAbility": <code> with that code
// (1000, ...). "3dPTZ" is the device's 3D PTZ flag
// (BasicCapability), "channel3DPTZ" its channels' own (DynChannelAbility, the device's flag when absent). The
// "ptz" object gives the panel's records: "presets" {"count", "names", "nameCheck", "excluded"}, "patrol"
// {"routes", "points", "dwell", "dwellDefault", "speed", "speedDefault"}, "pattern" {"numbers", "operations"}
// and "wiperStatus" (a list of words). "intercomStatus" is a help-call terminal's list of intercom states
// (AlarmForHelpIntercomStatus; absent: the device's own DaxoSim::Device::intercomStatus, and when that is empty
// the query fails with kErrorNotSupport). Recording: "record" {"redundant", "lockDuration" [min, max],
// "timeSegments"} (BasicCapability, RecordAbility), "channelRecord" {"preRecord", "postRecord", "streamTypes"
// (lists of "<code>-<text>"), "redundant", "audio", "streamChoosable", "durationMax"} (ChannelInputAbility);
// "capture" {"schedule", "settings", "eventTypes", "timeSegments", "holiday", "holidaySchedule", "continuous",
// "event"} (JpegCaptureAbility; "continuous" and "event" {"support" (true when absent), "resolutions" [[name,
// code], ...], "unit", "interval" [min, max], "intervals" [codes], and for "event" "count" [min, max]})
// and "vca" {"support", "heatMap", "peopleCounting", "peopleCountingModes" (texts)} (VcaAbility), whose queries
// fail with kErrorNotSupport when the entry has none.
// "heatMap", "peopleCounting" and "vehicleInfo" are the device's statistics flags (BasicCapability).
// "fireScanStart": false makes ThermalFireSacanStart::FireSacanStart refuse with kErrorNotSupport, "fireScanStart":
// <code> with that code; absent, the device accepts. The camera events of "events" are "motion", "tamper",
// "videoLoss", "lineCrossing", "intrusion", "regionEntrance", "regionExiting", "audioException", "defocus",
// "sceneChange", "faceDetection", "pir" and "vcaException"; the behaviour rules of "rules" (SmartCap) are
// "regionEntrance", "regionExiting", "loitering", "peopleGathering", "fastMoving", "parking", "unattendedBaggage"
// and "objectRemoval", and "smart": <bool> sets SmartCap's overall flag (absent: whether any rule is listed).
// Picture searches: "capture" also gives "pictureSearch" and "importSearchPicture" (JpegCaptureAbility's picture
// search flags); "faceLibrary" {"fcSearchByORVIX", "multiChannelSearch", "resultCount", "dataPackage",
// "comparisonDialog", "positionFromZero", "pictureExport", "captureSearchByORVIX", "importByORVIX"}
// (FaceDataLibraryCap, FDLibCapAbility), "captureSearch" {"ageGroups", "genders", "glasses", "smiles"}
// (CaptureSearchCapbility), whose queries fail with kErrorNotSupport when the entry has none; "intelli" also
// gives "humanAttributes", "humanEventTypes", "humanEventTypeList" (each present only when listed) and
// "humanMultiChannel". Faces and human bodies are found in any picture that decodes: two side by side, at
// (0.1, 0.2) and (0.6, 0.2), 0.3 by 0.6, in one wider than tall, else one at (0.25, 0.25), 0.5 by 0.5.
// Face comparison: only a device whose entry has "faceComparison" finds faces (GetFCRecognitionTargetsList) and
// compares them (GetImagesComparision, journalled with the login, type and both model data); others refuse with
// kErrorNotSupport. Equal model data are 1.0 alike, different ones kDefaultSimilarity unless set.

#include <Cravel/FDLibSearchDescription.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CravelSim
{
// Back to defaults: no entries of devices, no face libraries, no stream keys, empty track, PTZ-panel and 3D PTZ caches.
void Reset();

// The whole compiled table.
std::string DefaultTable();
// The device at that address and port answers from this entry (a JSON object in the table's form); false
// when it does not parse as an object.
bool SetDeviceEntry(const std::string& address, unsigned short port, const std::string& entry);
void ClearDeviceEntry(const std::string& address, unsigned short port);

// The stream key a device checks (its network capability then reports key checking); empty: no checking.
void SetStreamKey(const std::string& address, unsigned short port, const std::string& key);

// Face comparison controls, undone by Reset.
constexpr float kDefaultSimilarity = 0.87659f;
// Every picture that decodes shows this many faces side by side, each at ((i + 0.25) / n, 0.25), 0.5 / n by 0.5;
// -1: found by the picture's shape as above.
void SetFaceCount(int count);
// A code other than 0 makes face recognition, or the comparison, refuse with it.
void SetRecognitionRefusal(unsigned int code);
void SetComparisonRefusal(unsigned int code);
// A code other than 0 makes the data package requests refuse with it; an empty package answers no bytes.
void SetPackageRefusal(unsigned int code);
void SetEmptyPackage(bool empty);
// The package text a request of the position, count, device and channels answers: the range asked, and the URL at
// the device's address and port from which the package itself is fetched (DaxoUtilsSim::DevicePackage).
std::string PackageText(int position, int count, const std::string& device, const std::vector<std::string>& channels,
                        const std::string& address, unsigned short port);
// The similarity of different model data.
void SetSimilarity(float similarity);

// The face picture libraries of a device and the person fields a face added to them may carry: what
// FaceDataLibraryCap::GetFaceDataLibraryCapability (the person fields; its search flags stay those of the entry's
// "faceLibrary"), FaceDataLibraryCfg::GetFaceDataLibraryCfg and PersonnalInfoExtendListConfig's two queries answer.
// A non-zero error makes that query fail with the code. A device without this answers as before: the capability
// without library support (or kErrorNotSupport without "faceLibrary"), no library, and kErrorNotSupport for items.
struct ExtendItem
{
    bool enable = true;
    std::string name;
};
struct FaceLibraries
{
    bool support = true;
    bool name = true;
    bool phone = true;
    bool sex = true;
    bool birthDate = true;
    bool province = true;
    bool city = true;
    bool certificateType = true;
    bool certificateNumber = true;
    bool extendItems = true;
    int nameMaxLength = 32;
    unsigned int certificateNumberMin = 18;
    unsigned int certificateNumberMax = 18;
    std::vector<std::string> certificateTypes{"ID", "officerID", "passportID", "other"};
    std::vector<std::pair<std::string, std::string>> libraries; // ID and name, in device order
    // The items for all libraries; none: that query fails with kErrorNotSupport.
    std::vector<ExtendItem> items;
    std::map<std::string, std::vector<ExtendItem>> libraryItems; // by library ID; a library without: kErrorNotSupport
    unsigned int capabilityError = 0;
    unsigned int librariesError = 0;
    unsigned int itemsError = 0;
    unsigned int libraryItemsError = 0;
};
void SetFaceLibraries(const std::string& address, unsigned short port, const FaceLibraries& libraries);
void ClearFaceLibraries(const std::string& address, unsigned short port);
// Face check-in: the face picture libraries of a device and the persons its check-in search finds (each with
// one face picture at the device's address and port, served in-process with its login).
struct CheckInLibrary
{
    std::string id;
    std::string name; // UTF-8
};
struct CheckInPerson
{
    std::string name; // UTF-8
    std::string libraryID;
    int count = 0;
};
void SetFaceCheckIn(const std::string& address, unsigned short port, const std::vector<CheckInLibrary>& libraries,
                    const std::vector<CheckInPerson>& persons);
// One library of the device with its persons, in place of a library of the same ID.
void SetFaceLibrary(const std::string& address, unsigned short port, const CheckInLibrary& library,
                    const std::vector<CheckInPerson>& persons);
// How a check-in search and a package task report progress: 100 at the first request (0), after that many
// requests, or never (kNeverComplete).
constexpr int kNeverComplete = -1;
void SetCheckInProgress(const std::string& address, unsigned short port, int requestsBefore100);
// The check-in requests are refused with this device-library error (0: answered again).
void RefuseCheckIn(const std::string& address, unsigned short port, unsigned int code);
// The search answers this status instead of its own ("OK", "MORE", "NO MATCH"); nothing: its own again.
void SetCheckInStatus(const std::string& address, unsigned short port, const std::optional<std::string>& status);
// The request of the last check-in search or package task that reached a device, until Reset.
std::optional<Cravel::FDLibSearchDescription> LastCheckInRequest();
// Check-in requests answered since Reset (searches and package polls).
int CheckInRequests();

// Queue statistics: the channel has that many queue regions (numbered from 1) and offers queue counting and queue
// time (JsonCapApp::GetWaitInLineDataSearchCap); 0 takes them away. Other channels refuse with kErrorNotSupport.
void SetQueueRegions(const std::string& address, unsigned short port, int channel, int regions);
// A code other than 0 makes the queue searches refuse with it; empty: they succeed without series.
void SetQueueRefusal(unsigned int code);
void SetQueueEmpty(bool empty);
// The value a queue search answers for the region, level range and slot of a period of that many slots.
unsigned int QueueValue(bool time, int region, int lower, int upper, int slot, int count);

constexpr unsigned int kErrorNotSupport = 23;
constexpr unsigned int kErrorStreamKey = 1111;
} // namespace CravelSim
