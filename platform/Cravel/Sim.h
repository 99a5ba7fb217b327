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

#include <string>

namespace CravelSim
{
// Back to defaults: no entries of devices, no stream keys, empty track, PTZ-panel and 3D PTZ caches.
void Reset();

// The whole compiled table.
std::string DefaultTable();
// The device at that address and port answers from this entry (a JSON object in the table's form); false
// when it does not parse as an object.
bool SetDeviceEntry(const std::string& address, unsigned short port, const std::string& entry);
void ClearDeviceEntry(const std::string& address, unsigned short port);

// The stream key a device checks (its network capability then reports key checking); empty: no checking.
void SetStreamKey(const std::string& address, unsigned short port, const std::string& key);

constexpr unsigned int kErrorNotSupport = 23;
constexpr unsigned int kErrorStreamKey = 1111;
} // namespace CravelSim
