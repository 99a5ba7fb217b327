#pragma once
// The one picture download by URL of the picture searches: the controller, the search thread and the
// download thread all call it.

#include <string>

namespace tessel
{
class ICamera;
struct LoginParam;
} // namespace tessel

namespace Tessel
{
// One HTTP GET of the URL as given. The device's user name and password go only to a URL at the login's own
// address and port. On the GUI thread a download gives up after 3 s, elsewhere after the client's 10 s.
// True with a new array of `length` bytes (array delete); false leaves both arguments as they were.
// The login of the camera's device: its device record's, or the camera's own where the record keeps the password
// out; empty without a camera.
tessel::LoginParam DeviceLoginOf(const tessel::ICamera* camera);

bool DownloadDevicePicture(unsigned char*& buffer, unsigned int& length, const tessel::LoginParam& login,
                           const std::string& url);
} // namespace Tessel
