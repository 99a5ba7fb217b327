#pragma once
// Finds the storage server that records a camera: its login ID and the number of its channel that carries the
// camera, matched against the server's digital channels. Runs on the GUI thread inside a search's start.

namespace tessel
{
class ICamera;
}

namespace Tessel
{
// The largest group count read from a storage server (64 channels each): the reads block the GUI thread.
constexpr unsigned int kMaxStorageGroups = 64;

// Which serial a serial-number entry (kind 2) of the server is compared with: the login record's (heat map,
// people counting, road traffic) or the device's own (face capture).
enum class SerialEntry
{
    LoginSerial,
    DeviceSerial,
};

// True with both outputs set on a match. loginID is set as soon as the server is known and -1 when its records
// cannot be read or nothing matches; a failed read stores the library's error (module 1). storageFlag is written
// only for a server of type 202. Every record is zeroed before it is read. An empty serial or name of the camera
// matches no entry.
bool LookUpStorageServer(int& storageLoginID, unsigned int& storageChannel, bool& storageFlag,
                         const tessel::ICamera* camera, SerialEntry serialEntry = SerialEntry::LoginSerial);

// Where a statistics search asks: the camera's login and channel when it is online or an IP channel (-1 both
// otherwise) and the storage server's login and channel. False for an offline camera without a storage server,
// with the last error (0, 215) and "The Camera is not online." logged under the category.
bool LocateCameraSearch(const tessel::ICamera* camera, int& loginID, int& channel, int& storageLoginID,
                        unsigned int& storageChannel, bool& storageFlag, const char* logCategory,
                        SerialEntry serialEntry = SerialEntry::LoginSerial);

// Whether the storage server keeps the statistics of its channel (configuration 1290, byte 68); false for a login
// or channel of -1 and when the server cannot be read.
bool StorageKeepsStatistics(int loginID, unsigned int channel);
} // namespace Tessel
