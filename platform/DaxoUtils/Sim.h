#pragma once
// Control of the simulated network utilities, for tests only. Every NET_UTILS_, NET_HTTPCLIENT_ and
// NET_SMTPCLIENT_ call is journalled (the HTTP client's values never, only the handle, the parameter type
// and the URL; the SMTP client's password never). The HTTP and SMTP clients speak their protocols for real;
// tests give them a server of their own on loopback.

#include <optional>
#include <string>
#include <vector>

namespace DaxoUtilsSim
{
enum class Call
{
    Init,
    SetDllLoadPath,
    SetLogToFile,
    Fini,
    HttpCreate,
    HttpSetParam,
    HttpExchange,
    HttpDestroy,
    // The SMTP client's calls refuse with a code that has a text: the recipient call with
    // NET_UTILS_ERROR_RECIPIENT, the others with NET_UTILS_ERROR_PARAMETER.
    SmtpCreate,
    SmtpAddRecipient,
    SmtpAddAttachment,
    SmtpSetMailBody,
    SmtpSendMail,
};

struct LogSetting
{
    int level = 0;
    std::string folder;
    bool autoDelete = false;
};

void Reset();
void Fail(Call call); // the call returns false until Reset or Succeed
// The same, the failing call leaving code as the thread's last error; 0 is a failure that names no code.
void Fail(Call call, int code);
void Succeed(Call call);

bool IsInitialised();
std::optional<std::string> DllLoadPath(int kind);
std::optional<LogSetting> LogToFile();
// Handles of the HTTP client not destroyed yet.
int OpenHttpHandles();

// Handles of the SMTP client not destroyed yet.
int OpenSmtpHandles();
// Adds PEM certificates that the SMTP client trusts beside the system's own, until Reset: a test's own
// server certificate. Each call replaces the earlier ones.
void TrustSmtpCertificates(const std::string& pem);
// The same for the HTTPS exchanges of the HTTP client.
void TrustHttpsCertificates(const std::string& pem);
// An HTTP exchange waits percent of its handle's time-out before it gives up, until Reset (100: the whole
// bound). The bound a handle was given stays as it is: a test of a time-out need not wait it out in full.
void ScaleHttpWaits(unsigned int percent);

// Result pictures of the simulated devices. Simulated devices open no socket: an http URL at the address and
// port of a device of DaxoSDK/Sim.h is answered in-process, with the device's Basic challenge and its user name
// and password checked, by the picture the URL describes. Every other URL goes over the network.
// The URL at which a device serves a result picture; the query holds "name=" and the picture name, and the plate
// of a vehicle picture. A URL "/package/<task>?name=<file>" gives a short text naming the package and the device.
std::string DevicePictureUrl(const std::string& address, unsigned short port, const std::string& kind,
                             const std::string& name, int channel, long long time, float x, float y, float width,
                             float height, const std::string& plate = std::string());
// The URL at which a device serves the data package of a result range, and the package it serves there: a
// workbook in the XML spreadsheet format of 2003 (what spreadsheet programs open under an ".xls" name), a header
// row and one row per result of the range.
std::string DevicePackageUrl(const std::string& address, unsigned short port, int position, int count,
                             const std::string& channels);
std::string DevicePackage(const std::string& device, int position, int count, const std::string& channels);
// A JPEG painted with the caption, the local time and the target rectangle (fractions of the picture) marked; with
// a plate, a vehicle carrying it fills the rectangle.
std::vector<unsigned char> DevicePicture(const std::string& caption, long long time, float x, float y, float width,
                                         float height, const std::string& plate = std::string());
// A JPEG of a person whose face fills the rectangle (fractions of the picture), stamped with the caption and the
// local time; the pictures of the face kinds ("face", "facelib", "capture") are these.
std::vector<unsigned char> DeviceFacePicture(const std::string& caption, long long time, float x, float y, float width,
                                             float height);
// A package a device packed: served at "/package/<task>?name=<name>" of the device's address and port in place
// of the short text, until Reset.
void SetDevicePackage(const std::string& address, unsigned short port, const std::string& name,
                      const std::vector<unsigned char>& bytes);
} // namespace DaxoUtilsSim
