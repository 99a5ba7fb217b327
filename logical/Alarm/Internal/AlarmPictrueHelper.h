#pragma once
// How the alarm picture code reaches the outside: the storage-server operations of the picture storage,
// capture on a device channel, download from a device over HTTP and from the cloud service, and saving
// into the alarm picture folder. Every buffer handed out has its own release here; callers release
// through it. Failures leave their reason in the base library's last error.

#include <string>

namespace tessel
{
struct LoginParam;

namespace AlarmPictrueHelper
{
// -1 at once for channel 0, a negative user ID, no data or length 0.
int StoreAlarmPicture2StorageServer(int userID, unsigned int channelNo, unsigned char* data, unsigned int length);
bool GetStoreAlarmPictureState(int& state, int storeHandle);
bool GetStoreAlarmPictureUrl(std::string& url, int storeHandle);
bool CloseStoreHandle(int storeHandle);

// 0 on success, the picture storage then holding the bytes under the URL until FreeDownloadPicBuffer.
int DownloadPictureFromStorageServer(unsigned char*& data, unsigned int& length, int userID, const std::string& url);
void FreeDownloadPicBuffer(const std::string& url);

// A new JPEG picture of the channel; the buffer is the caller's (FreeCapPicBuffer).
bool CapturePic(int userID, int channelNo, char*& data, unsigned int& length);
void FreeCapPicBuffer(unsigned char* data);

// The answer body of one HTTP exchange for the URL. The device's user name and password go only to the
// device itself: an http or https URL whose host and port are its login address and port.
bool DownloadPictureFromDevice(unsigned char*& data, unsigned int& length, const LoginParam& login,
                               const std::string& url);
void FreePicFromDeviceBuffer(unsigned char* data);

// The decrypted picture; a buffer is handed out whenever the cloud answered, picture or not, and goes back
// through FreeQueltPicBuffer.
bool DownloadPictureFromQuelt(unsigned char*& data, unsigned int& length, const std::string& url,
                              const std::string& deviceSerial, const std::string& decryptKey);
void FreeQueltPicBuffer(void* data);

// Saves the picture as "<save path><first 8 characters of the time text>/<time text>_<first>_<second>.jpg";
// the name parts are made safe for a file name first.
bool StorageAlarmPicture(std::string& filePath, unsigned char* data, unsigned int length, long time,
                         const std::string& firstName, const std::string& secondName);

namespace utils
{
// False for fewer than 4 bytes or when the first four are all printable (a text answer).
bool IsQueltImageBuffer(unsigned char* data, unsigned int length);
} // namespace utils
} // namespace AlarmPictrueHelper
} // namespace tessel
