#pragma once
// Cloud service SDK loader.

#include <string>

namespace QueltOpenSDKComm
{
// Loads the SDK from the given folder.
bool NetQueltLoadLib(const std::string& folder);
void NetQueltUnloadLib();
} // namespace QueltOpenSDKComm
