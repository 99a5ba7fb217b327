#pragma once

#include <string>

namespace tessel
{
struct LoginParam;

// True when the URL is http or https at the login's address and port: only then may a download present the
// device's user name and password.
bool IsDeviceUrl(const std::string& url, const LoginParam& login);
} // namespace tessel
